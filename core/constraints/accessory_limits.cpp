/*
 * Turns the installed accessories into limits on stapling, punching, trays and perfect binding.
 * Setting values are run through IsConstrainedToInstallableOptions, and the ones it forbids, or
 * the ones it leaves, are collected, translated to per-page or tray values where needed. The
 * choice of a perfect-binding tray also weighs the media in the trays, taken from the core record.
 * Functions that take the options by pointer read null as unknown and let it forbid nothing.
 */
#include "core/constraints/accessory_limits.h"

#include <cstdint>

#include "core/constraints/installable_option_limits.h"
#include "core/constraints/media_catalogue.h"
#include "core/constraints/value_list.h"
#include "core/model/paper_numberings.h"
#include "core/model/setting_markers.h"
#include "core/model/setting_values.h"

namespace {

// One row of a translation table from a job setting's value to the matching per-page value. The
// order of the rows is the order in which forbidden values are appended.
template <typename From, typename To>
struct ValueMap {
    From value;
    To mapped;
};

// DtStaple value to per-page staple.
constexpr ValueMap<PdStaple_e, PdPPSStaple_e> staplemap[] = {
    {PdStaple_e::k1Staple, PdPPSStaple_e::k1Staple},
    {PdStaple_e::k1StapleLeft, PdPPSStaple_e::k1StapleLeft},
    {PdStaple_e::k1StapleRight, PdPPSStaple_e::k1StapleRight},
    {PdStaple_e::k2Staples, PdPPSStaple_e::k2Staples},
    {PdStaple_e::k2StaplesNormal, PdPPSStaple_e::k2StaplesNormal},
    {PdStaple_e::k2StaplesWide, PdPPSStaple_e::k2StaplesWide},
    {PdStaple_e::k2StaplesNarrow, PdPPSStaple_e::k2StaplesNarrow}};
// DtPunch value to per-page punch.
constexpr ValueMap<PdPunch_e, PdPPSPunch_e> punchmap[] = {
    {PdPunch_e::k2Holes, PdPPSPunch_e::k2Holes},
    {PdPunch_e::k3Holes, PdPPSPunch_e::k3Holes},
    {PdPunch_e::k4Holes, PdPPSPunch_e::k4Holes},
    {PdPunch_e::kGBCStreampunch, PdPPSPunch_e::kGBCStreampunch}};

// One value that the options do not forbid is enough. The null test comes first because the check
// below needs a real options object.
template <typename Dt>
bool AnyAllowed(PdValuesOf<Dt> const& values, PdInstallableOptions const* options) {
    if (!options) return true;
    for (PdEnum_t<Dt> const v : values) {
        if (!IsConstrainedToInstallableOptions<Dt>(v, *options)) return true;
    }
    return false;
}

}  // namespace

bool PdIsStapleAllowed(PdInstallableOptions const* options) {
    return AnyAllowed<DtStaple>(kEveryStaple, options);
}

bool PdIsPunchAllowed(PdInstallableOptions const* options) {
    return AnyAllowed<DtPunch>(kPunchesOn, options);
}

// Collects from two independent sources, first the accessories and then the binding side. Without
// a stapler and with right binding, k1StapleLeft and k1StapleRight are therefore appended twice.
void PdGetInstallableOptionsConstrainedStaple(PdInstallableOptions const& options,
                                              PdCoreData const& core,
                                              std::list<PdPPSStaple_e>& out) {
    for (auto const& row : staplemap) {
        if (IsConstrainedToInstallableOptions<DtStaple>(row.value, options)) {
            out.push_back(row.mapped);
        }
    }
    // These values are withdrawn whatever stapler is installed: top binding rules out the plain
    // single staple, left and right binding the two sided ones. Other bindings add nothing.
    switch (core.Member<DtBinding>().Enum()) {
        case PdBinding_e::kTop:
            out.push_back(PdPPSStaple_e::k1Staple);
            break;
        case PdBinding_e::kLeft:
        case PdBinding_e::kRight:
            out.push_back(PdPPSStaple_e::k1StapleLeft);
            out.push_back(PdPPSStaple_e::k1StapleRight);
            break;
        default:
            break;
    }
}

void PdGetInstallableOptionsConstrainedPunch(PdInstallableOptions const& options,
                                             std::list<PdPPSPunch_e>& out) {
    for (auto const& row : punchmap) {
        if (IsConstrainedToInstallableOptions<DtPunch>(row.value, options)) {
            out.push_back(row.mapped);
        }
    }
}

void PdGetInstallableOptionsConstrainedInputSlots(PdInstallableOptions const& options,
                                                  std::list<PdUniversalTray_e>& out) {
    // This range starts at kAuto, unlike the one in PdGetAvailableInputSlots, which offers real
    // trays and starts at kTray1.
    for (PdInputSlot_e const slot : PdEnumRange(PdInputSlot_e::kAuto, PdInputSlot_e::kMBT)) {
        if (!IsConstrainedToInstallableOptions<DtInputSlot>(slot, options)) continue;
        const PdUniversalTray_e tray = PdConvertTray(slot);
        // A slot without a counterpart among the universal trays converts to PdUniversalTray_None,
        // which must not land in the list as if it were a tray.
        if (tray != PdUniversalTray_None) out.push_back(tray);
    }
}

void PdGetAvailableInputSlots(std::list<PdInputSlot_e>& slots,
                              PdInstallableOptions const* options) {
    slots.clear();
    for (PdInputSlot_e const slot : PdEnumRange(PdInputSlot_e::kTray1, PdInputSlot_e::kMBT)) {
        if (!options || !IsConstrainedToInstallableOptions<DtInputSlot>(slot, *options)) {
            slots.push_back(slot);
        }
    }
}

namespace {

// A tray of the post inserter, as each setting that feeds from it names it.
struct PostInserterTray {
    PdPerfectBindTray_e bind;
    PdPIFrontCoverTray_e front;
    PdPIBackCoverTray_e back;
    PdUniversalTray_e tray;
};

constexpr PostInserterTray kPostInserterTrays[] = {
    {PdPerfectBindTray_e::kPITray1, PdPIFrontCoverTray_e::kPITray1, PdPIBackCoverTray_e::kPITray1,
     PdUniversalTray_PITray1},
    {PdPerfectBindTray_e::kPITray2, PdPIFrontCoverTray_e::kPITray2, PdPIBackCoverTray_e::kPITray2,
     PdUniversalTray_PITray2},
};

}  // namespace

PdUniversalTray_e PdGetFirstAvailablePostInserter(PdInstallableOptions const& options,
                                                  std::list<PdUniversalTray_e>* unavailable) {
    PdUniversalTray_e first = PdUniversalTray_None;
    for (PostInserterTray const& t : kPostInserterTrays) {
        // The three settings name the same physical tray. It is lost when all of them are
        // forbidden to use it; a single one still allowed keeps it available.
        bool const available =
            !IsConstrainedToInstallableOptions<DtPerfectBindTray>(t.bind, options) ||
            !IsConstrainedToInstallableOptions<DtPIFrontCoverTray>(t.front, options) ||
            !IsConstrainedToInstallableOptions<DtPIBackCoverTray>(t.back, options);
        if (!available && unavailable) unavailable->push_back(t.tray);
        // The loop runs on after the first hit, because later trays may still have to be reported
        // in `unavailable`.
        if (available && first == PdUniversalTray_None) first = t.tray;
    }
    return first;
}

// Looks through Tray1 to Tray5 first and then the bypass tray. The requested tray wins if it
// qualifies, wherever it stands; otherwise the first qualifying tray does, with the bypass tray
// last in line.
PdPerfectBindTray_e PdGetBestNormalPerfectBindTray(PdCoreData const& core,
                                                   PdInstallableOptions const* options,
                                                   PdPerfectBindTray_e requested, bool crease) {
    const auto kind =
        crease ? PdMediaDataConstraintPerfectBindTrayCrease : PdMediaDataConstraintPerfectBindTray;
    // Perfect-bind tray t (0 Tray1 ... 4 Tray5, 5 MBT) is fed from input slot t + 1.
    auto qualifies = [&](PdPerfectBindTray_e tray) {
        const PdMediaData media =
            PdGetMediaData(PdValueOfNumber<DtInputSlot>(PdNumberOf(tray) + 1), core);
        // A tray needs complete media data, media that perfect binding accepts (a stricter or
        // looser kind with creasing) and, when the options are known, an accessory set that has
        // the tray.
        return media.IsFullyValid() && PdIsMediaDataAllowed(media, kind, options) &&
               (!options || !IsConstrainedToInstallableOptions<DtPerfectBindTray>(tray, *options));
    };
    PdPerfectBindTray_e candidate = kNoPerfectBindTray;
    for (PdPerfectBindTray_e const tray :
         PdEnumRange(PdPerfectBindTray_e::kTray1, PdPerfectBindTray_e::kTray5)) {
        if (!qualifies(tray)) continue;
        if (requested == tray || requested == kNoPerfectBindTray) return tray;
        // Remembers the first qualifying tray while the search for the requested one continues.
        // With Tray1 and Tray3 qualifying and Tray3 requested, Tray1 is noted and Tray3 is
        // returned.
        if (candidate == kNoPerfectBindTray) candidate = tray;
    }
    PdPerfectBindTray_e result = candidate;
    if (qualifies(PdPerfectBindTray_e::kMBT)) {
        // The bypass tray replaces the candidate when it was asked for, and fills in when there is
        // no candidate. If Tray1 and the bypass tray qualify and Tray2 is requested, Tray1 stays.
        if (requested == PdPerfectBindTray_e::kMBT || requested == kNoPerfectBindTray ||
            candidate == kNoPerfectBindTray) {
            result = PdPerfectBindTray_e::kMBT;
        }
    } else if (candidate == kNoPerfectBindTray) {
        // Nothing qualifies. In blank mode PBTray is the answer, and it is not put through
        // `qualifies`.
        result = core.Member<DtPerfectBindMode>().Enum() == PdPerfectBindMode_e::kBlank
                     ? PdPerfectBindTray_e::kPBTray
                     : kNoPerfectBindTray;
    }
    return result;
}
