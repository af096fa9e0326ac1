#include "core/constraints/accessory_limits.h"

#include <cstdint>

#include "core/constraints/installable_option_limits.h"
#include "core/constraints/media_catalogue.h"
#include "core/model/paper_numberings.h"
#include "core/model/setting_markers.h"

namespace {

struct ValueMap {
    std::uint32_t value;
    std::uint32_t mapped;
};

// DtStaple value to per-page staple.
constexpr ValueMap staplemap[] = {{PdStaple_e::k1Staple, 4},        {PdStaple_e::k1StapleLeft, 2},
                                  {PdStaple_e::k1StapleRight, 3},   {PdStaple_e::k2Staples, 5},
                                  {PdStaple_e::k2StaplesNormal, 7}, {PdStaple_e::k2StaplesWide, 6},
                                  {PdStaple_e::k2StaplesNarrow, 8}};
// DtPunch value to per-page punch.
constexpr ValueMap punchmap[] = {{PdPunch_e::k2Holes, 2},
                                 {PdPunch_e::k3Holes, 3},
                                 {PdPunch_e::k4Holes, 4},
                                 {PdPunch_e::kGBCStreampunch, 5}};

template <typename Dt>
bool IsConstrained(unsigned int value, PdInstallableOptions const& options) {
    using Value_t = typename Dt::ConstMember_t;
    return IsConstrainedToInstallableOptions<Dt>(static_cast<Value_t>(value), options);
}

template <typename Dt>
bool AnyAllowed(unsigned int first, unsigned int last, PdInstallableOptions const* options) {
    if (!options) return true;
    for (unsigned int v = first; v <= last; ++v) {
        if (!IsConstrained<Dt>(v, *options)) return true;
    }
    return false;
}

}  // namespace

bool PdIsStapleAllowed(PdInstallableOptions const* options) {
    return AnyAllowed<DtStaple>(PdStaple_e::k1StapleLeft, PdStaple_e::k2StaplesNarrow, options);
}

bool PdIsPunchAllowed(PdInstallableOptions const* options) {
    return AnyAllowed<DtPunch>(PdPunch_e::k2Holes, PdPunch_e::kGBCStreampunch, options);
}

void PdGetInstallableOptionsConstrainedStaple(PdInstallableOptions const& options,
                                              PdCoreData const& core,
                                              std::list<PdPPSStaple_e>& out) {
    for (ValueMap const& row : staplemap) {
        if (IsConstrained<DtStaple>(row.value, options)) {
            out.push_back(static_cast<PdPPSStaple_e>(row.mapped));
        }
    }
    switch (static_cast<unsigned int>(core.Member<DtBinding>().Val())) {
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
    for (ValueMap const& row : punchmap) {
        if (IsConstrained<DtPunch>(row.value, options)) {
            out.push_back(static_cast<PdPPSPunch_e>(row.mapped));
        }
    }
}

void PdGetInstallableOptionsConstrainedInputSlots(PdInstallableOptions const& options,
                                                  std::list<PdUniversalTray_e>& out) {
    for (unsigned int slot = PdInputSlot_e::kAuto; slot <= PdInputSlot_e::kMBT; ++slot) {
        if (!IsConstrained<DtInputSlot>(slot, options)) continue;
        const PdUniversalTray_e tray = PdConvertTray(static_cast<PdInputSlot_e>(slot));
        if (tray != PdUniversalTray_None) out.push_back(tray);
    }
}

void PdGetAvailableInputSlots(std::list<PdInputSlot_e>& slots,
                              PdInstallableOptions const* options) {
    slots.clear();
    for (unsigned int slot = PdInputSlot_e::kTray1; slot <= PdInputSlot_e::kMBT; ++slot) {
        if (!options || !IsConstrained<DtInputSlot>(slot, *options)) {
            slots.push_back(static_cast<PdInputSlot_e>(slot));
        }
    }
}

PdUniversalTray_e PdGetFirstAvailablePostInserter(PdInstallableOptions const& options,
                                                  std::list<PdUniversalTray_e>* unavailable) {
    bool available[2] = {};
    for (unsigned int n = 1; n <= 2; ++n) {
        available[n - 1] = !IsConstrained<DtPerfectBindTray>(5 + n, options) ||
                           !IsConstrained<DtPIFrontCoverTray>(n, options) ||
                           !IsConstrained<DtPIBackCoverTray>(n, options);
        if (!available[n - 1] && unavailable) {
            unavailable->push_back(static_cast<PdUniversalTray_e>(6 + n));
        }
    }
    if (available[0]) return PdUniversalTray_PITray1;
    if (available[1]) return PdUniversalTray_PITray2;
    return PdUniversalTray_None;
}

PdPerfectBindTray_e PdGetBestNormalPerfectBindTray(PdCoreData const& core,
                                                   PdInstallableOptions const* options,
                                                   PdPerfectBindTray_e requested, bool crease) {
    const auto kind =
        crease ? PdMediaDataConstraintPerfectBindTrayCrease : PdMediaDataConstraintPerfectBindTray;
    const auto wanted = static_cast<unsigned int>(requested);
    // Perfect-bind tray t (0 Tray1 ... 4 Tray5, 5 MBT) is fed from input slot t + 1.
    auto qualifies = [&](unsigned int tray) {
        const PdMediaData media = PdGetMediaData(static_cast<PdInputSlot_e>(tray + 1), core);
        return media.IsFullyValid() && PdIsMediaDataAllowed(media, kind, options) &&
               (!options || !IsConstrained<DtPerfectBindTray>(tray, *options));
    };
    unsigned int candidate = sc_nNoPerfectBindTray;
    for (unsigned int tray = 0; tray < PdPerfectBindTray_e::kMBT; ++tray) {
        if (!qualifies(tray)) continue;
        if (wanted == tray || wanted == sc_nNoPerfectBindTray)
            return static_cast<PdPerfectBindTray_e>(tray);
        if (candidate == sc_nNoPerfectBindTray) candidate = tray;
    }
    unsigned int result = candidate;
    if (qualifies(PdPerfectBindTray_e::kMBT)) {
        if (wanted == PdPerfectBindTray_e::kMBT || wanted == sc_nNoPerfectBindTray ||
            candidate == sc_nNoPerfectBindTray) {
            result = PdPerfectBindTray_e::kMBT;
        }
    } else if (candidate == sc_nNoPerfectBindTray) {
        result = core.Member<DtPerfectBindMode>().Val() == PdPerfectBindMode_e::kBlank
                     ? PdPerfectBindTray_e::kPBTray
                     : sc_nNoPerfectBindTray;
    }
    return static_cast<PdPerfectBindTray_e>(result);
}
