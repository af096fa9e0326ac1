// The message under a password control whose password could not be kept.

#include "wxUI/binding/password_ctrl.h"

#include "core/features/l10n_ids.h"

wxColour const& PdCcPasswordCtrl::GetProblemColour() { return PdCcFieldProblem::GetColour(); }

void PdCcPasswordCtrl::ShowProblem(wxString const& text) {
    if (!m_problem.GetLabel())
        Bind(TVCC_EVT_PASSWORD_CHANGED, &PdCcPasswordCtrl::OnChangedWhileProblem, this);
    m_problem.Show(text);
    FocusPassword();
}

unsigned long PdCcPasswordCtrl::GetProblemTextId() const {
    bool const empty = GetPasswordField() != nullptr && GetPasswordField()->GetValue().empty();
    return empty && GetMinLength() == 1 ? L10N_MAIN_LBL_TEXTMISSING
                                        : L10N_MAIN_LBL_PASSWORDUNCONFIRMED;
}

void PdCcPasswordCtrl::OnChangedWhileProblem(wxCommandEvent& event) {
    event.Skip();
    if (IsPasswordConfirmed()) m_problem.Hide();
}
