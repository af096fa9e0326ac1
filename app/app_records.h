#pragma once
// What every concern of the application reads: the settings record, the print-dialog data, the
// installed options, the application's own preferences, the device access, the UI state, the
// lists of the printer's papers and profiles, and how the application was launched. The first
// of PrinterDriverApp's concerns derives from it, each later one from the one before.

#include <list>
#include <string>

#include "app/app_ui.h"
#include "app/update_flags.h"
#include "core/constraints/printer_data.h"
#include "core/features/localization.h"
#include "core/model/auth_server_info.h"
#include "core/model/color_profiles.h"
#include "core/model/core_data.h"
#include "core/model/installable_options.h"
#include "core/model/paper_profile.h"
#include "core/model/platform_data.h"
#include "core/uistate/ui_state.h"
#include "device/device_access_settings.h"
#include "util/shared_pointer.h"

class PdAppRecords {
public:
    using TraitList = std::list<PdDataTraitReference>;

    // The application's own one-byte preferences.
    using DtLanguage = PdSingleFeatureDataTrait<unsigned char, PdLanguage_e>;
    using DtMeasureUnit = PdSingleFeatureDataTrait<unsigned char, PdMeasureUnit_e>;
    using DtKeyChain = PdSingleFeatureDataTrait<unsigned char, PdKeyChain_e>;
    using DtSecurePrintPwDialog = PdSingleFeatureDataTrait<unsigned char, PdSecurePrintPwDialog_e>;
    using DtAllowChangeUserName = PdSingleFeatureDataTrait<unsigned char, PdAllowChangeUserName_e>;
    using DtAllowChangeAuthPw = PdSingleFeatureDataTrait<unsigned char, PdAllowChangeAuthPw_e>;
    using DtGatherOnStartup = PdSingleFeatureDataTrait<unsigned char, PdGatherOnStartup_e>;

    struct Preferences {
        DtLanguage language;
        DtMeasureUnit measureUnit;
        DtKeyChain keyChain;
        DtSecurePrintPwDialog securePrintPwDialog;
        DtAllowChangeUserName allowChangeUserName;
        DtAllowChangeAuthPw allowChangeAuthPw;
        DtGatherOnStartup gatherOnStartup;
    };

    PdAppRecords(PdAppRecords const&) = delete;
    PdAppRecords& operator=(PdAppRecords const&) = delete;

    PdCoreData& GetCoreData() { return m_coreData; }
    PdPlatformData& GetPlatformData() { return m_platformData; }
    PdInstallableOptions& GetInstallableOptions() { return m_installableOptions; }
    Preferences& GetPreferences() { return m_preferences; }
    DeviceAccessSettings& GetDeviceAccessSettings() { return m_deviceAccess; }
    std::string& GetPrinterId() { return m_printerId; }
    std::string& GetTitle() { return m_title; }
    std::string const& GetPrinterName() const { return m_title; }
    PdUiState& GetUiState() { return m_uiState; }
    PdAuthServerInfo& GetAuthScreenBlock() { return m_authScreenBlock; }
    void SetAuthScreenSaved(bool saved) { m_nAuthScreenSaved = saved ? 1 : 0; }
    std::list<PdPageSizeData>& GetTrimLinePageSizes() { return m_trimLinePageSizes; }
    PdAppUi& GetUi() { return m_ui; }
    // Whether the GUI has made its main window; changes arriving before it are not shown.
    bool HasMainWindow() const { return m_ui.HasMainWindow(); }
    // Feature-info string: the measurement unit its values are shown in.
    PdMeasureUnit_e GetMeasureUnitSetting() const { return m_preferences.measureUnit.Enum(); }

    // 0 stand-alone, 1 serving a plug-in host, 2 started by the print dialog's extension.
    int GetLaunchMode() const { return m_nLaunchMode; }
    void SetLaunchMode(int mode) { m_nLaunchMode = mode; }
    PdLaunchFlags GetLaunchFlags() const { return m_launchFlags; }
    void SetLaunchFlags(PdLaunchFlags flags) { m_launchFlags = flags; }
    int GetVaskMode() const;
    bool IsVaskMode() const { return GetVaskMode() != 0; }
    bool IsReadOnly() const { return m_launchFlags.IsSet(kLaunchReadOnly); }

    bool IsCoreDataTrait(PdDataTrait const* trait) const;
    bool IsOptionTrait(PdDataTrait const* trait) const;
    // The identities of the device-access preferences that count as option settings.
    PdDataTrait const& TargetRipModeTrait() const;
    PdDataTrait const& ManualPrinterIpTrait() const;
    void SetFavoriteSettingsData(PdCoreData::FavoriteSettingsData const& data);
    TvSharedPointer<PdUiStateParams> MakeUiStateParams() const;
    // What the engine knows of the printer, built afresh from the application's lists.
    TvSharedPointer<BruFoPrinterData> MakePrinterData() const;

    PdLanguage_e GetLanguage() const;
    wxString LocalizeFeature(unsigned long id) const;

protected:
    // The record holds the defaults; `ui` must outlive the application.
    explicit PdAppRecords(PdAppUi& ui);
    ~PdAppRecords() = default;

    PdAppUi& m_ui;
    int m_nLaunchMode = 0;
    PdLaunchFlags m_launchFlags{kLaunchNone};
    PdCoreData m_coreData;
    PdPlatformData m_platformData;
    PdInstallableOptions m_installableOptions;
    std::string m_printerId;
    std::string m_title;
    DeviceAccessSettings m_deviceAccess;
    Preferences m_preferences;
    PdAuthServerInfo m_authScreenBlock;
    unsigned char m_nAuthScreenSaved = 0;
    PdUiState m_uiState;
    std::list<PdPageSizeData> m_pageSizes;
    std::list<PdPageSizeData> m_trimLinePageSizes;
    PdPaperProfiles_t m_paperProfiles;
    PdColorProfiles_t m_colorProfiles;
};
