// The message under a page's size fields when confirming finds a size outside its limits: the
// dialog stays open, the field keeps what was typed, and the limits beside it turn red, so the
// user sees what to change instead of a size clamped or dropped in silence.

#include <wx/sizer.h>
#include <wx/stattext.h>

#include "app/printer_driver_app.h"
#include "core/features/l10n_ids.h"
#include "wxUI/binding/field_problem.h"
#include "wxUI/binding/spin_ctrl.h"
#include "wxUI/binding/static_text.h"
#include "wxUI/controls/window_helpers.h"
#include "wxUI/panels/paper_extensions/custom_size_pages.h"

namespace {

constexpr int kMessageBorder = 6;

// The item of the page's column that holds the window.
int ColumnIndexOf(wxSizer* column, wxWindow* window) {
    int index = 0;
    for (wxSizerItem* item : column->GetChildren()) {
        // A field may sit in a nested sizer. The search goes down into it, but the index is that
        // of the column's own item, the place where a message can be inserted.
        if (item->GetWindow() == window ||
            (item->GetSizer() != nullptr && item->GetSizer()->GetItem(window, true) != nullptr))
            return index;
        ++index;
    }
    return wxNOT_FOUND;
}

// A message taller than the dialog's room grows the dialog.
void FitTopLevel(wxWindow* window) {
    wxWindow* const top = wxGetTopLevelParent(window);
    if (top == nullptr) return;
    // Drops the cached best size, which may not yet count the new message.
    top->InvalidateBestSize();
    wxSize const best = top->GetBestSize();
    wxSize const size = top->GetSize();
    // Only the height grows: with a best height of 420, a dialog of 400 becomes 420 and one of 500
    // stays.
    if (best.y > size.y) top->SetSize(wxSize(size.x, best.y));
    top->Layout();
}

}  // namespace

// Returns how many of the two fields are out of range and brings colours and message in line with
// that. It can be called repeatedly, as it creates the label once and then reuses it.
int CustomSizePanel::UpdateSizeProblem() {
    if (!HasSizeControls() || m_pApp == nullptr) return 0;
    wxString const prefix = GetNamePrefix();
    struct Field {
        PdCcSpinCtrl* control;
        char const* caption;
        PdCcStaticText* limits;
    } const fields[] = {{m_pWidthControl, "_LBL_WIDTH", m_pWidthUnitLabel},
                        {m_pHeightControl, "_LBL_HEIGHT", m_pHeightUnitLabel}};
    wxString message;
    int wrong = 0;
    for (Field const& field : fields) {
        bool const fits = field.control->IsTextWithinRange();
        if (field.limits != nullptr) {
            // wxNullColour gives the label its default colour back once the field fits.
            field.limits->SetForegroundColour(fits ? wxNullColour : PdCcFieldProblem::GetColour());
            field.limits->Refresh();
        }
        if (fits) continue;
        ++wrong;
        wxString line = m_pApp->LocalizeFeature(L10N_CUSTOMPAPER_LBL_OUTOFRANGE);
        line.Replace("%s", field.limits != nullptr ? field.limits->GetLabel() : wxString());
        wxWindow* const caption = TvCcFindWindow(prefix + field.caption, this, nullptr);
        if (caption != nullptr) line = caption->GetLabel() + ": " + line;
        if (!message.empty()) message += "\n";
        message += line;
    }
    // While nothing has been wrong yet, no label is made and the page's layout stays untouched.
    if (m_pSizeProblemLabel == nullptr && wrong == 0) return 0;
    if (m_pSizeProblemLabel == nullptr) {
        wxSizer* const column = GetSizer();
        int const at = column != nullptr ? ColumnIndexOf(column, m_pWidthControl) : wxNOT_FOUND;
        // Without a place for the message the count is still returned, so the caller learns of the
        // problem.
        if (at == wxNOT_FOUND) return wrong;
        m_pSizeProblemLabel = new wxStaticText(this, wxID_ANY, wxEmptyString);
        m_pSizeProblemLabel->SetForegroundColour(PdCcFieldProblem::GetColour());
        // One past the item holding the width field: if that is item 2, the message becomes item
        // 3.
        column->Insert(static_cast<std::size_t>(at) + 1, m_pSizeProblemLabel, 0,
                       wxLEFT | wxRIGHT | wxBOTTOM, kMessageBorder);
        // Bound along with the label's creation, so only once; binding at each call would run the
        // handler several times per change.
        for (PdCcSpinCtrl* control : {m_pWidthControl, m_pHeightControl})
            control->GetTextCtrl()->Bind(wxEVT_TEXT, &CustomSizePanel::OnSizeTextWhileProblem,
                                         this);
    }
    bool changed = TvCcSetLabel(m_pSizeProblemLabel, message);
    // TvCcShow stands on the left of the || because it must run even if the text has changed; on
    // the right it would be skipped and the label left as it was.
    changed = TvCcShow(m_pSizeProblemLabel, wrong != 0) || changed;
    // This also runs while the user types, so the layout is redone only when the text or the
    // visibility changed.
    if (changed) {
        m_pSizeProblemLabel->InvalidateBestSize();
        Layout();
        FitTopLevel(this);
    }
    return wrong;
}

// Returns true if a size is wrong. The first such field, width before height, gets the focus with
// its text selected, so typing replaces it.
bool CustomSizePanel::ShowSizeProblem() {
    if (UpdateSizeProblem() == 0) return false;
    for (PdCcSpinCtrl* control : {m_pWidthControl, m_pHeightControl}) {
        if (control->IsTextWithinRange()) continue;
        control->GetTextCtrl()->SetFocus();
        control->GetTextCtrl()->SelectAll();
        break;
    }
    return true;
}

void CustomSizePanel::OnSizeTextWhileProblem(wxCommandEvent& event) {
    // Lets the text event go on to the field's other handlers.
    event.Skip();
    // Follows the typing only while the message shows. Once both sizes fit it is hidden, and a new
    // wrong entry brings it back only through ShowSizeProblem.
    if (m_pSizeProblemLabel != nullptr && m_pSizeProblemLabel->IsShown()) UpdateSizeProblem();
}
