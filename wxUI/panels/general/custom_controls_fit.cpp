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

// Which texts of the rows break over two lines, tried in this order until the grid fits its
// width: a unit or range on two lines reads as well as on one, a label less so.
struct WrapStage {
    bool labels;
    bool units;
};
constexpr WrapStage kWrapStages[] = {
    {false, false},
    {false, true},
    {true, false},
    {true, true},
};

wxString OneLine(wxStaticText const* text) {
    wxString line = text->GetLabel();
    // A wrap breaks lines only at the spaces it takes.
    line.Replace("\n", " ");
    return line;
}

void KeepWrappable(wxStaticText* text, std::vector<wxStaticText*>& wrappable) {
    if (OneLine(text).Contains(' ')) wrappable.push_back(text);
}

// The texts after a row's control, at any depth: its units and ranges.
void CollectUnitTexts(wxSizer* sizer, wxWindow const* control, std::vector<wxStaticText*>& units) {
    for (wxSizerItem* item : sizer->GetChildren()) {
        if (wxSizer* const nested = item->GetSizer())
            CollectUnitTexts(nested, control, units);
        else if (auto* const text = wxDynamicCast(item->GetWindow(), wxStaticText);
                 text != nullptr && text != control)
            KeepWrappable(text, units);
    }
}

// Wrapped to about two thirds of its width, so that it takes two lines; else on one line.
void SetWrapped(wxStaticText* text, bool wrapped) {
    wxString const line = OneLine(text);
    if (text->GetLabel() != line) text->SetLabel(line);
    if (wrapped) text->Wrap(text->GetTextExtent(line).GetWidth() * 2 / 3 + 1);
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

void FitCustomGridTexts(wxGridBagSizer* grid, wxSize room) {
    std::vector<wxStaticText*> labels;
    std::vector<wxStaticText*> units;
    for (wxSizerItem* cell : grid->GetChildren()) {
        wxSizer* const part = GetCustomRowLabelPart(cell->GetSizer());
        wxSizerItem* const item = part != nullptr ? part->GetItem(std::size_t{0}) : nullptr;
        if (auto* const label =
                item != nullptr ? wxDynamicCast(item->GetWindow(), wxStaticText) : nullptr)
            KeepWrappable(label, labels);
        if (wxSizer* const controls = GetCustomRowControlPart(cell->GetSizer()))
            CollectUnitTexts(controls, GetCustomRowControl(cell->GetSizer()), units);
    }
    for (WrapStage const& stage : kWrapStages) {
        for (auto const& [texts, wrapped] :
             {std::pair{&labels, stage.labels}, std::pair{&units, stage.units}})
            for (wxStaticText* const text : *texts) SetWrapped(text, wrapped);
        AlignCustomGridLabels(grid);
        if (grid->GetMinSize().GetWidth() <= room.GetWidth()) return;
    }
}

void FlowCustomGridRows(wxGridBagSizer* grid, wxSize room) {
    int widths[2] = {0, 0};
    for (wxSizerItem* cell : grid->GetChildren()) {
        int const column = std::clamp(grid->GetItemPosition(cell->GetSizer()).GetCol(), 0, 1);
        widths[column] = std::max(widths[column], cell->GetMinSizeWithBorder().GetWidth());
    }
    // A column may take what the other leaves, and at least half.
    int const budgets[2] = {std::max(room.GetWidth() / 2, room.GetWidth() - widths[1]),
                            std::max(room.GetWidth() / 2, room.GetWidth() - widths[0])};
    for (wxSizerItem* cell : grid->GetChildren()) {
        wxSizer* const row = cell->GetSizer();
        wxSizer* const controls = GetCustomRowControlPart(row);
        if (controls == nullptr) continue;
        int const column = std::clamp(grid->GetItemPosition(row).GetCol(), 0, 1);
        int const beside =
            cell->GetMinSizeWithBorder().GetWidth() - controls->GetMinSize().GetWidth();
        FlowCustomRowControls(row, budgets[column] - beside);
    }
    AlignCustomGridLabels(grid);
}

void FitCustomGridWidth(wxGridBagSizer* grid, wxSize room) {
    FitCustomGridTexts(grid, room);
    if (grid->GetMinSize().GetWidth() <= room.GetWidth()) return;
    FlowCustomGridRows(grid, room);
    FitCustomGridTexts(grid, room);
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
        // A row moved to the other column may leave this one less width.
        if (grid->GetMinSize().GetWidth() > room.GetWidth()) FlowCustomGridRows(grid, room);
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
