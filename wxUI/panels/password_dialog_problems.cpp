// The password dialog's messages under the wrong fields the user has edited.

#include <wx/dcclient.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "app/printer_driver_app.h"
#include "core/features/l10n_ids.h"
#include "wxUI/binding/password_ctrl.h"
#include "wxUI/binding/text_ctrl.h"
#include "wxUI/controls/label_wrap.h"
#include "wxUI/panels/password_dialog.h"

namespace {

// The field's right border in the layout, which the message keeps to stand under the field.
constexpr int kFieldRightBorder = 10;

// The index of the item of `sizer` that holds `window`, at any depth; wxNOT_FOUND without one.
int RowOf(wxSizer const& sizer, wxWindow* window) {
    wxSizerItemList const& items = sizer.GetChildren();
    int index = 0;
    for (wxSizerItem const* item : items) {
        if (item->GetWindow() == window ||
            (item->IsSizer() && item->GetSizer()->GetItem(window, true) != nullptr))
            return index;
        ++index;
    }
    return wxNOT_FOUND;
}

}  // namespace

wxStaticText* PasswordDialog::AddProblemLabel(wxWindow* field, char const* name) {
    wxWindow* const layout = field->GetParent();
    wxSizer* const rows = layout != nullptr ? layout->GetSizer() : nullptr;
    if (rows == nullptr) return nullptr;
    int const row = RowOf(*rows, field);
    if (row == wxNOT_FOUND) return nullptr;
    auto* const label = new wxStaticText(layout, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                         wxDefaultSize, 0, name);
    label->SetForegroundColour(PdCcPasswordCtrl::GetProblemColour());
    rows->Insert(static_cast<std::size_t>(row) + 1, label, 0, wxALIGN_RIGHT | wxRIGHT,
                 kFieldRightBorder);
    label->Hide();
    return label;
}

void PasswordDialog::UpdateProblems() {
    if (m_pUserIdProblem == nullptr || m_pPasswordProblem == nullptr) return;
    struct Problem {
        wxStaticText* label;
        bool shown;
        unsigned long textId;
        wxWindow* field;
    };
    Problem const problems[] = {
        {m_pUserIdProblem, m_bUserIdEdited && IsUserIdTooShort(),
         L10N_PASSWORDPANEL_LBL_USERIDMISSING, m_pUserId},
        {m_pPasswordProblem, m_bPasswordEdited && !m_pPassword->IsPasswordConfirmed(),
         m_pPassword->GetProblemTextId(), m_pPassword},
    };
    bool changed = false;
    for (Problem const& problem : problems) {
        if (problem.shown) {
            // The field's own width: the message wraps under it in every language.
            wxClientDC dc(problem.label);
            dc.SetFont(problem.label->GetFont());
            wxString const text = TvCcWrapText(&dc, m_pApp->LocalizeFeature(problem.textId),
                                               static_cast<unsigned>(problem.field->GetSize().x),
                                               TvCcWrapFlags_e::kWholeWords);
            if (problem.label->GetLabel() != text) {
                problem.label->SetLabel(text);
                changed = true;
            }
        }
        changed |= problem.label->Show(problem.shown);
    }
    if (!changed) return;
    // The dialog keeps its width and takes the height of the messages.
    m_pUserIdProblem->InvalidateBestSize();
    SetSize(wxSize(GetSize().x, GetBestSize().y));
    Layout();
}
