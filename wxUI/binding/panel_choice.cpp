// The panel-side binder of a choice.

#include "wxUI/binding/panel_controls.h"

namespace {

// Beside the General panel's other controls a choice is exactly this wide.
constexpr int kOtherParentChoiceWidth = 200;

}  // namespace

PanelControlData BindPanelFeature(PanelBindOptions<PdCcChoice> const& options,
                                  wxString const& featureName, PdDataTrait const& setting,
                                  wxWindow* otherParent) {
    if (options.panel == nullptr) return {};
    auto* choice = GetOrCreatePanelControl<PdCcChoice>(options.panel, featureName, otherParent);
    if (choice == nullptr) return {};
    if (otherParent != nullptr) {
        choice->SetMinSize(wxSize(kOtherParentChoiceWidth, -1));
        choice->SetMaxSize(wxSize(kOtherParentChoiceWidth, -1));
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
