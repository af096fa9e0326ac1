#pragma once
// The Options panel: on three notebook pages the printer's installed accessories (read from the
// printer over SNMP on request), the application's own preferences with the two customise
// buttons of the main dialog, and the SNMP access to the printer. Every control is a row of its
// binding table (options_rows.h); the panel adds the field rules, the accessory rows' constraint
// icons (options_rule_marks.h), the gather and the captions.

#include "wxUI/binding/panel_base.h"

class PdCcNotebook;
class PdCcSuccessFailurePanel;
class wxBookCtrlEvent;
class wxButton;
class wxCheckBox;
class wxCommandEvent;

class OptionsPanel : public Base4Panels {
public:
    OptionsPanel() = default;

    // Those of the rows too.
    void MakeRadioButtons() override;
    // Binds every row, hides the rows that never show, wires the buttons and the notebook,
    // attaches the field rules and captions the boxes and pages.
    void Initialize() override;
    // Clears the result; then, while the panel is on screen with its Device page current (or
    // without notebook page), reads the options from the printer again.
    void RefreshPanel(bool firstTime) override;

    // Reads the installed options from the printer, unless read-only, and shows the outcome.
    void GatherOptions();
    // Runs a customise dialog; afterwards the panel current before it is made current again,
    // unless the dialog ended with OK while the General panel's button is shown. The dialog's
    // result; wxID_CANCEL without main dialog.
    int RunCustomizeDialog(int (*show)(PrinterDriverApp*));

private:
    // Watches the settings: the functor's enable word reaches the window at once and after each
    // change of one of them.
    void AddUiFunctor(std::list<PdDataTraitReference> const& settings, wxWindow* window,
                      TvSharedPointer<UiFunctor> const& functor);
    void OnGather(wxCommandEvent& event);
    void OnCustomizeGeneralPanel(wxCommandEvent& event);
    void OnCustomizePanelOrder(wxCommandEvent& event);
    void OnNotebookPageChanged(wxBookCtrlEvent& event);
    void OnLocalizationChange(PrinterDriverApp* app, unsigned long textId);

    wxCheckBox* m_pNormalizePostScript = nullptr;
    wxButton* m_pGatherButton = nullptr;
    PdCcSuccessFailurePanel* m_pResultPanel = nullptr;
    PdCcNotebook* m_pNotebook = nullptr;
    wxButton* m_pCustomizeGeneralPanelButton = nullptr;
    wxButton* m_pCustomizePanelOrderButton = nullptr;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(OptionsPanel);
};
