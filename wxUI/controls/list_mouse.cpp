// The list's answers to the mouse: selecting rows, toggling check boxes and expanders, opening
// editors, sorting and resizing columns from the header, the cursor, the hover repaints and the
// cell tooltips. Meta is the Command key elsewhere; here CmdDown (Ctrl) plays it.
#include <algorithm>

#include "wxUI/controls/list_ctrl.h"
#include "wxUI/controls/native_glue.h"

namespace {

// Each handler turns a pointer position into a header column or a row and cell, then acts on it. A
// press selects, opens editors, or captures the mouse for work that ends at the release: a column
// resize, a sort click or a check box toggle. m_resizingColumn and the capture carry that state
// from OnLeftDown through TrackPointer to OnLeftUp. m_hoverFlags and m_hoverRow are shared with
// painting, which sets them; the code here clears them and asks for the repaint. The tooltip's
// cell is remembered apart from these.
bool InHeader(const TvCcListCtrl& list, const wxPoint& point) {
    return list.IsHeaderShown() && point.y >= 0 && point.y < list.GetHeaderHeight();
}

}  // namespace

// Sends a press and a release at the cell's middle through the event handler, so a check box
// toggles as under a real click: the press captures, the release toggles. The built events carry
// no modifier keys and so count as plain clicks. Nothing is sent when the cell has no rectangle.
void TvCcListCtrl::ClickCell(std::uint64_t row, std::uint64_t column) {
    wxRect cell;
    if (!GetCellRect(row, column, cell)) return;
    for (const wxEventType type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP}) {
        wxMouseEvent event(type);
        event.SetPosition(wxPoint(cell.x + cell.width / 2, cell.y + cell.height / 2));
        event.SetEventObject(this);
        GetEventHandler()->ProcessEvent(event);
    }
}

// The flag goes before the row is refreshed; the repaint sets it again through MarkHoverRow if the
// pointer still affects that row.
void TvCcListCtrl::ClearHoverRow() {
    if ((m_hoverFlags & kHoverRow) == 0) return;
    m_hoverFlags = static_cast<std::uint8_t>(m_hoverFlags & ~kHoverRow);
    RefreshRow(m_hoverRow);
}

void TvCcListCtrl::OnLeftDown(wxMouseEvent& event) {
    // An open text editor that loses the focus this way accepts its edit.
    SetFocus();
    // An editor still open after the focus has moved uses up the press: the edit ends and no row
    // is selected.
    if (m_currentEditor != nullptr) {
        EndEdit(EditEnd::kAsOnFocusLoss);
        return;
    }
    const wxPoint point = event.GetPosition();
    const bool shift = event.ShiftDown();
    const bool meta = event.CmdDown();
    const bool plain = !shift && !meta;
    if (InHeader(*this, point)) {
        bool border = false;
        const std::uint64_t column = HitTestHeader(point.x, point.y, &border);
        // The capture is taken for the whole header, so this field alone tells a border drag from
        // a sort click: kNone means that the release may sort.
        m_resizingColumn = column != kNone && border && IsColumnResizable(column) ? column : kNone;
        if (!HasCapture()) CaptureMouse();
        return;
    }
    std::uint64_t row = kNone;
    std::uint64_t column = kNone;
    HitTest(point.x, point.y, row, column);
    const bool editable = IsCellEditable(row, column) && m_currentEditor == nullptr;
    const std::int32_t kind = column == kNone ? kCellNone : GetCellKind(row, column);
    const bool realRow = row != kNone && !IsAppendRow(row);
    const bool enabled = IsCellEnabled(row, column);
    if (realRow && column != kNone) {
        // A plain press on a check box, expander or editable cell of an already selected row
        // leaves a mode 2 selection alone. With rows 3, 5 and 7 selected, pressing the check box
        // in row 5 keeps all three.
        const bool keepsSelection = (kind == kCellCheckBox || kind == kCellExpander || editable) &&
                                    IsRowSelected(row) && GetSelectionMode() == 2 && plain;
        if (!keepsSelection) HandleSelectClick(row, shift, meta, 2);
        // An expander answers at once, while a check box captures the mouse and waits for
        // OnLeftUp. Releasing where there is no check box therefore drops the toggle.
        if (plain && enabled && kind == kCellExpander) ToggleCell(row, column);
        if (plain && enabled && kind == kCellCheckBox && !HasCapture()) CaptureMouse();
    } else if (!IsAppendRow(row) && plain) {
        // Reached by a plain press below the rows or beside the columns, where there is no column.
        // With Shift or Ctrl held the selection stays as it is.
        SelectRow(GetFocusRow(), 0, true);
    }
    ClearHoverRow();
    if (plain && realRow && editable) {
        if (kind == kCellTextEdit || kind == kCellTextEditStored) BeginTextEdit(row, column);
        if (kind == kCellChoice) BeginCellEdit(row, column);
    }
    // Modes 1 and 3 open their editor on the press, with or without modifiers; mode 2 waits for
    // OnLeftDoubleClick.
    if (IsAppendRow(row)) {
        if (GetAppendRowMode() == 1) BeginCellEdit(row, column);
        if (GetAppendRowMode() == 3) BeginTextEdit(row, column);
    }
}

void TvCcListCtrl::OnLeftUp(wxMouseEvent& event) {
    const wxPoint point = event.GetPosition();
    const bool plain = !event.ShiftDown() && !event.CmdDown();
    // A finished resize has nothing left to do here, since TrackPointer applied the widths during
    // the drag.
    if (HasCapture() && m_resizingColumn == kNone) {
        if (InHeader(*this, point)) {
            bool border = false;
            const std::uint64_t column = HitTestHeader(point.x, point.y, &border);
            if (IsColumnSortable(column) && !border) {
                if (event.CmdDown()) {
                    ClearSort();
                } else {
                    // Clicking the sorted column flips the direction; another column takes over
                    // the current one. Sorted by column 2 descending, a click on 2 gives
                    // ascending, while a click on 4 sorts 4 descending.
                    const bool descending = IsSortDescending();
                    SortByColumn(column, column == GetSortColumn() ? !descending : descending);
                }
            }
        } else {
            std::uint64_t row = kNone;
            std::uint64_t column = kNone;
            HitTest(point.x, point.y, row, column);
            if (row != kNone && !IsAppendRow(row) && plain &&
                GetCellKind(row, column) == kCellCheckBox && IsCellEnabled(row, column)) {
                ToggleCell(row, column);
            }
            ClearHoverRow();
        }
    }
    // Must come before TrackPointer: with the capture still held, a set column would make it
    // resize once more and return before the cursor and hover are updated.
    m_resizingColumn = kNone;
    TrackPointer(point, event.ShiftDown(), event.CmdDown());
    if (HasCapture()) ReleaseMouse();
}

void TvCcListCtrl::OnLeftDoubleClick(wxMouseEvent& event) {
    const wxPoint point = event.GetPosition();
    if (InHeader(*this, point)) {
        bool border = false;
        const std::uint64_t column = HitTestHeader(point.x, point.y, &border);
        // Passes -1 in place of a pixel width; a drag never does, as TrackPointer stops at 0.
        if (column != kNone && border && IsColumnResizable(column)) SetColumnWidth(column, -1);
        return;
    }
    std::uint64_t row = kNone;
    std::uint64_t column = kNone;
    HitTest(point.x, point.y, row, column);
    // The empty area counts as the append row here. Its index is the row count: with rows 0 to 4
    // it is 5.
    if (GetAppendRowMode() == 2 && (row == kNone || IsAppendRow(row))) {
        const std::uint64_t append = GetRowCount();
        SelectRow(append, 0, true);
        BeginCellEdit(append, kNone);
        return;
    }
    const std::int32_t kind = column == kNone ? kCellNone : GetCellKind(row, column);
    const bool realRow = row != kNone && !IsAppendRow(row);
    // The first click has already toggled the cell, so a plain double click toggles it back. No
    // capture is taken, which keeps the second release from toggling again.
    if (realRow && (kind == kCellCheckBox || kind == kCellExpander) && IsCellEnabled(row, column)) {
        ToggleCell(row, column);
    }
    // The toolkit drops the press that makes a click a double click: where the first press only
    // selected the row, its editor opens as that press would have opened it.
    const bool plain = !event.ShiftDown() && !event.CmdDown();
    if (plain && realRow && IsCellEditable(row, column) && m_currentEditor == nullptr) {
        if (kind == kCellTextEdit || kind == kCellTextEditStored) BeginTextEdit(row, column);
        if (kind == kCellChoice) BeginCellEdit(row, column);
    }
}

void TvCcListCtrl::OnMotion(wxMouseEvent& event) {
    TrackPointer(event.GetPosition(), event.ShiftDown(), event.CmdDown());
}

void TvCcListCtrl::OnLeaveWindow(wxMouseEvent& event) {
    // The tooltip is dropped after TrackPointer, which may itself have just set one for the cell
    // at the leaving position.
    TrackPointer(event.GetPosition(), event.ShiftDown(), event.CmdDown());
    TrackToolTip(kNone, kNone);
    event.Skip();
}

// Runs on motion, on leaving and after a release. During a resize it only sets the width;
// otherwise it updates the cursor, the tooltip and the repaints that depend on the pointer.
void TvCcListCtrl::TrackPointer(const wxPoint& point, bool shift, bool meta) {
    if (HasCapture() && m_resizingColumn != kNone) {
        std::int64_t left = 0;
        for (std::uint64_t column = 0; column < m_resizingColumn; ++column) {
            if (IsColumnShown(column)) left += GetColumnWidth(column);
        }
        // The pointer's place in the scrolled content minus the shown columns to the left. At x
        // 200, scrolled by 30, after columns of 100 and 80, the width is 200 + 30 - 180 = 50.
        const std::int64_t width = std::int64_t{point.x} + GetScrollPos(wxHORIZONTAL) - left;
        SetColumnWidth(m_resizingColumn, std::max<std::int64_t>(width, 0));
        return;
    }
    const bool header = InHeader(*this, point);
    // The flag gives one more repaint after the pointer has left the header, which removes the
    // highlight that DrawHeader drew.
    if (header || (m_hoverFlags & kHoverHeader) != 0) {
        m_hoverFlags = static_cast<std::uint8_t>(m_hoverFlags & ~kHoverHeader);
        RefreshHeader();
    }
    if (header) {
        bool border = false;
        const std::uint64_t column = HitTestHeader(point.x, point.y, &border);
        if (column == kNone || !border) {
            SetCursor(wxCursor(wxCURSOR_ARROW));
        } else if (IsColumnResizable(column)) {
            SetCursor(wxCursor(wxCURSOR_SIZEWE));
        }
        TrackToolTip(kNone, kNone);
        return;
    }
    std::uint64_t row = kNone;
    std::uint64_t column = kNone;
    HitTest(point.x, point.y, row, column);
    const bool realRow = row != kNone && !IsAppendRow(row);
    const std::int32_t kind = column == kNone ? kCellNone : GetCellKind(row, column);
    const bool enabled = IsCellEnabled(row, column);
    const bool noEditor = m_currentEditor == nullptr;
    const bool textCell = realRow && enabled && IsCellEditable(row, column) && noEditor && !shift &&
                          !meta && (kind == kCellTextEdit || kind == kCellTextEditStored);
    const bool appendText = IsAppendRow(row) && GetAppendRowMode() == 3;
    SetCursor(wxCursor(textCell || appendText ? wxCURSOR_IBEAM : wxCURSOR_ARROW));
    TrackToolTip(row, column);
    // Same test as in DrawMarker, apart from the pointer; change both together, or the marker
    // won't appear when the pointer enters.
    const bool marker = column == 0 && GetColumnType(0) != 0 && GetSelectionMode() != 0;
    const bool toggle = enabled && (kind == kCellCheckBox || kind == kCellExpander);
    const bool choice = enabled && kind == kCellChoice && IsCellEditable(row, column) && noEditor &&
                        IsRowSelectable(row);
    // Repaints the row being entered, and ClearHoverRow the row marked by an earlier paint. Going
    // from a check box in row 3 to one in row 5 refreshes both.
    if (realRow && (toggle || choice || marker)) RefreshRow(row);
    ClearHoverRow();
}

void TvCcListCtrl::TrackToolTip(std::uint64_t row, std::uint64_t column) {
    // The event goes out once on entering a cell, not on each move inside it.
    if (row == m_toolTipRow && column == m_toolTipColumn) return;
    m_toolTipRow = row;
    m_toolTipColumn = column;
    // The old text goes first, so a cell whose handler sets none shows no tooltip.
    TvCcSetToolTip(this, wxString());
    if (row == kNone || column == kNone || m_currentEditor != nullptr || IsAppendRow(row)) return;
    TvCcListCtrlEvent event(TVCC_EVT_LIST_TOOLTIP, row, static_cast<std::uintptr_t>(column));
    event.SetEventObject(this);
    GetEventHandler()->ProcessEvent(event);
    if (!event.GetToolTip().empty()) TvCcSetToolTip(this, event.GetToolTip());
}

// The system has already taken the capture, so there is nothing to release. The width reached so
// far stays.
void TvCcListCtrl::OnCaptureLost(wxMouseCaptureLostEvent&) {
    m_resizingColumn = kNone;
    SetCursor(wxCursor(wxCURSOR_ARROW));
}

void TvCcListCtrl::OnFocusChange(wxFocusEvent& event) {
    event.Skip();
    if (event.GetEventType() == wxEVT_KILL_FOCUS) TrackToolTip(kNone, kNone);
    Refresh();
}
