// Options of the settings application.

#include "core/features/configured_defaults.h"
#include "core/features/feature_definitions.h"

namespace {
using L = PdPdlLanguages;
}  // namespace

constexpr PdEnumFeature gc_dfLanguage{L::Ppd("LanguageVersion"),
                                      622,  // L10N_LBL_LANGUAGE
                                      9,    // options
                                      0,    // default
                                      {{3, "USEnglish", L::Ppd("English")},
                                       {4, "French", L::Ppd("French")},
                                       {6, "Italian", L::Ppd("Italian")},
                                       {5, "German", L::Ppd("German")},
                                       {8, "Spanish", L::Ppd("Spanish")},
                                       {10, "SimplifiedChinese", L::Ppd("SimplChinese")},
                                       {11, "Korean", L::Ppd("Korean")},
                                       {9, "TraditionalChinese", L::Ppd("TradChinese")},
                                       {7, "Japanese", L::Ppd("Japanese")}}};

constexpr PdEnumFeature gc_dfMeasureUnit{
    L::NoLanguage(),
    656,  // L10N_LBL_MEASUREUNIT
    2,    // options
    0,    // default
    {{623, "Metric", L::NoLanguage()}, {624, "Imperial", L::NoLanguage()}}};

constexpr PdEnumFeature gc_dfKeyChain{
    L::NoLanguage(),
    733,  // L10N_LBL_KEYCHAIN
    2,    // options
    0,    // default
    {{PdNoLabelId, "False", L::NoLanguage()}, {PdNoLabelId, "True", L::NoLanguage()}}};

constexpr PdEnumFeature gc_dfSecurePrintPwDialog{
    L::NoLanguage(),
    1518,  // L10N_LBL_SECUREPRINTPWDIALOG
    2,     // options
    0,     // default
    {{PdNoLabelId, "False", L::NoLanguage()}, {PdNoLabelId, "True", L::NoLanguage()}}};

constexpr PdEnumFeature gc_dfAllowChangeUserName{
    L::NoLanguage(),
    1519,  // L10N_LBL_ALLOWCHANGEUSERNAME
    2,     // options
    1,     // default
    {{PdNoLabelId, "False", L::NoLanguage()}, {PdNoLabelId, "True", L::NoLanguage()}}};

constexpr PdEnumFeature gc_dfAllowChangeAuthPw{
    L::NoLanguage(),
    1520,  // L10N_LBL_ALLOWCHANGEAUTHPW
    2,     // options
    1,     // default
    {{PdNoLabelId, "False", L::NoLanguage()}, {PdNoLabelId, "True", L::NoLanguage()}}};

constexpr PdEnumFeature gc_dfGatherOnStartup{
    L::NoLanguage(),
    1516,  // L10N_LBL_GATHERONSTARTUP
    2,     // options
    0,     // default
    {{PdNoLabelId, "False", L::NoLanguage()}, {PdNoLabelId, "True", L::NoLanguage()}}};

constexpr PdEnumFeature gc_dfTargetRipMode{
    L::NoLanguage(),
    1771,  // L10N_LBL_TARGETRIPMODE
    2,     // options
    0,     // default
    {{1772, "ByPort", L::NoLanguage()}, {1773, "Manual", L::NoLanguage()}}};

constexpr PdEnumFeature gc_dfCoreDataLoadedFromPdUi{
    L::NoLanguage(),
    PdNoLabelId,  // no label
    2,            // options
    0,            // default
    {{PdNoLabelId, "False", L::NoLanguage()}, {PdNoLabelId, "True", L::NoLanguage()}}};

constexpr PdStringFeature gc_dfManualPrinterIp{L::NoLanguage(), PdNoLabelId, nullptr};

constexpr PdEnumFeature gc_dfSnmpVersion{
    L::NoLanguage(),
    1460,  // L10N_LBL_SNMPVERSION
    2,     // options
    0,     // default
    {{1461, "V12", L::NoLanguage()}, {1462, "V3", L::NoLanguage()}}};

constexpr PdStringFeature gc_dfSnmpV12ReadCommunityName{
    L::NoLanguage(), 1463,
    gc_configuredDefaults
        [PdConfiguredSnmpV12ReadCommunityName]};  // L10N_LBL_SNMPV12READCOMMUNITYNAME

constexpr PdStringFeature gc_dfSnmpV3ReadUserAuthPw{
    L::NoLanguage(), 1470,
    gc_configuredDefaults[PdConfiguredSnmpV3ReadUserAuthPw]};  // L10N_LBL_SNMPV3READUSERAUTHPW

constexpr PdStringFeature gc_dfSnmpV3ReadUserPrivPw{
    L::NoLanguage(), 1471,
    gc_configuredDefaults[PdConfiguredSnmpV3ReadUserPrivPw]};  // L10N_LBL_SNMPV3READUSERPRIVPW

constexpr PdStringFeature gc_dfSnmpV3ContextName{L::NoLanguage(), 1464,
                                                 nullptr};  // L10N_LBL_SNMPV3CONTEXTNAME

constexpr PdStringFeature gc_dfSnmpV3ReadUserName{L::NoLanguage(), 1465,
                                                  "initial"};  // L10N_LBL_SNMPV3READUSERNAME

constexpr PdEnumFeature gc_dfSnmpV3SecurityLevel{L::NoLanguage(),
                                                 1466,  // L10N_LBL_SNMPV3SECURITYLEVEL
                                                 3,     // options
                                                 2,     // default
                                                 {{1467, "NoAdmission", L::NoLanguage()},
                                                  {1468, "Auth", L::NoLanguage()},
                                                  {1469, "AuthPriv", L::NoLanguage()}}};
