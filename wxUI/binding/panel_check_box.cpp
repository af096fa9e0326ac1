// The panel-side binder of a check box.

#include "wxUI/binding/panel_controls.h"

PanelControlData BindPanelFeature(PanelBindOptions<PdCcCheckBox> const& options,
                                  wxString const& featureName, PdDataTrait const& setting,
                                  wxWindow* otherParent) {
    if (options.panel == nullptr) return {};
    auto* box = GetOrCreatePanelControl<PdCcCheckBox>(options.panel, featureName, otherParent);
    if (box == nullptr) return {};
    // On another parent the box carries its own text.
    wxWindow* const label = otherParent == nullptr
                                ? GetOrCreatePanelLabel(options.panel, featureName, nullptr)
                                : nullptr;
    PanelControlData data;
    data.control = box;
    data.bindable = box;
    data.label = otherParent != nullptr ? box : label;
    data.sizerFlags = GetDefaultSizerFlags<PdCcCheckBox>();
    box->BindToSetting(setting, options.panel->GetApp(), label);
    if (options.bare) return data;
    if (PdCcConstraintIcon* icon = AttachConstraintIcon(options, box, setting, otherParent))
        data.AddWindow(icon);
    return data;
}
