/*
 * Carries a tray's paper profile into the settings that depend on it: a group of ten values, or
 * the per-page entries that use that tray. Registration ties both kinds of work to the eight tray
 * profile indexes, and ties a group also to its own tray selector. A change then runs either a
 * group function, which ends in PdApplyPaperProfileGroup, or a PerPageTrayListener, which calls
 * PdSyncPageSpecificTrays. Record and profile list are read afresh on each notification, so no
 * state is kept here except the listener ids that unregistering needs.
 */
#include "app/paper_profile_sync.h"

#include <array>
#include <cstring>
#include <list>
#include <string>

#include "app/held_settings.h"
#include "core/model/paper_numberings.h"
#include "core/model/tray_lists.h"
#include "util/tv_math.h"
#include "util/utf8_text.h"

namespace {

// A paper-profile group's settings.
struct GroupMembers {
    PdCoreDataMember const* index;
    PdCoreDataMember const* feedDir;
    PdCoreDataMember const* mediaType;
    PdCoreDataMember const* mediaWeight;
    PdCoreDataMember const* mediaColor;
    PdCoreDataMember const* customMediaColorName;
    PdCoreDataMember const* prepunched;
    PdCoreDataMember const* width;
    PdCoreDataMember const* height;
    PdCoreDataMember const* size;
};

// Pastes the group's name into ten setting types, so a new group works only if its settings follow
// the same naming pattern. Main, for example, gives DtMainPaperProfileIndex as the key and
// DtMainPaperProfileWidth as one of the values.
#define PD_PAPER_PROFILE_GROUP(Group)                                                 \
    GroupMembers {                                                                    \
        .index = &PdGetCoreDataMember<Dt##Group##PaperProfileIndex>(),                \
        .feedDir = &PdGetCoreDataMember<Dt##Group##PaperProfileFeedDir>(),            \
        .mediaType = &PdGetCoreDataMember<Dt##Group##PaperProfileMediaType>(),        \
        .mediaWeight = &PdGetCoreDataMember<Dt##Group##PaperProfileMediaWeight>(),    \
        .mediaColor = &PdGetCoreDataMember<Dt##Group##PaperProfileMediaColor>(),      \
        .customMediaColorName =                                                       \
            &PdGetCoreDataMember<Dt##Group##PaperProfileCustomMediaColorName>(),      \
        .prepunched = &PdGetCoreDataMember<Dt##Group##PaperProfileMediaPrepunched>(), \
        .width = &PdGetCoreDataMember<Dt##Group##PaperProfileWidth>(),                \
        .height = &PdGetCoreDataMember<Dt##Group##PaperProfileHeight>(),              \
        .size = &PdGetCoreDataMember<Dt##Group##PaperProfileSize>(),                  \
    }

// Finds the group by the address of its index setting, not by name or number. The caller must
// therefore pass the very object PdGetCoreDataMember returns. The table is built on the first call
// and shared afterwards.
GroupMembers const& GroupOf(PdCoreDataMember const& indexMember) {
    static std::array<GroupMembers, 6> const groups = {
        PD_PAPER_PROFILE_GROUP(Main),        PD_PAPER_PROFILE_GROUP(FrontCover),
        PD_PAPER_PROFILE_GROUP(BackCover),   PD_PAPER_PROFILE_GROUP(PIFrontCover),
        PD_PAPER_PROFILE_GROUP(PIBackCover), PD_PAPER_PROFILE_GROUP(PerfectBind)};
    for (GroupMembers const& group : groups)
        if (group.index == &indexMember) return group;
    // An index setting that belongs to no group ends up here and gets the main group.
    return groups[0];
}

#undef PD_PAPER_PROFILE_GROUP

// Each tray whose per-page entries follow its profile, and the setting of that profile.
struct PerPageTray {
    PdUniversalTray_e tray;
    // A function rather than a reference, so that the table can be constexpr and the setting is
    // looked up only when listeners are registered.
    PdCoreDataMember const& (*profileIndex)();
};

// One row feeds two things: the trait list that all six group listeners watch, and a per-page
// listener of its own.
constexpr PerPageTray kPerPageTrays[] = {
    {PdUniversalTray_Tray1, PdGetCoreDataMember<DtPaperProfileIndexTray1>},
    {PdUniversalTray_Tray2, PdGetCoreDataMember<DtPaperProfileIndexTray2>},
    {PdUniversalTray_Tray3, PdGetCoreDataMember<DtPaperProfileIndexTray3>},
    {PdUniversalTray_Tray4, PdGetCoreDataMember<DtPaperProfileIndexTray4>},
    {PdUniversalTray_Tray5, PdGetCoreDataMember<DtPaperProfileIndexTray5>},
    {PdUniversalTray_MBT, PdGetCoreDataMember<DtPaperProfileIndexMBT>},
    {PdUniversalTray_PITray1, PdGetCoreDataMember<DtPaperProfileIndexPITray1>},
    {PdUniversalTray_PITray2, PdGetCoreDataMember<DtPaperProfileIndexPITray2>},
};

// Keeps its tray: one listener class serves every tray.
class PerPageTrayListener final : public SecondaryCoreDataListener {
public:
    PerPageTrayListener(PrinterDriverApp* app, PdUniversalTray_e tray) : m_app(app), m_tray(tray) {}
    // Adds nothing to the list: the listener is bound to no target object.
    void GetTargetObjects(std::list<void const*>&) const override {}
    void OnCoreDataUpdate(PdUpdateFlags flags) override {
        PdSyncPageSpecificTrays(flags, m_app, m_tray);
    }

private:
    // Not owned; the application has to outlive the listener.
    PrinterDriverApp* m_app;
    PdUniversalTray_e m_tray;
};

}  // namespace

// The null test comes first, so a listener called without an application returns quietly. The
// value-changed bit alone passes; the same bit together with a full refresh or refresh-only bit
// does not.
bool PdIsPaperProfileSyncWanted(PdUpdateFlags flags, PrinterDriverApp const* app) {
    return app != nullptr && flags.IsSet(kCoreDataValueChanged) &&
           (flags.Get() & (kCoreDataFullRefresh | kCoreDataRefreshOnly)) == 0;
}

// Decodes the whole list, changes the entries on tray n and writes the list back once. With
// entries on trays 1, 2 and 1, and profile 3 newly on tray 1, the entries end with profiles 3, 0
// and 3.
void PdSyncPageSpecificTrays(PdUpdateFlags flags, PrinterDriverApp* app, PdUniversalTray_e n) {
    if (!PdIsPaperProfileSyncWanted(flags, app)) return;
    PdCoreData const& core = app->GetCoreData();
    PdPaperProfileData const* profile = nullptr;
    if (!GetTrayPaperProfile(core, app->GetPaperProfiles(), n, &profile)) return;
    // A hidden profile leaves the entries as they are; it does not reset them to the body's size.
    if (profile != nullptr && profile->m_nHidden != 0) return;
    PdTrayRanges_t entries;
    if (!PdDecodeToList(core.Member<DtPageSpecificTrays>().Val(), DtPageSpecificTrays::kSize,
                        entries, core.Member<DtTabImageShift>() == PdTabImageShift_e::kTrue, false))
        return;
    bool changed = false;
    for (auto& entry : entries) {
        PdTrayData& tray = entry.m_value;
        // Tab entries keep their own settings. The entry stores its tray in another enumeration,
        // so it is converted before the comparison.
        if (tray.IsTab() || PdConvertTray(tray.m_nTray) != n) continue;
        // A null profile and one with index 0 both mean that the tray has none, and lead to the
        // branch that returns the entry to the body's size.
        if (profile != nullptr && profile->m_nIndex != 0) {
            // An entry that already follows this profile is not counted as a change, so a repeated
            // notification writes nothing.
            if (tray.IsPageSizeByPaperProfile() && tray.m_nPaperProfile == profile->m_nIndex)
                continue;
            tray.SetToPaperProfile(profile);
            changed = true;
        } else if (!tray.IsPageSizeSameAsBody()) {
            tray.SetPageSizeToSameAsBody(PdTrayData::DeselectPaperProfile);
            changed = true;
        }
    }
    // A list that no longer fits its setting leaves the entries as they were.
    if (changed) (void)app->SetPageSpecificTraysWithUndo(entries, PdSetMode_e::Everywhere);
}

// The generic body of the six groups' apply operations: the ten values in one change.
void PdApplyPaperProfileGroup(PrinterDriverApp& app, PdCoreDataMember const& indexMember,
                              unsigned short index, PdPaperProfileData const* profile,
                              PdSetMode_e mode) {
    GroupMembers const& members = GroupOf(indexMember);
    // Keeps the lowest byte as a non-negative number: 3 stays 3, while -1 becomes 255.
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
    char colorName[DtMainPaperProfileCustomMediaColorName::kSize] = {};
    // Without a profile the buffer stays all zero, which clears the group's colour name.
    if (profile != nullptr) {
        std::string const name(
            profile->m_szCustomMediaColorName,
            strnlen(profile->m_szCustomMediaColorName, sizeof profile->m_szCustomMediaColorName));
        TvUtf8Copy(colorName, name.c_str(), sizeof colorName);
    }
    PdConstrainedSlots slots;
    // Appends a plain number with no data pointer. The order of the calls below is the order of
    // the slots.
    auto const add = [&slots](PdCoreDataMember const* member, long long number) {
        slots.slots[slots.nCount++] = {member, {number, nullptr}};
    };
    bool const hasProfile = profile != nullptr;
    // The size last.
    add(members.index, index);
    add(members.feedDir, hasProfile ? low(profile->m_nFeedDir) : 0);
    add(members.mediaType, hasProfile ? low(profile->m_nMediaType) : 0);
    add(members.mediaWeight, hasProfile ? low(profile->m_nMediaWeight) : 0);
    add(members.mediaColor, hasProfile ? low(profile->m_nMediaColor) : 0);
    add(members.customMediaColorName, 0);
    // Patches the slot just added, so it must directly follow the add of the name. The slot points
    // into the local buffer, which lives until this function returns.
    slots.slots[slots.nCount - 1].value.pData = colorName;
    add(members.prepunched, hasProfile ? low(profile->m_nPrepunched) : 0);
    // The null test guards the read of the profile here; the one inside length would come too
    // late, since arguments are evaluated first.
    add(members.width, length(*members.width, hasProfile ? profile->m_nWidth : 0));
    add(members.height, length(*members.height, hasProfile ? profile->m_nHeight : 0));
    add(members.size, hasProfile ? low(profile->m_nPageSize) : 0);
    // A place applies whole or not at all: a value the installed options refuse or the mode locks
    // would leave the others orphaned. Its settings are announced, so their controls show the
    // record again.
    if (!PdHeldSettings(app).HoldsAny(slots)) {
        app.SetSlotsWithUndo(mode, indexMember, slots);
        return;
    }
    PrinterDriverApp::TraitList place;
    for (std::size_t k = 0; k < slots.nCount; ++k)
        place.push_back(slots.slots[k].pMember->trait(app.GetCoreData()));
    app.DispatchCoreDataUpdate(place, kCoreDataNoUpdate, nullptr);
}

// Adds fourteen listeners: six for the groups and eight for the per-page trays. It only attaches
// them and brings nothing into step by itself; that waits for the next change. A second call
// without unregistering would attach a second set.
void PdAppGathering::RegisterPaperProfileListeners() {
    PrinterDriverApp* const app = &App();
    TraitList trays;
    for (PerPageTray const& tray : kPerPageTrays)
        trays.push_back(tray.profileIndex().trait(m_coreData));
    struct Selector {
        PdPaperProfileSync_t function;
        PdDataTrait const& selector;
    };
    Selector const selectors[] = {
        {SyncMainPaperProfile, m_coreData.Member<DtInputSlot>()},
        {SyncFrontCoverPaperProfile, m_coreData.Member<DtFrontCoverTray>()},
        {SyncBackCoverPaperProfile, m_coreData.Member<DtBackCoverTray>()},
        {SyncPIFrontCoverPaperProfile, m_coreData.Member<DtPIFrontCoverTray>()},
        {SyncPIBackCoverPaperProfile, m_coreData.Member<DtPIBackCoverTray>()},
        {SyncPerfectBindPaperProfile, m_coreData.Member<DtPerfectBindTray>()}};
    // A group listens to all eight tray indexes because its selector can name different trays over
    // time. The group function looks up the current tray itself, and stops when the group already
    // holds that index.
    for (Selector const& selector : selectors)
        m_paperProfileListenerIds.push_back(AddSecondaryCoreDataListener(
            CopyAndAppendTrait(trays, selector.selector),
            MakeSecondaryCoreDataStaticListener(selector.function, app)));
    for (PerPageTray const& tray : kPerPageTrays)
        m_paperProfileListenerIds.push_back(AddSecondaryCoreDataListener(
            tray.profileIndex().trait(m_coreData),
            TvSharedPointer<SecondaryCoreDataListener>(new PerPageTrayListener(app, tray.tray))));
}

// Clearing the ids lets a later registration start from an empty list and keeps a second call from
// removing the same ids again.
void PdAppGathering::UnregisterPaperProfileListeners() {
    for (unsigned long id : m_paperProfileListenerIds) RemoveListener(id);
    m_paperProfileListenerIds.clear();
}
