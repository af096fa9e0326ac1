#include "app/paper_profile_sync.h"

#include <array>
#include <cstring>
#include <string>

#include "app/held_settings.h"
#include "core/model/tray_lists.h"
#include "util/tv_math.h"
#include "util/utf8_text.h"

namespace {

using GroupMembers = std::array<PdCoreDataMember const*, 10>;

// A group's ten settings in the order they are applied: the size last.
#define PD_PAPER_PROFILE_GROUP(Group)                                            \
    GroupMembers {                                                               \
        &PdGetCoreDataMember<Dt##Group##PaperProfileIndex>(),                    \
            &PdGetCoreDataMember<Dt##Group##PaperProfileFeedDir>(),              \
            &PdGetCoreDataMember<Dt##Group##PaperProfileMediaType>(),            \
            &PdGetCoreDataMember<Dt##Group##PaperProfileMediaWeight>(),          \
            &PdGetCoreDataMember<Dt##Group##PaperProfileMediaColor>(),           \
            &PdGetCoreDataMember<Dt##Group##PaperProfileCustomMediaColorName>(), \
            &PdGetCoreDataMember<Dt##Group##PaperProfileMediaPrepunched>(),      \
            &PdGetCoreDataMember<Dt##Group##PaperProfileWidth>(),                \
            &PdGetCoreDataMember<Dt##Group##PaperProfileHeight>(),               \
            &PdGetCoreDataMember<Dt##Group##PaperProfileSize>()                  \
    }

GroupMembers const& GroupOf(PdCoreDataMember const& indexMember) {
    static std::array<GroupMembers, 6> const groups = {
        PD_PAPER_PROFILE_GROUP(Main),        PD_PAPER_PROFILE_GROUP(FrontCover),
        PD_PAPER_PROFILE_GROUP(BackCover),   PD_PAPER_PROFILE_GROUP(PIFrontCover),
        PD_PAPER_PROFILE_GROUP(PIBackCover), PD_PAPER_PROFILE_GROUP(PerfectBind)};
    for (GroupMembers const& group : groups)
        if (group[0] == &indexMember) return group;
    return groups[0];
}

#undef PD_PAPER_PROFILE_GROUP

// The profile index settings of trays 1 to 8.
std::array<PdCoreDataMember const*, 8> const& TrayIndexMembers() {
    static std::array<PdCoreDataMember const*, 8> const members = {
        &PdGetCoreDataMember<DtPaperProfileIndexTray1>(),
        &PdGetCoreDataMember<DtPaperProfileIndexTray2>(),
        &PdGetCoreDataMember<DtPaperProfileIndexTray3>(),
        &PdGetCoreDataMember<DtPaperProfileIndexTray4>(),
        &PdGetCoreDataMember<DtPaperProfileIndexTray5>(),
        &PdGetCoreDataMember<DtPaperProfileIndexMBT>(),
        &PdGetCoreDataMember<DtPaperProfileIndexPITray1>(),
        &PdGetCoreDataMember<DtPaperProfileIndexPITray2>()};
    return members;
}

}  // namespace

bool PdIsPaperProfileSyncWanted(PdUpdateFlags flags, PrinterDriverApp const* app) {
    return app != nullptr && flags.IsSet(kCoreDataValueChanged) &&
           (flags.Get() & (kCoreDataFullRefresh | kCoreDataRefreshOnly)) == 0;
}

void PdSyncPageSpecificTrays(PdUpdateFlags flags, PrinterDriverApp* app, unsigned n) {
    if (!PdIsPaperProfileSyncWanted(flags, app)) return;
    PdCoreData const& core = app->GetCoreData();
    PdPaperProfileData const* profile = nullptr;
    if (!GetTrayPaperProfile(core, app->GetPaperProfiles(), static_cast<PdUniversalTray_e>(n),
                             &profile))
        return;
    if (profile != nullptr && profile->m_nHidden != 0) return;
    PdTrayRanges_t entries;
    if (!PdDecodeToList(core.Member<DtPageSpecificTrays>().Val(), DtPageSpecificTrays::sc_nSize,
                        entries, core.Member<DtTabImageShift>() == PdTabImageShift_e::kTrue, false))
        return;
    bool changed = false;
    for (auto& entry : entries) {
        PdTrayData& tray = entry.m_value;
        if (tray.IsTab() ||
            static_cast<unsigned>(PdConvertTray(static_cast<PdPPSInputSlot_e>(tray.m_nTray))) != n)
            continue;
        if (profile != nullptr && profile->m_nIndex != 0) {
            if (tray.IsPageSizeByPaperProfile() && tray.m_nPaperProfile == profile->m_nIndex)
                continue;
            tray.SetToPaperProfile(profile);
            changed = true;
        } else if (!tray.IsPageSizeSameAsBody()) {
            tray.SetPageSizeToSameAsBody(PdTrayData::DeselectPaperProfile);
            changed = true;
        }
    }
    if (changed) app->SetPageSpecificTraysWithUndo(entries, PdSetMode_e::Everywhere);
}

// The generic body of the six groups' apply operations: the ten values in one change.
void PdApplyPaperProfileGroup(PrinterDriverApp& app, PdCoreDataMember const& indexMember,
                              unsigned short index, PdPaperProfileData const* profile,
                              PdSetMode_e mode) {
    GroupMembers const& members = GroupOf(indexMember);
    auto const low = [](auto value) {
        return static_cast<long long>(static_cast<unsigned>(value) & 0xFF);
    };
    // Profiles count micrometres, the group's lengths their definitions' unit, within range.
    auto const length = [profile](PdCoreDataMember const& member, unsigned int micrometres) {
        PdRangeFeature<unsigned int> const* definition = PdGetFeatureOf(member).AsUnsigned();
        if (profile == nullptr || definition == nullptr) return 0LL;
        return static_cast<long long>(PdEntryLength(micrometres, *definition));
    };
    // The name may fill its field without a terminator; it is cut to whole characters.
    char colorName[DtMainPaperProfileCustomMediaColorName::sc_nSize] = {};
    if (profile != nullptr) {
        std::string const name(
            profile->m_szCustomMediaColorName,
            strnlen(profile->m_szCustomMediaColorName, sizeof profile->m_szCustomMediaColorName));
        TvUtf8Copy(colorName, name.c_str(), sizeof colorName);
    }
    long long const numbers[10] = {index,
                                   profile != nullptr ? low(profile->m_nFeedDir) : 0,
                                   profile != nullptr ? low(profile->m_nMediaType) : 0,
                                   profile != nullptr ? low(profile->m_nMediaWeight) : 0,
                                   profile != nullptr ? low(profile->m_nMediaColor) : 0,
                                   0,
                                   profile != nullptr ? low(profile->m_nPrepunched) : 0,
                                   length(*members[7], profile != nullptr ? profile->m_nWidth : 0),
                                   length(*members[8], profile != nullptr ? profile->m_nHeight : 0),
                                   profile != nullptr ? low(profile->m_nPageSize) : 0};
    PdConstrainedSlots slots;
    for (std::size_t k = 0; k < members.size(); ++k)
        slots.slots[k] = {members[k], {numbers[k], nullptr}};
    slots.slots[5].value.pData = colorName;
    slots.nCount = members.size();
    // A place applies whole or not at all: a value the installed options refuse or the mode locks
    // would leave the others orphaned. Its settings are announced, so their controls show the
    // record again.
    if (!PdHeldSettings(app).HoldsAny(slots)) {
        app.SetSlotsWithUndo(mode, indexMember, slots);
        return;
    }
    PrinterDriverApp::TraitList place;
    for (PdCoreDataMember const* member : members)
        place.push_back(member->trait(app.GetCoreData()));
    app.DispatchCoreDataUpdate(place, kCoreDataNoUpdate, nullptr);
}

void PdAppGathering::RegisterPaperProfileListeners() {
    using Function = PdPaperProfileSync_t;
    PrinterDriverApp* const app = &App();
    TraitList trays;
    for (PdCoreDataMember const* member : TrayIndexMembers())
        trays.push_back(member->trait(m_coreData));
    struct Selector {
        Function function;
        PdDataTrait const& selector;
    };
    Selector const selectors[] = {
        {SyncMainPaperProfile, m_coreData.Member<DtInputSlot>()},
        {SyncFrontCoverPaperProfile, m_coreData.Member<DtFrontCoverTray>()},
        {SyncBackCoverPaperProfile, m_coreData.Member<DtBackCoverTray>()},
        {SyncPIFrontCoverPaperProfile, m_coreData.Member<DtPIFrontCoverTray>()},
        {SyncPIBackCoverPaperProfile, m_coreData.Member<DtPIBackCoverTray>()},
        {SyncPerfectBindPaperProfile, m_coreData.Member<DtPerfectBindTray>()}};
    for (Selector const& selector : selectors)
        m_paperProfileListenerIds.push_back(AddSecondaryCoreDataListener(
            CopyAndAppendTrait(trays, selector.selector),
            MakeSecondaryCoreDataStaticListener(selector.function, app)));
    Function const trayFunctions[] = {SyncPageSpecificTraysTray1,   SyncPageSpecificTraysTray2,
                                      SyncPageSpecificTraysTray3,   SyncPageSpecificTraysTray4,
                                      SyncPageSpecificTraysTray5,   SyncPageSpecificTraysMBT,
                                      SyncPageSpecificTraysPITray1, SyncPageSpecificTraysPITray2};
    auto tray = trays.begin();
    for (Function function : trayFunctions)
        m_paperProfileListenerIds.push_back(AddSecondaryCoreDataListener(
            (tray++)->Trait(), MakeSecondaryCoreDataStaticListener(function, app)));
}

void PdAppGathering::UnregisterPaperProfileListeners() {
    for (unsigned long id : m_paperProfileListenerIds) RemoveListener(id);
    m_paperProfileListenerIds.clear();
}
