// The message under a password control whose password could not be kept.

#include "wxUI/binding/password_ctrl.h"

wxColour const& PdCcPasswordCtrl::GetProblemColour() { return PdCcFieldProblem::GetColour(); }

void PdCcPasswordCtrl::ShowProblem(wxString const& text) {
    if (!m_problem.GetLabel())
        Bind(TVCC_EVT_PASSWORD_CHANGED, &PdCcPasswordCtrl::OnChangedWhileProblem, this);
    m_problem.Show(text);
    FocusPassword();
}

void PdCcPasswordCtrl::OnChangedWhileProblem(wxCommandEvent& event) {
    event.Skip();
    if (IsPasswordConfirmed()) m_problem.Hide();
}
