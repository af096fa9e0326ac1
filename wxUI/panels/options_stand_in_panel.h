#pragma once
// The stand-in of the Options panel: besides recording the main dialog's calls like the other
// stand-ins, it carries the two buttons that open the customise dialogs.

#include "wxUI/panels/stand_in_panels.h"

class PrinterDriverApp;
class wxCommandEvent;

namespace pd_stand_in {

class OptionsPanel final : public PdStandInPanel {
public:
    OptionsPanel() = default;

    // Labels the customise buttons and binds their clicks.
    void PreInitialize() override;

    // Runs a customise dialog over the main dialog; afterwards the panel current before it is
    // made current again, unless the dialog ended with OK while the General panel's button is
    // shown (the General panel then stays current). Returns the dialog's result.
    int RunCustomizeDialog(int (*show)(PrinterDriverApp*));

private:
    void OnCustomizeGeneralPanel(wxCommandEvent& event);
    void OnCustomizePanelOrder(wxCommandEvent& event);

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(OptionsPanel);
};

}  // namespace pd_stand_in
