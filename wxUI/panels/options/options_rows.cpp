/*
 * Builds a constant table that ties each control of the Options panel to an installed option or a
 * preference, and answers searches in it. Small templates make the rows at compile time, and some
 * rows carry a hook that gets the control once it is bound. The hooks attach a rule icon, hide the
 * control, filter what is stored, or register a functor that enables the control. Those functors
 * keep no copy of the settings but read them from the application when asked. The table's order is
 * the binding order.
 */
#include "wxUI/panels/options/options_rows.h"

#include <cstring>

#include "app/printer_driver_app.h"
#include "core/features/l10n_ids.h"
#include "device/device_access_settings.h"
#include "util/host_address_text.h"
#include "wxUI/binding/panel_value_controls.h"
#include "wxUI/controls/text_converters.h"
#include "wxUI/panels/options/options_panel.h"
#include "wxUI/panels/options/options_rule_marks.h"

namespace {

// Both outcomes give a flag of their own, so a control that was greyed is expressly enabled again.
PdUpdateFlags EnableWord(bool enable) {
    return PdUpdateFlags(enable ? kCoreDataEnabled : kCoreDataDisabled);
}

// The manual address is used only with the manual target mode.
class ManualPrinterFunctor final : public Base4Panels::UiFunctor {
public:
    // The arguments other than the application are ignored: the mode is a preference and is in
    // neither of the two records passed in.
    PdUpdateFlags GetUiFlags(PdCoreData const&, PdInstallableOptions const&, PrinterDriverApp* app,
                             PdUpdateFlags) override {
        return EnableWord(app->GetDeviceAccessSettings().targetRipMode != kDeviceTargetByPort);
    }
};

// SNMPv3's fields count only while version 3 is chosen; each password also only from the
// security level that uses it on (a stored level past the options counts as none).
class SnmpV3FieldFunctor final : public Base4Panels::UiFunctor {
public:
    // Takes the lowest security level at which the field is of use. The fields that need no
    // password level pass kDeviceSnmpNoAdmission.
    explicit SnmpV3FieldFunctor(unsigned char fromLevel) : m_fromLevel(fromLevel) {}

    PdUpdateFlags GetUiFlags(PdCoreData const&, PdInstallableOptions const&, PrinterDriverApp* app,
                             PdUpdateFlags) override {
        DeviceAccessSettings const& access = app->GetDeviceAccessSettings();
        unsigned char const level = access.snmpV3SecurityLevel;
        // With version 3 and the level kDeviceSnmpAuth, the authentication password is enabled and
        // the privacy password, built with kDeviceSnmpAuthPriv, is greyed. With version 1 both are
        // greyed whatever the level.
        return EnableWord(access.snmpVersion == kDeviceSnmpV3 && level <= kDeviceSnmpAuthPriv &&
                          level >= m_fromLevel);
    }

private:
    unsigned char m_fromLevel;
};

void MarkAccessory(Base4Panels& panel, PdPanelRow const& row, PanelControlData const& data) {
    // Hooks get the base class, but the rule marks belong to the Options panel. In another panel
    // the cast gives null and the row gets no icon.
    if (auto* const options = dynamic_cast<OptionsPanel*>(&panel))
        PdAttachOptionsRuleIcon(panel, row, data.control, options->GetRuleMarks());
}

// Hides the label with the control, or the text would stand alone. The binding stays, so the
// hidden control still follows its value.
void HideAlways(Base4Panels&, PdPanelRow const&, PanelControlData const& data) {
    PdShowBoundControl(data.control, data.label, false);
}

// Empty is let through before the host check, so that the user can clear the address.
bool IsStorableHost(wxString const& text) {
    return text.empty() || TvIsHostAddressText(text.utf8_string());
}

// A text stored only as a host (or empty), used only with the manual target mode.
void TakeHostOnly(Base4Panels& panel, PdPanelRow const&, PanelControlData const& data) {
    // The filter holds back storing, not typing. Of "user@printer" the field shows everything,
    // while "user" stays stored because the longer texts are refused.
    if (auto* const text = dynamic_cast<PdCcTextCtrl*>(data.control))
        text->SetStoreFilter(IsStorableHost);
    // Names the target mode as the feature to watch, so the field is enabled or greyed when the
    // mode changes and not only when the panel opens. The shared pointer owns the functor.
    panel.BindWindowToFeatures({panel.GetApp()->PreferenceTrait(PdAppConfigKey_TargetRipMode)},
                               data.control,
                               TvSharedPointer<Base4Panels::UiFunctor>(new ManualPrinterFunctor));
}

// An SNMPv3 field: enabled under v3 from this security level on.
template <DeviceSnmpV3SecurityLevel_e kFromLevel>
void EnableUnderV3(Base4Panels& panel, PdPanelRow const&, PanelControlData const& data) {
    PrinterDriverApp& app = *panel.GetApp();
    // The functor reads both the version and the level, so both are watched. With one left out,
    // the field would keep its old state when that one changes.
    panel.BindWindowToFeatures({app.PreferenceTrait(PdAppConfigKey_SnmpVersion),
                                app.PreferenceTrait(PdAppConfigKey_SnmpSecurityLevel)},
                               data.control,
                               TvSharedPointer<Base4Panels::UiFunctor>(
                                   new SnmpV3FieldFunctor(static_cast<unsigned char>(kFromLevel))));
}

template <typename Dt>
constexpr PdPanelRow OptionRow(char const* name, PdPanelControl control) {
    // The icon hook is added here, so a new accessory row made with OptionRow gets its icon
    // without further work.
    return PdOptionRow<Dt>(name, control).OnBound(MarkAccessory);
}

template <PdAppConfigKey_e Key>
constexpr PdPanelRow PreferenceRow(char const* name, PdPanelControl control) {
    return PdPreferenceRow<Key>(name, control);
}

// Kind 14: letters, digits and the punctuation a name or password may hold.

template <PdAppConfigKey_e Key>
constexpr PdPanelRow TextRow(char const* name, PdPanelControl control, unsigned long minLength,
                             unsigned long maxLength, long reentryTextId = -1) {
    // The lengths decide what is stored: a minimum of 0 lets the context name be emptied, while 1
    // keeps the last character of a user name stored when the field is cleared. A re-entry text of
    // -1 means there is no second field; the password rows pass the label of theirs.
    return PreferenceRow<Key>(name, control)
        .Text({minLength, maxLength, kTvCcTextNameCharacters, reentryTextId});
}

template <DeviceSnmpV3SecurityLevel_e kFromLevel>
constexpr PdPanelRow SnmpV3(PdPanelRow row) {
    // The level is a template argument because the hook is named in a constant table and has no
    // other place to carry it.
    return row.OnBound(EnableUnderV3<kFromLevel>);
}

// Names must be unique, as the search stops at the first match and the control names are made from
// them. The community row is not wrapped in SnmpV3, so it is not greyed by version or level. The
// manual address uses PreferenceRow and not TextRow: its host filter, not a length or character
// set, decides what is stored.
constexpr PdPanelRow kRows[] = {
    OptionRow<DtMultiFolder>("MULTIFOLDER", PdPanelControl::kChoice),
    OptionRow<DtStacker>("STACKER", PdPanelControl::kChoice),
    OptionRow<DtSaddleStitcher>("SADDLESTITCHER", PdPanelControl::kChoice),
    OptionRow<DtCreasingUnit>("CREASINGUNIT", PdPanelControl::kCheckBox),
    OptionRow<DtSquareFoldUnit>("SQUAREFOLDUNIT", PdPanelControl::kCheckBox),
    OptionRow<DtTrimUnit>("TRIMUNIT", PdPanelControl::kCheckBox),
    OptionRow<DtStapler>("STAPLER", PdPanelControl::kChoice),
    OptionRow<DtBinder>("BINDER", PdPanelControl::kCheckBox),
    OptionRow<DtRingBinder>("RINGBINDER", PdPanelControl::kChoice),
    OptionRow<DtMultiHolePunch>("MULTIHOLEPUNCH", PdPanelControl::kCheckBox),
    OptionRow<DtPunchUnit>("PUNCHUNIT", PdPanelControl::kChoice),
    OptionRow<DtSaddleUnit>("SADDLEUNIT", PdPanelControl::kCheckBox),
    OptionRow<DtPaperSources>("PAPERSOURCES", PdPanelControl::kChoice),
    OptionRow<DtPostInserter>("POSTINSERTER", PdPanelControl::kCheckBox),
    OptionRow<DtThirdPartyFinisher>("THIRDPARTYFINISHER", PdPanelControl::kCheckBox),
    OptionRow<DtEnvelopeFusingUnit>("ENVELOPEFUSINGUNIT", PdPanelControl::kCheckBox),
    PreferenceRow<PdAppConfigKey_KeyChain>("KEYCHAIN", PdPanelControl::kCheckBox),
    PreferenceRow<PdAppConfigKey_Metric>("MEASUREUNIT", PdPanelControl::kRadio),
    PreferenceRow<PdAppConfigKey_Language>("LANGUAGE", PdPanelControl::kChoice).OnBound(HideAlways),
    OptionRow<DtSecurePrintMandatory>("SECUREPRINTMANDATORY", PdPanelControl::kCheckBox),
    PreferenceRow<PdAppConfigKey_SecurePrintPasswordDialog>("SECUREPRINTPWDIALOG",
                                                            PdPanelControl::kCheckBox),
    PreferenceRow<PdAppConfigKey_AllowChangeUserName>("ALLOWCHANGEUSERNAME",
                                                      PdPanelControl::kCheckBox),
    PreferenceRow<PdAppConfigKey_AllowChangeAuthPassword>("ALLOWCHANGEAUTHPW",
                                                          PdPanelControl::kCheckBox),
    PreferenceRow<PdAppConfigKey_GatherOnStartup>("GATHERONSTARTUP", PdPanelControl::kCheckBox),
    PreferenceRow<PdAppConfigKey_TargetRipMode>("TARGETRIPMODE", PdPanelControl::kRadio),
    PreferenceRow<PdAppConfigKey_ManualPrinterIp>("MANUALPRINTERIP", PdPanelControl::kText)
        .OnBound(TakeHostOnly),
    SnmpV3<kDeviceSnmpNoAdmission>(
        TextRow<PdAppConfigKey_SnmpContextName>("SNMPV3CONTEXTNAME", PdPanelControl::kText, 0, 63)),
    SnmpV3<kDeviceSnmpNoAdmission>(TextRow<PdAppConfigKey_SnmpReadUserName>(
        "SNMPV3READUSERNAME", PdPanelControl::kText, 1, 32)),
    TextRow<PdAppConfigKey_SnmpCommunity>("SNMPV12READCOMMUNITYNAME", PdPanelControl::kPassword, 1,
                                          15, L10N_LBL_SNMPV12READCOMMUNITYNAMEAGAIN),
    SnmpV3<kDeviceSnmpAuth>(TextRow<PdAppConfigKey_SnmpAuthPw>("SNMPV3READUSERAUTHPW",
                                                               PdPanelControl::kPassword, 8, 32,
                                                               L10N_LBL_SNMPV3READUSERAUTHPWAGAIN)),
    SnmpV3<kDeviceSnmpAuthPriv>(
        TextRow<PdAppConfigKey_SnmpPrivPw>("SNMPV3READUSERPRIVPW", PdPanelControl::kPassword, 8, 32,
                                           L10N_LBL_SNMPV3READUSERPRIVPWAGAIN)),
    SnmpV3<kDeviceSnmpNoAdmission>(PreferenceRow<PdAppConfigKey_SnmpSecurityLevel>(
        "SNMPV3SECURITYLEVEL", PdPanelControl::kChoice)),
    PreferenceRow<PdAppConfigKey_SnmpVersion>("SNMPVERSION", PdPanelControl::kRadio),
};

}  // namespace

// The span looks into a static table, so it and pointers to its rows stay valid while the program
// runs.
std::span<PdOptionsRow const> PdOptionsRows() { return kRows; }

// Compares the whole name, case included, from the front of the table. The name must not be null,
// as strcmp reads it. The row returned belongs to the table.
PdOptionsRow const* PdFindOptionsRow(char const* name) {
    for (PdOptionsRow const& row : kRows)
        if (std::strcmp(row.name, name) == 0) return &row;
    return nullptr;
}

// MANUALPRINTERIP, a text row, gives "OPTIONS_TXT_MANUALPRINTERIP". The layout has to use the same
// name, or the row finds no control.
wxString PdOptionsRowControlName(PdOptionsRow const& row) {
    return PdPanelRowControlName("OPTIONS", row);
}
