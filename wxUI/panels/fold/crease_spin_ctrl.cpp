/*
 * Implements a spin control that narrows its range to whole display steps while it shows inches
 * and puts the saved limits back afterwards. Binding it to a setting also registers a listener on
 * the application's metric preference. When that preference changes, the listener shows the bound
 * value again. The range is changed only when the inch mode switches, and the saved limits carry
 * over between the two switches.
 */
#include "wxUI/panels/fold/crease_spin_ctrl.h"

#include <cstdint>

#include "app/printer_driver_app.h"

// Registers the class with wxWidgets' run-time type information, which creates objects by class
// name and so needs a default constructor.
wxIMPLEMENT_DYNAMIC_CLASS(PdCcCreaseSpinCtrl, PdCcSpinCtrl);

namespace {

// Setting units per inch are a multiple of 254 (25.4 mm in tenths); those per millimetre are not
// a multiple of 2540.
bool IsInchFactor(unsigned long factor) { return factor % 254 % 10 == 0; }

// Setting units per shown step: factor / 10^decimals; 0 when a step is finer than one unit.
std::int64_t StepOf(unsigned long factor, unsigned long decimals) {
    // With a factor of 25400 and 2 decimals this reaches 100, and the step is 25400 / 100 = 254
    // units.
    std::uint64_t shown = 1;
    for (unsigned long k = 0; k < decimals; ++k) {
        // Stops as soon as the power of ten reaches the factor, since more decimals could only
        // make the step finer.
        if (shown >= factor) return 0;
        shown *= 10;
    }
    // A step of exactly one unit also gives 0: each whole value can then be shown, and the caller
    // leaves the range alone.
    return shown < factor ? static_cast<std::int64_t>(factor / shown) : 0;
}

// The multiple of the step at or below the value.
std::int64_t FloorToStep(std::int64_t value, std::int64_t step) {
    // Division in C++ rounds towards zero, so a negative value with a remainder needs one step
    // less: for -5 and step 4 the quotient is -1, and the result is 4 * -2 = -8.
    std::int64_t const quotient = value / step;
    return step * (value % step < 0 ? quotient - 1 : quotient);
}

}  // namespace

PdCcCreaseSpinCtrl::~PdCcCreaseSpinCtrl() = default;

void PdCcCreaseSpinCtrl::SetUnitScaling(unsigned long displayFactor, int value,
                                        unsigned long upSteps, unsigned long downSteps,
                                        unsigned long minDecimals, unsigned long maxDecimals,
                                        void* word) {
    // The base counts a factor of 0 as 1.
    bool const inch = IsInchFactor(displayFactor == 0 ? 1 : displayFactor);
    // Acts only on a switch of mode. Saving again while in inch mode would store the narrowed
    // limits as the original ones.
    if (inch != m_bInchMode) {
        m_bInchMode = inch;
        if (inch) {
            m_nSavedMin = GetMin();
            m_nSavedMax = GetMax();
            std::int64_t const step = StepOf(displayFactor, maxDecimals);
            if (step > 0) {
                // A limit already on a step moves in by one.
                std::int64_t const low = FloorToStep(m_nSavedMin, step) + step;
                // For a range of 100 to 2000 and a step of 254, low becomes 254 and high 1778. Low
                // lies above the saved minimum and high never above the saved maximum, so once low
                // <= high holds both fit an int. If no step fits between the limits, the range
                // stays as it was.
                std::int64_t const high = FloorToStep(m_nSavedMax, step);
                if (low <= high) SetRange(static_cast<int>(low), static_cast<int>(high));
            }
        } else if (m_nSavedMin != 0 && m_nSavedMax != 0) {
            SetRange(m_nSavedMin, m_nSavedMax);
        }
    }
    // Runs last, so the base class scales the value with the new range already in place, and it
    // receives the factor as passed, even 0.
    PdCcSpinCtrl::SetUnitScaling(displayFactor, value, upSteps, downSteps, minDecimals, maxDecimals,
                                 word);
}

void PdCcCreaseSpinCtrl::BindToSetting(PdBoundSetting const& setting, PrinterDriverApp* app,
                                       wxWindow* label, wxWindow* unitLabel,
                                       unsigned long unitTextId, int stepDivisor, int minDecimals,
                                       int maxDecimals) {
    PdCcSpinCtrl::BindToSetting(setting, app, label, unitLabel, unitTextId, stepDivisor,
                                minDecimals, maxDecimals);
    // Without an application there is no preference to listen to, so the control is just bound.
    if (app != nullptr) FollowMeasureUnit(BindablePrivateDataEx(app, this, setting));
}

void PdCcCreaseSpinCtrl::FollowMeasureUnit(BindablePrivateDataEx const& binding) {
    PrinterDriverApp* const app = binding.GetApp();
    if (app == nullptr) return;
    using Member = void (PdCcCreaseSpinCtrl::*)(PdUpdateFlags, BindablePrivateDataEx const&);
    // The listener calls back on this control through a plain pointer, so it must not be notified
    // once the control is gone. Each call adds another listener.
    app->AddSecondaryCoreDataListener(
        app->PreferenceTrait(PdAppConfigKey_Metric),
        TvSharedPointer<SecondaryCoreDataListener>(
            new SecondaryCoreDataMemberListenerWithData<PdCcCreaseSpinCtrl, Member,
                                                        BindablePrivateDataEx>(
                this, &PdCcCreaseSpinCtrl::OnMeasureUnitChanged, binding)));
}

void PdCcCreaseSpinCtrl::OnMeasureUnitChanged(PdUpdateFlags flags,
                                              BindablePrivateDataEx const& binding) {
    // Other notifications for the preference leave the shown value untouched.
    if (!flags.IsSet(kCoreDataValueChanged)) return;
    if (PrinterDriverApp* const app = PdBoundApp(&binding))
        ShowBoundValue(*app, binding.GetSetting());
}
