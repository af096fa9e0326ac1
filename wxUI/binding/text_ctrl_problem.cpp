// The message under a text field whose text is too short to be kept.

#include "wxUI/binding/text_ctrl.h"
#include "wxUI/controls/utf32_length.h"

bool PdCcTextCtrl::IsTextUnkept() {
    if (TvGetUtf32Length(GetValue()) >= GetMinLength()) return false;
    return m_pBoundApp == nullptr || GetValue() != GetShownText(*m_pBoundApp, m_boundSetting);
}

void PdCcTextCtrl::ShowProblem(wxString const& text) {
    if (!m_problem.GetLabel()) Bind(wxEVT_TEXT, &PdCcTextCtrl::OnChangedWhileProblem, this);
    // A layout without a column for the text shows none.
    (void)m_problem.Show(text);
    SetFocus();
}

void PdCcTextCtrl::OnChangedWhileProblem(wxCommandEvent& event) {
    event.Skip();
    if (!IsTextUnkept()) m_problem.Hide();
}
