#pragma once
// What each setting's line in core_data_members.def states besides its storage: whether it yields
// a PPD keyword, where its default comes from, how it is verified and repaired, whether it is a
// secret, whether it is kept per printer, and which custom size it is a side of.

// Whether the PPD converters write a keyword for the setting.
enum class PdPpdPolicy_e : unsigned char { Ppd, NoPpd };

// Where the default comes from when it is not the definition's default.
enum class PdDefaultPolicy_e : unsigned char {
    Feature,       // the definition's default
    PageSize,      // by the locale's measurement system
    TabPageSize,   // Letter tab or A4 tab by the default page size's region
    TabHeight,     // 34.3 or 40.3 mm by region
    TrimLineSize,  // Letter or A4 by region
    CustomWidth,   // of Letter or A4 by region
    CustomHeight,
    TabFont,  // by the detected language
    NoForm,   // 0xFFFFFFFF
    Zero,
    Two,    // the option count of the job's resolution and screening mode: names none
    Three,  // the option count of the job's colour mode and feed direction: names none
};

// How the setting is verified.
enum class PdVerifyPolicy_e : unsigned char {
    ByStorage,     // the rule of the setting's storage kind
    Unchecked,     // not verified
    AllowInvalid,  // may also hold the value equal to its option count
    PageSize,      // the custom size needs both custom dimensions
    TargetPaperSize,
    TrimLineSize,
};

// Whether the setting is blanked wherever a record leaves for storage (PdBlankSecrets).
enum class PdSecretPolicy_e : unsigned char { Plain, Secret };

// Whether the setting travels with the settings or is the printer's (the login to the printer).
enum class PdScopePolicy_e : unsigned char { PerFile, PerPrinter };

// What an invalid value is repaired to.
enum class PdRepairPolicy_e : unsigned char {
    CoreDefault,     // the record's default (PdSetCoreDefault)
    FeatureDefault,  // the definition's default, whatever the record's default rule says
};

// The custom size whose sides the setting holds: its width, then its height in record order.
// The verify policy of the same name checks that both are set.
enum class PdCustomSizePolicy_e : unsigned char { NoPair, PageSize, TargetPaperSize, TrimLineSize };

struct PdSettingPolicy {
    PdPpdPolicy_e ppd;
    PdDefaultPolicy_e defaultValue;
    PdVerifyPolicy_e verify;
    PdSecretPolicy_e secret;
    PdScopePolicy_e scope;
    PdRepairPolicy_e repair;
    PdCustomSizePolicy_e customSize;
};

// A Policy column of core_data_members.def as a PdSettingPolicy.
#define PD_SETTING_POLICY(Ppd, Default, Verify, Secret, Scope, Repair, CustomSize)      \
    PdSettingPolicy {                                                                   \
        PdPpdPolicy_e::Ppd, PdDefaultPolicy_e::Default, PdVerifyPolicy_e::Verify,       \
            PdSecretPolicy_e::Secret, PdScopePolicy_e::Scope, PdRepairPolicy_e::Repair, \
            PdCustomSizePolicy_e::CustomSize                                            \
    }
