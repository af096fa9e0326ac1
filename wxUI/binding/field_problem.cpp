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

// The item of the column that holds the window, itself or in a sizer of the item.
int ColumnIndexOf(wxSizer* column, wxWindow* window) {
    int index = 0;
    for (wxSizerItem* item : column->GetChildren()) {
        if (item->GetWindow() == window ||
            (item->GetSizer() != nullptr && item->GetSizer()->GetItem(window, true) != nullptr))
            return index;
        ++index;
    }
    return wxNOT_FOUND;
}

// The window's left edge from its row's left, counted through their parents: a page made before
// its window shows has no screen places yet.
int LeftInRow(wxWindow const* window, wxWindow const* row) {
    int x = 0;
    for (; window != nullptr && window != row; window = window->GetParent())
        x += window->GetPosition().x;
    return x;
}

// Under the field, not under the field's label: the field's place in its row, where the row now
// stands.
int IndentUnder(wxWindow* field, wxWindow* row, wxSizerItem* rowItem) {
    int const rowBorder = (rowItem->GetFlag() & wxLEFT) != 0 ? rowItem->GetBorder() : 0;
    return LeftInRow(field, row) + rowBorder;
}

// A message taller than the window's room grows the window.
void FitTopLevel(wxWindow* window) {
    wxWindow* const top = wxGetTopLevelParent(window);
    if (top == nullptr) return;
    top->InvalidateBestSize();
    wxSize const best = top->GetBestSize();
    wxSize const size = top->GetSize();
    if (best.y > size.y) top->SetSize(wxSize(size.x, best.y));
    top->Layout();
}

}  // namespace

wxColour const& PdCcFieldProblem::GetColour() {
    static wxColour const colour(192, 0, 0);
    return colour;
}

PdCcFieldProblem PdCcFieldProblem::UnderGroup(wxWindow* page, wxWindow* field, int border) {
    PdCcFieldProblem problem(field);
    problem.m_page = page;
    problem.m_border = border;
    return problem;
}

bool PdCcFieldProblem::Insert() {
    if (m_page != nullptr) {
        wxSizer* const column = m_page->GetSizer();
        int const at = column != nullptr ? ColumnIndexOf(column, m_field) : wxNOT_FOUND;
        if (at == wxNOT_FOUND) return false;
        m_label = new wxStaticText(m_page, wxID_ANY, wxEmptyString);
        m_label->SetForegroundColour(GetColour());
        column->Insert(static_cast<std::size_t>(at) + 1, m_label.get(), 0,
                       wxLEFT | wxRIGHT | wxBOTTOM, m_border);
        return true;
    }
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
    column->Insert(index, m_label.get(), 0, wxLEFT, IndentUnder(m_field, row, rowItem));
    return true;
}

void PdCcFieldProblem::AlignUnderField() {
    auto const [row, column] = RowOf(m_field);
    wxSizerItem* const rowItem = row != nullptr ? column->GetItem(row) : nullptr;
    wxSizer* const own = m_label->GetContainingSizer();
    wxSizerItem* const item = own != nullptr ? own->GetItem(m_label.get()) : nullptr;
    if (rowItem != nullptr && item != nullptr) item->SetBorder(IndentUnder(m_field, row, rowItem));
}

void PdCcFieldProblem::Relayout() {
    if (m_page == nullptr) {
        TvCcRelayout(m_label.get());
        return;
    }
    m_page->Layout();
    FitTopLevel(m_page);
}

wxString PdCcFieldProblem::Wrapped(wxString const& text) const {
    if (m_page != nullptr) return text;
    wxClientDC dc(m_label.get());
    dc.SetFont(m_label->GetFont());
    wxWindow const* const row = RowOf(m_field).first;
    int const width = !m_kept.empty() && row != nullptr
                          ? row->GetSize().x - 1 - LeftInRow(m_field, row)
                          : m_field->GetSize().x;
    return TvCcWrapText(&dc, text, static_cast<unsigned>(std::max(1, width)),
                        TvCcWrapFlags_e::kWholeWords);
}

bool PdCcFieldProblem::KeepRoom(wxString const& text) {
    if (m_field == nullptr || text.empty() || (!m_label && !Insert())) return false;
    wxSizer* const column = m_label->GetContainingSizer();
    wxSizerItem* const item = column != nullptr ? column->GetItem(m_label.get()) : nullptr;
    if (item == nullptr) return false;
    item->SetFlag(item->GetFlag() | wxRESERVE_SPACE_EVEN_IF_HIDDEN);
    m_kept = text;
    m_label->Hide();
    m_label->SetLabel(wxEmptyString);
    FitKeptRoom();
    return true;
}

void PdCcFieldProblem::FitKeptRoom() {
    if (!m_label || m_label->IsShown() || m_kept.empty()) return;
    if (m_page == nullptr) AlignUnderField();
    wxString const wrapped = Wrapped(m_kept);
    if (m_label->GetLabel() == wrapped) return;
    m_label->SetLabel(wrapped);
    m_label->InvalidateBestSize();
    Relayout();
}

bool PdCcFieldProblem::Show(wxString const& text) {
    if (m_field == nullptr || (!m_label && !Insert())) return false;
    wxString const shown = Wrapped(text);
    bool const changed = m_label->GetLabel() != shown || !m_label->IsShown();
    // Room kept before the rows had their places.
    if (m_page == nullptr) AlignUnderField();
    m_label->SetLabel(shown);
    m_label->Show();
    if (changed) {
        m_label->InvalidateBestSize();
        Relayout();
    }
    return true;
}

void PdCcFieldProblem::Hide() {
    if (m_label && TvCcShow(m_label.get(), false)) Relayout();
}

wxString PdCcFieldProblem::RangeText(wxString const& low, wxString const& high,
                                     wxString const& unit) {
    wxString const joint(wxUniChar(0x00A0));
    wxString text = low + joint + "-" + joint + high;
    if (!unit.empty()) text += joint + unit;
    return text;
}
