#pragma once
// The static text that shows an enumerated setting read-only, as the label of its current option
// in the user's language; it also serves as the class of most labels of the layouts. It is never
// greyed: only the shown state follows the setting.

#include "wxUI/binding/bindable.h"
#include "wxUI/controls/static_text.h"

class PdCcStaticText : public TvCcStaticText, public PdCcBindableEx<PdCcStaticText> {
public:
    PdCcStaticText() = default;
    ~PdCcStaticText() override;

    using TvCcStaticText::Bind;
    using TvCcStaticText::SetLabelWindow;

    // "ST", the kind part of an option text's layout name.
    static wxString const& GetNamePrefix();

    // A static text has no user events.
    void BindAllEvents(TvSharedPointer<EventListener> const& listener) override;
    // Links the label and, with an application, keeps its text localised.
    virtual void SetLabelWindow(wxWindow* label, PrinterDriverApp* app, unsigned long textId);
    // The option's label, following language changes; an index past the options shows the
    // default option's.
    virtual void SetOptionText(PdEnumFeature const& feature, PrinterDriverApp* app,
                               unsigned long optionIndex);

    // Without application the text shows nothing of the setting.
    void BindToSetting(PdBoundSetting const& setting, PrinterDriverApp* app, wxWindow* label);
    void BindToSetting(PdDataTrait const& setting, PrinterDriverApp* app, wxWindow* label);

private:
    void ShowBoundValue(PrinterDriverApp& app, PdBoundSetting const& setting) override;
    // A text has no enabled state of its own.
    void EnableBound(wxWindow&, PrinterDriverApp&, PdBoundSetting const&, bool) override {}
    wxWindow* GetBoundLabel() const override { return GetLabelWindow(); }

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(PdCcStaticText);
};
