/*
 * Ties each tray's tag to its label and its settings in one constant table, then serves it as a
 * single tray or as trait lists over all trays. The table holds descriptions of members, not
 * values, so it serves any record; the traits are made for the record passed in.
 */
#include "wxUI/panels/paper/paper_trays.h"

#include <array>

#include "app/snmp_tray_paper_settings.h"
#include "core/features/l10n_ids.h"
#include "core/model/core_data.h"

namespace {

constexpr unsigned kTrayCount = 9;

// By tag.
constexpr unsigned long kLabels[kTrayCount] = {
    L10N_PAPER_LBL_AUTO,  L10N_PAPER_LBL_TRAY1,   L10N_PAPER_LBL_TRAY2,
    L10N_PAPER_LBL_TRAY3, L10N_PAPER_LBL_TRAY4,   L10N_PAPER_LBL_TRAY5,
    L10N_PAPER_LBL_MBT,   L10N_PAPER_LBL_PITRAY1, L10N_PAPER_LBL_PITRAY2,
};

std::array<PdPaperTray, kTrayCount> MakeTrays() {
    std::array<PdPaperTray, kTrayCount> trays{};
    trays[0] = {kLabels[0],
                nullptr,
                nullptr,
                nullptr,
                &PdGetCoreDataMember<DtMediaTypeAuto>(),
                &PdGetCoreDataMember<DtMediaWeightAuto>(),
                &PdGetCoreDataMember<DtWeightUnitAuto>(),
                &PdGetCoreDataMember<DtMediaColorAuto>(),
                &PdGetCoreDataMember<DtCustomMediaColorNameAuto>(),
                &PdGetCoreDataMember<DtMediaPrepunchedAuto>()};
    for (unsigned tag = 1; tag < kTrayCount; ++tag) {
        // Profile index, target size, feed direction, type, weight, colour, colour name,
        // pre-punched, weight unit.
        auto const& m = PdGetSnmpTrayMembers(tag - 1);
        // The source has the weight unit last, but PdPaperTray wants it after the weight, hence
        // m[8] before m[5]. The setting fields share one pointer type, so a wrong order would
        // still compile.
        trays[tag] = {kLabels[tag], m[0], m[1], m[2], m[3], m[4], m[8], m[5], m[6], m[7]};
    }
    return trays;
}

std::array<PdPaperTray, kTrayCount> const& Trays() {
    // Built at the first call, so it does not depend on the order in which static objects are
    // initialised.
    static auto const trays = MakeTrays();
    return trays;
}

void AppendMedia(PdCoreData& record, PdPaperTray const& tray,
                 std::list<PdDataTraitReference>& traits) {
    for (PdCoreDataMember const* member : {tray.mediaType, tray.mediaWeight, tray.weightUnit,
                                           tray.mediaColor, tray.colorName, tray.prepunched})
        traits.push_back(member->trait(record));
}

}  // namespace

PdPaperTray const* PdGetPaperTray(unsigned tag) {
    // The pointer stays valid for the rest of the run.
    return tag < kTrayCount ? &Trays()[tag] : nullptr;
}

void PdAppendTrayMediaTraits(PdCoreData& record, std::list<PdDataTraitReference>& traits) {
    for (PdPaperTray const& tray : Trays()) AppendMedia(record, tray, traits);
}

void PdAppendTraySettingTraits(PdCoreData& record, std::list<PdDataTraitReference>& traits) {
    for (PdPaperTray const& tray : Trays()) {
        AppendMedia(record, tray, traits);
        // Auto's three null members must not be dereferenced. The list gains 9 * 6 + 8 * 3 = 78
        // traits.
        if (tray.profileIndex == nullptr) continue;
        for (PdCoreDataMember const* member :
             {tray.profileIndex, tray.targetPaperSize, tray.feedDir})
            traits.push_back(member->trait(record));
    }
}
