#pragma once
// PrinterDriverApp: the settings application's GUI-free core. It owns what the application
// edits (the settings record, the print-dialog data, the installable options, its own
// preferences, the device access), the UI state, the listener registries, the undo stack and
// the printer knowledge, and runs every change of a setting: undo step, constrained change,
// bookkeeping, dispatch to the listeners. The wx program owns it and plugs in through PdAppUi.
// UI thread only; nothing is locked.

#include <functional>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/app_ui.h"
#include "app/config_file.h"
#include "app/config_text_store.h"
#include "app/installable_option_value.h"
#include "app/last_change_info.h"
#include "app/listeners.h"
#include "app/set_instances.h"
#include "app/snmp_tray_paper_settings.h"
#include "app/undo_step.h"
#include "app/update_flags.h"
#include "core/constraints/multi_vals.h"
#include "core/constraints/printer_data.h"
#include "core/features/localization.h"
#include "core/model/auth_server_info.h"
#include "core/model/color_management_record.h"
#include "core/model/color_profiles.h"
#include "core/model/core_data.h"
#include "core/model/installable_options.h"
#include "core/model/installable_options_storage.h"
#include "core/model/memory_text_store.h"
#include "core/model/paper_profile.h"
#include "core/model/platform_data.h"
#include "core/model/tray_data.h"
#include "core/uistate/ui_state.h"
#include "device/device_access_settings.h"

enum PdMeasureUnit_e : unsigned char { kMeasureUnitMetric = 0, kMeasureUnitImperial = 1 };

template <typename Dt>
struct PdListenerEntry {
    unsigned long id = 0;  // 0: removed
    std::list<PdDataTraitReference> watched;
    TvSharedPointer<Dt> listener;
    int kind = 0;  // secondary entries: 0 watched settings, 1 to 3 woken by any change
    std::list<PdDataTraitReference> exclusions;

    bool Valid() const {
        return id != 0 && listener.Get() != nullptr && (!watched.empty() || kind != 0);
    }
};

class PrinterDriverApp {
public:
    using UndoDataFunctor = PdUndoDataFunctor;
    using UndoStep = PdUndoStep;
    using LastChangeInfo = PdLastChangeInfo;
    using UndoFunctors = std::list<TvSharedPointer<UndoDataFunctor>>;
    using TraitList = std::list<PdDataTraitReference>;

    // The application's own one-byte preferences.
    using DtLanguage = PdSingleFeatureDataTrait<unsigned char, PdLanguage_e>;
    using DtMeasureUnit = PdSingleFeatureDataTrait<unsigned char, PdMeasureUnit_e>;
    using DtKeyChain = PdSingleFeatureDataTrait<unsigned char, unsigned char>;
    using DtSecurePrintPwDialog = PdSingleFeatureDataTrait<unsigned char, unsigned char>;
    using DtAllowChangeUserName = PdSingleFeatureDataTrait<unsigned char, unsigned char>;
    using DtAllowChangeAuthPw = PdSingleFeatureDataTrait<unsigned char, unsigned char>;
    using DtGatherOnStartup = PdSingleFeatureDataTrait<unsigned char, unsigned char>;

    struct Preferences {
        DtLanguage language;
        DtMeasureUnit measureUnit;
        DtKeyChain keyChain;
        DtSecurePrintPwDialog securePrintPwDialog;
        DtAllowChangeUserName allowChangeUserName;
        DtAllowChangeAuthPw allowChangeAuthPw;
        DtGatherOnStartup gatherOnStartup;
    };

    // One registration of the localisation registry.
    struct LocalizationEntry {
        int kind = 0;  // 0 label of a window, 1 listener, 2 item of a window, 3 event handler
        void const* window = nullptr;
        long long item = -1;
        TvSharedPointer<LocalizationListener> listener;
        unsigned long textId = 0;
    };

    // Above this many nested set-value calls a set does nothing; real sequences stay far below.
    static constexpr unsigned long long sc_nMaxSetValueDepth = 32;
    // The undo stack keeps this many steps, dropping the oldest.
    static constexpr std::size_t sc_nMaxUndoSteps = 100;

    // The record holds the defaults; `ui` must outlive the application. GetApp() returns it.
    explicit PrinterDriverApp(PdAppUi& ui);
    ~PrinterDriverApp();
    PrinterDriverApp(PrinterDriverApp const&) = delete;
    PrinterDriverApp& operator=(PrinterDriverApp const&) = delete;

    // State and accessors.
    PdCoreData& GetCoreData() { return m_coreData; }
    PdPlatformData& GetPlatformData() { return m_platformData; }
    PdInstallableOptions& GetInstallableOptions() { return m_installableOptions; }
    Preferences& GetPreferences() { return m_preferences; }
    DeviceAccessSettings& GetDeviceAccessSettings() { return m_deviceAccess; }
    std::string& GetPrinterId() { return m_printerId; }
    std::string& GetTitle() { return m_title; }
    PdUiState& GetUiState() { return m_uiState; }
    PdAuthServerInfo& GetAuthScreenBlock() { return m_authScreenBlock; }
    void SetAuthScreenSaved(bool saved) { m_nAuthScreenSaved = saved ? 1 : 0; }
    // Filled on first use.
    std::list<PdPageSizeData>& GetPageSizes() {
        if (m_pageSizes.empty()) LoadPageSizes();
        return m_pageSizes;
    }
    std::list<PdPageSizeData>& GetTrimLinePageSizes() { return m_trimLinePageSizes; }
    PdPaperProfiles_t& GetPaperProfiles() {
        if (m_paperProfiles.empty()) LoadPaperProfiles();
        return m_paperProfiles;
    }
    PdColorProfiles_t& GetColorProfiles() {
        if (m_colorProfiles.empty()) LoadColorProfiles();
        return m_colorProfiles;
    }
    std::list<UndoStep>& GetUndoSteps() { return m_undoSteps; }
    void ClearUndoSteps() { m_undoSteps.clear(); }

    // 0 stand-alone, 1 serving a plug-in host, 2 started by the print dialog's extension.
    int GetLaunchMode() const { return m_nLaunchMode; }
    void SetLaunchMode(int mode) { m_nLaunchMode = mode; }
    PdLaunchFlags GetLaunchFlags() const { return m_launchFlags; }
    void SetLaunchFlags(PdLaunchFlags flags) { m_launchFlags = flags; }
    void SetPeer(PdAppPeer* peer) { m_pPeer = peer; }
    // Null: the printer's group of the configuration store.
    void SetInstallableOptionsStorage(PdInstallableOptionsStorage* storage) {
        m_pOptionsStorage = storage != nullptr ? storage : &m_configOptionsStorage;
    }
    // Replaces the printer's options query at start-up (quick: fewer of them).
    void SetInstallableOptionsReader(std::function<void(PdInstallableOptions&, bool)> reader) {
        m_optionsReader = std::move(reader);
    }

    bool IsTopLevelSetValue() const { return m_nSetValueDepth == 1; }
    std::pair<bool, int> GetSetValueContext() const {
        return {m_nSetValueDepth != 0, m_nSetValueMode};
    }
    void EndSetValue() {}
    bool IsCoreDataTrait(PdDataTrait const* trait) const;
    bool IsOptionTrait(PdDataTrait const* trait) const;
    // The identities of the device-access preferences that count as option settings.
    PdDataTrait const& TargetRipModeTrait() const;
    PdDataTrait const& ManualPrinterIpTrait() const;
    void SetFavoriteSettingsData(PdCoreData::FavoriteSettingsData const& data);
    int GetVaskMode() const;
    bool IsVaskMode() const { return GetVaskMode() != 0; }
    bool IsReadOnly() const { return m_launchFlags.IsSet(kLaunchReadOnly); }
    TvSharedPointer<PdUiStateParams> MakeUiStateParams() const;
    void AddPageSizeTraits(PdCoreData const& record, TraitList& list) const;
    TvSharedPointer<LocalizationListener> MakePageSizeLocalizationListener();
    void OnPageSizeLanguageChanged(PrinterDriverApp* app, unsigned long textId);
    // Empties both page-size lists and tells the paper-size settings' controls to rebuild.
    void ResetPageSizes();
    void ApplyPaperProfileToTray(PdTrayData* tray, unsigned long profileId);
    void SendCoreDataToPeer();
    void LoadMacAddress();
    void SaveMacAddress();
    void RefreshMacAddress();
    bool LoadInstallableOptions();
    void SaveInstallableOptions();

    // Set with undo: one change of the settings of `values` under the rules, with its undo step,
    // bookkeeping and dispatch. Values of settings that the current mode locks are dropped, and
    // their settings announced all the same; so is every setting given a value. Which settings
    // have which one-setting form is app/set_instances.def.
    template <typename Dt>
    void SetValueWithUndo(typename Dt::ConstMember_t value) {
        static_assert(PdHasSetForm<Dt>(kSetFormsUser), "the setting is not set alone by the user");
        SetValuesWithUndo(PdSetMode_e::NewAction, PdSingleValue<Dt>(value));
    }
    template <typename Dt>
    void SetValueWithUndo(typename Dt::ConstMember_t value, PdSetMode_e mode) {
        static_assert(PdHasSetForm<Dt>(kSetFormsMode), "the setting has no form with a mode");
        SetValuesWithUndo(mode, PdSingleValue<Dt>(value));
    }
    template <typename MV>
    void SetValuesWithUndo(PdSetMode_e mode, MV const& values) {
        static_assert(PdAreSetWithUndo<MV>(), "a setting of the values is never set with undo");
        using Key = typename MV::template Setting_t<0>;
        SetSlotsWithUndo(mode, PdGetCoreDataMember<Key>(), PdCollectValidSlots(values, nullptr));
    }
    // The one body of every set: `key` owns the undo step. Slots whose values the installed
    // options exclude are skipped; text and block values are read only up to their member's size.
    void SetSlotsWithUndo(PdSetMode_e mode, PdCoreDataMember const& key,
                          PdConstrainedSlots const& slots);

    // Change bookkeeping.
    bool BuildUndoStep(int mode, PdDataTrait const& setting, UndoFunctors* functors,
                       TraitList* putBack);
    void AddChangesToUndoStep(int mode, PdDataTrait const& setting, TraitList const& changed);
    std::list<PdDataTraitReference>* GetLastChangeList(int which) const {
        return m_lastChange.GetList(which);
    }
    PdFeatureState GetLastChangeState(PdDataTrait const* setting) const {
        return setting == nullptr ? PdFeatureState(kFeatureStateNone)
                                  : m_lastChange.GetState(*setting);
    }
    bool HasConsequentialChanges() const { return m_lastChange.HasConsequentialChanges(); }
    LastChangeInfo& GetLastChangeInfo() { return m_lastChange; }

    // Listener registries and dispatch.
    unsigned long AddCoreDataListener(PdDataTrait const& setting,
                                      TvSharedPointer<CoreDataListener> const& listener);
    unsigned long AddSecondaryCoreDataListener(
        TraitList const& settings, TvSharedPointer<SecondaryCoreDataListener> const& listener,
        int kind = 0);
    unsigned long AddSecondaryCoreDataListener(
        PdDataTrait const& setting, TvSharedPointer<SecondaryCoreDataListener> const& listener);
    unsigned long AddSecondaryCoreDataListener(
        int kind, TvSharedPointer<SecondaryCoreDataListener> const& listener,
        TraitList const* exclusions);
    void RemoveListener(unsigned long id);
    bool AddLocalizationEntry(LocalizationEntry const& entry);
    void DispatchCoreDataUpdate(TraitList const& changed, unsigned int flags, void const* control);
    bool IsDispatchingUpdate() const { return m_nDispatchDepth != 0; }
    void RefreshControl(void const* control);
    PdUpdateFlags GetLastUpdateFlags(TraitList const& settings) const;
    void RegisterPaperProfileListeners();
    void UnregisterPaperProfileListeners();
    // The GUI reports a destroyed window here (null does nothing).
    void OnListenerWindowDestroy(void const* window);
    void OnLocalizedWindowDestroy(void const* window);

    std::list<LocalizationEntry> const& GetLocalizationEntries() const {
        return m_localizationEntries;
    }

    // Panels and constraint indicators.
    // Whether the GUI has made its main window; changes arriving before it are not shown.
    bool HasMainWindow() const { return m_ui.HasMainWindow(); }

    // Configuration store, preferences, global settings, localisation, units and page sizes.
    // One registration of the unit-control registry.
    struct UnitControl {
        int nAppliedUnit = 0;      // 0 millimetres, 1 inches
        unsigned long nScale = 0;  // of the control's value in millimetres
        unsigned long nMillimetreLabelId = 0;
        unsigned long millimetres[3] = {};
        unsigned long nInchLabelId = 0;
        unsigned long inches[3] = {};
        void const* control = nullptr;
    };
    // The names and storage flags the starter passed: with the printer id they choose the
    // configuration file (kind 0 the printer's group, 1 the global group).
    void SetConfigNames(wxString const& applicationName, wxString const& vendorName,
                        wxString const& baseGroup, unsigned int storageFlags);
    TvSharedPointer<PdConfigFile> GetConfig(int kind) const;
    // The setting identity of a preference, by its configuration key.
    PdDataTrait const& PreferenceTrait(PdAppConfigKey_e key) const;
    // Reads every preference from the store, defaults where none is stored; no undo, no dispatch.
    void LoadPreferences();
    // The preference setters: undo step, value, store (the key deleted for the default),
    // dispatch. Texts are UTF-8, cut to the preference's size.
    void SetSnmpV3ReadUserPrivPw(std::string const& text);
    void SetSnmpV3ReadUserAuthPw(std::string const& text);
    void SetSnmpV3ReadUserName(std::string const& text);
    void SetSnmpV3ContextName(std::string const& text);
    void SetSnmpV12ReadCommunityName(std::string const& text);
    void SetSnmpV3SecurityLevel(unsigned char value);
    void SetSnmpVersion(unsigned char value);
    void SetManualPrinterIp(std::string const& text);
    void SetTargetRipMode(unsigned char value);
    void SetGatherOnStartup(unsigned char value);
    void SetAllowChangeAuthPw(unsigned char value);
    void SetAllowChangeUserName(unsigned char value);
    void SetSecurePrintPwDialog(unsigned char value);
    void SetKeyChain(unsigned char value);
    void SetMeasureUnit(unsigned char value);
    // The five per-printer global settings in one of six directions (PdExchangeGlobalSettings).
    void ExchangeGlobalSettings(int direction, PrinterDriverApp* source, PdCoreData* target);

    PdLanguage_e GetLanguage() const;
    wxString LocalizeFeature(unsigned long id) const;
    // The label text id of a feature id (1 the quick-print group, 2 the envelope notice, 4 to 454
    // the settings), the customised variant where one exists; -1 for none.
    long GetFeatureLabelId(unsigned long featureId) const;
    // Label, listener, list-control title and column registrations; each is re-applied by
    // ChangeLanguage and leaves with its window.
    void const* LocalizeWindow(void const* window, unsigned long id);
    wxString AddLocalizationListener(TvSharedPointer<LocalizationListener> const& listener,
                                     bool callNow, unsigned long id);
    void LocalizeListCtrlTitle(void const* list, unsigned long id, int titleStyle);
    long AddLocalizedListCtrlColumn(void const* list, unsigned long id, int columnStyle);
    // The language set: stored (above 8 counts as 0), its locale applied, everything
    // registered relabelled and rescaled, dispatched with an undo step.
    void ChangeLanguage(unsigned int language);
    void AddUnitControl(void const* control, bool builtForMillimetres, unsigned long scale,
                        unsigned long millimetreLabelId, unsigned long millimetres1,
                        unsigned long millimetres2, unsigned long millimetres3,
                        unsigned long inchLabelId, unsigned long inches1, unsigned long inches2,
                        unsigned long inches3);
    // Applies the current unit to one entry, or to all with null.
    void ApplyMeasurementUnit(std::list<UnitControl>::iterator const* entry);
    void OnUnitControlDestroy(void const* window);
    std::list<UnitControl> const& GetUnitControls() const { return m_unitControls; }

    // Filled on first use.
    std::list<PdPageSizeData>& GetTrimPageSizes() {
        if (m_trimLinePageSizes.empty()) LoadTrimPageSizes();
        return m_trimLinePageSizes;
    }
    void LoadPageSizes() { LoadPageSizes(m_pageSizes); }
    void LoadTrimPageSizes() { LoadPageSizes(m_trimLinePageSizes); }
    // The queue's papers, else the built-in ones; then the custom papers; sorted.
    void LoadPageSizes(std::list<PdPageSizeData>& list);
    void LoadBuiltInPageSizes(std::list<PdPageSizeData>& list) const;
    // The record's paper (the application's for null): form 0 name, line break and size;
    // 1 the name; 2 the size.
    wxString GetPageSizeText(PdCoreData const* record, unsigned int form) const;
    // Set the page size, or the target paper size, from an entry of a paper-size list.
    void SelectPageSize(PdPageSizeData const* entry);
    void SetTargetPaperSize(unsigned int value, PdPageSizeData const* entry);

    // Registration entries as the registries hold them.
    using CoreDataListenerEntry = PdListenerEntry<CoreDataListener>;
    using SecondaryCoreDataListenerEntry = PdListenerEntry<SecondaryCoreDataListener>;
    std::list<CoreDataListenerEntry> const& GetCoreDataListenerEntries() const {
        return m_coreDataListeners;
    }
    std::list<SecondaryCoreDataListenerEntry> const& GetSecondaryListenerEntries() const {
        return m_secondaryListeners;
    }
    // The trays' paper as last read from the printer.
    SnmpTrayPaperSettingsArray& GetSnmpTrayPaperSettings() { return m_snmpTrayPaperSettings; }

    // Taking over a whole record, and the rule pass after it or after an option change.
    // Takes over the print-dialog data and the record (either may be null), then repairs, fits
    // to the installed options, re-applies the rules and refreshes every listener.
    void MergeCoreData(PdPlatformData const* platform, PdCoreData const* record,
                       PdMergeCoreDataFlags flags);
    // After an installed option changed (`changed` already names it): re-applies the rules,
    // stores the options and refreshes every listener once.
    void OnInstallableOptionsChanged(TraitList& changed);
    // What the engine knows of the printer, built afresh from the application's lists.
    TvSharedPointer<BruFoPrinterData> MakePrinterData() const;

    // Colour management: the device's record and its re-application with undo.
    using ColorProfileSettingsValues = PdColorProfileSettingsGroup_t;
    PdColorManagementRecord& GetColorManagementRecord() { return m_colorManagementRecord; }
    // The thirteen per-preset colour settings as one change; only the valid places are set.
    void SetColorProfileSettingsWithUndo(PdSetMode_e mode,
                                         ColorProfileSettingsValues const& values);
    // After the user changed lead setting Dt (DtColorManagement, DtColorConfigurationPresets,
    // DtRGBConversion, DtCMYKConversion or DtUseColorConfigurationSettings): sets every setting
    // that the device record's fields for the current mode give, the user's values of
    // `panelCopy` kept, into the current undo step. A field whose value would move the lead is
    // left alone. `panelCopy` gains an entry for a selected preset it lacks.
    template <typename Dt>
    void ApplyColorManagementRecordWithUndo(PdColorManagementRecord& panelCopy);
    // Carries every field the device's record holds over into the settings (start-up), the
    // user's value where `userRecord` has one; each set joins the current undo step.
    void ApplyColorManagementRecord(PdColorManagementRecord& userRecord);

    // The tray list's edits and the per-page trays as one change with undo each.
    // The tray list's attributes edited in place, besides the colour name.
    enum class TrayListField_e : unsigned char {
        MediaType,
        MediaWeight,
        WeightUnit,
        MediaColor,
        MediaPrepunched
    };
    // The end of an edit in row `row` of the tray list (0 Auto, 1 to 5 Tray1 to Tray5, 6 MBT,
    // 7 PITray1, 8 PITray2): a user's change of the row's attribute. Where the printer reported
    // another value for it, the tray's paper-profile index goes to 0 in the same step. Any other
    // row does nothing.
    void EndTrayListEdit(unsigned int row, TrayListField_e field, unsigned int value);
    // The same for the custom colour name, cut to its field on a character boundary.
    void EndTrayListEdit(unsigned int row, std::string const& colorName);
    // DtPageSpecificTrays from its list. A list that does not encode whole sets nothing (no undo
    // step, no dispatch) and gives false.
    bool SetPageSpecificTraysWithUndo(std::list<PdRangeOf<PdTrayData>> const& list,
                                      PdSetMode_e mode);

    // Gathering from the printer and what is kept of it: profile lists, trays' paper, installed
    // options, the authentication screen. A gather that fails changes nothing. The stored lists
    // load on first use; while nothing loads, each use tries again.
    void LoadPaperProfiles();
    void LoadColorProfiles();
    // Rebuilds the colour profiles and the device's colour record, stores the list and tells the
    // profile settings' controls. True when the printer answered.
    bool GatherColorProfiles();
    // A paper profile, or none (zeros, an empty colour name), applied to one of the six
    // profile groups as one change: the index and the profile's nine properties.
    void SetMainPaperProfile(unsigned short index, PdPaperProfileData const* profile,
                             PdSetMode_e mode);
    void SetFrontCoverPaperProfile(unsigned short index, PdPaperProfileData const* profile,
                                   PdSetMode_e mode);
    void SetBackCoverPaperProfile(unsigned short index, PdPaperProfileData const* profile,
                                  PdSetMode_e mode);
    void SetPIFrontCoverPaperProfile(unsigned short index, PdPaperProfileData const* profile,
                                     PdSetMode_e mode);
    void SetPIBackCoverPaperProfile(unsigned short index, PdPaperProfileData const* profile,
                                    PdSetMode_e mode);
    void SetPerfectBindPaperProfile(unsigned short index, PdPaperProfileData const* profile,
                                    PdSetMode_e mode);
    // Shows or hides a user paper profile; a real change is stored and told.
    void SetPaperProfileShown(unsigned short number, bool shown);
    // Sets every tray setting the printer reported, in set mode 2.
    bool GatherTrayPaperSettings();
    // Rebuilds the paper profiles, stores them and applies them to the settings that use them.
    bool GatherPaperProfiles();
    // A per-page tray entry takes the current form of the paper profile it names.
    void RelinkTrayDataProfile(PdTrayData& tray);
    // The authentication screen from the printer's web service, stored and applied.
    bool GatherUserAuthenticationSettings();
    void SaveUserAuthenticationSettings();
    void ForgetUserAuthenticationSettings();
    // The stored authentication screen; a damaged one resets the block.
    bool LoadUserAuthenticationSettings();
    // Reads the installed options and applies each changed one through its setter (mode 2),
    // followed by one full refresh.
    bool GatherInstallableOptions();
    // Sets installed option Dt (members 1 to 26): mode 0 the user's change, 1 part of the current
    // undo step, 2 from the printer without undo bookkeeping.
    template <typename Dt>
    void SetInstallableOption(unsigned char value, int mode) {
        SetInstallableOptionWith(
            m_installableOptions.Member<Dt>(), mode, [this, value](TraitList* l) {
                PdSetInstallableOptionValue<Dt>(m_installableOptions, m_coreData, value, l);
            });
    }
    void SetInstallableOptionWith(PdDataTrait const& option, int mode,
                                  std::function<void(TraitList*)> const& setValue);

    // Feature-info string: the measurement unit its values are shown in.
    PdMeasureUnit_e GetMeasureUnitSetting() const { return m_preferences.measureUnit.Enum(); }

    // Start-up, run modes and the run: the program calls OnInit, OnRun when it succeeded, then
    // CleanUp.
    enum RunMode_e : int { RunStandalone = 0, RunVask = 1, RunPde = 2 };
    enum PpdKind_e : int { PpdKindPpd = 1, PpdKindXpi = 2 };
    // What a starter hands over; every pointer may be null.
    struct StartupParameters {
        PdCoreData const* coreData = nullptr;
        PdPlatformData const* platformData = nullptr;
        std::wstring const* printerId = nullptr;
        std::wstring const* printerName = nullptr;
        std::wstring const* deviceAddress = nullptr;
        std::wstring const* ppdPath = nullptr;
        char const* applicationName = nullptr;
        char const* vendorName = nullptr;
        char const* baseGroup = nullptr;
        int storageFlags = 0;
        unsigned char const* macAddress = nullptr;  // 6 bytes
        PdLaunchFlags launchFlags{kLaunchNone};
    };
    // The command line takes nothing; false (after the usage text) for any argument.
    static bool OnCmdLineArguments(int argc, char const* const* argv);
    // Chooses the run mode from the environment, connecting to the starter it names; false
    // when that connection cannot be made.
    bool OnCmdLineParsed();
    // Parses the command line, chooses the run mode and, started by the print dialog, takes over
    // its printer, data and record. False when start-up ends here.
    bool OnInit(int argc, char const* const* argv);
    // Prepares the record and all application data for editing.
    void InitFromPdeParameters(StartupParameters p);
    // The print dialog's start-up once its data arrived: the queue's printer, name and address,
    // and the record with the dialog's own values (null: none arrived).
    void InitForPrinter(std::string const& printerId, PdCoreData const& record,
                        PdPlatformData const* platform);
    // With the preference on: paper and colour profiles, the colour record, the authentication
    // screen (not for a manual address) and the trays' paper, in this order.
    void GatherOnStartup();
    // Brings the application to the front, shows the main window (not for a plug-in host) and
    // runs the event loop; its exit code.
    int OnRun();
    // Releases the starter's connection.
    void CleanUp();
    std::wstring const& GetPpdFileName() const { return m_sPpdFileName; }
    int GetPpdKind() const { return m_nPpdKind; }
    std::string const& GetPrinterName() const { return m_title; }
    PdAppUi& GetUi() { return m_ui; }

private:
    std::wstring m_sPpdFileName;
    int m_nPpdKind = PpdKindPpd;

private:
    template <typename L>
    unsigned long Register(std::list<PdListenerEntry<L>>& registry, TraitList watched,
                           TvSharedPointer<L> const& listener, int kind, TraitList exclusions);
    void EraseInvalidEntries();
    // Calls `call` with every valid core-data entry that watches `setting`, in registration
    // order; entries registered meanwhile are reached too.
    template <typename F>
    void ForEachCoreDataEntry(PdDataTrait const& setting, F call);
    // Tells the listeners of each entry's setting (only `control`'s when given) its UI state.
    void AnnounceUiState(std::list<PdUiStateEntry> const& entries, unsigned int wholeBit,
                         unsigned int optionBit, void const* control,
                         std::unordered_map<PdDataTrait const*, unsigned int>& flags);
    void ApplyToSnapshots(PdConstrainedSlots const& slots, BruFoPrinterData& printer);

    PdAppUi& m_ui;
    PdAppPeer* m_pPeer = nullptr;
    int m_nLaunchMode = 0;
    PdCoreData m_coreData;
    PdPlatformData m_platformData;
    PdInstallableOptions m_installableOptions;
    std::string m_printerId;
    std::string m_title;
    DeviceAccessSettings m_deviceAccess;
    unsigned long long m_nSetValueDepth = 0;
    PdLaunchFlags m_launchFlags{kLaunchNone};
    int m_nSetValueMode = 0;
    LastChangeInfo m_lastChange;
    std::list<LocalizationEntry> m_localizationEntries;
    Preferences m_preferences;
    PdAuthServerInfo m_authScreenBlock;
    unsigned char m_nAuthScreenSaved = 0;
    std::list<PdListenerEntry<CoreDataListener>> m_coreDataListeners;
    // The core-data entries by their one watched setting.
    std::unordered_map<PdDataTrait const*,
                       std::vector<std::list<PdListenerEntry<CoreDataListener>>::iterator>>
        m_coreDataIndex;
    std::list<PdListenerEntry<SecondaryCoreDataListener>> m_secondaryListeners;
    unsigned long m_nLastListenerId = 0;
    unsigned long m_nDispatchDepth = 0;
    bool m_bErasePending = false;
    PdUiState m_uiState;
    std::unordered_map<PdDataTrait const*, unsigned int> m_lastUpdateFlags;
    std::list<PdPageSizeData> m_pageSizes;
    std::list<PdPageSizeData> m_trimLinePageSizes;
    PdPaperProfiles_t m_paperProfiles;
    std::vector<unsigned long> m_paperProfileListenerIds;
    PdColorProfiles_t m_colorProfiles;
    std::list<UndoStep> m_undoSteps;
    PdConfigTextStore m_configOptionsStorage{[this] { return GetConfig(0); }};
    PdInstallableOptionsStorage* m_pOptionsStorage = &m_configOptionsStorage;
    std::function<void(PdInstallableOptions&, bool)> m_optionsReader;

    // Configuration store, preferences, localisation and units.
    template <typename Apply>
    void SetPreference(PdAppConfigKey_e key, Apply apply);
    void RelocalizeRegistry(std::list<void const*>& lists);
    bool RegisterLocalization(LocalizationEntry const& entry);
    void InitPreferenceDefaults();
    void LoadLanguage();
    // The kind of a localisation entry whose window went while the registry was walked.
    static constexpr int sc_nDroppedLocalizationKind = -1;
    unsigned long m_nRelocalizeDepth = 0;
    wxString m_sApplicationName;
    wxString m_sVendorName;
    wxString m_sBaseGroup;
    unsigned int m_nStorageFlags = 0;
    std::list<UnitControl> m_unitControls;

    // Application records.
    SnmpTrayPaperSettingsArray m_snmpTrayPaperSettings;

    // Colour management: what the device reported.
    PdColorManagementRecord m_colorManagementRecord;

    // Gathering: while installed options are gathered, their setters collect here.
    TraitList* m_pGatheredOptionChanges = nullptr;
};

// The running application; null when there is none.
PrinterDriverApp* GetApp();

// Empties `traits`, then appends the setting of every undo value, in order.
void CollectUndoTraits(std::list<PdDataTraitReference>& traits,
                       PrinterDriverApp::UndoFunctors const& functors);
