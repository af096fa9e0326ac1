#pragma once
// The keys of the configuration store: tables of group and key patterns. "%%%" in a pattern
// takes the decimal text of an index.

// One key: the group pattern, appended to the accessor's group as it stands ("/" gives the
// accessor's own group, "CustomPanel" under /q the sibling group /qCustomPanel), and the key.
struct PdConfigKey {
    wchar_t const* group;
    wchar_t const* key;
};

enum PdAppConfigKey_e {
    PdAppConfigKey_LastColorProfiles,
    PdAppConfigKey_LastPaperProfiles,
    PdAppConfigKey_UserAuthenticationSettings,
    PdAppConfigKey_SnmpPrivPw,
    PdAppConfigKey_SnmpAuthPw,
    PdAppConfigKey_SnmpReadUserName,
    PdAppConfigKey_SnmpContextName,
    PdAppConfigKey_SnmpCommunity,
    PdAppConfigKey_SnmpSecurityLevel,
    PdAppConfigKey_SnmpVersion,
    PdAppConfigKey_ManualPrinterIp,
    PdAppConfigKey_TargetRipMode,
    PdAppConfigKey_GatherOnStartup,
    PdAppConfigKey_AllowChangeAuthPassword,
    PdAppConfigKey_AllowChangeUserName,
    PdAppConfigKey_SecurePrintPasswordDialog,
    PdAppConfigKey_KeyChain,
    PdAppConfigKey_Metric,
    PdAppConfigKey_Language,
    PdAppConfigKey_LanguageCrc,
    PdAppConfigKey_Count,
};

inline constexpr PdConfigKey gc_pdApplicationConfigKeys[PdAppConfigKey_Count] = {
    {L"/", L"LastColorProfiles"},
    {L"/", L"LastPaperProfiles"},
    {L"/", L"UserAuthenticationSettings"},
    {L"/", L"SnmpPrivPw"},
    {L"/", L"SnmpAuthPw"},
    {L"/", L"SnmpReadUserName"},
    {L"/", L"SnmpContextName"},
    {L"/", L"SnmpCommunity"},
    {L"/", L"SnmpSecurityLevel"},
    {L"/", L"SnmpVersion"},
    {L"/", L"ManualPrinterIp"},
    {L"/", L"TargetRipMode"},
    {L"/", L"GatherOnStartup"},
    {L"/", L"AllowChangeAuthPassword"},
    {L"/", L"AllowChangeUserName"},
    {L"/", L"SecurePrintPasswordDialog"},
    {L"/", L"KeyChain"},
    {L"/", L"Metric"},
    {L"/", L"Language"},
    {L"/", L"LanguageCrc"},
};

// The General panel's customised controls: Count, then Feature<n> and Name<n>.
inline constexpr PdConfigKey gc_pdCustomPanelConfigKeys[] = {
    {L"CustomPanel", L"Count"},
    {L"CustomPanel", L"Feature%%%"},
    {L"CustomPanel", L"Name%%%"},
};

// The panel buttons: Count, then Name<n> and Shown<n>.
inline constexpr PdConfigKey gc_pdPanelOrderConfigKeys[] = {
    {L"PanelOrder", L"Count"},
    {L"PanelOrder", L"Name%%%"},
    {L"PanelOrder", L"Shown%%%"},
};

// The key of each setting that core_data_members.def scopes PerPrinter, named by the setting.
struct PdPerPrinterConfigKey {
    char const* setting;
    PdConfigKey key;
};

inline constexpr PdPerPrinterConfigKey gc_pdGlobalSettingsConfigKeys[] = {
    {"UserAuthentication", {L"/", L"GLOBAL8"}},
    {"UserAuthenticationPublic", {L"/", L"GLOBAL9"}},
    {"UserAuthenticationServer", {L"/", L"GLOBAL10"}},
    {"RelayServerSettings", {L"/", L"GLOBAL11"}},
    {"RelayServerScreenId", {L"/", L"GLOBAL12"}},
};

inline constexpr PdConfigKey gc_pdInstallableOptionsConfigKey = {L"/", L"InstallableOptions"};
