// The application's own preferences: their places, defaults, storage, loading and setters.
// Numbers are stored as integers and texts as Base64 of their UTF-8; the read community and
// the two SNMPv3 passwords live only in the user's keychain. A preference equal to its default
// is not stored.

#include <cstring>
#include <string>

#include "app/app_configuration.h"
#include "app/app_listeners.h"
#include "app/app_localization.h"
#include "app/app_set_and_undo.h"
#include "app/config_value.h"
#include "core/features/feature_definitions.h"
#include "core/model/system_lookups.h"
#include "platform/keychain_store.h"
#include "util/keychain.h"
#include "util/utf8_text.h"

namespace {

// Decides where a value lives: Number and Text in the configuration file, Secret in the keychain.
// Number uses a one-byte place, the other two a character field.
enum class Form { Number, Text, Secret };

// Ties a key to its file group, its form and the feature that supplies its default. A Number row
// sets numberFeature, a Text or Secret row sets textFeature, and the other pointer is null, so the
// form has to be checked before either is followed.
struct Spec {
    PdAppConfigKey_e key;
    int group;  // kPdPrinterConfigGroup or kPdGlobalConfigGroup
    Form form;
    PdEnumFeature const* numberFeature;
    PdStringFeature const* textFeature;
};

// In the order start-up reads them; the language is read between the first two and the rest.
constexpr Spec kSpecs[] = {
    {PdAppConfigKey_TargetRipMode, kPdPrinterConfigGroup, Form::Number, &gc_dfTargetRipMode,
     nullptr},
    {PdAppConfigKey_ManualPrinterIp, kPdPrinterConfigGroup, Form::Text, nullptr,
     &gc_dfManualPrinterIp},
    {PdAppConfigKey_Metric, kPdGlobalConfigGroup, Form::Number, &gc_dfMeasureUnit, nullptr},
    {PdAppConfigKey_KeyChain, kPdGlobalConfigGroup, Form::Number, &gc_dfKeyChain, nullptr},
    {PdAppConfigKey_SecurePrintPasswordDialog, kPdPrinterConfigGroup, Form::Number,
     &gc_dfSecurePrintPwDialog, nullptr},
    {PdAppConfigKey_AllowChangeUserName, kPdPrinterConfigGroup, Form::Number,
     &gc_dfAllowChangeUserName, nullptr},
    {PdAppConfigKey_AllowChangeAuthPassword, kPdPrinterConfigGroup, Form::Number,
     &gc_dfAllowChangeAuthPw, nullptr},
    {PdAppConfigKey_GatherOnStartup, kPdPrinterConfigGroup, Form::Number, &gc_dfGatherOnStartup,
     nullptr},
    {PdAppConfigKey_SnmpVersion, kPdPrinterConfigGroup, Form::Number, &gc_dfSnmpVersion, nullptr},
    {PdAppConfigKey_SnmpSecurityLevel, kPdPrinterConfigGroup, Form::Number,
     &gc_dfSnmpV3SecurityLevel, nullptr},
    {PdAppConfigKey_SnmpAuthPw, kPdPrinterConfigGroup, Form::Secret, nullptr,
     &gc_dfSnmpV3ReadUserAuthPw},
    {PdAppConfigKey_SnmpPrivPw, kPdPrinterConfigGroup, Form::Secret, nullptr,
     &gc_dfSnmpV3ReadUserPrivPw},
    {PdAppConfigKey_SnmpCommunity, kPdPrinterConfigGroup, Form::Secret, nullptr,
     &gc_dfSnmpV12ReadCommunityName},
    {PdAppConfigKey_SnmpReadUserName, kPdPrinterConfigGroup, Form::Text, nullptr,
     &gc_dfSnmpV3ReadUserName},
    {PdAppConfigKey_SnmpContextName, kPdPrinterConfigGroup, Form::Text, nullptr,
     &gc_dfSnmpV3ContextName},
};

// False as well for a key without a row, such as the language. The setters rely on this to turn
// such keys away before SpecOf is asked.
bool HasForm(PdAppConfigKey_e key, Form form) {
    for (Spec const& spec : kSpecs)
        if (spec.key == key) return spec.form == form;
    return false;
}

Spec const& SpecOf(PdAppConfigKey_e key) {
    for (Spec const& spec : kSpecs)
        if (spec.key == key) return spec;
    // Reached only for a key without a row. The setters have ruled that out through HasForm before
    // they get here.
    return kSpecs[0];
}

// Where a preference lies in the application: one byte, or a zero-terminated text field.
struct Place {
    // Either byte or text is set, never both; size belongs to text alone and includes the
    // terminator. PreferenceTrait tells the two kinds apart by whether byte is null.
    unsigned char* byte = nullptr;
    char* text = nullptr;
    std::size_t size = 0;
};

template <typename Dt>
unsigned char* Byte(Dt& preference) {
    // The preference object is read and written through this one byte, so a larger type would be
    // changed only in part; the assertion stops that at compile time.
    static_assert(sizeof(Dt) == 1, "a one-byte preference is its byte");
    return reinterpret_cast<unsigned char*>(&preference);
}

// Takes the size from the array type, so a field that is resized brings its new limit to StoreText
// and FieldText by itself.
template <std::size_t N>
Place Text(char (&field)[N]) {
    return Place{nullptr, field, N};
}

Place PlaceOf(PdAppRecords& app, PdAppConfigKey_e key) {
    PdAppRecords::Preferences& prefs = app.GetPreferences();
    DeviceAccessSettings& access = app.GetDeviceAccessSettings();
    switch (key) {
        case PdAppConfigKey_Metric:
            return Place{Byte(prefs.measureUnit)};
        case PdAppConfigKey_KeyChain:
            return Place{Byte(prefs.keyChain)};
        case PdAppConfigKey_SecurePrintPasswordDialog:
            return Place{Byte(prefs.securePrintPwDialog)};
        case PdAppConfigKey_AllowChangeUserName:
            return Place{Byte(prefs.allowChangeUserName)};
        case PdAppConfigKey_AllowChangeAuthPassword:
            return Place{Byte(prefs.allowChangeAuthPw)};
        case PdAppConfigKey_GatherOnStartup:
            return Place{Byte(prefs.gatherOnStartup)};
        case PdAppConfigKey_TargetRipMode:
            return Place{&access.targetRipMode};
        case PdAppConfigKey_SnmpVersion:
            return Place{&access.snmpVersion};
        case PdAppConfigKey_SnmpSecurityLevel:
            return Place{&access.snmpV3SecurityLevel};
        case PdAppConfigKey_ManualPrinterIp:
            return Text(access.manualPrinterIp);
        case PdAppConfigKey_SnmpAuthPw:
            return Text(access.snmpV3ReadUserAuthPw);
        case PdAppConfigKey_SnmpPrivPw:
            return Text(access.snmpV3ReadUserPrivPw);
        case PdAppConfigKey_SnmpCommunity:
            return Text(access.snmpV12ReadCommunityName);
        case PdAppConfigKey_SnmpReadUserName:
            return Text(access.snmpV3ReadUserName);
        case PdAppConfigKey_SnmpContextName:
            return Text(access.snmpV3ContextName);
        // Every key not listed above lands on the language, which has a place but no row in
        // kSpecs.
        default:
            return Place{Byte(prefs.language)};
    }
}

unsigned char DefaultNumber(Spec const& spec) {
    // The measuring unit's default comes from the system at run time, so the feature table's own
    // default is passed over for this key.
    if (spec.key == PdAppConfigKey_Metric)
        return static_cast<unsigned char>(PdGetDefaultMeasuringUnit());
    return spec.numberFeature->defaultOption;
}

std::string DefaultText(Spec const& spec) {
    // A feature may have no default text; a std::string must not be built from null, so that reads
    // as empty.
    return spec.textFeature->defaultText != nullptr ? spec.textFeature->defaultText : "";
}

// A stored number the preference cannot hold (a hand-edited file) gives the default.
unsigned char ReadNumber(PdConfigFile const& config, Spec const& spec) {
    unsigned char const fallback = DefaultNumber(spec);
    unsigned char const value = config.Read(fallback, gc_pdApplicationConfigKeys[spec.key],
                                            kPdNoConfigIndex, kPdNoConfigIndex);
    // Valid numbers run from 0 to optionCount - 1: with three options a stored 2 is taken and a
    // stored 3 gives the default.
    return value < spec.numberFeature->optionCount ? value : fallback;
}

// The text up to its terminator within the field.
std::string FieldText(Place const& place) {
    // strnlen stops at the field's size, so a field without a terminator is not read past its end.
    return std::string(place.text, strnlen(place.text, place.size));
}

// Cut to the field's size less one, on a UTF-8 character boundary, and zero-filled.
void StoreText(Place const& place, std::string const& text) {
    // Text behind an embedded zero is dropped. Without one, find gives npos and substr keeps
    // everything.
    std::string const terminated(text.substr(0, text.find('\0')));
    TvUtf8Copy(place.text, terminated.c_str(), place.size);
}

// The keychain item of a secret: the built-in application name, and the printer's group path
// with the key.
struct SecretItem {
    std::string service;
    std::string account;
};

// The group path keeps printers apart: path "/P" and key "K" make the account "/P/K". The service
// is the built-in name, not the application name given to SetConfigNames.
SecretItem ItemOf(PdConfigFile const& config, PdAppConfigKey_e key) {
    return SecretItem{wxString(gc_szBuiltInApplicationName).utf8_string(),
                      config.GetGroupPath().utf8_string() + "/" +
                          wxString(gc_pdApplicationConfigKeys[key].key).utf8_string()};
}

// Takes the keychain's item; else a value an older file still holds, which moves to the
// keychain: the file's entry goes once the keychain holds the value (or it is the default).
std::string LoadSecret(PdConfigFile& config, Spec const& spec) {
    PdConfigKey const& key = gc_pdApplicationConfigKeys[spec.key];
    SecretItem const item = ItemOf(config, spec.key);
    std::string value;
    bool const inFile = config.HasEntry(key, kPdNoConfigIndex, kPdNoConfigIndex);
    // Any result but success counts as no item, so a keychain that cannot be read leads to the
    // file and then to the default.
    bool kept = TvKeychainFindPassword(item.service, item.account, value, nullptr) == errSecSuccess;
    if (!kept) {
        value = DefaultText(spec);
        if (inFile)
            value =
                config
                    .Read(wxString::FromUTF8(value), key, kPdNoConfigIndex, kPdNoConfigIndex, true)
                    .utf8_string();
        // A default value needs no keychain item and counts as kept; the check comes first, so
        // nothing is written for it.
        kept =
            value == DefaultText(spec) || TvKeychainSetPassword(item.service, item.account, value);
    }
    // Applies too when the keychain had the item from the start: its value wins and the file's
    // older one goes.
    if (inFile && kept) config.DeleteEntry(key, kPdNoConfigIndex, kPdNoConfigIndex);
    return value;
}

void SaveSecret(PdConfigFile& config, Spec const& spec, std::string const& value) {
    SecretItem const item = ItemOf(config, spec.key);
    // A keychain that refuses keeps the secret for this run only: it never falls back to the
    // file, which anyone who can read the user's files could read.
    (void)TvKeychainDeletePassword(item.service, item.account);
    // The old item is deleted first, so the new one is added without a clash. A default value is
    // left without an item, and LoadSecret then arrives at the default by itself.
    if (value != DefaultText(spec)) (void)TvKeychainAddPassword(item.service, item.account, value);
    config.DeleteEntry(gc_pdApplicationConfigKeys[spec.key], kPdNoConfigIndex, kPdNoConfigIndex);
}

// Without a configuration file the preference still gets its default, so after loading, the place
// holds a value in either case.
void LoadPreference(PdAppConfiguration& app, Spec const& spec) {
    TvSharedPointer<PdConfigFile> const config = app.GetConfig(spec.group);
    Place const place = PlaceOf(app, spec.key);
    PdConfigKey const& key = gc_pdApplicationConfigKeys[spec.key];
    if (spec.form == Form::Number) {
        *place.byte = config.Get() != nullptr ? ReadNumber(*config, spec) : DefaultNumber(spec);
        return;
    }
    std::string value = DefaultText(spec);
    if (config.Get() != nullptr && spec.form == Form::Secret)
        value = LoadSecret(*config, spec);
    else if (config.Get() != nullptr)
        value =
            config->Read(wxString::FromUTF8(value), key, kPdNoConfigIndex, kPdNoConfigIndex, true)
                .utf8_string();
    // A text too long for its field is cut here, so the application may hold less than what was
    // stored.
    StoreText(place, value);
    // The string may hold a secret, so it is handed to the wipe as soon as the field has its copy.
    // Plain texts take the same path.
    KeychainWipe(value);
}

// Takes the value from its place in the application, not from the caller, so the new value has to
// be in place first. What is stored is therefore the text as cut to the field.
void SavePreference(PdAppConfiguration& app, Spec const& spec) {
    TvSharedPointer<PdConfigFile> const config = app.GetConfig(spec.group);
    // Without a configuration file the change lasts only as long as the application's memory.
    if (config.Get() == nullptr) return;
    Place const place = PlaceOf(app, spec.key);
    PdConfigKey const& key = gc_pdApplicationConfigKeys[spec.key];
    if (spec.form == Form::Number) {
        // Setting a number back to its default removes the entry, so an earlier stored value
        // cannot come back at the next load.
        if (*place.byte == DefaultNumber(spec))
            config->DeleteEntry(key, kPdNoConfigIndex, kPdNoConfigIndex);
        else
            PdWriteConfigNumber(config, key, *place.byte);
        return;
    }
    std::string value = FieldText(place);
    if (spec.form == Form::Secret)
        SaveSecret(*config, spec, value);
    else if (value == DefaultText(spec))
        config->DeleteEntry(key, kPdNoConfigIndex, kPdNoConfigIndex);
    else
        PdWriteConfigText(config, key, value);
    KeychainWipe(value);
}

}  // namespace

// Together with the printer id these choose the file GetConfig asks for. Nothing is loaded here;
// new names count from the next GetConfig call, so they have to be set before LoadPreferences.
void PdAppConfiguration::SetConfigNames(wxString const& applicationName, wxString const& vendorName,
                                        wxString const& baseGroup, unsigned int storageFlags) {
    m_sApplicationName = applicationName;
    m_sVendorName = vendorName;
    m_sBaseGroup = baseGroup;
    m_nStorageFlags = storageFlags;
}

// The file is asked for anew on each call, so a changed printer id or name takes effect without a
// reset here.
TvSharedPointer<PdConfigFile> PdAppConfiguration::GetConfig(int kind) const {
    return PdGetConfigFile(wxString::FromUTF8(m_printerId), kind, m_sApplicationName, m_sVendorName,
                           m_sBaseGroup, m_nStorageFlags);
}

PdDataTrait const& PdAppConfiguration::PreferenceTrait(PdAppConfigKey_e key) const {
    // PlaceOf wants a mutable application, but the result is handed out as const, so the cast
    // changes nothing.
    Place const place = PlaceOf(const_cast<PdAppConfiguration&>(*this), key);
    // The returned reference is the address of the preference itself, not a copy. ApplyPreference
    // passes it on as the identity of the setting that changed.
    void const* at = place.byte != nullptr ? static_cast<void const*>(place.byte) : place.text;
    return *static_cast<PdDataTrait const*>(at);
}

// Sets the language, which has no row, and the numbers. Text fields are left alone here;
// LoadPreference fills them, with the default where nothing is stored.
void PdAppConfiguration::InitPreferenceDefaults() {
    m_preferences.language.SetVal(static_cast<unsigned char>(PdGetAutoDetectedLanguage()));
    for (Spec const& spec : kSpecs)
        if (spec.form == Form::Number) *PlaceOf(*this, spec.key).byte = DefaultNumber(spec);
}

// The rows are taken by position: 0 and 1, then the language, then the rest from 2 on. Moving a
// row across that border in kSpecs changes whether it is loaded before or after the language.
void PdAppConfiguration::LoadPreferences() {
    LoadPreference(*this, kSpecs[0]);
    LoadPreference(*this, kSpecs[1]);
    LoadLanguage();
    for (std::size_t k = 2; k < std::size(kSpecs); ++k) LoadPreference(*this, kSpecs[k]);
}

template <typename Apply>
void PdAppConfiguration::ApplyPreference(PdAppConfigKey_e key, Apply apply) {
    PdDataTrait const& trait = PreferenceTrait(key);
    // The undo step has to be started before apply runs, while the place still holds the old
    // value.
    PdAppSetAndUndo::UndoFunctors functors;
    (void)BuildUndoStep(0, trait, &functors,
                        nullptr);  // the settings it put back come as the functors
    TraitList changed;
    // Gathers the other settings the undo functors touch, so that listeners hear of them together
    // with the preference itself.
    CollectUndoTraits(changed, functors);
    apply(PlaceOf(*this, key));
    // Comes after apply because the value to store is read back from the place.
    SavePreference(*this, SpecOf(key));
    // A new unit is applied before the listeners are called, so they already find it in force.
    if (key == PdAppConfigKey_Metric) Localization().ApplyMeasurementUnit(nullptr);
    changed.push_back(trait);
    DispatchCoreDataUpdate(changed, kCoreDataNoUpdate, nullptr);
    // By now the list holds the gathered settings and the preference, which completes the step
    // begun above.
    AddChangesToUndoStep(0, trait, changed);
}

void PdAppConfiguration::SetPreference(PdAppConfigKey_e key, unsigned char value) {
    // A text or secret key has no byte to write to, and a key without a row has no entry to save
    // under; both are ignored.
    if (!HasForm(key, Form::Number)) return;
    ApplyPreference(key, [value](Place const& place) { *place.byte = value; });
}

void PdAppConfiguration::SetPreference(PdAppConfigKey_e key, std::string const& text) {
    // Text and secrets share this setter; SavePreference later chooses the file or the keychain by
    // the row's form.
    if (!HasForm(key, Form::Text) && !HasForm(key, Form::Secret)) return;
    // Capturing by reference is enough, since ApplyPreference runs the function before it returns
    // and does not keep it.
    ApplyPreference(key, [&text](Place const& place) { StoreText(place, text); });
}
