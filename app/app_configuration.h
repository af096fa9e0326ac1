#pragma once
// Configuration and preferences: where the configuration store lies, the application's own
// preferences (read at start-up, each setter one change with undo) and the per-printer global
// settings.

#include <string>

#include "app/app_listeners.h"
#include "app/config_file.h"
#include "app/config_keys.h"
#include "util/shared_pointer.h"

enum PdGlobalSettingsDirection_e : int;
class PdAppLocalization;
class PrinterDriverApp;

class PdAppConfiguration : public PdAppListeners {
public:
    // The names and storage flags the starter passed: with the printer id they choose the
    // configuration file (kind 0 the printer's group, 1 the global group).
    void SetConfigNames(wxString const& applicationName, wxString const& vendorName,
                        wxString const& baseGroup, unsigned int storageFlags);
    TvSharedPointer<PdConfigFile> GetConfig(int kind) const;
    // The setting identity of a preference, by its configuration key.
    PdDataTrait const& PreferenceTrait(PdAppConfigKey_e key) const;
    // Reads every preference from the store, defaults where none is stored; no undo, no dispatch.
    void LoadPreferences();
    // Sets a number or text preference: undo step, value, store (the key deleted for the
    // default), dispatch. Texts are UTF-8, cut to the preference's size. A value of the other
    // form, or the language (which ChangeLanguage sets), does nothing.
    void SetPreference(PdAppConfigKey_e key, unsigned char value);
    void SetPreference(PdAppConfigKey_e key, std::string const& text);
    // The forms the panels' tests still call.
    void SetMeasureUnit(PdMeasureUnit_e value) {
        SetPreference(PdAppConfigKey_Metric, static_cast<unsigned char>(value));
    }
    void SetKeyChain(unsigned char value) { SetPreference(PdAppConfigKey_KeyChain, value); }
    void SetTargetRipMode(unsigned char value) {
        SetPreference(PdAppConfigKey_TargetRipMode, value);
    }
    void SetSecurePrintPwDialog(unsigned char value) {
        SetPreference(PdAppConfigKey_SecurePrintPasswordDialog, value);
    }
    void SetManualPrinterIp(std::string const& text) {
        SetPreference(PdAppConfigKey_ManualPrinterIp, text);
    }
    // The five per-printer global settings in one of six directions (PdExchangeGlobalSettings).
    void ExchangeGlobalSettings(PdGlobalSettingsDirection_e direction, PrinterDriverApp* source,
                                PdCoreData* target);

protected:
    explicit PdAppConfiguration(PdAppUi& ui) : PdAppListeners(ui) {}
    ~PdAppConfiguration() = default;
    void InitPreferenceDefaults();

private:
    template <typename Apply>
    void ApplyPreference(PdAppConfigKey_e key, Apply apply);
    void LoadLanguage();
    PrinterDriverApp& App();
    PdAppLocalization& Localization();

    wxString m_sApplicationName;
    wxString m_sVendorName;
    wxString m_sBaseGroup;
    unsigned int m_nStorageFlags = 0;
};
