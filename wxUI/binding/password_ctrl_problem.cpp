// The message under a password control whose password could not be kept.

#include "wxUI/binding/password_ctrl.h"

#include <utility>

#include "core/features/l10n_ids.h"

wxColour const& PdCcPasswordCtrl::GetProblemColour() { return PdCcFieldProblem::GetColour(); }

void PdCcPasswordCtrl::ShowProblem(std::function<wxString(unsigned long textId)> say) {
    if (!m_problem.GetLabel())
        Bind(TVCC_EVT_PASSWORD_CHANGED, &PdCcPasswordCtrl::OnChangedWhileProblem, this);
    m_sayProblem = std::move(say);
    m_problemTextId = GetProblemTextId();
    // A layout without a column for the text shows none.
    (void)m_problem.Show(m_sayProblem ? m_sayProblem(m_problemTextId) : wxString());
    FocusPassword();
}

unsigned long PdCcPasswordCtrl::GetProblemTextId() const {
    bool const empty = GetPasswordField() != nullptr && GetPasswordField()->GetValue().empty();
    return empty && GetMinLength() == 1 ? L10N_MAIN_LBL_TEXTMISSING
                                        : L10N_MAIN_LBL_PASSWORDUNCONFIRMED;
}

void PdCcPasswordCtrl::OnChangedWhileProblem(wxCommandEvent& event) {
    event.Skip();
    if (!m_problem.IsShown()) return;
    if (IsPasswordConfirmed()) {
        m_problem.Hide();
        return;
    }
    // A character typed into the empty field brings the field for typing it again.
    if (GetProblemTextId() == m_problemTextId) return;
    m_problemTextId = GetProblemTextId();
    // A layout without a column for the text shows none.
    (void)m_problem.Show(m_sayProblem ? m_sayProblem(m_problemTextId) : wxString());
}
