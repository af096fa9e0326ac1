#pragma once
// What each setting's line in core_data_members.def states besides its storage: whether it yields
// a PPD keyword, where its default comes from, how it is verified, and whether it is a secret.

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

struct PdSettingPolicy {
    PdPpdPolicy_e ppd;
    PdDefaultPolicy_e defaultValue;
    PdVerifyPolicy_e verify;
    PdSecretPolicy_e secret;
};

// A Policy column of core_data_members.def, (Ppd, Default, Verify, Secret), as a PdSettingPolicy.
#define PD_SETTING_POLICY(Ppd, Default, Verify, Secret)                           \
    PdSettingPolicy {                                                             \
        PdPpdPolicy_e::Ppd, PdDefaultPolicy_e::Default, PdVerifyPolicy_e::Verify, \
            PdSecretPolicy_e::Secret                                              \
    }
