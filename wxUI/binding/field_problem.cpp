#include "wxUI/binding/field_problem.h"

#include <wx/dcclient.h>
#include <wx/sizer.h>

#include "wxUI/controls/label_wrap.h"
#include "wxUI/controls/window_helpers.h"

namespace {

// The window that a column of the layout stacks, the field or the row that holds it, and that
// column: rows of a label and a field lie side by side in a horizontal sizer of their own.
std::pair<wxWindow*, wxBoxSizer*> RowOf(wxWindow* field) {
    for (wxWindow* row = field; row != nullptr && !row->IsTopLevel(); row = row->GetParent()) {
        auto* const column = dynamic_cast<wxBoxSizer*>(row->GetContainingSizer());
        if (column != nullptr && column->GetOrientation() == wxVERTICAL) return {row, column};
    }
    return {nullptr, nullptr};
}

}  // namespace

wxColour const& PdCcFieldProblem::GetColour() {
    static wxColour const colour(192, 0, 0);
    return colour;
}

bool PdCcFieldProblem::Insert() {
    auto const [row, column] = RowOf(m_field);
    if (row == nullptr) return false;
    std::size_t index = 0;
    wxSizerItem* rowItem = nullptr;
    for (wxSizerItem* item : column->GetChildren()) {
        ++index;
        if (item->GetWindow() == row) {
            rowItem = item;
            break;
        }
    }
    if (rowItem == nullptr) return false;
    m_label = new wxStaticText(row->GetParent(), wxID_ANY, wxEmptyString);
    m_label->SetForegroundColour(GetColour());
    // Under the field, not under the field's label.
    int const rowBorder = (rowItem->GetFlag() & wxLEFT) != 0 ? rowItem->GetBorder() : 0;
    int const indent = m_field->GetScreenPosition().x - row->GetScreenPosition().x + rowBorder;
    column->Insert(index, m_label.get(), 0, wxLEFT, indent);
    return true;
}

bool PdCcFieldProblem::Show(wxString const& text) {
    if (m_field == nullptr || (!m_label && !Insert())) return false;
    wxClientDC dc(m_label.get());
    dc.SetFont(m_label->GetFont());
    wxString const wrapped =
        TvCcWrapText(&dc, text, static_cast<unsigned>(std::max(1, m_field->GetSize().x)),
                     TvCcWrapFlags_e::kWholeWords);
    bool const changed = m_label->GetLabel() != wrapped || !m_label->IsShown();
    m_label->SetLabel(wrapped);
    m_label->Show();
    if (changed) {
        m_label->InvalidateBestSize();
        TvCcRelayout(m_label.get());
    }
    return true;
}

void PdCcFieldProblem::Hide() {
    if (m_label && TvCcShow(m_label.get(), false)) TvCcRelayout(m_label.get());
}
