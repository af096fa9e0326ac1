/*
 * Sorts settings into record and option settings by where their trait objects lie in memory, and
 * bundles the application's state for the UI state and the constraint engine. A trait's address is
 * its identity, so a copy of a trait held elsewhere belongs to neither group.
 */
#include "app/app_records.h"

#include <functional>

#include "core/model/defaults.h"

namespace {

template <typename T>
bool IsInside(void const* address, T const& object) {
    auto const* begin = reinterpret_cast<unsigned char const*>(&object);
    auto const* at = static_cast<unsigned char const*>(address);
    // The range is half-open: for an 8-byte object at 100, 100 to 107 are inside and 108 is not.
    // std::less orders even pointers into unrelated objects, where a plain < promises nothing.
    return !std::less<>()(at, begin) && std::less<>()(at, begin + sizeof(T));
}

}  // namespace

PdAppRecords::PdAppRecords(PdAppUi& ui) : m_ui(ui), m_coreData(PdGetCoreDefaults()) {}

bool PdAppRecords::IsCoreDataTrait(PdDataTrait const* trait) const {
    return trait != nullptr && IsInside(trait, m_coreData);
}

bool PdAppRecords::IsOptionTrait(PdDataTrait const* trait) const {
    if (trait == nullptr) return false;
    // The last two lie in m_deviceAccess, outside both blocks, so they are matched by address one
    // by one.
    return IsInside(trait, m_installableOptions) || IsInside(trait, m_preferences) ||
           trait == &TargetRipModeTrait() || trait == &ManualPrinterIpTrait();
}

// The device layer keeps these two as plain fields; only their addresses serve as identities.
PdDataTrait const& PdAppRecords::TargetRipModeTrait() const {
    return *reinterpret_cast<PdDataTrait const*>(&m_deviceAccess.targetRipMode);
}

PdDataTrait const& PdAppRecords::ManualPrinterIpTrait() const {
    return *reinterpret_cast<PdDataTrait const*>(&m_deviceAccess.manualPrinterIp);
}

void PdAppRecords::SetFavoriteSettingsData(PdCoreData::FavoriteSettingsData const& data) {
    m_coreData.GetFavoriteSettingsData() = data;
}

int PdAppRecords::GetVaskMode() const {
    if (!m_launchFlags.IsSet(kLaunchVask)) return 0;
    // With the launch flag set, an empty printer id gives 2 and any other id gives 1.
    return m_printerId.empty() ? 2 : 1;
}

TvSharedPointer<PdUiStateParams> PdAppRecords::MakeUiStateParams() const {
    TvSharedPointer<PdUiStateParams> params(new PdUiStateParams);
    // The block and the lists go in by address, so the result must not outlive this object; the
    // preferences are read once, now.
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

TvSharedPointer<BruFoPrinterData> PdAppRecords::MakePrinterData() const {
    return TvSharedPointer<BruFoPrinterData>(
        new BruFoPrinterData(m_pageSizes, m_paperProfiles, m_colorProfiles, IsVaskMode()));
}
