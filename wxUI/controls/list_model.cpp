/*
 * Keeps the columns and rows of a table, together with the lists of row indexes that describe
 * them: hidden, selected, queued, focus, anchor and top row. Rows are named by position, so an
 * insertion or deletion first changes m_rows, then renumbers those stored indexes, and only then
 * calls OnRowsChanged, which brings the scrolling up to date through UpdateScroll. Column changes
 * end in OnColumnsChanged instead, which drops a sort whose column is no longer shown. Widths are
 * fitted by measuring titles and cells through virtual hooks, and a fitted column keeps its
 * request (-1 or -2) so that it can grow later.
 */
#include "wxUI/controls/list_model.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace {

// The position is the metric's number, so entries must not be reordered. The width code below
// reads 2, 4, 6, 10, 11, 14, 15 and 16.
constexpr std::array<int, 17> kMetrics = {6, 6, 4, 8, 4, 4, 10, 4, 2, 3, 10, 20, 5, 1, 9, 4, 10};

// A linear search: the index lists are kept in the order of insertion, not sorted.
bool Contains(const std::vector<std::uint64_t>& list, std::uint64_t value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

bool IsKnownKind(std::int32_t kind) {
    return kind >= TvCcListModel::kCellNone && kind <= TvCcListModel::kCellExpander;
}

}  // namespace

TvCcListModel::~TvCcListModel() = default;

int TvCcListModel::GetMetric(int n) const {
    if (n < 0 || static_cast<std::size_t>(n) >= kMetrics.size()) return 0;
    return kMetrics[static_cast<std::size_t>(n)];
}

// GetMetric is virtual and an override may answer a negative number, which would make margins
// shrink a width.
int TvCcListModel::Metric(int n) const { return std::max(0, GetMetric(n)); }

// ---------------------------------------------------------------------------------------------
// Columns

std::uint64_t TvCcListModel::AppendColumn(const wxString& title, std::int32_t alignment,
                                          std::int64_t width, std::int32_t type) {
    Column column;
    column.alignment = alignment;
    column.type = type;
    column.requestedWidth = width;
    column.title = title;
    column.resizable = type == 0;
    // Only the title is measured here, without sort room: a title 30 wide gives 30 + 2 * 4 = 38
    // with the default metrics. The request itself stays in requestedWidth, so a later
    // recomputation can read the cells too.
    column.width =
        width == -1 || width == -2
            ? std::min(MeasureTextWidth(title, false, false) + 2 * Metric(4), kMaxColumnWidth)
            : std::clamp<std::int64_t>(width, 0, kMaxColumnWidth);
    m_columns.push_back(std::move(column));
    OnColumnsChanged();
    return m_columns.size() - 1;
}

std::uint64_t TvCcListModel::AppendMarkerColumn(std::int64_t width) {
    return AppendColumn(wxString(), 0, width, 1);
}

void TvCcListModel::SetColumnTitle(std::uint64_t column, const wxString& title) {
    if (column >= m_columns.size()) return;
    m_columns[column].title = title;
    RefreshHeader();
    // A longer title widens a column requested as -1 or -2; a shorter one leaves the width alone.
    GrowToTitle(column);
}

wxString TvCcListModel::GetColumnTitle(std::uint64_t column) const {
    return column < m_columns.size() ? m_columns[column].title : wxString();
}

std::int32_t TvCcListModel::GetColumnAlignment(std::uint64_t column) const {
    return column < m_columns.size() ? m_columns[column].alignment : 0;
}

void TvCcListModel::EnableColumn(std::uint64_t column, bool enable) {
    if (column >= m_columns.size() || m_columns[column].enabled == enable) return;
    m_columns[column].enabled = enable;
    // The title and the cells that follow the column both change.
    RefreshAll();
}

bool TvCcListModel::IsColumnEnabled(std::uint64_t column) const {
    return column < m_columns.size() && m_columns[column].enabled;
}

void TvCcListModel::SetColumnResizable(std::uint64_t column, bool resizable) {
    if (column < m_columns.size()) m_columns[column].resizable = resizable;
}

bool TvCcListModel::IsColumnResizable(std::uint64_t column) const {
    return IsColumnShown(column) && m_columns[column].resizable;
}

void TvCcListModel::SetColumnDefaultKind(std::uint64_t column, std::int32_t kind) {
    if (column >= m_columns.size() || !IsKnownKind(kind) || kind == kCellExpander) return;
    m_columns[column].defaultKind = kind;
}

std::int32_t TvCcListModel::GetColumnType(std::uint64_t column) const {
    return column < m_columns.size() ? m_columns[column].type : 1;
}

void TvCcListModel::ShowColumn(std::uint64_t column, bool show) {
    if (column >= m_columns.size()) return;
    const auto it = std::find(m_hiddenColumns.begin(), m_hiddenColumns.end(), column);
    const bool hidden = it != m_hiddenColumns.end();
    // The column is already as asked when hidden and show differ, for example not hidden and show
    // true. Returning here also keeps a column from being listed twice.
    if (hidden != show) return;
    if (show) {
        m_hiddenColumns.erase(it);
    } else {
        m_hiddenColumns.push_back(column);
    }
    OnColumnsChanged();
}

bool TvCcListModel::IsColumnShown(std::uint64_t column) const {
    return column < m_columns.size() && !Contains(m_hiddenColumns, column);
}

std::uint64_t TvCcListModel::GetColumnCount(int kind) const {
    if (kind == 2) return m_hiddenColumns.size();
    if (kind == 1) {
        // The subtraction is unsigned and would wrap to a huge count if the hidden list were ever
        // the longer one.
        return m_hiddenColumns.size() > m_columns.size()
                   ? 0
                   : m_columns.size() - m_hiddenColumns.size();
    }
    return m_columns.size();
}

std::uint64_t TvCcListModel::GetLastShownColumn() const {
    // The test comes before the decrement, so the unsigned index visits column 0 and stops; an
    // empty table goes straight to kNone.
    for (std::uint64_t column = m_columns.size(); column-- > 0;) {
        if (IsColumnShown(column)) return column;
    }
    return kNone;
}

std::int64_t TvCcListModel::GetColumnWidth(std::uint64_t column) const {
    return column < m_columns.size() ? m_columns[column].width : 0;
}

std::int64_t TvCcListModel::GetShownColumnsWidth() const {
    std::int64_t width = 0;
    for (std::uint64_t column = 0; column < m_columns.size(); ++column) {
        if (IsColumnShown(column)) width += m_columns[column].width;
    }
    return width;
}

// The column must exist, which SetColumnWidth checks first. A marker column gets a fixed width
// whatever its title, -2 stops at the title, and -1 measures the cell of each shown row, so its
// cost grows with the rows.
std::int64_t TvCcListModel::FitColumnWidth(std::uint64_t column, std::int64_t width) const {
    if (m_columns[column].type != 0) return Metric(11);
    std::int64_t fitted = TitleFitWidth(column);
    if (width != -1 || GetRowCount(kShownRows) == 0) return fitted;
    const std::uint64_t last = GetLastRow(kShownRows);
    // The early return above guarantees a first row. The walk ends at the last row, and a failed
    // GetNextRow ends it as well, so it can't repeat a row forever.
    for (std::uint64_t row = GetFirstRow(kShownRows);;) {
        fitted = std::max(fitted, CellFitWidth(row, column));
        if (row == last || !GetNextRow(row, kShownRows)) break;
    }
    return fitted;
}

// Zero while the header is hidden, as the title then needs no room. Otherwise a title 30 wide in a
// sortable column needs 30 + 2 * 4 + 10 = 48 with the default metrics.
std::int64_t TvCcListModel::TitleFitWidth(std::uint64_t column) const {
    if (!m_headerShown) return 0;
    // A column the user may sort keeps the room of the sort arrow before it is sorted.
    const std::int64_t sortRoom = IsColumnSortable(column) ? Metric(6) : 0;
    return std::max<std::int64_t>(MeasureTextWidth(m_columns[column].title, false, false), 0) +
           2 * Metric(4) + sortRoom;
}

// With the default metrics a check box needs 10 + 2 * 4 = 18 and an expander 9 + 2 * 4 = 17,
// whatever their text. A text 50 wide needs 58, or 68 in an enabled choice cell. A cell the row
// doesn't hold counts as empty text and still gets its margins.
std::int64_t TvCcListModel::CellFitWidth(std::uint64_t row, std::uint64_t column) const {
    const std::int32_t kind = GetCellKind(row, column);
    if (kind == kCellCheckBox) return Metric(10) + 2 * Metric(2);
    if (kind == kCellExpander) return Metric(14) + 2 * Metric(15);
    const TvCcListCell* cell = FindCell(row, column);
    std::int64_t text = 0;
    if (cell != nullptr && cell->kind != kCellNone) {
        text = MeasureTextWidth(cell->text, cell->bold, cell->italic);
    }
    // In every arrow mode, selected or not: a selected cell under the pointer shows its arrow.
    if (kind == kCellChoice && IsCellEnabled(row, column)) text += Metric(16);
    return std::max<std::int64_t>(text, 0) + 2 * Metric(2);
}

void TvCcListModel::GrowToTitle(std::uint64_t column) {
    if (column >= m_columns.size() || m_columns[column].type != 0) return;
    const std::int64_t requested = m_columns[column].requestedWidth;
    if (requested != -1 && requested != -2) return;
    GrowColumn(column, TitleFitWidth(column));
}

// Only a column requested as -1 follows its cells. Hidden rows are left out just as FitColumnWidth
// leaves them out; ShowRow calls this for each column when the row comes back.
void TvCcListModel::GrowToCell(std::uint64_t row, std::uint64_t column) {
    if (DataColumn(column) == nullptr || m_columns[column].requestedWidth != -1 ||
        !IsRowShown(row) || IsAppendRow(row)) {
        return;
    }
    GrowColumn(column, CellFitWidth(row, column));
}

void TvCcListModel::GrowColumn(std::uint64_t column, std::int64_t width) {
    // Limiting before the comparison means that a column already at kMaxColumnWidth isn't reported
    // as changed again.
    width = std::min(width, kMaxColumnWidth);
    if (width <= m_columns[column].width) return;
    m_columns[column].width = width;
    OnColumnsChanged();
}

void TvCcListModel::SetColumnWidth(std::uint64_t column, std::int64_t width) {
    if (column >= m_columns.size()) return;
    // The request is stored unlimited, so asking for 2000000 reads back as 2000000 while the width
    // in use is 1048576. UpdateColumnWidths replays these requests.
    m_columns[column].requestedWidth = width;
    const std::int64_t used = width == -1 || width == -2 ? FitColumnWidth(column, width) : width;
    m_columns[column].width = std::clamp<std::int64_t>(used, 0, kMaxColumnWidth);
    OnColumnsChanged();
}

std::int64_t TvCcListModel::GetColumnRequestedWidth(std::uint64_t column) const {
    return column < m_columns.size() ? m_columns[column].requestedWidth : 0;
}

void TvCcListModel::UpdateColumnWidths() {
    for (std::uint64_t column = 0; column < m_columns.size(); ++column) {
        SetColumnWidth(column, m_columns[column].requestedWidth);
    }
}

// Replaces each column's request with -1, so earlier fixed widths are forgotten, unlike in
// UpdateColumnWidths.
void TvCcListModel::AutoSizeColumns() {
    for (std::uint64_t column = 0; column < m_columns.size(); ++column) {
        SetColumnWidth(column, -1);
    }
}

bool TvCcListModel::IsColumnSortable(std::uint64_t column) const {
    return m_headerClickSorts && DataColumn(column) != nullptr;
}

// ---------------------------------------------------------------------------------------------
// Rows

TvCcListRow* TvCcListModel::Row(std::uint64_t row) {
    return row < m_rows.size() ? &m_rows[row] : nullptr;
}

const TvCcListRow* TvCcListModel::Row(std::uint64_t row) const {
    return row < m_rows.size() ? &m_rows[row] : nullptr;
}

// Hidden columns count too, so a new row's text may go to a column that isn't shown.
std::uint64_t TvCcListModel::FirstDataColumn() const {
    for (std::uint64_t column = 0; column < m_columns.size(); ++column) {
        if (m_columns[column].type == 0) return column;
    }
    return kNone;
}

std::uint64_t TvCcListModel::AppendRow(void* data) {
    TvCcListRow row;
    row.data = data;
    m_rows.push_back(std::move(row));
    OnRowsChanged();
    return m_rows.size() - 1;
}

std::uint64_t TvCcListModel::AppendRow(const wxString& text, void* data) {
    // Goes through the other virtual overload, so an override of that one sees these rows as well.
    // OnRowsChanged has already run when the text is set.
    const std::uint64_t row = AppendRow(data);
    const std::uint64_t column = FirstDataColumn();
    if (column != kNone) SetCellText(row, column, text);
    return row;
}

std::uint64_t TvCcListModel::InsertRow(std::uint64_t index, const wxString& text, void* data) {
    if (index > m_rows.size()) return kNone;
    TvCcListRow row;
    row.data = data;
    m_rows.insert(m_rows.begin() + static_cast<std::ptrdiff_t>(index), std::move(row));
    // The stored indexes must fit the new numbering before OnRowsChanged, because the scrolling
    // reads them.
    RenumberForInsert(index);
    OnRowsChanged();
    const std::uint64_t column = FirstDataColumn();
    if (column != kNone) SetCellText(index, column, text);
    return index;
}

// Inserting at 3 turns the stored rows {2, 3, 7} into {2, 4, 8}. A row inserted exactly at the top
// row's index becomes the top row itself, as only a smaller index moves m_topRow.
void TvCcListModel::RenumberForInsert(std::uint64_t index) {
    const auto shift = [index](std::uint64_t& row) {
        // Adding one to kNone would wrap to 0 and turn "no row" into the first row.
        if (row != kNone && row >= index) ++row;
    };
    for (auto* list : {&m_hiddenRows, &m_selectedRows, &m_applyQueue}) {
        std::for_each(list->begin(), list->end(), shift);
    }
    shift(m_focusRow);
    shift(m_anchorRow);
    // Rows inserted above the screen leave the rows on screen where they are.
    if (index < m_topRow) ++m_topRow;
}

void TvCcListModel::DeleteRow(std::uint64_t row) {
    if (row >= m_rows.size()) return;
    // Done before the erase, while the index still names this row for the notification and the
    // repaint.
    if (Contains(m_selectedRows, row)) DeselectRow(row);
    m_rows.erase(m_rows.begin() + static_cast<std::ptrdiff_t>(row));
    RenumberForDelete(row);
    OnRowsChanged();
}

void TvCcListModel::RenumberForDelete(std::uint64_t row) {
    for (auto* list : {&m_hiddenRows, &m_selectedRows, &m_applyQueue}) {
        // The deleted index has to go before the others move down: deleting 3 from {3, 4} leaves
        // {3}, the former row 4. In the other order that entry would be removed too.
        list->erase(std::remove(list->begin(), list->end(), row), list->end());
        for (auto& entry : *list) {
            if (entry > row) --entry;
        }
    }
    // The focus and anchor of a deleted row stay at its place (the row after it).
    for (auto* stored : {&m_focusRow, &m_anchorRow}) {
        if (*stored != kNone && *stored > row) --*stored;
    }
    if (m_topRow > row) --m_topRow;
    LimitStoredRows();
}

// Deleting the last of 10 rows while it has the focus leaves the focus at 9 with 9 rows; it moves
// to 8. Without rows both become kNone.
void TvCcListModel::LimitStoredRows() {
    for (auto* stored : {&m_focusRow, &m_anchorRow}) {
        if (m_rows.empty()) {
            *stored = kNone;
        } else if (*stored != kNone && *stored >= m_rows.size()) {
            *stored = m_rows.size() - 1;
        }
    }
}

void TvCcListModel::DeleteAllRows() {
    const bool hadSelection = !m_selectedRows.empty();
    m_rows.clear();
    m_selectedRows.clear();
    m_applyQueue.clear();
    m_hiddenRows.clear();
    m_focusRow = kNone;
    m_anchorRow = kNone;
    // Sent once, and after the lists are emptied, so the hook finds no selected rows. The flag is
    // read at the start because the list is empty by now.
    if (hadSelection) PostSelectionChanged();
    OnRowsChanged();
}

void TvCcListModel::SetRowData(std::uint64_t row, void* data) {
    if (auto* r = Row(row)) r->data = data;
}

void* TvCcListModel::GetRowData(std::uint64_t row) const {
    const auto* r = Row(row);
    return r != nullptr ? r->data : nullptr;
}

void TvCcListModel::SetRowTag(std::uint64_t row, std::uint64_t tag) {
    if (auto* r = Row(row)) r->tag = tag;
}

std::uint64_t TvCcListModel::GetRowTag(std::uint64_t row) const {
    const auto* r = Row(row);
    return r != nullptr ? r->tag : 0;
}

void TvCcListModel::SetRowColour(std::uint64_t row, const wxColour& colour) {
    auto* r = Row(row);
    if (r == nullptr || r->colour == colour) return;
    r->colour = colour;
    RefreshRow(row);
}

wxColour TvCcListModel::GetRowColour(std::uint64_t row) const {
    const auto* r = Row(row);
    return r != nullptr ? r->colour : wxColour();
}

void TvCcListModel::SetRowSelectable(std::uint64_t row, bool selectable) {
    auto* r = Row(row);
    if (r == nullptr || r->notSelectable == !selectable) return;
    if (!selectable && Contains(m_selectedRows, row)) DeselectRow(row);
    r->notSelectable = !selectable;
    RefreshRow(row);
}

// False for hidden rows and for the append row, so neither counts as selected in IsRowSelected.
bool TvCcListModel::IsRowSelectable(std::uint64_t row) const {
    const auto* r = Row(row);
    return r != nullptr && !r->hidden && !r->notSelectable;
}

void TvCcListModel::SetRowAutoHeight(std::uint64_t row) {
    auto* r = Row(row);
    if (r == nullptr) return;
    r->heightMode = 0;
    OnRowsChanged();
}

void TvCcListModel::SetRowHeightFactor(std::uint64_t row, double factor) {
    auto* r = Row(row);
    if (r == nullptr) return;
    r->heightMode = 1;
    // NaN and both infinities become 1, while large finite values are limited: 1e300 becomes 100,
    // which makes an automatic height of 8 into 800.
    r->heightFactor = std::isfinite(factor) ? std::clamp(factor, 0.0, 100.0) : 1.0;
    OnRowsChanged();
}

void TvCcListModel::SetRowFixedHeight(std::uint64_t row, std::int32_t height) {
    auto* r = Row(row);
    if (r == nullptr) return;
    r->heightMode = 2;
    r->fixedHeight = std::clamp(height, 0, kMaxRowHeight);
    OnRowsChanged();
}

// Prefers the row after over the row before, and gives kNone when no other row is shown. Each walk
// gets its own copy because the calls move their argument.
std::uint64_t TvCcListModel::NearestShownRow(std::uint64_t row) const {
    std::uint64_t next = row;
    if (GetNextRow(next, kShownRows)) return next;
    std::uint64_t previous = row;
    if (GetPreviousRow(previous, kShownRows)) return previous;
    return kNone;
}

void TvCcListModel::ShowRow(std::uint64_t row, bool show) {
    auto* r = Row(row);
    // Keeps the hidden flag and m_hiddenRows in step: a row enters the list once, and the erase
    // below relies on finding it there, since erasing end() is undefined.
    if (r == nullptr || r->hidden == !show) return;
    r->hidden = !show;
    if (show) {
        m_hiddenRows.erase(std::find(m_hiddenRows.begin(), m_hiddenRows.end(), row));
        OnRowsChanged();
        for (std::uint64_t column = 0; column < m_columns.size(); ++column) GrowToCell(row, column);
        return;
    }
    m_hiddenRows.push_back(row);
    // The flag and the list are already updated, so the walk and SetTopRow treat this row as
    // hidden and pass over it.
    const std::uint64_t nearest = NearestShownRow(row);
    if (m_topRow == row) SetTopRow(row);
    if (m_focusRow == row) {
        // The anchor goes along with the focus when it was on the same row, was unset or is on a
        // hidden row; an anchor on another shown row stays for the next range selection.
        if (m_anchorRow == row || !IsRowShown(m_anchorRow)) m_anchorRow = nearest;
        m_focusRow = nearest;
    }
    if (Contains(m_selectedRows, row)) DeselectRow(row);
    OnRowsChanged();
}

bool TvCcListModel::IsRowShown(std::uint64_t row) const {
    if (row == kNone) return false;
    const auto* r = Row(row);
    // An index past the rows counts as shown, because the append row has no entry to hide. A
    // caller that needs an existing row must check the range itself.
    return r == nullptr || !r->hidden;
}

bool TvCcListModel::IsRowSelected(std::uint64_t row) const {
    return Contains(m_selectedRows, row) && IsRowSelectable(row);
}

bool TvCcListModel::IsAppendRow(std::uint64_t row) const {
    return HasAppendRow() && row == m_rows.size();
}

void TvCcListModel::SetAppendRowMode(std::int32_t mode, const wxString& prompt) {
    if (mode < 0 || mode > kNoAppendRow) return;
    const bool had = HasAppendRow();
    m_appendRowMode = mode;
    m_appendRowPrompt = prompt;
    RefreshRow(m_rows.size());
    // Only gaining or losing the append row changes the layout; going from mode 0 to 1 just
    // repaints it.
    if (had != HasAppendRow()) OnRowsChanged();
}

// Notifies even if the row wasn't selected, so the callers here test the list first.
void TvCcListModel::DeselectRow(std::uint64_t row) {
    m_selectedRows.erase(std::remove(m_selectedRows.begin(), m_selectedRows.end(), row),
                         m_selectedRows.end());
    PostSelectionChanged();
    RefreshRow(row);
}

// ---------------------------------------------------------------------------------------------
// Appearance

void TvCcListModel::ShowHeader(bool show) {
    if (m_headerShown == show) return;
    m_headerShown = show;
    // Showing the header again doesn't turn the fill off.
    if (!show) m_lastColumnFill = true;
    // The rows area changes with the header.
    UpdateScroll();
    RefreshAll();
}

void TvCcListModel::SetLastColumnFill(bool fill) {
    if (m_lastColumnFill == fill) return;
    m_lastColumnFill = fill;
    RefreshAll();
}

void TvCcListModel::SetHeaderSortable(bool sortable) {
    if (m_headerClickSorts == sortable) return;
    m_headerClickSorts = sortable;
    RefreshAll();
}

void TvCcListModel::SetGridLines(bool on) {
    const std::uint32_t lines = on ? 3 : 0;
    if (m_gridLines == lines) return;
    m_gridLines = lines;
    RefreshAll();
}

void TvCcListModel::SetDropDownArrowMode(std::int32_t mode) {
    m_dropDownArrowMode = mode;
    RefreshAll();
}

// Forgets the sort column and direction only; the rows stay in their present order.
void TvCcListModel::ClearSort() {
    m_sortColumn = kNone;
    m_sortDescending = false;
    RefreshAll();
}

// ---------------------------------------------------------------------------------------------
// Hooks

void TvCcListModel::RefreshRow(std::uint64_t) {}
void TvCcListModel::RefreshHeader() {}
void TvCcListModel::SendSorted(std::uint64_t) {}
void TvCcListModel::ApplyVerticalScrollbar(const ScrollbarValues&) {}

void TvCcListModel::OnRowsChanged() { UpdateScroll(); }

void TvCcListModel::OnColumnsChanged() {
    // Without the kNone test, each column change in an unsorted table would clear the sort and
    // repaint, since IsColumnShown(kNone) is false.
    if (m_sortColumn != kNone && !IsColumnShown(m_sortColumn)) ClearSort();
}

void TvCcListModel::SetFontPixelHeight(int height) {
    // The absolute value is taken in 64 bits because that of INT_MIN doesn't fit an int. A height
    // of -2 is stored as 2, and INT_MIN as kMaxRowHeight.
    m_fontHeight =
        static_cast<int>(std::min<std::int64_t>(std::abs(std::int64_t{height}), kMaxRowHeight));
}
