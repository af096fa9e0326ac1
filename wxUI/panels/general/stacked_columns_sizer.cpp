/*
 * Lays out a grid-bag sizer's shown cells as independent columns. CalcMin() and
 * RepositionChildren() both let the base class work first, then replace only the vertical results:
 * total height in one, each cell's y and height in the other. Both regroup the cells on every
 * call, so nothing is cached.
 */
#include "wxUI/panels/general/stacked_columns_sizer.h"

#include <algorithm>
#include <map>
#include <vector>

namespace {

// The shown cells of each column, top first.
std::map<int, std::vector<wxGBSizerItem*>> ShownColumns(wxGridBagSizer& grid) {
    std::map<int, std::vector<wxGBSizerItem*>> columns;
    for (wxSizerItem* item : grid.GetChildren()) {
        auto* const cell = static_cast<wxGBSizerItem*>(item);
        // A column without shown cells gets no entry at all.
        if (cell->IsShown()) columns[cell->GetPos().GetCol()].push_back(cell);
    }
    for (auto& [column, cells] : columns)
        std::sort(cells.begin(), cells.end(), [](wxGBSizerItem* a, wxGBSizerItem* b) {
            // Children come in insertion order, which need not be row order.
            return a->GetPos().GetRow() < b->GetPos().GetRow();
        });
    return columns;
}

int CellHeight(wxGBSizerItem* cell) {
    // A negative minimum height would pull the following cells upward.
    return std::max(cell->GetMinSizeWithBorder().GetHeight(), 0);
}

int StackHeight(std::vector<wxGBSizerItem*> const& cells, int gap) {
    int height = 0;
    for (wxGBSizerItem* cell : cells) height += CellHeight(cell);
    // Gaps lie only between cells: heights 20, 30 and 10 with gap 5 give 60 + 10 = 70.
    return height + gap * std::max(static_cast<int>(cells.size()) - 1, 0);
}

}  // namespace

int PdStackedColumnsSizer::ColumnHeight(int column) {
    auto const columns = ShownColumns(*this);
    auto const found = columns.find(column);
    return found != columns.end() ? StackHeight(found->second, GetVGap()) : 0;
}

wxSize PdStackedColumnsSizer::CalcMin() {
    wxSize size = wxGridBagSizer::CalcMin();
    if (GetChildren().IsEmpty()) return size;
    int height = 0;
    for (auto const& [column, cells] : ShownColumns(*this))
        height = std::max(height, StackHeight(cells, GetVGap()));
    // The width stays the grid's; the tallest column sets the height.
    size.SetHeight(height);
    return size;
}

void PdStackedColumnsSizer::RepositionChildren(wxSize const& minSize) {
    // The grid's own pass gives each cell its column's place and width.
    wxGridBagSizer::RepositionChildren(minSize);
    for (auto const& [column, cells] : ShownColumns(*this)) {
        int y = m_position.y;
        for (wxGBSizerItem* cell : cells) {
            int const height = CellHeight(cell);
            // Uses the same heights and gaps as CalcMin(), so the tallest column fills exactly the
            // minimum height.
            cell->SetDimension(wxPoint(cell->GetPosition().x, y),
                               wxSize(cell->GetSize().GetWidth(), height));
            y += height + GetVGap();
        }
    }
}
