#include "wxUI/panels/options/options_rows.h"

#include <cstring>

#include "core/features/l10n_ids.h"
#include "core/model/installable_options.h"
#include "device/device_access_settings.h"
#include "util/host_address_text.h"
#include "wxUI/binding/panel_base.h"
#include "wxUI/binding/panel_value_controls.h"
#include "wxUI/binding/radio_button.h"
#include "wxUI/controls/text_converters.h"
#include "wxUI/controls/text_validator.h"

namespace {

template <typename Dt>
PdBoundSetting Option() {
    return PdBoundSetting::Of<Dt>();
}

template <PdAppConfigKey_e Key>
PdBoundSetting Preference() {
    return PdBoundSetting::Preference(Key);
}

template <typename Dt>
constexpr PdOptionsRow OptionRow(char const* name, PdPanelControl control) {
    return {name, control, &Option<Dt>};
}

template <PdAppConfigKey_e Key>
constexpr PdOptionsRow PreferenceRow(char const* name, PdPanelControl control) {
    return {name, control, &Preference<Key>};
}

// Kind 14: letters, digits and the punctuation a name or password may hold.
constexpr unsigned kNameConverter = 14;

template <PdAppConfigKey_e Key>
constexpr PdOptionsRow TextRow(char const* name, PdPanelControl control, unsigned long minLength,
                               unsigned long maxLength, unsigned long reentryTextId) {
    PdOptionsRow row = PreferenceRow<Key>(name, control);
    row.minLength = minLength;
    row.maxLength = maxLength;
    row.converter = kNameConverter;
    row.reentryTextId = reentryTextId;
    return row;
}

constexpr PdOptionsRow Hidden(PdOptionsRow row) {
    row.hidden = true;
    return row;
}

constexpr PdOptionsRow HostOnly(PdOptionsRow row) {
    row.hostOnly = true;
    return row;
}

constexpr PdOptionsRow SnmpV3(PdOptionsRow row, DeviceSnmpV3SecurityLevel_e fromLevel) {
    row.snmpV3FromLevel = fromLevel;
    return row;
}

constexpr PdOptionsRow kRows[] = {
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
    Hidden(PreferenceRow<PdAppConfigKey_Language>("LANGUAGE", PdPanelControl::kChoice)),
    OptionRow<DtSecurePrintMandatory>("SECUREPRINTMANDATORY", PdPanelControl::kCheckBox),
    PreferenceRow<PdAppConfigKey_SecurePrintPasswordDialog>("SECUREPRINTPWDIALOG",
                                                            PdPanelControl::kCheckBox),
    PreferenceRow<PdAppConfigKey_AllowChangeUserName>("ALLOWCHANGEUSERNAME",
                                                      PdPanelControl::kCheckBox),
    PreferenceRow<PdAppConfigKey_AllowChangeAuthPassword>("ALLOWCHANGEAUTHPW",
                                                          PdPanelControl::kCheckBox),
    PreferenceRow<PdAppConfigKey_GatherOnStartup>("GATHERONSTARTUP", PdPanelControl::kCheckBox),
    PreferenceRow<PdAppConfigKey_TargetRipMode>("TARGETRIPMODE", PdPanelControl::kRadio),
    HostOnly(
        PreferenceRow<PdAppConfigKey_ManualPrinterIp>("MANUALPRINTERIP", PdPanelControl::kText)),
    SnmpV3(TextRow<PdAppConfigKey_SnmpContextName>("SNMPV3CONTEXTNAME", PdPanelControl::kText, 0,
                                                   63, PdOptionsRow::kNoText),
           kDeviceSnmpNoAdmission),
    SnmpV3(TextRow<PdAppConfigKey_SnmpReadUserName>("SNMPV3READUSERNAME", PdPanelControl::kText, 1,
                                                    32, PdOptionsRow::kNoText),
           kDeviceSnmpNoAdmission),
    TextRow<PdAppConfigKey_SnmpCommunity>("SNMPV12READCOMMUNITYNAME", PdPanelControl::kPassword, 1,
                                          15, L10N_LBL_SNMPV12READCOMMUNITYNAMEAGAIN),
    SnmpV3(TextRow<PdAppConfigKey_SnmpAuthPw>("SNMPV3READUSERAUTHPW", PdPanelControl::kPassword, 8,
                                              32, L10N_LBL_SNMPV3READUSERAUTHPWAGAIN),
           kDeviceSnmpAuth),
    SnmpV3(TextRow<PdAppConfigKey_SnmpPrivPw>("SNMPV3READUSERPRIVPW", PdPanelControl::kPassword, 8,
                                              32, L10N_LBL_SNMPV3READUSERPRIVPWAGAIN),
           kDeviceSnmpAuthPriv),
    SnmpV3(PreferenceRow<PdAppConfigKey_SnmpSecurityLevel>("SNMPV3SECURITYLEVEL",
                                                           PdPanelControl::kChoice),
           kDeviceSnmpNoAdmission),
    PreferenceRow<PdAppConfigKey_SnmpVersion>("SNMPVERSION", PdPanelControl::kRadio),
};

wxString KindOf(PdPanelControl control) {
    using enum PdPanelControl;
    switch (control) {
        case kChoice:
            return "CH";
        case kCheckBox:
            return "CHK";
        case kRadio:
            return "PNL";
        case kText:
            return "TXT";
        case kPassword:
            return PdCcPasswordCtrl::GetNamePrefix();
        default:
            return {};
    }
}

wxValidator* ConverterOf(PdOptionsRow const& row) {
    return row.converter == PdOptionsRow::kNoConverter ? nullptr
                                                       : TvCcGetTextConverter(row.converter);
}

bool IsStorableHost(wxString const& text) {
    return text.empty() || TvIsHostAddressText(text.utf8_string());
}

wxWindow* BindControl(Base4Panels& panel, PdOptionsRow const& row, PrinterDriverApp* app) {
    wxString const name = wxString::FromUTF8(row.name);
    wxString const controlName = PdOptionsRowControlName(row);
    wxWindow* const label = GetOrCreatePanelLabel(&panel, name, nullptr);
    PdBoundSetting const setting = row.setting();
    wxWindow* const found = TvCcFindWindow(controlName, &panel, PdPanelControlClass(row.control));
    using enum PdPanelControl;
    switch (row.control) {
        case kChoice:
            if (auto* choice = dynamic_cast<PdCcChoice*>(found))
                choice->BindToSetting(setting, app, label);
            break;
        case kCheckBox:
            if (auto* box = dynamic_cast<PdCcCheckBox*>(found))
                box->BindToSetting(setting, app, nullptr);
            break;
        case kRadio:
            if (auto* radio = dynamic_cast<PdCcRadioPanel*>(found))
                radio->BindToSetting(setting, app, label);
            break;
        case kText:
            if (auto* text = dynamic_cast<PdCcTextCtrl*>(found)) {
                if (row.hostOnly) text->SetStoreFilter(IsStorableHost);
                text->BindToSetting(setting, app, label, row.minLength, row.maxLength,
                                    ConverterOf(row));
            }
            break;
        case kPassword:
            if (auto* password = dynamic_cast<PdCcPasswordCtrl*>(found))
                password->BindToSetting(setting, app, label, row.minLength, row.maxLength,
                                        ConverterOf(row), row.reentryTextId);
            break;
        default:
            return nullptr;
    }
    return found;
}

}  // namespace

std::span<PdOptionsRow const> PdOptionsRows() { return kRows; }

PdOptionsRow const* PdFindOptionsRow(char const* name) {
    for (PdOptionsRow const& row : kRows)
        if (std::strcmp(row.name, name) == 0) return &row;
    return nullptr;
}

wxString PdOptionsRowControlName(PdOptionsRow const& row) {
    return MakePanelControlName("OPTIONS", KindOf(row.control), wxString::FromUTF8(row.name));
}

wxWindow* PdBindOptionsRow(Base4Panels& panel, PdOptionsRow const& row) {
    PrinterDriverApp* const app = panel.GetApp();
    if (app == nullptr) return nullptr;
    wxWindow* const control = BindControl(panel, row, app);
    if (control != nullptr && row.hidden)
        PdShowBoundControl(control, GetOrCreatePanelLabel(&panel, row.name, nullptr), false);
    return control;
}
