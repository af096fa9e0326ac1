#include "wxUI/panels/general/custom_controls_fit.h"

#include <wx/stattext.h>

#include <algorithm>
#include <array>
#include <map>
#include <numeric>
#include <set>
#include <tuple>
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

// The text a line of a flowed row holds alone, else null.
wxStaticText* TextAlone(wxSizer* line) {
    if (line == nullptr || line->GetItemCount() != 1) return nullptr;
    return wxDynamicCast(line->GetItem(std::size_t{0})->GetWindow(), wxStaticText);
}

// The texts after a row's control, those on a line of their own in a flowed row apart: a unit or
// range under its field has the column's width there, and wrapped it would take a line more.
void CollectControlTexts(wxSizer* row, std::vector<wxStaticText*>& units,
                         std::vector<wxStaticText*>& alone) {
    auto* const controls = dynamic_cast<wxBoxSizer*>(GetCustomRowControlPart(row));
    if (controls == nullptr) return;
    wxWindow const* const control = GetCustomRowControl(row);
    if (controls->GetOrientation() != wxVERTICAL) {
        CollectUnitTexts(controls, control, units);
        return;
    }
    for (wxSizerItem* lineItem : controls->GetChildren()) {
        wxStaticText* const text = TextAlone(lineItem->GetSizer());
        if (text != nullptr && text != control)
            KeepWrappable(text, alone);
        else if (lineItem->GetSizer() != nullptr)
            CollectUnitTexts(lineItem->GetSizer(), control, units);
    }
}

// The wrappable labels and the texts after the controls of the grid's rows, and the texts after
// them that stand alone on a line.
void CollectGridTexts(wxGridBagSizer* grid, std::vector<wxStaticText*>& labels,
                      std::vector<wxStaticText*>& units, std::vector<wxStaticText*>& alone) {
    for (wxSizerItem* cell : grid->GetChildren()) {
        wxSizer* const part = GetCustomRowLabelPart(cell->GetSizer());
        wxSizerItem* const item = part != nullptr ? part->GetItem(std::size_t{0}) : nullptr;
        if (auto* const label =
                item != nullptr ? wxDynamicCast(item->GetWindow(), wxStaticText) : nullptr)
            KeepWrappable(label, labels);
        CollectControlTexts(cell->GetSizer(), units, alone);
    }
}

// The grid's texts as they are wrapped now, to go back to.
std::vector<std::pair<wxStaticText*, wxString>> GridTexts(wxGridBagSizer* grid) {
    std::vector<wxStaticText*> texts;
    CollectGridTexts(grid, texts, texts, texts);
    std::vector<std::pair<wxStaticText*, wxString>> kept;
    for (wxStaticText* text : texts) kept.emplace_back(text, text->GetLabel());
    return kept;
}

// The label of the cell's row, when it has one.
wxStaticText* RowLabel(wxSizerItem* cell) {
    wxSizer* const part = GetCustomRowLabelPart(cell->GetSizer());
    wxSizerItem* const item = part != nullptr ? part->GetItem(std::size_t{0}) : nullptr;
    return item != nullptr ? wxDynamicCast(item->GetWindow(), wxStaticText) : nullptr;
}

// A wrapped label that on one line is no wider than its column's widest label goes back on one
// line: wrapped, it narrows nothing and takes a line more.
void UnwrapNarrowLabels(wxGridBagSizer* grid) {
    std::array<int, 2> widest = {0, 0};
    for (wxSizerItem* cell : grid->GetChildren())
        if (wxStaticText* const label = RowLabel(cell))
            widest[ColumnOf(grid, cell)] =
                std::max(widest[ColumnOf(grid, cell)], label->GetBestSize().GetWidth());
    for (wxSizerItem* cell : grid->GetChildren()) {
        wxStaticText* const label = RowLabel(cell);
        if (label == nullptr || label->GetLabel() == OneLine(label)) continue;
        if (label->GetTextExtent(OneLine(label)).GetWidth() <= widest[ColumnOf(grid, cell)])
            SetWrapped(label, false);
    }
}

// Where the grid still is wider than the room, the labels of the widest column's rows that are
// wider than the room leaves that column are wrapped to fit it, over more lines, then the other
// column's: a label of three lines reads better than a row left out while its column has the
// height for it.
void NarrowCustomGridLabels(wxGridBagSizer* grid, wxSize room) {
    std::array<int, 2> widths = {0, 0};
    for (wxSizerItem* cell : grid->GetChildren()) {
        std::size_t const column = ColumnOf(grid, cell);
        widths[column] = std::max(widths[column], AlignedWidth(cell));
    }
    std::array<std::size_t, 2> order = {0, 1};
    if (widths[1] > widths[0]) std::swap(order[0], order[1]);
    for (std::size_t const column : order) {
        int const excess = grid->GetMinSize().GetWidth() - room.GetWidth();
        if (excess <= 0) return;
        int const width = widths[column] - excess;
        for (wxSizerItem* cell : grid->GetChildren()) {
            wxStaticText* const label = RowLabel(cell);
            int const over = OwnWidth(cell) - width;
            if (label == nullptr || ColumnOf(grid, cell) != column || over <= 0 ||
                !OneLine(label).Contains(' '))
                continue;
            label->Wrap(std::max(label->GetBestSize().GetWidth() - over, 1));
        }
        AlignCustomGridLabels(grid);
    }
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

// The least height a row takes however its texts wrap and its control part flows: its control's,
// with the cell's borders.
int LeastHeight(wxSizer* row, int border) {
    wxWindow* const control = GetCustomRowControl(row);
    return (control != nullptr ? control->GetEffectiveMinSize().GetHeight() : 0) + 2 * border;
}

int LeastHeights(wxGridBagSizer* grid) {
    int height = 0;
    for (wxSizerItem* cell : grid->GetChildren())
        height += LeastHeight(cell->GetSizer(), cell->GetBorder()) + grid->GetVGap();
    return height;
}

// The height the column's rows take as they stand, the gaps between them included.
int StandingHeight(wxGridBagSizer* grid, int column) {
    int height = 0;
    for (wxSizerItem* cell : grid->GetChildren())
        if (grid->GetItemPosition(cell->GetSizer()).GetCol() == column)
            height += cell->GetMinSizeWithBorder().GetHeight() + grid->GetVGap();
    return height;
}

// The columns the grid's rows stand in, the last first.
std::vector<int> ColumnsLastFirst(wxGridBagSizer* grid) {
    std::vector<int> columns;
    for (wxSizerItem* cell : grid->GetChildren()) {
        int const column = grid->GetItemPosition(cell->GetSizer()).GetCol();
        if (std::find(columns.begin(), columns.end(), column) == columns.end())
            columns.push_back(column);
    }
    std::sort(columns.rbegin(), columns.rend());
    return columns;
}

// The held row put back under the column's rows as they stand, flowed to that column's width
// where it is wider, out of the list's order when the column is not the last; false, and the
// grid as it was, where the grid then is larger than the room.
bool PutRowBackUnderColumn(wxGridBagSizer* grid, wxSize room, HeldRow const& held, int column,
                           bool outOfOrder) {
    int row = 0;
    for (wxSizerItem* cell : grid->GetChildren()) {
        wxGBPosition const at = grid->GetItemPosition(cell->GetSizer());
        if (at.GetCol() == column) row = std::max(row, at.GetRow() + 1);
    }
    auto const texts = GridTexts(grid);
    UnflowCustomRowControls(held.row);
    held.row->ShowItems(true);
    wxSizerItem* const cell =
        grid->Add(held.row, wxGBPosition(row, column), wxGBSpan(1, 1), held.flags, held.border,
                  new CustomGeneralPanelControlDataObject(held.entry, outOfOrder));
    // The texts wrapped as the area's last fit will wrap them, so that the rows keep their heights.
    FitCustomGridTexts(grid, room);
    if (wxSizer* const controls = GetCustomRowControlPart(held.row);
        controls != nullptr && grid->GetMinSize().GetWidth() > room.GetWidth()) {
        int const beside =
            cell->GetMinSizeWithBorder().GetWidth() - controls->GetMinSize().GetWidth();
        int others = 0;
        for (wxSizerItem* other : grid->GetChildren())
            if (ColumnOf(grid, other) != ColumnOf(grid, cell))
                others = std::max(others, AlignedWidth(other));
        FlowCustomRowControls(held.row, room.GetWidth() - others - beside);
        FitCustomGridTexts(grid, room);
    }
    NarrowCustomGridLabels(grid, room);
    UnwrapNarrowLabels(grid);
    if (!IsCustomGridLargerThan(grid, room)) return true;
    held.row->ShowItems(false);
    grid->Detach(held.row);
    for (auto const& [text, label] : texts) text->SetLabel(label);
    AlignCustomGridLabels(grid);
    return false;
}

// The held row put back at the end of the list with the columns split anew and their texts
// fitted, twice, since the second split measures the rows as the first fitted them; false, and
// the row out again, where the grid then still is larger than the room.
bool PutRowBackSplitAnew(wxGridBagSizer* grid, wxSize room, HeldRow const& held) {
    PutRowBack(grid, held);
    for (int round = 0; round < 2; ++round) {
        BalanceCustomGridColumns(grid, room);
        FitCustomGridWidth(grid, room);
        if (!IsCustomGridLargerThan(grid, room)) return true;
    }
    TakeRow(grid, CellCount(grid) - 1, true);
    BalanceCustomGridColumns(grid, room);
    FitCustomGridWidth(grid, room);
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
        auto const* data = dynamic_cast<CustomGeneralPanelControlDataObject*>(cell->GetUserData());
        if (data != nullptr && data->KeepsOwnLabelWidth()) continue;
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
    std::vector<wxStaticText*> alone;
    CollectGridTexts(grid, labels, units, alone);
    for (WrapStage const& stage : kWrapStages) {
        for (auto const& [texts, wrapped] :
             {std::pair{&labels, stage.labels}, std::pair{&units, stage.units},
              std::pair{&alone, false}})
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
    if (grid->GetMinSize().GetWidth() > room.GetWidth()) {
        FlowCustomGridRows(grid, room);
        FitCustomGridTexts(grid, room);
        NarrowCustomGridLabels(grid, room);
    }
    UnwrapNarrowLabels(grid);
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
    // Rows whose controls alone are higher than both columns go from the end at once.
    while (CellCount(grid) >= 3 && LeastHeights(grid) > 2 * room.GetHeight())
        held.push_back(TakeRow(grid, CellCount(grid) - 1, true));
    BalanceCustomGridColumns(grid, room);
    while (CellCount(grid) >= 3 && IsCustomGridLargerThan(grid, room)) {
        int const index = CellToDrop(grid, room);
        held.push_back(TakeRow(grid, index, index == CellCount(grid) - 1));
        BalanceCustomGridColumns(grid, room);
    }
    // The rows come back in their order where they fit, a row that does not leaving its room to
    // the ones after it: a row from the end under the last column first, since splitting anew
    // may move a row into a column too narrow for it; then with the columns split anew, only
    // while no row sits where a new split would move it and could not undo; then under any
    // column as its rows stand, so that no row goes while a column has the room for it.
    // A try that cannot fit for the height the row's control alone takes is left out. A row that
    // found no room may find it once a later one split the columns anew: the rows left try the
    // columns as they stand once more.
    bool keptSplit = false;
    // A failed try leaves the grid as it found it, so the same try fails again until a row came
    // back or the columns were split anew: it is not made twice.
    std::set<std::tuple<wxSizer*, int, bool>> failed;
    auto const tryUnder = [&](HeldRow& back, int column, bool ownLabel) {
        if (failed.contains({back.row, column, ownLabel})) return false;
        if (!PutRowBackUnderColumn(grid, room, back, column, ownLabel)) {
            failed.insert({back.row, column, ownLabel});
            return false;
        }
        failed.clear();
        keptSplit = true;
        back.row = nullptr;
        return true;
    };
    auto const underAnyColumn = [&](HeldRow& back) {
        int const least = LeastHeight(back.row, back.border);
        std::vector<int> const standing = ColumnsLastFirst(grid);
        for (int column : standing) {
            if (StandingHeight(grid, column) + least > room.GetHeight()) continue;
            bool const last = column == standing.front();
            // Under the last column with the label of its own width too, where the column's
            // labels aligned to a longer one of it would be too wide.
            if (tryUnder(back, column, !last) || (last && tryUnder(back, column, true))) return;
        }
    };
    for (auto back = held.rbegin(); back != held.rend(); ++back) {
        std::vector<int> const columns = ColumnsLastFirst(grid);
        int const least = LeastHeight(back->row, back->border);
        if (back->fromTheEnd && !columns.empty() &&
            StandingHeight(grid, columns.front()) + least <= room.GetHeight() &&
            tryUnder(*back, columns.front(), false))
            continue;
        if (back->fromTheEnd && !keptSplit && LeastHeights(grid) + least <= 2 * room.GetHeight()) {
            failed.clear();
            if (PutRowBackSplitAnew(grid, room, *back)) {
                back->row = nullptr;
                continue;
            }
        }
        underAnyColumn(*back);
    }
    for (auto back = held.rbegin(); back != held.rend(); ++back)
        if (back->row != nullptr) underAnyColumn(*back);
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
