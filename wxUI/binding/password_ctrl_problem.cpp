// The message under a password control whose password could not be kept.

#include <wx/stattext.h>

#include "wxUI/binding/password_ctrl.h"

namespace {

constexpr int kProblemGap = 2;

}  // namespace

wxColour const& PdCcPasswordCtrl::GetProblemColour() {
    static wxColour const colour(192, 0, 0);
    return colour;
}

void PdCcPasswordCtrl::ShowProblem(wxString const& text) {
    wxWindow* const parent = GetParent();
    if (parent == nullptr) return;
    if (m_problem == nullptr) {
        // A sibling, not a part: the control's own panel has no room beyond its two fields.
        m_problem = new wxStaticText(parent, wxID_ANY, wxEmptyString);
        m_problem->SetForegroundColour(GetProblemColour());
        Bind(TVCC_EVT_PASSWORD_CHANGED, &PdCcPasswordCtrl::OnChangedWhileProblem, this);
    }
    m_problem->SetLabel(text);
    m_problem->SetSize(m_problem->GetBestSize());
    m_problem->Move(GetPosition() + wxPoint(0, GetSize().y + kProblemGap));
    m_problem->Show();
    m_problem->Raise();
    FocusPassword();
}

void PdCcPasswordCtrl::OnChangedWhileProblem(wxCommandEvent& event) {
    event.Skip();
    if (m_problem != nullptr && IsPasswordConfirmed()) m_problem->Hide();
}
