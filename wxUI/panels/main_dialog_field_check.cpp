// OK refuses to end the dialog while a field holds what the record would not take: a password
// not confirmed, a text shorter than its minimum. The field would otherwise be dropped without
// a word, the job carrying the record's older value. Nor does it end on a named user's
// authentication without its password, which no job could carry to the printer.

#include "app/printer_driver_app.h"
#include "core/features/l10n_ids.h"
#include "core/model/core_data_members.h"
#include "core/model/job_secrets_demand.h"
#include "wxUI/binding/panel_base.h"
#include "wxUI/binding/panel_controls.h"
#include "wxUI/binding/password_ctrl.h"
#include "wxUI/binding/text_ctrl.h"
#include "wxUI/panels/main_dialog.h"
#include "wxUI/panels/panel_names.h"

namespace {

bool IsUnkept(wxWindow* window) {
    if (!window->IsShown() || !window->IsThisEnabled()) return false;
    if (auto* password = wxDynamicCast(window, PdCcPasswordCtrl))
        return !password->IsPasswordConfirmed();
    if (auto* text = wxDynamicCast(window, PdCcTextCtrl)) return text->IsTextUnkept();
    return false;
}

// Hidden pages count too: their controls keep their own shown state.
wxWindow* FindUnkept(wxWindow* window) {
    if (IsUnkept(window)) return window;
    for (wxWindow* child : window->GetChildren())
        if (child->IsShown() || wxDynamicCast(child, Base4Panels) != nullptr)
            if (wxWindow* found = FindUnkept(child)) return found;
    return nullptr;
}

}  // namespace

bool MainDialog::ShowUnkeptField() {
    for (PanelEntry& entry : m_panels) {
        if (!entry.initialized || entry.Panel() == nullptr) continue;
        wxWindow* const field = FindUnkept(entry.Panel());
        if (field == nullptr) continue;
        // The page first: a message laid out on a hidden page would take no room.
        // An initialised panel is always shown.
        if (&entry != m_pCurrent) (void)SelectPanel(&entry);
        auto const say = [this](unsigned long textId) {
            return m_pApp != nullptr ? m_pApp->LocalizeFeature(textId) : wxString();
        };
        if (auto* password = wxDynamicCast(field, PdCcPasswordCtrl))
            password->ShowProblem(say);
        else if (auto* text = wxDynamicCast(field, PdCcTextCtrl))
            text->ShowProblem(say(L10N_MAIN_LBL_TEXTMISSING));
        return true;
    }
    return false;
}

bool MainDialog::ShowLackedSecret() {
    if (m_pApp == nullptr) return false;
    // The PIN's prompt opens as the dialog closes, also for a PIN the user is asked for every
    // time (CheckSecurePrintPassword); a login's password is asked for in its field.
    for (PdJobSecret const& secret : PdJobSecrets())
        if (secret.prompt == PdSecretPrompt_e::kLoginField &&
            PdJobLacksSecret(m_pApp->GetCoreData(), secret) && ShowMissingLoginField(secret))
            return true;
    return false;
}

bool MainDialog::ShowMissingLoginField(PdJobSecret const& secret) {
    PanelEntry* const entry = FindPanelEntry(PdPanelName::kAuthentication);
    if (entry == nullptr || !IsOfferedKind(*entry) || !SelectPanel(entry)) return false;
    wxString const name = wxString::FromUTF8(PdJobSecretMember(secret).name).Upper();
    auto* const password = GetOrCreatePanelControl<PdCcPasswordCtrl>(entry->Panel(), name, nullptr);
    // A password the user may not change cannot be asked for.
    if (password == nullptr || !password->IsShown() || !password->IsThisEnabled()) return false;
    password->ShowProblem([this, password](unsigned long textId) {
        bool const empty = password->GetPasswordField()->GetValue().empty();
        return m_pApp->LocalizeFeature(empty ? L10N_MAIN_LBL_TEXTMISSING : textId);
    });
    return true;
}
