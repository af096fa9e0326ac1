#pragma once
// The creep compensation's spin control. Its range, decimals and unit text follow the creep input
// unit: per sheet at most 5 mm in hundredths, for the whole booklet at most 50 mm in tenths. It
// narrows only what it shows and what can be typed; the creep rules keep the stored value within
// the unit's maximum.

#include "wxUI/binding/spin_ctrl.h"

class PdCcCreepSpin : public PdCcSpinCtrl {
public:
    PdCcCreepSpin() = default;

    using PdCcSpinCtrl::BindToSetting;
    // Binds the creep alone, and only with an application; then follows the creep input unit.
    void BindToSetting(PdBoundSetting const& setting, PrinterDriverApp* app, wxWindow* label,
                       wxWindow* unitLabel, unsigned long unitTextId, int stepDivisor,
                       int minDecimals, int maxDecimals) override;
    void OnCreepInputUnitUpdate(PdUpdateFlags flags, PrinterDriverApp* const& app);

private:
    // The record's creep held to the control's range; the default for one outside the feature's.
    void ShowBoundValue(PrinterDriverApp& app, PdBoundSetting const& setting) override;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(PdCcCreepSpin);
};

// Registers the creep control's units for the record's creep input unit, narrows its range to
// that unit's maximum and shows the record's creep within it; nothing without application or
// for a window that is no spin control.
void ApplyCreepUnitRange(wxWindow* control, PrinterDriverApp* app);
