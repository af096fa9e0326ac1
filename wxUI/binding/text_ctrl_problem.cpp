// The message under a text field whose text is too short to be kept.

#include "wxUI/binding/text_ctrl.h"
#include "wxUI/controls/utf32_length.h"

bool PdCcTextCtrl::IsBelowMinimum() const { return TvGetUtf32Length(GetValue()) < GetMinLength(); }

void PdCcTextCtrl::ShowProblem(wxString const& text) {
    if (!m_problem.GetLabel()) Bind(wxEVT_TEXT, &PdCcTextCtrl::OnChangedWhileProblem, this);
    m_problem.Show(text);
    SetFocus();
}

void PdCcTextCtrl::OnChangedWhileProblem(wxCommandEvent& event) {
    event.Skip();
    if (!IsBelowMinimum()) m_problem.Hide();
}
