#pragma once
// The spin control of a crease position on the Fold page. Shown in inches its range narrows to
// the whole display steps inside the setting's millimetre limits, so that no two-decimal inch
// value it offers lies outside them; back in millimetres the limits return exactly. A change of
// the measuring unit only redraws the record's value: the setting changes when the user edits.

#include "wxUI/binding/spin_ctrl.h"

class PdCcCreaseSpinCtrl : public PdCcSpinCtrl {
public:
    PdCcCreaseSpinCtrl() = default;
    ~PdCcCreaseSpinCtrl() override;

    // An inch factor (a multiple of 254 units per inch) narrows the range to multiples of
    // factor / 10^maxDecimals; leaving inches puts the saved limits back. A step of less than one
    // unit leaves the range alone.
    void SetUnitScaling(unsigned long displayFactor, int value, unsigned long upSteps,
                        unsigned long downSteps, unsigned long minDecimals,
                        unsigned long maxDecimals, void* word) override;

    // Bound, it also follows the application's measuring unit (a copy on another parent is a
    // plain spin control).
    using PdCcSpinCtrl::BindToSetting;
    void BindToSetting(PdBoundSetting const& setting, PrinterDriverApp* app, wxWindow* label,
                       wxWindow* unitLabel, unsigned long unitTextId, int stepDivisor,
                       int minDecimals, int maxDecimals) override;
    // Listens to the application's measuring unit for the binding's setting; nothing without
    // application.
    void FollowMeasureUnit(BindablePrivateDataEx const& binding);
    // A change of the unit's value shows the record's value again, without event.
    void OnMeasureUnitChanged(PdUpdateFlags flags, BindablePrivateDataEx const& binding);

    bool IsInchMode() const { return m_bInchMode; }

private:
    bool m_bInchMode = false;
    int m_nSavedMin = 0;
    int m_nSavedMax = 0;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(PdCcCreaseSpinCtrl);
};
