// The panel-side binder of a choice.

#include "wxUI/binding/panel_controls.h"

PanelControlData BindPanelFeature(PanelBindOptions<PdCcChoice> const& options,
                                  wxString const& featureName, PdDataTrait const& setting,
                                  wxWindow* otherParent) {
    if (options.panel == nullptr) return {};
    PdCcChoice* const choice =
        otherParent != nullptr && options.choiceClass != nullptr
            ? PdPanelControlTraits<PdCcChoice>::Create(
                  otherParent, static_cast<PdCcChoice*>(options.choiceClass->CreateObject()))
            : GetOrCreatePanelControl<PdCcChoice>(options.panel, featureName, otherParent);
    if (choice == nullptr) return {};
    if (otherParent != nullptr) {
        choice->SetMinSize(wxSize(options.otherParentWidth.atLeast, -1));
        choice->SetMaxSize(wxSize(options.otherParentWidth.atMost, -1));
        choice->FitWidestItem();
    }
    wxWindow* const label = GetOrCreatePanelLabel(options.panel, featureName, otherParent);
    PanelControlData data;
    data.control = choice;
    data.bindable = choice;
    data.label = label;
    data.sizerFlags = GetDefaultSizerFlags<PdCcChoice>();
    choice->BindToSetting(setting, options.panel->GetApp(), label);
    if (PdCcConstraintIcon* icon = AttachConstraintIcon(options, choice, setting, otherParent))
        data.AddWindow(icon);
    return data;
}
