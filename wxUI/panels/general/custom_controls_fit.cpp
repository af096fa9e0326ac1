#include "wxUI/panels/general/custom_controls_fit.h"

#include <wx/stattext.h>

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "wxUI/panels/general/custom_control_row.h"

namespace {

constexpr int kLargestRowGap = 9;

int CellCount(wxGridBagSizer* grid) { return static_cast<int>(grid->GetItemCount()); }

void MoveCell(wxGridBagSizer* grid, int index, int row, int column) {
    grid->SetItemPosition(static_cast<size_t>(index), wxGBPosition(row, column));
}

}  // namespace

bool IsCustomGridTooTall(wxGridBagSizer* grid, int height) {
    return grid->GetMinSize().GetHeight() > height;
}

void SplitCustomGridIntoTwoColumns(wxGridBagSizer* grid) {
    grid->SetCols(2);
    for (size_t column : {0u, 1u})
        if (grid->IsColGrowable(column)) grid->RemoveGrowableCol(column);
    grid->AddGrowableCol(0, 1);
    grid->AddGrowableCol(1, 1);
    for (int index = CellCount(grid) - 1; index >= 0; --index)
        if (!grid->GetItem(static_cast<size_t>(index))->IsSizer()) grid->Remove(index);
    grid->Layout();
    int const cells = CellCount(grid);
    for (int index = (cells + 1) / 2; index < cells; ++index)
        MoveCell(grid, index, index - (cells + 1) / 2, 1);
    grid->Layout();
}

bool IsCustomGridLargerThan(wxGridBagSizer* grid, wxSize room) {
    wxSize const size = grid->GetMinSize();
    return size.GetWidth() > room.GetWidth() || size.GetHeight() > room.GetHeight();
}

void AlignCustomGridLabels(wxGridBagSizer* grid) {
    std::map<int, int> widest;
    std::vector<std::pair<int, wxSizer*>> parts;
    for (int index = 0; index < CellCount(grid); ++index) {
        wxSizerItem* const cell = grid->GetItem(static_cast<size_t>(index));
        wxSizer* const part = GetCustomRowLabelPart(cell->GetSizer());
        if (part == nullptr) continue;
        part->SetMinSize(wxDefaultSize);
        int const column = grid->GetItemPosition(static_cast<size_t>(index)).GetCol();
        widest[column] = std::max(widest[column], part->GetMinSize().GetWidth());
        parts.emplace_back(column, part);
    }
    for (auto const& [column, part] : parts) part->SetMinSize(wxSize(widest[column], -1));
    grid->Layout();
}

void FitCustomGridLabels(wxGridBagSizer* grid, wxSize room) {
    std::vector<wxStaticText*> labels;
    for (wxSizerItem* cell : grid->GetChildren()) {
        wxSizer* const part = GetCustomRowLabelPart(cell->GetSizer());
        wxSizerItem* const item = part != nullptr ? part->GetItem(std::size_t{0}) : nullptr;
        if (auto* const label =
                item != nullptr ? wxDynamicCast(item->GetWindow(), wxStaticText) : nullptr) {
            wxString text = label->GetLabel();
            // A wrap breaks lines only at the spaces it takes.
            if (text.Replace("\n", " ") > 0) label->SetLabel(text);
            if (text.Contains(' ')) labels.push_back(label);
        }
    }
    AlignCustomGridLabels(grid);
    if (grid->GetMinSize().GetWidth() <= room.GetWidth()) return;
    for (wxStaticText* const label : labels)
        label->Wrap(label->GetTextExtent(label->GetLabel()).GetWidth() * 2 / 3 + 1);
    AlignCustomGridLabels(grid);
}

void DropCustomGridRows(wxGridBagSizer* grid, wxSize room, std::list<PanelFeatureEntry>* dropped) {
    while (CellCount(grid) >= 3 && IsCustomGridLargerThan(grid, room)) {
        int const index = CellCount(grid) - 1;
        wxSizerItem* const cell = grid->GetItem(static_cast<size_t>(index));
        if (auto const* data =
                dynamic_cast<CustomGeneralPanelControlDataObject*>(cell->GetUserData());
            data != nullptr && dropped != nullptr)
            dropped->push_back(data->GetEntry());
        if (wxSizer* const row = cell->GetSizer()) row->Clear(true);
        grid->Remove(index);
        if (index % 2 == 0) {
            // Column 0 gives its last row to the top of column 1.
            for (int moved = index - 1; moved > index / 2; --moved)
                MoveCell(grid, moved,
                         grid->GetItemPosition(static_cast<size_t>(moved)).GetRow() + 1, 1);
            MoveCell(grid, index / 2, 0, 1);
        }
        AlignCustomGridLabels(grid);
    }
}

void FitCustomGridRowGap(wxGridBagSizer* grid, int height) {
    int gap = kLargestRowGap;
    grid->SetVGap(gap);
    grid->Layout();
    while (gap > 0 && IsCustomGridTooTall(grid, height)) {
        grid->SetVGap(--gap);
        grid->Layout();
    }
}
