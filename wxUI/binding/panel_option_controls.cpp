// The panel-side binders of the radio group and the option text.

#include "wxUI/binding/panel_option_controls.h"

#include "app/printer_driver_app.h"
#include "wxUI/binding/constraint_icon.h"
#include "wxUI/binding/panel_table.h"

wxString AppendPanelControlNameSuffix(wxString const& featureName, char const* optionName) {
    if (optionName == nullptr || *optionName == '\0') return featureName;
    return featureName + "_" + wxString::FromUTF8(optionName).Upper();
}

PdCcRadioButton* GetOrCreatePanelRadioButton(Base4Panels* panel, wxString const& featureName,
                                             PdDataTrait const& setting,
                                             unsigned long optionIndex) {
    if (panel == nullptr) return nullptr;
    PrinterDriverApp* const app = panel->GetApp();
    PdBoundSetting const bound = PdBoundSetting::Find(app, setting);
    PdEnumFeature const& feature = PdBoundEnumFeature(bound);
    char const* const option =
        optionIndex < feature.optionCount && optionIndex < PdEnumFeature::MaxOptions
            ? feature.options[optionIndex].name
            : nullptr;
    wxString const name =
        MakePanelControlName(panel->GetPanelKey(), PdCcRadioButton::GetNamePrefix(),
                             AppendPanelControlNameSuffix(featureName, option));
    auto* button =
        static_cast<PdCcRadioButton*>(TvCcFindWindow(name, panel, wxCLASSINFO(PdCcRadioButton)));
    if (button != nullptr) button->BindToSetting(bound, optionIndex, app, nullptr);
    return button;
}

void AddPanelRadioButtonIcon(PdCcRadioButton* button, PdDataTrait const& setting,
                             PrinterDriverApp* app, unsigned long optionIndex) {
    if (button == nullptr) return;
    auto* icon = new PdCcConstraintIcon;
    if (!icon->Create(button, kIconRightCentred)) {
        delete icon;
        return;
    }
    icon->BindTrait(setting, app, static_cast<unsigned char>(optionIndex));
}

PanelControlData BindPanelFeature(PanelBindOptions<PdCcRadioPanel> const& options,
                                  wxString const& featureName, PdDataTrait const& setting,
                                  wxWindow* otherParent) {
    return PdBindPanelControl<PdCcRadioPanel>(
        options, featureName, setting, otherParent,
        [&](PdCcRadioPanel& panel, PanelControlData const& data) {
            PrinterDriverApp* const app = options.panel->GetApp();
            // Beside the General panel's choices: never wider, the labels wrapped.
            if (otherParent != nullptr) {
                panel.SetMaxSize(wxSize(kPdOtherParentWidth, -1));
                panel.SetMinSize(wxSize(kPdOtherParentWidth, -1));
            }
            panel.BindToSetting(setting, app, data.label);
        });
}

PanelControlData BindPanelFeature(PanelBindOptions<PdCcStaticText> const& options,
                                  wxString const& featureName, PdDataTrait const& setting,
                                  wxWindow* otherParent) {
    PanelControlData data = PdBindPanelControl<PdCcStaticText>(
        options, featureName, setting, otherParent,
        [&](PdCcStaticText& text, PanelControlData const& found) {
            text.BindToSetting(setting, options.panel->GetApp(), found.label);
        });
    // Placed as a label.
    data.sizerFlags = GetDefaultLabelSizerFlags();
    return data;
}
