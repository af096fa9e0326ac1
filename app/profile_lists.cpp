// The printer's paper and colour profiles as the application keeps them: loaded from the
// configuration on first use, the colour profiles gathered anew from the printer, a paper
// profile shown or hidden. Every change is stored and told to the controls of the settings that
// offer the profiles.

#include <algorithm>
#include <vector>

#include "app/paper_profile_sync.h"
#include "app/printer_driver_app.h"
#include "app/stored_printer_records.h"
#include "core/model/paper_profile_stream.h"
#include "core/model/tray_lists.h"
#include "device/profile_queries.h"

namespace {

// The settings whose controls offer the user paper profiles.
void DispatchPaperProfileSettings(PdAppListeners& app) {
    PdCoreData const& core = app.GetCoreData();
    app.DispatchCoreDataUpdate(
        {core.Member<DtMainPaperProfileIndex>(), core.Member<DtPerfectBindPaperProfileIndex>(),
         core.Member<DtPIFrontCoverPaperProfileIndex>(),
         core.Member<DtFrontCoverPaperProfileIndex>(), core.Member<DtBackCoverPaperProfileIndex>(),
         core.Member<DtPIBackCoverPaperProfileIndex>(), core.Member<DtPageSpecificTrays>()},
        kCoreDataRefreshOnly, nullptr);
}

// The six settings that select a paper profile for a part of the job.
PdCoreDataMember const* const kProfileIndexMembers[] = {
    &PdGetCoreDataMember<DtMainPaperProfileIndex>(),
    &PdGetCoreDataMember<DtPerfectBindPaperProfileIndex>(),
    &PdGetCoreDataMember<DtPIFrontCoverPaperProfileIndex>(),
    &PdGetCoreDataMember<DtFrontCoverPaperProfileIndex>(),
    &PdGetCoreDataMember<DtBackCoverPaperProfileIndex>(),
    &PdGetCoreDataMember<DtPIBackCoverPaperProfileIndex>(),
};

}  // namespace

void PdAppGathering::LoadPaperProfiles() { m_paperProfiles = PdLoadPaperProfiles(GetConfig(0)); }

void PdAppGathering::LoadColorProfiles() { m_colorProfiles = PdLoadColorProfiles(GetConfig(0)); }

bool PdAppGathering::GatherColorProfiles() {
    PdColorProfiles_t gathered;
    if (!SnmpGetColorProfiles(m_deviceAccess, gathered)) return false;
    m_colorProfiles = gathered;
    // Fields the printer does not give keep their reset values.
    (void)SnmpGetColorManagementRecord(m_deviceAccess, ColorAndTrays().GetColorManagementRecord(),
                                       m_colorProfiles);
    PdSaveColorProfiles(GetConfig(0), m_colorProfiles);
    PdCoreData const& core = m_coreData;
    DispatchCoreDataUpdate(
        {core.Member<DtColorConfigurationPresets>(), core.Member<DtRGBDeviceLinkProfileImage>(),
         core.Member<DtRGBDeviceLinkProfileGraphics>(), core.Member<DtRGBDeviceLinkProfileText>(),
         core.Member<DtRGBSourceProfile>(), core.Member<DtCMYKDeviceLinkProfileImage>(),
         core.Member<DtCMYKDeviceLinkProfileGraphics>(), core.Member<DtCMYKDeviceLinkProfileText>(),
         core.Member<DtCMYKSimulationProfile>(), core.Member<DtDestinationProfile>(),
         core.Member<DtToneCurveImage>(), core.Member<DtToneCurveTextGraphics>()},
        kCoreDataRefreshOnly, nullptr);
    return true;
}

void PdAppGathering::SetPaperProfileShown(unsigned short number, bool shown) {
    PdPaperProfiles_t& profiles = GetPaperProfiles();
    auto const profile = std::find_if(profiles.begin(), profiles.end(),
                                      [number](auto const& p) { return p.m_nIndex == number; });
    unsigned char const hidden = shown ? 0 : 1;
    if (profile == profiles.end() || profile->m_nHidden == hidden) return;
    profile->m_nHidden = hidden;
    TvSharedPointer<PdConfigFile> const config = GetConfig(0);
    // Without a configuration the change lives in memory only.
    if (config.Get() == nullptr) return;
    PdSavePaperProfiles(config, profiles);
    DispatchPaperProfileSettings(*this);
}

bool PdAppGathering::GatherPaperProfiles() {
    // A failed read leaves the list as it was, and that list is still stored and re-applied.
    PdPaperProfiles_t gathered = GetPaperProfiles();
    bool const read = SnmpGetPaperProfiles(m_deviceAccess, gathered);
    PdKeepExcludedFlags(gathered, GetPaperProfiles());
    m_paperProfiles = gathered;
    TvSharedPointer<PdConfigFile> const config = GetConfig(0);
    if (config.Get() == nullptr) return false;
    PdSavePaperProfiles(config, m_paperProfiles);
    DispatchPaperProfileSettings(*this);

    for (PdCoreDataMember const* member : kProfileIndexMembers) {
        long long const index = PdGetMemberNumber(m_coreData, *member);
        if (index <= 0 || index > 0xFFFF) continue;
        auto const profile = std::find_if(m_paperProfiles.begin(), m_paperProfiles.end(),
                                          [index](auto const& p) { return p.m_nIndex == index; });
        if (profile == m_paperProfiles.end()) continue;
        profile->m_nHidden = 0;
        PdApplyPaperProfileGroup(App(), *member, profile->m_nIndex, &*profile,
                                 PdSetMode_e::NewAction);
    }

    PdTrayRanges_t entries;
    DtPageSpecificTrays const& trays = m_coreData.Member<DtPageSpecificTrays>();
    if (!PdDecodeToList(trays.Val(), DtPageSpecificTrays::kSize, entries,
                        m_coreData.Member<DtTabImageShift>() == PdTabImageShift_e::kTrue, false))
        return read;
    for (auto& entry : entries) RelinkTrayDataProfile(entry.m_value);
    std::vector<unsigned char> block(DtPageSpecificTrays::kSize, 0);
    // A list that no longer fits is left as it stands; an unchanged one opens no undo step.
    if (PdEncodeFromList(entries, block.data(), block.size(), nullptr) &&
        !std::equal(block.begin(), block.end(), trays.Val()))
        SetValueWithUndo<DtPageSpecificTrays>(block.data(), PdSetMode_e::NewAction);
    return read;
}

void PdAppGathering::RelinkTrayDataProfile(PdTrayData& tray) {
    if (tray.m_nPaperProfile != 0) ApplyPaperProfileToTray(&tray, tray.m_nPaperProfile);
}

void PdAppGathering::ApplyPaperProfileToTray(PdTrayData* tray, unsigned long profileId) {
    if (tray == nullptr) return;
    PdPaperProfileData const* profile = nullptr;
    if (profileId != 0) {
        if (profileId > 0xFFFF) return;
        profile = m_paperProfiles.find(static_cast<unsigned short>(profileId));
        if (profile == nullptr) return;
        if (!PdIsPageSizeInPaperProfileRequired() && profile->IsPaperProfileWithNoPageSize() &&
            tray->IsPageSizeByPaperProfile())
            tray->SetPageSizeToSameAsBody(PdTrayData::KeepPaperProfile);
    } else if (tray->IsPageSizeByPaperProfile()) {
        tray->SetPageSizeToSameAsBody(PdTrayData::DeselectPaperProfile);
    }
    tray->SetToPaperProfile(profile);
}
