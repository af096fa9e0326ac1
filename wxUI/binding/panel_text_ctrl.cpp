// The panel-side binder of a text field.

#include "wxUI/binding/panel_value_controls.h"

PanelControlData BindPanelFeature(PanelBindOptions<PdCcTextCtrl> const& options,
                                  wxString const& featureName, PdDataTrait const& setting,
                                  wxWindow* otherParent) {
    return PdBindPanelControl<PdCcTextCtrl>(
        options, featureName, setting, otherParent,
        [&](PdCcTextCtrl& text, PanelControlData const& data) {
            if (otherParent != nullptr) text.SetMaxSize(wxSize(kPdOtherParentWidth, -1));
            text.BindToSetting(setting, options.panel->GetApp(), data.label, options.minLength,
                               options.maxLength, options.validator);
        });
}
