#include "app/printer_driver_app.h"

#include <cstring>
#include <functional>

#include "core/constraints/platform_data_merge.h"
#include "core/model/defaults.h"
#include "core/model/paper_conversions.h"

namespace {

PrinterDriverApp* g_pRunningApp = nullptr;

template <typename T>
bool IsInside(void const* address, T const& object) {
    auto const* begin = reinterpret_cast<unsigned char const*>(&object);
    auto const* at = static_cast<unsigned char const*>(address);
    return !std::less<>()(at, begin) && std::less<>()(at, begin + sizeof(T));
}

}  // namespace

PrinterDriverApp* GetApp() { return g_pRunningApp; }

PrinterDriverApp::PrinterDriverApp(PdAppUi& ui) : m_ui(ui), m_coreData(PdGetCoreDefaults()) {
    g_pRunningApp = this;
    InitPreferenceDefaults();
    // Once for every panel that lists paper sizes; it acts only in a plug-in call without a
    // queue, whose paper names the application gives in the user's language.
    AddLocalizationListener(MakePageSizeLocalizationListener(), false,
                            static_cast<unsigned long>(-1));
}

PrinterDriverApp::~PrinterDriverApp() {
    if (g_pRunningApp == this) g_pRunningApp = nullptr;
}

bool PrinterDriverApp::IsCoreDataTrait(PdDataTrait const* trait) const {
    return trait != nullptr && IsInside(trait, m_coreData);
}

bool PrinterDriverApp::IsOptionTrait(PdDataTrait const* trait) const {
    if (trait == nullptr) return false;
    return IsInside(trait, m_installableOptions) || IsInside(trait, m_preferences) ||
           trait == &TargetRipModeTrait() || trait == &ManualPrinterIpTrait();
}

// The device layer keeps these two as plain fields; only their addresses serve as identities.
PdDataTrait const& PrinterDriverApp::TargetRipModeTrait() const {
    return *reinterpret_cast<PdDataTrait const*>(&m_deviceAccess.targetRipMode);
}

PdDataTrait const& PrinterDriverApp::ManualPrinterIpTrait() const {
    return *reinterpret_cast<PdDataTrait const*>(&m_deviceAccess.manualPrinterIp);
}

void PrinterDriverApp::SetFavoriteSettingsData(PdCoreData::FavoriteSettingsData const& data) {
    m_coreData.GetFavoriteSettingsData() = data;
}

int PrinterDriverApp::GetVaskMode() const {
    if (!m_launchFlags.IsSet(kLaunchVask)) return 0;
    return m_printerId.empty() ? 2 : 1;
}

TvSharedPointer<PdUiStateParams> PrinterDriverApp::MakeUiStateParams() const {
    TvSharedPointer<PdUiStateParams> params(new PdUiStateParams);
    params->pAuthenticationCapability = &m_authScreenBlock;
    params->nCapabilityKnown = m_nAuthScreenSaved;
    params->pPageSizes = &m_pageSizes;
    params->pPaperProfiles = &m_paperProfiles;
    params->pColorProfiles = &m_colorProfiles;
    params->nAllowChangeUserName = m_preferences.allowChangeUserName.Val();
    params->nAllowChangePassword = m_preferences.allowChangeAuthPw.Val();
    params->nSecurePrintPasswordDialog = m_preferences.securePrintPwDialog.Val();
    params->bPlugInMode = IsVaskMode();
    return params;
}

void PrinterDriverApp::AddPageSizeTraits(PdCoreData const& record, TraitList& list) const {
    list.insert(
        list.end(),
        {record.Member<DtPageSize>(), record.Member<DtCustomPageSizeWidth>(),
         record.Member<DtCustomPageSizeHeight>(), record.Member<DtPageSizeName>(),
         record.Member<DtPageSizeType>(), record.Member<DtTargetPaperSize>(),
         record.Member<DtCustomTargetPaperSizeWidth>(),
         record.Member<DtCustomTargetPaperSizeHeight>(), record.Member<DtTargetPaperSizeName>(),
         record.Member<DtTargetPaperSizeType>(), record.Member<DtMainPaperProfileSize>(),
         record.Member<DtMainPaperProfileWidth>(), record.Member<DtMainPaperProfileHeight>(),
         record.Member<DtMainPaperProfileIndex>(), record.Member<DtMainPaperProfileFeedDir>(),
         record.Member<DtLayout>(), record.Member<DtNUpCount>(), record.Member<DtOrientation>(),
         record.Member<DtBinding>()});
}

TvSharedPointer<LocalizationListener> PrinterDriverApp::MakePageSizeLocalizationListener() {
    return MakeLocalizationMemberListener(this, &PrinterDriverApp::OnPageSizeLanguageChanged);
}

void PrinterDriverApp::OnPageSizeLanguageChanged(PrinterDriverApp* app, unsigned long) {
    if (app != nullptr && app->GetVaskMode() == 2) app->ResetPageSizes();
}

void PrinterDriverApp::ResetPageSizes() {
    m_pageSizes.clear();
    m_trimLinePageSizes.clear();
    DispatchCoreDataUpdate(
        {m_coreData.Member<DtPageSize>(), m_coreData.Member<DtTargetPaperSize>(),
         m_coreData.Member<DtPerfectBindPaperSize>(), m_coreData.Member<DtTrimLineSize>()},
        kCoreDataRefreshOnly, nullptr);
}

void PrinterDriverApp::ApplyPaperProfileToTray(PdTrayData* tray, unsigned long profileId) {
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

void PrinterDriverApp::SendCoreDataToPeer() {
    if (m_nLaunchMode == 0 || m_pPeer == nullptr) return;
    PdPlatformData platform;
    std::vector<unsigned char> const answer = m_pPeer->GetPlatformData();
    PdCoreData copy(m_coreData);
    // Without the starter's data a default block would reset the paper and orientation.
    if (answer.size() == sizeof platform) {
        std::memcpy(static_cast<void*>(&platform), answer.data(), sizeof platform);
        PlatformData2CoreData(&copy, &platform, &m_installableOptions, InputSlotHandling_Keep,
                              nullptr, &m_pageSizes);
    }
    auto const* bytes = reinterpret_cast<unsigned char const*>(&copy);
    m_pPeer->SetCoreData(std::vector<unsigned char>(bytes, bytes + sizeof copy));
}

void CollectUndoTraits(std::list<PdDataTraitReference>& traits,
                       PrinterDriverApp::UndoFunctors const& functors) {
    traits.clear();
    for (auto const& functor : functors) traits.push_back(functor->Trait());
}
