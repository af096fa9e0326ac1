#pragma once
// The drop-down choice bound to an enumerated setting: one item per option of the setting's
// definition, labelled in the user's language, whose value is the option's index and whose
// keyword is the option's name. A setting held as text (a profile name) is bound by keyword.
// Whole-control and per-value updates both apply: disabled values are greyed and cannot be
// chosen, hidden values leave the list and come back at their place.

#include <set>
#include <utility>

#include "wxUI/binding/bindable.h"
#include "wxUI/controls/choice.h"

class PdCcChoice : public TvCcChoice, public PdCcBindableEx<PdCcChoice> {
public:
    PdCcChoice() = default;
    ~PdCcChoice() override;

    using TvCcChoice::Bind;
    using TvCcChoice::SetLabelWindow;
    using TvCcChoice::SetSelection;

    void BindAllEvents(TvSharedPointer<EventListener> const& listener) override;
    // Links the label and, with an application, keeps its text localised.
    virtual void SetLabelWindow(wxWindow* label, PrinterDriverApp* app, unsigned long textId);
    // Switches the choice's event handling off (true when it was on: EndFill turns it back on)
    // and freezes it; mode 1 also removes every item.
    [[nodiscard]] virtual bool BeginFill(int mode);
    // Appends the feature's options in their order; the index of the item of `value` (of the
    // default option for a value past the options), -1 when nothing was appended.
    virtual int AppendFeatureOptions(PdEnumFeature const& feature, PrinterDriverApp* app,
                                     unsigned long value);
    // Selects the item without an event (item 0 when the index names none and nothing is
    // selected), thaws, and turns event handling back on when asked.
    virtual void EndFill(int selection, bool enableEvents);

    void SetOptions(PdEnumFeature const& feature, PrinterDriverApp* app, unsigned long value);
    // The option named by the keyword; the default option for null or an unknown keyword.
    void SetOptionsByKeyword(PdEnumFeature const& feature, PrinterDriverApp* app,
                             char const* keyword);
    void OnOptionLanguageChange(PrinterDriverApp* app, unsigned long textId, unsigned long value);

    // Choices whose items are not the definition's options bind in their own way.
    virtual void BindToSetting(PdBoundSetting const& setting, PrinterDriverApp* app,
                               wxWindow* label);
    void BindToSetting(PdDataTrait const& setting, PrinterDriverApp* app, wxWindow* label);
    void OnBoundEvent(wxEvent& event, BindablePrivateDataEx* data);

protected:
    // Enabling first enables every item again; showing first shows every hidden item again.
    void EnableBound(wxWindow& control, PrinterDriverApp& app, PdBoundSetting const& setting,
                     bool enable) override;

private:
    OptionWords GetOptionWords() const override { return OptionWords::kPerValue; }
    void ShowBound(wxWindow& control, bool show) override;
    wxWindow* GetBoundLabel() const override { return GetLabelWindow(); }
    void EnableBoundValues(std::list<unsigned long> const& values, bool enable) override;
    void ShowBoundValues(std::list<unsigned long> const& values, bool show) override;
    // The item of the setting's value in the record; -1 when it has none on show.
    int FindBoundIndex(PrinterDriverApp& app, PdBoundSetting const& setting);
    // Selects that item; a value without one leaves the selection.
    void ShowBoundValue(PrinterDriverApp& app, PdBoundSetting const& setting) override;

    std::set<std::pair<unsigned long, unsigned long>> m_localizedOptions;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(PdCcChoice);
};

// Fills exactly as the choice; the layouts of this platform show colours in plain choices.
class PdCcColorChoice : public PdCcChoice {
public:
    PdCcColorChoice() = default;
    int AppendFeatureOptions(PdEnumFeature const& feature, PrinterDriverApp* app,
                             unsigned long value) override;

private:
    wxDECLARE_DYNAMIC_CLASS_NO_COPY(PdCcColorChoice);
};
