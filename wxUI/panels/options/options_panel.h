#pragma once
// The Options panel: on three notebook pages the printer's installed accessories (read from the
// printer over SNMP on request), the application's own preferences with the two customise
// buttons of the main dialog, and the SNMP access to the printer. Every control is a row of its
// table (options_rows.h), its field rules and the accessory rows' constraint icons
// (options_rule_marks.h) among the rows' steps; the panel adds the gather and the captions.

#include "wxUI/binding/panel_base.h"
#include "wxUI/panels/options/options_rule_marks.h"

class PdCcNotebook;
class PdCcSuccessFailurePanel;
class wxBookCtrlEvent;
class wxButton;
class wxCheckBox;
class wxCommandEvent;

class OptionsPanel : public Base4Panels {
public:
    OptionsPanel() = default;

    std::span<PdPanelRow const> GetPanelRows() const override;
    // Binds every row, hides the controls of no setting, wires the buttons and the notebook and
    // captions the boxes and pages.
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
    // What the accessory rows' icons show; null before the first display.
    TvSharedPointer<PdOptionsRuleMarks> const& GetRuleMarks() const { return m_ruleMarks; }

private:
    void OnGather(wxCommandEvent& event);
    void OnCustomizeGeneralPanel(wxCommandEvent& event);
    void OnCustomizePanelOrder(wxCommandEvent& event);
    void OnNotebookPageChanged(wxBookCtrlEvent& event);
    void OnLocalizationChange(PrinterDriverApp* app, unsigned long textId);

    TvSharedPointer<PdOptionsRuleMarks> m_ruleMarks;
    wxCheckBox* m_pNormalizePostScript = nullptr;
    wxButton* m_pGatherButton = nullptr;
    PdCcSuccessFailurePanel* m_pResultPanel = nullptr;
    PdCcNotebook* m_pNotebook = nullptr;
    wxButton* m_pCustomizeGeneralPanelButton = nullptr;
    wxButton* m_pCustomizePanelOrderButton = nullptr;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(OptionsPanel);
};
