// The panel-side binder of a spin control.

#include "app/printer_driver_app.h"
#include "wxUI/binding/panel_value_controls.h"

wxWindow* GetOrCreatePanelUnitLabel(Base4Panels* panel, wxString const& featureName,
                                    wxWindow* otherParent) {
    return GetOrCreatePanelLabel(panel, featureName + "UNIT", otherParent);
}

void PdRegisterSpinUnits(PrinterDriverApp& app, PdCcSpinCtrl& spin, PdSpinUnits const& units,
                         bool builtForMillimetres) {
    auto const n = [](int value) { return static_cast<unsigned long>(value); };
    PdSpinUnitForm const& mm = units.millimetres;
    PdSpinUnitForm const& in = units.inches;
    app.AddUnitControl(static_cast<wxWindow*>(&spin), builtForMillimetres,
                       static_cast<unsigned long>(spin.GetDisplayFactor()), mm.unitTextId,
                       n(mm.stepDivisor), n(mm.minDecimals), n(mm.maxDecimals), in.unitTextId,
                       n(in.stepDivisor), n(in.minDecimals), n(in.maxDecimals));
}

PanelControlData BindPanelFeature(PanelBindOptions<PdCcSpinCtrl> const& options,
                                  wxString const& featureName, PdDataTrait const& setting,
                                  wxWindow* otherParent) {
    return PdBindPanelControl<PdCcSpinCtrl>(
        options, featureName, setting, otherParent,
        [&](PdCcSpinCtrl& spin, PanelControlData& data) {
            wxWindow* const unitLabel =
                GetOrCreatePanelUnitLabel(options.panel, featureName, otherParent);
            PrinterDriverApp* const app = options.panel->GetApp();
            PdSpinUnitForm const& mm = options.millimetres;
            spin.BindToSetting(setting, app, data.label, unitLabel, mm.unitTextId, mm.stepDivisor,
                               mm.minDecimals, mm.maxDecimals);
            if (options.twoUnits && !options.bare && app != nullptr)
                PdRegisterSpinUnits(*app, spin, {mm, options.inches, true}, true);
            if (unitLabel == nullptr || otherParent == nullptr) return;
            // On another parent the unit stands behind the control; a spin without unit or
            // range has none there, not an empty text.
            if (unitLabel->GetLabel().empty())
                unitLabel->Destroy();
            else
                data.AddSizerItem(unitLabel);
        },
        otherParent != nullptr && options.spinClass != nullptr
            ? PdPanelControlTraits<PdCcSpinCtrl>::Create(
                  otherParent, static_cast<PdCcSpinCtrl*>(options.spinClass->CreateObject()))
            : nullptr);
}
