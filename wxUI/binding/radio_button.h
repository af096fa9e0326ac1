#pragma once
// The radio group of an enumerated setting with few options: one bound radio button per option
// value, either found by name in a panel's layout or made by a radio panel. A click reaches the
// setting through the clicked button alone; the radio panel follows only the setting's enabled
// and shown state as a whole, and keeps the width the layout gave it when labels change length.

#include <wx/sizer.h>

#include <vector>

#include "wxUI/binding/bindable.h"
#include "wxUI/controls/check_box.h"

class PdCcRadioButton : public TvCcRadioButton, public PdCcBindableEx<PdCcRadioButton> {
public:
    PdCcRadioButton() = default;
    ~PdCcRadioButton() override;

    using TvCcRadioButton::Bind;
    using TvCcRadioButton::SetValue;

    // "RB", the kind part of a radio button's layout name.
    static wxString const& GetNamePrefix();

    void BindAllEvents(TvSharedPointer<EventListener> const& listener) override;
    // The index of the option the button stands for.
    unsigned long GetOptionValue() const;

    // Stands for the option: checked when the setting holds it, labelled with the option's
    // label (and the label window with the feature's), then bound. Without application the
    // button shows nothing of the setting and changes nothing.
    void BindToSetting(PdBoundSetting const& setting, unsigned long optionIndex,
                       PrinterDriverApp* app, wxWindow* label);
    void BindToSetting(PdDataTrait const& setting, unsigned long optionIndex, PrinterDriverApp* app,
                       wxWindow* label);
    void OnBoundEvent(wxEvent& event, BindablePrivateDataEx* data);

private:
    OptionWords GetOptionWords() const override { return OptionWords::kPerValue; }
    // The checked sibling unchecks the others.
    void ShowBoundValue(PrinterDriverApp& app, PdBoundSetting const& setting) override;
    void EnableBound(wxWindow& control, PrinterDriverApp& app, PdBoundSetting const& setting,
                     bool enable) override;
    void ShowBound(wxWindow& control, bool show) override;
    wxWindow* GetBoundLabel() const override { return GetLabelWindow(); }
    // The button acts when its own option value is listed.
    void EnableBoundValues(std::list<unsigned long> const& values, bool enable) override;
    void ShowBoundValues(std::list<unsigned long> const& values, bool show) override;
    bool IsListed(std::list<unsigned long> const& values) const;
    // Shows or hides the button; with a label window that and its sizer's items follow.
    void ShowWithLabel(bool show);

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(PdCcRadioButton);
};

// Visits the radio buttons of a radio panel; Visit returns true to go on.
class ForEachPdCcRadioButtonFunctor {
public:
    virtual ~ForEachPdCcRadioButtonFunctor() = default;
    virtual bool Visit(wxObject const* button) = 0;
};

// The application as user data of a wx event connection.
class PrinterDriverContainer : public wxObject {
public:
    explicit PrinterDriverContainer(PrinterDriverApp* app) : m_pApp(app) {}
    PrinterDriverApp* GetApp() const { return m_pApp; }

private:
    PrinterDriverApp* m_pApp;
};

class PdCcRadioPanel : public TvCcRadioPanel, public PdCcBindableEx<PdCcRadioPanel> {
public:
    PdCcRadioPanel() = default;
    ~PdCcRadioPanel() override;

    using TvCcRadioPanel::Bind;

    // Every radio button of the panel connects the listener.
    void BindAllEvents(TvSharedPointer<EventListener> const& listener) override;
    bool IsRadioButtonChild(wxObject const* object) const;
    // The radio buttons among the sizer's windows and its one-window sizers, in order.
    static void ForEachRadioButton(wxSizer* sizer, ForEachPdCcRadioButtonFunctor& functor);

    // One unbound button per option of the definition, in its order, unless the panel has its
    // buttons already: a panel's contents make them before the panel binds.
    void MakeButtons(PdEnumFeature const& feature);
    // Binds one button per option of the setting's definition, made first where missing, and
    // links and labels the label window. Without application the buttons show nothing of the
    // setting.
    void BindToSetting(PdBoundSetting const& setting, PrinterDriverApp* app, wxWindow* label);
    void BindToSetting(PdDataTrait const& setting, PrinterDriverApp* app, wxWindow* label);
    void OnBoundCoreDataUpdate(PdUpdateFlags flags, std::list<unsigned long> const& values);

    // "<KEY>_RB_<NAME>_<OPTION>" from the panel's "<KEY>_PNL_<NAME>"; empty for a null option
    // name or a panel name without "_PNL_".
    static wxString MakeButtonName(wxWindow* panel, char const* optionName);
    // Creates the button in the panel (the first of a group for index 0) and returns the sizer
    // that holds it; null for a null button.
    static wxBoxSizer* CreateRadioButton(wxWindow* panel, PdCcRadioButton* button,
                                         wxString const& name, unsigned long index);
    // Adds the button's sizer; in a vertical sizer of several buttons neighbours stand 4 apart.
    static void AddButtonSizer(wxBoxSizer* panelSizer, wxBoxSizer* buttonSizer, unsigned long index,
                               unsigned long count);
    // Stacks the buttons of a row wider than the panel's largest width, which labels that take
    // longer words in another language may make; the layout must lay the panel out again.
    void StackButtonsBeyondMaxWidth();
    // Stacks the buttons of a row one under another, each with the whole width to wrap in, as a
    // page too narrow for them side by side needs; the layout must lay the panel out again.
    void StackButtons();

    // Keeps the panel at least as wide as the layout made it, across language changes; once.
    void SetupLabelWrap(wxWindow* panel, PrinterDriverApp* app);
    void OnSize(wxSizeEvent& event);
    void OnLocalizationChange(PrinterDriverApp* app, unsigned long textId);
    int GetWidthLimit() const { return m_widthLimit; }

private:
    static void PlaceButtonSizer(wxSizerItem& item, int orientation, unsigned long index,
                                 unsigned long count);

    int m_widthLimit = -1;
    bool m_madeButtons = false;
    // Made, with their buttons, and not yet in the panel's sizer.
    std::vector<wxBoxSizer*> m_unplacedButtons;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(PdCcRadioPanel);
};
