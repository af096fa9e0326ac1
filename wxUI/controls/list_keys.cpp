// The list's key table: moving the focus row and the selection, expanding and collapsing,
// scrolling, Tab to the next control and sizing every column.
#include <algorithm>

#include "wxUI/controls/list_ctrl.h"

void TvCcListCtrl::ScrollSideways(int pixels) {
    const std::int64_t end = std::max<std::int64_t>(GetShownColumnsWidth() - GetClientSize().x, 0);
    const std::int64_t target =
        std::clamp<std::int64_t>(std::int64_t{GetScrollPos(wxHORIZONTAL)} + pixels, 0, end);
    SetHorizontalOffset(static_cast<int>(target));
}

void TvCcListCtrl::OnKeyDown(wxKeyEvent& event) {
    // Keys of the table stop here: passed on, GTK would move the focus on arrows and Space.
    const bool shift = event.ShiftDown();
    const bool meta = event.CmdDown();
    const bool selecting = GetSelectionMode() != 0;
    const std::uint64_t focus = GetFocusRow();
    const std::uint64_t expander = FindExpanderColumn(focus);
    switch (event.GetKeyCode()) {
        case WXK_TAB:
            Navigate(shift ? wxNavigationKeyEvent::IsBackward : wxNavigationKeyEvent::IsForward);
            break;
        case WXK_SPACE:
            if (expander != kNone) {
                if (!IsCellExpanded(focus, expander)) ToggleCell(focus, expander);
            } else if (selecting) {
                HandleSelectClick(focus, shift, meta, 1);
            }
            break;
        case WXK_HOME:
        case WXK_END: {
            const std::uint64_t row = event.GetKeyCode() == WXK_HOME
                                          ? GetFirstRow(kShownRowsAndAppendRow)
                                          : GetLastRow(kShownRowsAndAppendRow);
            if (selecting) {
                HandleSelectClick(row, shift, meta, 0);
            } else {
                SetTopRow(row);
            }
            break;
        }
        case WXK_LEFT:
        case WXK_RIGHT:
            if (expander != kNone && !meta) {
                const bool expanded = IsCellExpanded(focus, expander);
                if (expanded == (event.GetKeyCode() == WXK_LEFT)) ToggleCell(focus, expander);
            } else if (expander == kNone) {
                ScrollSideways(event.GetKeyCode() == WXK_LEFT ? -1 : 1);
            }
            break;
        case WXK_UP:
        case WXK_DOWN: {
            const bool up = event.GetKeyCode() == WXK_UP;
            if (!selecting) {
                ScrollLines(up ? -1 : 1);
                break;
            }
            if (focus == kNone) break;
            std::uint64_t row = focus;
            const bool moved = up ? GetPreviousRow(row, kShownRowsAndAppendRow)
                                  : GetNextRow(row, kShownRowsAndAppendRow);
            if (moved && row != focus) HandleSelectClick(row, shift, meta, 0);
            break;
        }
        case WXK_PAGEUP:
            if (!selecting) {
                ScrollPages(-1);
            } else if (focus != kNone) {
                if (focus == GetTopRow()) ScrollPages(-1);
                HandleSelectClick(GetTopRow(), shift, meta, 0);
            }
            break;
        case WXK_PAGEDOWN:
            if (!selecting) {
                ScrollPages(1);
            } else if (focus != kNone) {
                if (focus == GetLastRowOnScreen()) ScrollPages(1);
                HandleSelectClick(GetLastRowOnScreen(), shift, meta, 0);
            }
            break;
        case WXK_NUMPAD_ADD:
            if (meta && !shift) {
                AutoSizeColumns();
            } else {
                event.Skip();
            }
            break;
        default:
            event.Skip();
            break;
    }
}
