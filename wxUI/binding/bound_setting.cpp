#include "wxUI/binding/bound_setting.h"

#include <cstring>

#include "app/printer_driver_app.h"
#include "core/features/feature_definitions.h"
#include "core/model/feature_of.h"

namespace {

struct OptionEntry {
    PdDataTrait& (*trait)(PdInstallableOptions& options);
    PdEnumFeature const* feature;
    void (*set)(PrinterDriverApp& app, unsigned char value);  // the user's change
};

// The record's first byte only says whether the others were set: it has no setter.
template <typename Dt>
void SetOption(PrinterDriverApp& app, unsigned char value) {
    if constexpr (PdInstallableOptionsMemberOf<Dt>::sc_nIndex != 0)
        app.SetInstallableOption<Dt>(value, 0);
}

constexpr OptionEntry kOptions[] = {
#define PD_INSTALLABLE_OPTION(Index, Name, Storage)                                            \
    {[](PdInstallableOptions& options) -> PdDataTrait& { return options.Member<Dt##Name>(); }, \
     &gc_df##Name, &SetOption<Dt##Name>},
#include "core/model/installable_options_members.def"
};

struct PreferenceEntry {
    PdAppConfigKey_e key;
    PdEnumFeature const* feature;
};

// The one-byte preferences; the application's setter stores and dispatches.
constexpr PreferenceEntry kPreferences[] = {
    {PdAppConfigKey_Language, &gc_dfLanguage},
    {PdAppConfigKey_Metric, &gc_dfMeasureUnit},
    {PdAppConfigKey_KeyChain, &gc_dfKeyChain},
    {PdAppConfigKey_SecurePrintPasswordDialog, &gc_dfSecurePrintPwDialog},
    {PdAppConfigKey_AllowChangeUserName, &gc_dfAllowChangeUserName},
    {PdAppConfigKey_AllowChangeAuthPassword, &gc_dfAllowChangeAuthPw},
    {PdAppConfigKey_GatherOnStartup, &gc_dfGatherOnStartup},
    {PdAppConfigKey_TargetRipMode, &gc_dfTargetRipMode},
    {PdAppConfigKey_SnmpVersion, &gc_dfSnmpVersion},
    {PdAppConfigKey_SnmpSecurityLevel, &gc_dfSnmpV3SecurityLevel},
};

PreferenceEntry const* FindPreference(unsigned key) {
    for (PreferenceEntry const& entry : kPreferences)
        if (static_cast<unsigned>(entry.key) == key) return &entry;
    return nullptr;
}

struct TextPreferenceEntry {
    PdAppConfigKey_e key;
    PdStringFeature const* feature;
    std::size_t size;  // the field, terminator included
};

// The text preferences; the application's setter stores (the secrets in the keychain) and
// dispatches.
constexpr TextPreferenceEntry kTextPreferences[] = {
    {PdAppConfigKey_ManualPrinterIp, &gc_dfManualPrinterIp,
     sizeof DeviceAccessSettings::manualPrinterIp},
    {PdAppConfigKey_SnmpContextName, &gc_dfSnmpV3ContextName,
     sizeof DeviceAccessSettings::snmpV3ContextName},
    {PdAppConfigKey_SnmpReadUserName, &gc_dfSnmpV3ReadUserName,
     sizeof DeviceAccessSettings::snmpV3ReadUserName},
    {PdAppConfigKey_SnmpCommunity, &gc_dfSnmpV12ReadCommunityName,
     sizeof DeviceAccessSettings::snmpV12ReadCommunityName},
    {PdAppConfigKey_SnmpAuthPw, &gc_dfSnmpV3ReadUserAuthPw,
     sizeof DeviceAccessSettings::snmpV3ReadUserAuthPw},
    {PdAppConfigKey_SnmpPrivPw, &gc_dfSnmpV3ReadUserPrivPw,
     sizeof DeviceAccessSettings::snmpV3ReadUserPrivPw},
};

TextPreferenceEntry const* FindTextPreference(unsigned key) {
    for (TextPreferenceEntry const& entry : kTextPreferences)
        if (static_cast<unsigned>(entry.key) == key) return &entry;
    return nullptr;
}

unsigned char ByteOf(PdDataTrait const& trait) {
    return *reinterpret_cast<unsigned char const*>(&trait);
}

}  // namespace

PdBoundSetting PdBoundSetting::Record(PdCoreDataMember const& member) {
    PdBoundSetting setting;
    setting.m_kind = Kind::Record;
    setting.m_nIndex = member.index;
    setting.m_pMember = &member;
    setting.m_feature = PdGetFeatureOf(member);
    return setting;
}

PdBoundSetting PdBoundSetting::Option(unsigned index) {
    PdBoundSetting setting;
    if (index >= std::size(kOptions)) return setting;
    setting.m_kind = Kind::Option;
    setting.m_nIndex = index;
    setting.m_feature = PdFeatureRef(*kOptions[index].feature);
    return setting;
}

PdBoundSetting PdBoundSetting::Preference(PdAppConfigKey_e key) {
    PdBoundSetting setting;
    if (TextPreferenceEntry const* const text = FindTextPreference(key)) {
        setting.m_kind = Kind::Preference;
        setting.m_nIndex = key;
        setting.m_nTextSize = text->size;
        setting.m_feature = PdFeatureRef(*text->feature);
        return setting;
    }
    PreferenceEntry const* const entry = FindPreference(key);
    if (entry == nullptr) return setting;
    setting.m_kind = Kind::Preference;
    setting.m_nIndex = key;
    setting.m_feature = PdFeatureRef(*entry->feature);
    return setting;
}

PdBoundSetting PdBoundSetting::Find(PrinterDriverApp* app, PdDataTrait const& trait) {
    if (app == nullptr) return {};
    if (PdCoreDataMember const* member = PdFindCoreDataMember(app->GetCoreData(), trait))
        return Record(*member);
    for (unsigned k = 0; k < std::size(kOptions); ++k)
        if (&kOptions[k].trait(app->GetInstallableOptions()) == &trait) return Option(k);
    for (PreferenceEntry const& entry : kPreferences)
        if (&app->PreferenceTrait(entry.key) == &trait) return Preference(entry.key);
    for (TextPreferenceEntry const& entry : kTextPreferences)
        if (&app->PreferenceTrait(entry.key) == &trait) return Preference(entry.key);
    return {};
}

bool PdBoundSetting::IsText() const {
    return (m_kind == Kind::Record && m_pMember->storage == PdStorage_e::T) || m_nTextSize != 0;
}

std::size_t PdBoundSetting::GetTextCapacity() const {
    if (!IsText()) return 0;
    return (m_kind == Kind::Record ? m_pMember->size : m_nTextSize) - 1;
}

unsigned long PdBoundSetting::GetLabelId() const {
    return IsValid() ? static_cast<unsigned long>(m_feature.LabelId())
                     : static_cast<unsigned long>(-1);
}

bool PdBoundSetting::operator==(PdBoundSetting const& other) const {
    return m_kind == other.m_kind && m_nIndex == other.m_nIndex;
}

PdDataTrait const& PdBoundSetting::Trait(PrinterDriverApp& app) const {
    switch (m_kind) {
        case Kind::Record:
            return m_pMember->trait(app.GetCoreData());
        case Kind::Option:
            return kOptions[m_nIndex].trait(app.GetInstallableOptions());
        case Kind::Preference:
            return app.PreferenceTrait(static_cast<PdAppConfigKey_e>(m_nIndex));
        case Kind::None:
            break;
    }
    return gc_invalidDataTrait;
}

unsigned long long PdBoundSetting::GetNumber(PrinterDriverApp& app) const {
    switch (m_kind) {
        case Kind::Record:
            return IsText() ? 0
                            : static_cast<unsigned long long>(
                                  PdGetMemberNumber(app.GetCoreData(), *m_pMember));
        case Kind::Option:
        case Kind::Preference:
            return IsText() ? 0 : ByteOf(Trait(app));
        case Kind::None:
            break;
    }
    return 0;
}

std::string PdBoundSetting::GetText(PrinterDriverApp& app) const {
    if (!IsText()) return {};
    auto const* bytes =
        m_kind == Kind::Record
            ? reinterpret_cast<char const*>(PdGetMemberBytes(app.GetCoreData(), *m_pMember))
            : reinterpret_cast<char const*>(&Trait(app));
    std::size_t const size = GetTextCapacity() + 1;
    return std::string(bytes, strnlen(bytes, size));
}

void PdBoundSetting::SetNumber(PrinterDriverApp& app, unsigned long long value) const {
    switch (m_kind) {
        case Kind::Record: {
            if (IsText()) return;
            PdConstrainedSlots slots;
            slots.slots[0] = PdConstrainedSlot{m_pMember, {static_cast<long long>(value), nullptr}};
            slots.nCount = 1;
            app.SetSlotsWithUndo(PdSetMode_e::NewAction, *m_pMember, slots);
            return;
        }
        case Kind::Option:
            kOptions[m_nIndex].set(app, static_cast<unsigned char>(value));
            return;
        case Kind::Preference:
            if (IsText()) return;
            if (FindPreference(m_nIndex)->key == PdAppConfigKey_Language)
                app.ChangeLanguage(static_cast<PdLanguage_e>(value));
            else
                app.SetPreference(FindPreference(m_nIndex)->key, static_cast<unsigned char>(value));
            return;
        case Kind::None:
            return;
    }
}

void PdBoundSetting::SetText(PrinterDriverApp& app, std::string const& text,
                             PdSetMode_e mode) const {
    if (!IsText()) return;
    if (m_kind == Kind::Preference) {
        app.SetPreference(FindTextPreference(m_nIndex)->key, text);
        return;
    }
    PdConstrainedSlots slots;
    slots.slots[0] = PdConstrainedSlot{m_pMember, {0, text.c_str()}};
    slots.nCount = 1;
    app.SetSlotsWithUndo(mode, *m_pMember, slots);
}
