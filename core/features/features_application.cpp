// Options of the settings application.

#include "core/features/configured_defaults.h"
#include "core/features/feature_definitions.h"
#include "core/features/l10n_ids.h"

namespace {
using L = PdPdlLanguages;
}  // namespace

constexpr PdEnumFeature gc_dfLanguage{
    L::Ppd("LanguageVersion"),
    L10N_LBL_LANGUAGE,
    9,  // options
    0,  // default
    {{L10N_OPT_LANGUAGE_USENGLISH, "USEnglish", L::Ppd("English")},
     {L10N_OPT_LANGUAGE_FRENCH, "French", L::Ppd("French")},
     {L10N_OPT_LANGUAGE_ITALIAN, "Italian", L::Ppd("Italian")},
     {L10N_OPT_LANGUAGE_GERMAN, "German", L::Ppd("German")},
     {L10N_OPT_LANGUAGE_SPANISH, "Spanish", L::Ppd("Spanish")},
     {L10N_OPT_LANGUAGE_CHINESECN, "SimplifiedChinese", L::Ppd("SimplChinese")},
     {L10N_OPT_LANGUAGE_KOREAN, "Korean", L::Ppd("Korean")},
     {L10N_OPT_LANGUAGE_CHINESETW, "TraditionalChinese", L::Ppd("TradChinese")},
     {L10N_OPT_LANGUAGE_JAPANESE, "Japanese", L::Ppd("Japanese")}}};

constexpr PdEnumFeature gc_dfMeasureUnit{
    L::NoLanguage(),
    L10N_LBL_MEASUREUNIT,
    2,  // options
    0,  // default
    {{L10N_OPT_MEASUREUNIT_METRIC, "Metric", L::NoLanguage()},
     {L10N_OPT_MEASUREUNIT_IMPERIAL, "Imperial", L::NoLanguage()}}};

constexpr PdEnumFeature gc_dfKeyChain{
    L::NoLanguage(),
    L10N_LBL_KEYCHAIN,
    2,  // options
    0,  // default
    {{PdNoLabelId, "False", L::NoLanguage()}, {PdNoLabelId, "True", L::NoLanguage()}}};

constexpr PdEnumFeature gc_dfSecurePrintPwDialog{
    L::NoLanguage(),
    L10N_LBL_SECUREPRINTPWDIALOG,
    2,  // options
    0,  // default
    {{PdNoLabelId, "False", L::NoLanguage()}, {PdNoLabelId, "True", L::NoLanguage()}}};

constexpr PdEnumFeature gc_dfAllowChangeUserName{
    L::NoLanguage(),
    L10N_LBL_ALLOWCHANGEUSERNAME,
    2,  // options
    1,  // default
    {{PdNoLabelId, "False", L::NoLanguage()}, {PdNoLabelId, "True", L::NoLanguage()}}};

constexpr PdEnumFeature gc_dfAllowChangeAuthPw{
    L::NoLanguage(),
    L10N_LBL_ALLOWCHANGEAUTHPW,
    2,  // options
    1,  // default
    {{PdNoLabelId, "False", L::NoLanguage()}, {PdNoLabelId, "True", L::NoLanguage()}}};

constexpr PdEnumFeature gc_dfGatherOnStartup{
    L::NoLanguage(),
    L10N_LBL_GATHERONSTARTUP,
    2,  // options
    0,  // default
    {{PdNoLabelId, "False", L::NoLanguage()}, {PdNoLabelId, "True", L::NoLanguage()}}};

constexpr PdEnumFeature gc_dfTargetRipMode{
    L::NoLanguage(),
    L10N_LBL_TARGETRIPMODE,
    2,  // options
    0,  // default
    {{L10N_OPT_TARGETRIPMODE_BYPORT, "ByPort", L::NoLanguage()},
     {L10N_OPT_TARGETRIPMODE_MANUAL, "Manual", L::NoLanguage()}}};

constexpr PdEnumFeature gc_dfCoreDataLoadedFromPdUi{
    L::NoLanguage(),
    PdNoLabelId,  // no label
    2,            // options
    0,            // default
    {{PdNoLabelId, "False", L::NoLanguage()}, {PdNoLabelId, "True", L::NoLanguage()}}};

constexpr PdStringFeature gc_dfManualPrinterIp{L::NoLanguage(), PdNoLabelId, nullptr};

constexpr PdEnumFeature gc_dfSnmpVersion{L::NoLanguage(),
                                         L10N_LBL_SNMPVERSION,
                                         2,  // options
                                         0,  // default
                                         {{L10N_OPT_SNMPVERSION_V12, "V12", L::NoLanguage()},
                                          {L10N_OPT_SNMPVERSION_V3, "V3", L::NoLanguage()}}};

constexpr PdStringFeature gc_dfSnmpV12ReadCommunityName{
    L::NoLanguage(), L10N_LBL_SNMPV12READCOMMUNITYNAME,
    gc_configuredDefaults[PdConfiguredSnmpV12ReadCommunityName]};

constexpr PdStringFeature gc_dfSnmpV3ReadUserAuthPw{
    L::NoLanguage(), L10N_LBL_SNMPV3READUSERAUTHPW,
    gc_configuredDefaults[PdConfiguredSnmpV3ReadUserAuthPw]};

constexpr PdStringFeature gc_dfSnmpV3ReadUserPrivPw{
    L::NoLanguage(), L10N_LBL_SNMPV3READUSERPRIVPW,
    gc_configuredDefaults[PdConfiguredSnmpV3ReadUserPrivPw]};

constexpr PdStringFeature gc_dfSnmpV3ContextName{L::NoLanguage(), L10N_LBL_SNMPV3CONTEXTNAME,
                                                 nullptr};

constexpr PdStringFeature gc_dfSnmpV3ReadUserName{L::NoLanguage(), L10N_LBL_SNMPV3READUSERNAME,
                                                  "initial"};

constexpr PdEnumFeature gc_dfSnmpV3SecurityLevel{
    L::NoLanguage(),
    L10N_LBL_SNMPV3SECURITYLEVEL,
    3,  // options
    2,  // default
    {{L10N_OPT_SNMPV3SECURITYLEVEL_NOADMISSION, "NoAdmission", L::NoLanguage()},
     {L10N_OPT_SNMPV3SECURITYLEVEL_AUTH, "Auth", L::NoLanguage()},
     {L10N_OPT_SNMPV3SECURITYLEVEL_AUTHPRIV, "AuthPriv", L::NoLanguage()}}};
