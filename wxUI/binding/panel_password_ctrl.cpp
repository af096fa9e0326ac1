// The panel-side binder of a password control.

#include "wxUI/binding/panel_value_controls.h"

PanelControlData BindPanelFeature(PanelBindOptions<PdCcPasswordCtrl> const& options,
                                  wxString const& featureName, PdDataTrait const& setting,
                                  wxWindow* otherParent) {
    return PdBindPanelControl<PdCcPasswordCtrl>(
        options, featureName, setting, otherParent,
        [&](PdCcPasswordCtrl& password, PanelControlData const& data) {
            password.BindToSetting(setting, options.panel->GetApp(), data.label, options.minLength,
                                   options.maxLength, options.validator, options.reentryTextId);
        });
}
