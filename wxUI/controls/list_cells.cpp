// The cells of the list's rows, created on demand by the setters.
#include "wxUI/controls/list_model.h"

// Only columns of type 0 hold cells. Null for other types and for an index past the end, which
// makes the setters do nothing and the getters return their defaults.
const TvCcListModel::Column* TvCcListModel::DataColumn(std::uint64_t column) const {
    return column < m_columns.size() && m_columns[column].type == 0 ? &m_columns[column] : nullptr;
}

// The way in for the setters. Fills the row's cells up to the column, so that a cell's index is
// its column: writing column 2 of an empty row creates cells 0, 1 and 2. The pointer holds only
// until the row's cells grow again.
TvCcListCell* TvCcListModel::CellForWrite(std::uint64_t row, std::uint64_t column) {
    TvCcListRow* r = Row(row);
    if (r == nullptr || DataColumn(column) == nullptr) return nullptr;
    while (r->cells.size() <= column) {
        TvCcListCell cell;
        // The size before the push is the index of the cell being added, so each one gets the
        // default kind of its own column and not that of the column asked for.
        cell.kind = m_columns[r->cells.size()].defaultKind;
        r->cells.push_back(std::move(cell));
    }
    return &r->cells[column];
}

// The way in for the getters, which never creates cells. Null also stands for a cell not written
// yet, and callers then fall back on the column's defaults or on an empty value.
const TvCcListCell* TvCcListModel::FindCell(std::uint64_t row, std::uint64_t column) const {
    const TvCcListRow* r = Row(row);
    if (r == nullptr || DataColumn(column) == nullptr || column >= r->cells.size()) {
        return nullptr;
    }
    return &r->cells[column];
}

// A kind out of range is ignored. Changing the kind leaves text, state and check mark in the cell.
void TvCcListModel::SetCellKind(std::uint64_t row, std::uint64_t column, std::int32_t kind) {
    if (kind < kCellNone || kind > kCellExpander) return;
    TvCcListCell* cell = CellForWrite(row, column);
    if (cell == nullptr || cell->kind == kind) return;
    cell->kind = kind;
    if (kind == kCellExpander) {
        // At most one expander per row.
        for (auto& other : m_rows[row].cells) {
            // Compares addresses, not kinds, to spare the cell that has just become the expander.
            if (&other != cell && other.kind == kCellExpander) other.kind = kCellNone;
        }
    }
    RefreshRow(row);
    GrowToCell(row, column);
}

std::int32_t TvCcListModel::GetCellKind(std::uint64_t row, std::uint64_t column) const {
    const Column* c = DataColumn(column);
    if (c == nullptr) return kCellNone;
    const TvCcListCell* cell = FindCell(row, column);
    return cell != nullptr ? cell->kind : c->defaultKind;
}

void TvCcListModel::SetCellText(std::uint64_t row, std::uint64_t column, const wxString& text) {
    TvCcListCell* cell = CellForWrite(row, column);
    if (cell == nullptr) return;
    bool changed = false;
    // GetCellText hides the text of a cell of kind none, so setting a text also makes it a text
    // cell. That alone counts as a change, even when the text is equal.
    if (cell->kind == kCellNone) {
        cell->kind = kCellText;
        changed = true;
    }
    if (cell->text != text) {
        cell->text = text;
        changed = true;
    }
    if (!changed) return;
    RefreshRow(row);
    GrowToCell(row, column);
}

wxString TvCcListModel::GetCellText(std::uint64_t row, std::uint64_t column) const {
    const TvCcListCell* cell = FindCell(row, column);
    return cell != nullptr && cell->kind != kCellNone ? cell->text : wxString();
}

// State 1 is enabled and 2 disabled, whatever the column says; 0 goes back to the column's setting
// (see IsCellEnabled).
void TvCcListModel::SetCellState(std::uint64_t row, std::uint64_t column, std::int32_t state) {
    if (state < 0 || state > 2) return;
    TvCcListCell* cell = CellForWrite(row, column);
    if (cell == nullptr || cell->state == state) return;
    cell->state = state;
    RefreshRow(row);
    GrowToCell(row, column);
}

void TvCcListModel::EnableCell(std::uint64_t row, std::uint64_t column, bool enable) {
    SetCellState(row, column, enable ? 1 : 2);
}

bool TvCcListModel::IsCellEnabled(std::uint64_t row, std::uint64_t column) const {
    if (IsAppendRow(row)) return true;
    const Column* c = DataColumn(column);
    if (c == nullptr) return false;
    const TvCcListCell* cell = FindCell(row, column);
    if (cell != nullptr && (cell->state == 1 || cell->state == 2)) return cell->state == 1;
    return c->enabled;
}

// The same flag tells whether an expander cell is open (see IsCellExpanded).
void TvCcListModel::SetCellCheck(std::uint64_t row, std::uint64_t column, bool checked) {
    TvCcListCell* cell = CellForWrite(row, column);
    if (cell == nullptr || cell->checked == checked) return;
    cell->checked = checked;
    RefreshRow(row);
}

bool TvCcListModel::GetCellCheck(std::uint64_t row, std::uint64_t column) const {
    const TvCcListCell* cell = FindCell(row, column);
    return cell != nullptr && cell->checked;
}

// kNone as the column stands for the row's expander column. An expander in a hidden column counts
// as closed.
bool TvCcListModel::IsCellExpanded(std::uint64_t row, std::uint64_t column) const {
    if (column == kNone) column = FindExpanderColumn(row);
    if (!IsColumnShown(column)) return false;
    const TvCcListCell* cell = FindCell(row, column);
    return cell != nullptr && cell->kind == kCellExpander && cell->checked;
}

// Looks at shown columns only and takes the kind from GetCellKind, so a cell not created yet
// counts with its column's default kind.
std::uint64_t TvCcListModel::FindExpanderColumn(std::uint64_t row) const {
    if (row == kNone) return kNone;
    for (std::uint64_t column = 0; column < m_columns.size(); ++column) {
        if (IsColumnShown(column) && GetCellKind(row, column) == kCellExpander) return column;
    }
    return kNone;
}

bool TvCcListModel::IsCellEditable(std::uint64_t row, std::uint64_t column) const {
    if (row == kNone || column == kNone) return false;
    // When the list has a selection mode, only selected rows can be edited, unless the first
    // column is shown and is not a data column: then the selection does not matter.
    const bool markerColumn = !m_columns.empty() && m_columns[0].type != 0 && IsColumnShown(0);
    if (m_selectionMode != 0 && !IsRowSelected(row) && !markerColumn) return false;
    if (!IsCellEnabled(row, column)) return false;
    const std::int32_t kind = GetCellKind(row, column);
    return kind == kCellTextEdit || kind == kCellTextEditStored || kind == kCellChoice;
}

void TvCcListModel::SetCellColour(std::uint64_t row, std::uint64_t column, const wxColour& colour) {
    TvCcListCell* cell = CellForWrite(row, column);
    if (cell == nullptr || (cell->colour && *cell->colour == colour)) return;
    // Puts a new object in place instead of changing the old one, so a copy of the cell that
    // shares the old colour keeps it.
    cell->colour = std::make_shared<wxColour>(colour);
    RefreshRow(row);
}

void TvCcListModel::ResetCellColour(std::uint64_t row, std::uint64_t column) {
    TvCcListCell* cell = CellForWrite(row, column);
    if (cell == nullptr || !cell->colour) return;
    cell->colour.reset();
    RefreshRow(row);
}

// An invalid colour (IsOk() is false) means that the cell has none of its own.
wxColour TvCcListModel::GetCellColour(std::uint64_t row, std::uint64_t column) const {
    const TvCcListCell* cell = FindCell(row, column);
    return cell != nullptr && cell->colour ? *cell->colour : wxColour();
}

bool TvCcListModel::IsCellBold(std::uint64_t row, std::uint64_t column) const {
    const TvCcListCell* cell = FindCell(row, column);
    return cell != nullptr && cell->bold;
}

bool TvCcListModel::IsCellItalic(std::uint64_t row, std::uint64_t column) const {
    const TvCcListCell* cell = FindCell(row, column);
    return cell != nullptr && cell->italic;
}
