#include "wxUI/panels/general/custom_controls_fit.h"

#include <wx/stattext.h>

#include <algorithm>
#include <array>
#include <map>
#include <numeric>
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

std::size_t ColumnOf(wxGridBagSizer* grid, wxSizerItem* cell) {
    return grid->GetItemPosition(cell->GetSizer()).GetCol() > 0 ? 1 : 0;
}

// The width the cell asks for with its own label, not the column's widest.
int OwnWidth(wxSizerItem* cell) {
    wxSizer* const row = cell->GetSizer();
    wxSizer* const part = GetCustomRowLabelPart(row);
    if (part == nullptr) return cell->GetMinSizeWithBorder().GetWidth();
    wxSize const aligned = part->GetMinSize();
    part->SetMinSize(wxDefaultSize);
    // The row's measure refreshes the ones of its parts.
    int const width = row->GetMinSize().GetWidth();
    part->SetMinSize(aligned);
    row->GetMinSize();
    return width;
}

// The width each of the two columns may take: what the other leaves, and at least half.
std::array<int, 2> ColumnBudgets(wxGridBagSizer* grid, wxSize room, int (*width)(wxSizerItem*)) {
    std::array<int, 2> widths = {0, 0};
    for (wxSizerItem* cell : grid->GetChildren()) {
        std::size_t const column = ColumnOf(grid, cell);
        widths[column] = std::max(widths[column], width(cell));
    }
    return {std::max(room.GetWidth() / 2, room.GetWidth() - widths[1]),
            std::max(room.GetWidth() / 2, room.GetWidth() - widths[0])};
}

int AlignedWidth(wxSizerItem* cell) { return cell->GetMinSizeWithBorder().GetWidth(); }

// The row to drop: the last one while the grid is too tall; once only too wide, the row that with
// its own label is the most wider than its column may be (a row's long label widens all of its
// column), since the rows after it may fit.
int CellToDrop(wxGridBagSizer* grid, wxSize room) {
    int const last = CellCount(grid) - 1;
    if (IsCustomGridTooTall(grid, room.GetHeight()) ||
        grid->GetMinSize().GetWidth() <= room.GetWidth())
        return last;
    auto const budgets = ColumnBudgets(grid, room, OwnWidth);
    int widest = last;
    int excess = 0;
    for (int index = last; index >= 0; --index) {
        wxSizerItem* const cell = grid->GetItem(static_cast<size_t>(index));
        int const over = OwnWidth(cell) - budgets[ColumnOf(grid, cell)];
        if (over > excess) {
            widest = index;
            excess = over;
        }
    }
    return widest;
}

// The wrappable labels and the texts after the controls of the grid's rows.
void CollectGridTexts(wxGridBagSizer* grid, std::vector<wxStaticText*>& labels,
                      std::vector<wxStaticText*>& units) {
    for (wxSizerItem* cell : grid->GetChildren()) {
        wxSizer* const part = GetCustomRowLabelPart(cell->GetSizer());
        wxSizerItem* const item = part != nullptr ? part->GetItem(std::size_t{0}) : nullptr;
        if (auto* const label =
                item != nullptr ? wxDynamicCast(item->GetWindow(), wxStaticText) : nullptr)
            KeepWrappable(label, labels);
        if (wxSizer* const controls = GetCustomRowControlPart(cell->GetSizer()))
            CollectUnitTexts(controls, GetCustomRowControl(cell->GetSizer()), units);
    }
}

// The grid's texts as they are wrapped now, to go back to.
std::vector<std::pair<wxStaticText*, wxString>> GridTexts(wxGridBagSizer* grid) {
    std::vector<wxStaticText*> texts;
    CollectGridTexts(grid, texts, texts);
    std::vector<std::pair<wxStaticText*, wxString>> kept;
    for (wxStaticText* text : texts) kept.emplace_back(text, text->GetLabel());
    return kept;
}

// A row taken out of the grid with what its cell held, its windows hidden meanwhile.
struct HeldRow {
    wxSizer* row;
    int flags;
    int border;
    PanelFeatureEntry entry;
    bool fromTheEnd;
};

HeldRow TakeRow(wxGridBagSizer* grid, int index, bool fromTheEnd) {
    wxSizerItem* const cell = grid->GetItem(static_cast<size_t>(index));
    auto const* data = dynamic_cast<CustomGeneralPanelControlDataObject*>(cell->GetUserData());
    HeldRow const held{cell->GetSizer(), cell->GetFlag(), cell->GetBorder(),
                       data != nullptr ? data->GetEntry() : PanelFeatureEntry{}, fromTheEnd};
    held.row->ShowItems(false);
    grid->Detach(index);
    return held;
}

void PutRowBack(wxGridBagSizer* grid, HeldRow const& held) {
    held.row->ShowItems(true);
    grid->Add(held.row, wxGBPosition(CellCount(grid), 0), wxGBSpan(1, 1), held.flags, held.border,
              new CustomGeneralPanelControlDataObject(held.entry));
}

// The held row put back under the last column's rows as they stand, flowed to that column's width
// where it is wider; false, and the grid as it was, where the grid then is larger than the room.
bool PutRowBackUnderLastColumn(wxGridBagSizer* grid, wxSize room, HeldRow const& held) {
    int column = 0;
    int row = 0;
    for (wxSizerItem* cell : grid->GetChildren()) {
        wxGBPosition const at = grid->GetItemPosition(cell->GetSizer());
        if (at.GetCol() > column) row = 0;
        if (at.GetCol() >= column) row = std::max(row, at.GetRow() + 1);
        column = std::max(column, at.GetCol());
    }
    auto const texts = GridTexts(grid);
    UnflowCustomRowControls(held.row);
    held.row->ShowItems(true);
    wxSizerItem* const cell =
        grid->Add(held.row, wxGBPosition(row, column), wxGBSpan(1, 1), held.flags, held.border,
                  new CustomGeneralPanelControlDataObject(held.entry));
    // The texts wrapped as the area's last fit will wrap them, so that the rows keep their heights.
    FitCustomGridTexts(grid, room);
    if (wxSizer* const controls = GetCustomRowControlPart(held.row);
        controls != nullptr && grid->GetMinSize().GetWidth() > room.GetWidth()) {
        int const beside =
            cell->GetMinSizeWithBorder().GetWidth() - controls->GetMinSize().GetWidth();
        FlowCustomRowControls(
            held.row, ColumnBudgets(grid, room, AlignedWidth)[ColumnOf(grid, cell)] - beside);
        FitCustomGridTexts(grid, room);
    }
    if (!IsCustomGridLargerThan(grid, room)) return true;
    held.row->ShowItems(false);
    grid->Detach(held.row);
    for (auto const& [text, label] : texts) text->SetLabel(label);
    AlignCustomGridLabels(grid);
    return false;
}

// Where the rows in list order go over to the second column: of the splits nearest the even one
// first (so that rows alike high keep (n + 1) / 2 on the left), the first whose columns both fit
// the height, else the one whose taller column is lowest; 0 for fewer than two rows.
int ColumnSplit(wxGridBagSizer* grid, int height) {
    int const cells = CellCount(grid);
    if (cells < 2) return 0;
    std::vector<int> heights;
    for (wxSizerItem* cell : grid->GetChildren())
        heights.push_back(std::max(cell->GetMinSizeWithBorder().GetHeight(), 0));
    int const gap = grid->GetVGap();
    auto const stack = [&](int from, int to) {
        return std::accumulate(heights.begin() + from, heights.begin() + to, 0) +
               gap * (to - from - 1);
    };
    auto const tallest = [&](int split) { return std::max(stack(0, split), stack(split, cells)); };
    int const even = (cells + 1) / 2;
    std::vector<int> splits;
    for (int step = 0; step < cells; ++step)
        for (int split : {even - step, even + step})
            if (split >= 1 && split < cells &&
                std::find(splits.begin(), splits.end(), split) == splits.end())
                splits.push_back(split);
    auto const fits = std::find_if(splits.begin(), splits.end(),
                                   [&](int split) { return tallest(split) <= height; });
    if (fits != splits.end()) return *fits;
    return *std::min_element(splits.begin(), splits.end(),
                             [&](int a, int b) { return tallest(a) < tallest(b); });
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
    CollectGridTexts(grid, labels, units);
    for (WrapStage const& stage : kWrapStages) {
        for (auto const& [texts, wrapped] :
             {std::pair{&labels, stage.labels}, std::pair{&units, stage.units}})
            for (wxStaticText* const text : *texts) SetWrapped(text, wrapped);
        AlignCustomGridLabels(grid);
        if (grid->GetMinSize().GetWidth() <= room.GetWidth()) return;
    }
}

void FlowCustomGridRows(wxGridBagSizer* grid, wxSize room) {
    auto const budgets = ColumnBudgets(grid, room, AlignedWidth);
    for (wxSizerItem* cell : grid->GetChildren()) {
        wxSizer* const row = cell->GetSizer();
        wxSizer* const controls = GetCustomRowControlPart(row);
        if (controls == nullptr) continue;
        int const beside =
            cell->GetMinSizeWithBorder().GetWidth() - controls->GetMinSize().GetWidth();
        FlowCustomRowControls(row, budgets[ColumnOf(grid, cell)] - beside);
    }
    AlignCustomGridLabels(grid);
}

void FitCustomGridWidth(wxGridBagSizer* grid, wxSize room) {
    FitCustomGridTexts(grid, room);
    if (grid->GetMinSize().GetWidth() <= room.GetWidth()) return;
    FlowCustomGridRows(grid, room);
    FitCustomGridTexts(grid, room);
}

void BalanceCustomGridColumns(wxGridBagSizer* grid, wxSize room) {
    // A column's width may have grown since its rows flowed: each flows anew where it goes.
    for (wxSizerItem* cell : grid->GetChildren()) UnflowCustomRowControls(cell->GetSizer());
    AlignCustomGridLabels(grid);
    // Rows that flow in their new column grow, which may ask for another split; they never
    // shrink, so this ends.
    for (int split = ColumnSplit(grid, room.GetHeight()); split != 0;) {
        for (int index = 0; index < CellCount(grid); ++index)
            MoveCell(grid, index, CellCount(grid) + index, 0);
        for (int index = 0; index < CellCount(grid); ++index)
            MoveCell(grid, index, index < split ? index : index - split, index < split ? 0 : 1);
        AlignCustomGridLabels(grid);
        if (grid->GetMinSize().GetWidth() <= room.GetWidth()) return;
        FlowCustomGridRows(grid, room);
        int const again = ColumnSplit(grid, room.GetHeight());
        split = again != split ? again : 0;
    }
}

void DropCustomGridRows(wxGridBagSizer* grid, wxSize room, std::list<PanelFeatureEntry>* dropped) {
    // Rows set aside, in the order they went, until the rows left have settled: a row too wide
    // for its column may go after rows from the end went for the height it took.
    std::vector<HeldRow> held;
    while (CellCount(grid) >= 3 && IsCustomGridLargerThan(grid, room)) {
        int const index = CellToDrop(grid, room);
        held.push_back(TakeRow(grid, index, index == CellCount(grid) - 1));
        BalanceCustomGridColumns(grid, room);
    }
    // The rows that went from the end come back in their order where they fit, a row that does
    // not leaving its room to the ones after it: under the last column first, since splitting
    // anew may move a row into a column too narrow for it; splitting anew, only while no row
    // sits there that a new split would move and could not undo.
    bool keptSplit = false;
    for (auto back = held.rbegin(); back != held.rend(); ++back) {
        if (!back->fromTheEnd) continue;
        if (PutRowBackUnderLastColumn(grid, room, *back)) {
            keptSplit = true;
            back->row = nullptr;
            continue;
        }
        if (keptSplit) continue;
        PutRowBack(grid, *back);
        BalanceCustomGridColumns(grid, room);
        if (IsCustomGridLargerThan(grid, room)) {
            *back = TakeRow(grid, CellCount(grid) - 1, true);
            BalanceCustomGridColumns(grid, room);
            continue;
        }
        back->row = nullptr;
    }
    for (HeldRow const& row : held) {
        if (row.row == nullptr) continue;
        if (dropped != nullptr) dropped->push_back(row.entry);
        row.row->Clear(true);
        delete row.row;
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
