#pragma once
// The check box bound to a setting of two states (off 0, on 1), and the bitmap button of the
// layouts, which binds nothing.

#include "wxUI/binding/bindable.h"
#include "wxUI/controls/bitmap_button.h"
#include "wxUI/controls/check_box.h"

class PdCcCheckBox : public TvCcCheckBox, public PdCcBindableEx<PdCcCheckBox> {
public:
    PdCcCheckBox() = default;
    ~PdCcCheckBox() override;

    using TvCcCheckBox::Bind;
    using TvCcCheckBox::SetValue;

    void BindAllEvents(TvSharedPointer<EventListener> const& listener) override;
    // Checked exactly for the value 1.
    virtual bool ValueToChecked(unsigned long value, PdEnumFeature const& feature) const;
    virtual unsigned long CheckedToValue(bool checked, PdEnumFeature const& feature) const;

    // Shows the setting, labels the label window (the box itself without one) and binds; without
    // application the box shows nothing of the setting and changes nothing.
    void BindToSetting(PdBoundSetting const& setting, PrinterDriverApp* app, wxWindow* label);
    void BindToSetting(PdDataTrait const& setting, PrinterDriverApp* app, wxWindow* label);
    void OnBoundEvent(wxEvent& event, BindablePrivateDataEx* data);

private:
    // A check box has no option values: its value 1 stands for the whole box.
    OptionWords GetOptionWords() const override { return OptionWords::kEnableWhole; }
    void ShowBoundValue(PrinterDriverApp& app, PdBoundSetting const& setting) override;
    wxWindow* GetBoundLabel() const override { return GetLabelWindow(); }

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(PdCcCheckBox);
};

class PdCcBitmapButton : public TvCcBitmapButton {
public:
    PdCcBitmapButton() = default;

private:
    wxDECLARE_DYNAMIC_CLASS_NO_COPY(PdCcBitmapButton);
};
