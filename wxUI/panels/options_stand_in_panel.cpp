/*
 * Labels the two customise buttons, binds their clicks and sends both through RunCustomizeDialog,
 * which differs only in the dialog function it is given. That method notes the current panel's
 * name, runs the dialog and then selects the panel again where needed.
 */
#include "wxUI/panels/options_stand_in_panel.h"

#include <wx/button.h>

#include "app/printer_driver_app.h"
#include "core/features/l10n_ids.h"
#include "wxUI/controls/window_helpers.h"
#include "wxUI/panels/customize_general_panel_dialog.h"
#include "wxUI/panels/customize_panel_order_dialog.h"
#include "wxUI/panels/main_dialog.h"

namespace pd_stand_in {

wxIMPLEMENT_DYNAMIC_CLASS(OptionsPanel, PdStandInPanel);

namespace {}  // namespace

void OptionsPanel::PreInitialize() {
    PdStandInPanel::PreInitialize();
    PrinterDriverApp* const app = GetApp();
    if (app == nullptr) return;
    // A button that is not found is passed over, and the other is still set up.
    if (wxWindow* button =
            TvCcFindWindow("OPTIONS_BTN_CUSTOMIZEGENERALPANEL", this, wxCLASSINFO(wxButton))) {
        app->LocalizeWindow(button, L10N_OPTIONS_BTN_CUSTOMIZEGENERALPANEL);
        button->Bind(wxEVT_BUTTON, &OptionsPanel::OnCustomizeGeneralPanel, this);
    }
    if (wxWindow* button =
            TvCcFindWindow("OPTIONS_BTN_CUSTOMIZEPANELORDER", this, wxCLASSINFO(wxButton))) {
        app->LocalizeWindow(button, L10N_OPTIONS_BTN_CUSTOMIZEPANELORDER);
        button->Bind(wxEVT_BUTTON, &OptionsPanel::OnCustomizePanelOrder, this);
    }
}

int OptionsPanel::RunCustomizeDialog(int (*show)(PrinterDriverApp*)) {
    auto* const dialog = dynamic_cast<MainDialog*>(GetMainDialog());
    MainDialog::PanelEntry const* const current =
        dialog != nullptr ? dialog->GetCurrentEntry() : nullptr;
    // The table's rows may be reordered by the dialog: the panel is found again by its name.
    wxString const previous = current != nullptr ? current->className : wxString();
    int const result = show(GetApp());
    // Without a MainDialog there is no panel to return to, yet the customise dialog has run and
    // its result still counts.
    if (dialog == nullptr) return result;
    if (result == wxID_OK && dialog->IsGeneralPanelButtonShown()) return result;
    // A name that no longer finds an entry leaves the selection as it is after the dialog.
    if (MainDialog::PanelEntry const* entry = dialog->FindPanelEntry(previous))
        dialog->SelectPanelEntry(entry);
    return result;
}

void OptionsPanel::OnCustomizeGeneralPanel(wxCommandEvent&) {
    RunCustomizeDialog(ShowCustomizeGeneralPanelDialog);
}

void OptionsPanel::OnCustomizePanelOrder(wxCommandEvent&) {
    RunCustomizeDialog(ShowCustomizePanelOrderDialog);
}

}  // namespace pd_stand_in
