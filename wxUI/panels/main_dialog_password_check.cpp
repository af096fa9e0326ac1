// OK refuses to end the dialog while a password field holds a password it would not keep: the
// field would otherwise be dropped without a word.

#include "app/printer_driver_app.h"
#include "core/features/l10n_ids.h"
#include "wxUI/binding/panel_base.h"
#include "wxUI/binding/password_ctrl.h"
#include "wxUI/panels/main_dialog.h"

namespace {

// Hidden pages count too: their controls keep their own shown state.
PdCcPasswordCtrl* FindUnconfirmed(wxWindow* window) {
    if (auto* password = wxDynamicCast(window, PdCcPasswordCtrl))
        if (password->IsShown() && password->IsThisEnabled() && !password->IsPasswordConfirmed())
            return password;
    for (wxWindow* child : window->GetChildren())
        if (child->IsShown() || wxDynamicCast(child, Base4Panels) != nullptr)
            if (PdCcPasswordCtrl* found = FindUnconfirmed(child)) return found;
    return nullptr;
}

}  // namespace

bool MainDialog::ShowUnconfirmedPassword() {
    for (PanelEntry& entry : m_panels) {
        if (!entry.initialized || entry.Panel() == nullptr) continue;
        PdCcPasswordCtrl* const password = FindUnconfirmed(entry.Panel());
        if (password == nullptr) continue;
        if (&entry != m_pCurrent) SelectPanel(&entry);
        password->ShowProblem(m_pApp != nullptr
                                  ? m_pApp->LocalizeFeature(L10N_MAIN_LBL_PASSWORDUNCONFIRMED)
                                  : wxString());
        return true;
    }
    return false;
}
