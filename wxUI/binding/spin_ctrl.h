#pragma once
// The spin control bound to a numeric setting: the record holds an integer in units of the
// feature's divisor, the control shows it as a decimal number in a display unit. A length
// registered with the application's unit registry follows the measuring-unit preference at
// once: only its presentation changes, never the record. The slider of the layouts binds no
// setting; it only hands its scroll events to a listener.

#include "app/app_ui.h"
#include "wxUI/binding/bindable.h"
#include "wxUI/binding/field_problem.h"
#include "wxUI/controls/slider.h"
#include "wxUI/controls/spin_ctrl.h"

class PdCcSpinCtrl : public TvCcSpinCtrl, public PdCcBindableEx<PdCcSpinCtrl> {
public:
    PdCcSpinCtrl() = default;
    ~PdCcSpinCtrl() override;

    using TvCcSpinCtrl::Bind;
    using TvCcSpinCtrl::SetLabelWindow;
    using TvCcSpinCtrl::SetUnitLabelWindow;

    // Switches the display unit: the shown text follows, the value stays, no event.
    virtual void SetUnit(int displayFactor, int stepDivisor, int minDecimals, int maxDecimals,
                         PrinterDriverApp* app, unsigned long unitTextId);
    // Localises the unit label (with an application) and refreshes the shown text.
    virtual void SetUnitText(PrinterDriverApp* app, unsigned long unitTextId);
    void BindAllEvents(TvSharedPointer<EventListener> const& listener) override;
    // Links the label; with an application it is localised and takes the control's state.
    virtual void SetLabelWindow(wxWindow* label, PrinterDriverApp* app, unsigned long textId);
    virtual void SetUnitLabelWindow(wxWindow* label, PrinterDriverApp* app, unsigned long textId);

    // Range, divisor and default from the feature; a stored value outside the range shows the
    // default and stays in the record. Without application the control changes nothing. A
    // control whose range follows another setting binds that one here too.
    virtual void BindToSetting(PdBoundSetting const& setting, PrinterDriverApp* app,
                               wxWindow* label, wxWindow* unitLabel, unsigned long unitTextId,
                               int stepDivisor, int minDecimals, int maxDecimals);
    void BindToSetting(PdDataTrait const& setting, PrinterDriverApp* app, wxWindow* label,
                       wxWindow* unitLabel, unsigned long unitTextId, int stepDivisor,
                       int minDecimals, int maxDecimals);
    void OnBoundEvent(wxEvent& event, BindablePrivateDataEx* data);
    // The range message keeps its room under the field while hidden, reaching from the field to
    // the end of its row: the rows below the field stay where they are as it comes and goes.
    // False where the layout has no column for it.
    [[nodiscard]] bool KeepRangeMessageRoom(PrinterDriverApp& app);

protected:
    void ShowBoundValue(PrinterDriverApp& app, PdBoundSetting const& setting) override;

private:
    // The unit label is laid out again with the control.
    void ShowBound(wxWindow& control, bool show) override;
    wxWindow* GetBoundLabel() const override { return GetLabelWindow(); }
    // Before the text is taken over (Return, leaving the field): an entry outside the range,
    // which the commit holds to it, says the range under the field until one within it.
    void TellRange(PrinterDriverApp& app);
    // "Type a value within min - max." in the window's language.
    wxString RangeMessage(PrinterDriverApp& app) const;

    PdCcFieldProblem m_problem{this};

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(PdCcSpinCtrl);
};

class PdCcSlider : public TvCcSlider, public PdCcBindableEx<PdCcSlider> {
public:
    PdCcSlider() = default;
    ~PdCcSlider() override;

    using TvCcSlider::Bind;

    // The nine scroll events of a slider.
    void BindAllEvents(TvSharedPointer<EventListener> const& listener) override;

private:
    wxDECLARE_DYNAMIC_CLASS_NO_COPY(PdCcSlider);
};

// The wx side of the application's unit operation: a bound spin control takes the scale as its
// display factor, the first value as its step divisor and the other two as its decimals; other
// windows are left alone.
void PdApplyControlUnit(wxWindow* window, PdUnitValues const& values, PrinterDriverApp* app);
