// The list's selection, focus row and anchor row, the selection effect of clicks and keys, and
// toggling a check box or expander over the selection.
#include <algorithm>
#include <unordered_set>

#include "wxUI/controls/list_model.h"

void TvCcListModel::SetSelectionMode(std::int32_t mode) {
    m_selectionMode = mode;
    bool dropped = false;
    if (mode == 0) {
        dropped = !m_selectedRows.empty();
        m_selectedRows.clear();
        m_focusRow = kNone;
        m_anchorRow = kNone;
    } else if (mode == 1 && m_selectedRows.size() > 1) {
        m_selectedRows.erase(m_selectedRows.begin() + 1, m_selectedRows.end());
        dropped = true;
    }
    if (dropped) PostSelectionChanged();
    RefreshAll();
}

void TvCcListModel::SetFocusRow(std::uint64_t row, bool moveAnchor) {
    const std::uint64_t oldFocus = m_focusRow;
    const std::uint64_t oldAnchor = m_anchorRow;
    if (m_selectionMode == 0) {
        m_focusRow = kNone;
        m_anchorRow = kNone;
    } else {
        std::uint64_t target = row;
        if (target != kNone && !IsRowShown(target)) {
            // Without any shown row the target stays.
            if (!GetPreviousRow(target, kShownRows)) (void)GetNextRow(target, kShownRows);
        }
        m_focusRow = target;
        if (moveAnchor) m_anchorRow = target;
    }
    if (row != oldFocus || (moveAnchor && m_anchorRow != oldAnchor)) RefreshAll();
}

std::uint64_t TvCcListModel::GetFocusRow() const {
    if (GetRowCount() == 0 || m_selectionMode == 0 || m_focusRow == kNone) return kNone;
    return std::min(m_focusRow, GetRowCount() - 1);
}

std::uint64_t TvCcListModel::GetAnchorRow() const {
    if (GetRowCount() == 0 || m_selectionMode == 0 || m_anchorRow == kNone) return kNone;
    return std::min(m_anchorRow, GetRowCount() - 1);
}

void TvCcListModel::SelectRow(std::uint64_t row, int how, bool clearOthers) {
    if (GetRowCount() == 0 || m_selectionMode == 0) return;
    if (row != kNone && !IsRowShown(row)) return;
    const std::uint64_t focusBefore = m_focusRow;
    const std::size_t sizeBefore = m_selectedRows.size();
    bool changed = false;
    if (clearOthers) {
        std::erase_if(m_selectedRows, [row](std::uint64_t selected) { return selected != row; });
        changed = m_selectedRows.size() != sizeBefore;
    }
    const bool select = how != 0;
    if (row != kNone && row < GetRowCount(kAllRowsAndAppendRow) && IsRowSelectable(row) &&
        !IsAppendRow(row) && IsRowSelected(row) != select) {
        if (m_selectionMode == 1) m_selectedRows.clear();
        if (select) {
            m_selectedRows.push_back(row);
        } else {
            std::erase(m_selectedRows, row);
        }
        changed = true;
    }
    if (how == 3) SetFocusRow(row, true);
    if (how == 2) SetFocusRow(row, false);
    if (changed || m_focusRow != focusBefore) {
        PostSelectionChanged();
        RefreshAll();
    }
}

void TvCcListModel::SelectRange(std::uint64_t from, std::uint64_t to, int how) {
    if ((from == kNone && to == kNone) || GetRowCount() == 0 || m_selectionMode == 0) return;
    const std::uint64_t last = GetRowCount() - 1;
    from = std::min(from, last);
    to = std::min(to, last);
    const std::uint64_t focusBefore = m_focusRow;
    const bool select = how != 0;
    bool changed = false;
    if (m_selectionMode == 1) {
        if (IsRowSelectable(to) && IsRowSelected(to) != select) {
            m_selectedRows.clear();
            if (select) m_selectedRows.push_back(to);
            changed = true;
        }
    } else {
        // One look-up table for the whole range keeps long ranges linear.
        std::unordered_set<std::uint64_t> selected(m_selectedRows.begin(), m_selectedRows.end());
        bool removed = false;
        for (std::uint64_t row = from;; row = from <= to ? row + 1 : row - 1) {
            if (IsRowSelectable(row) && (selected.count(row) != 0) != select) {
                if (select) {
                    m_selectedRows.push_back(row);
                    selected.insert(row);
                } else {
                    selected.erase(row);
                    removed = true;
                }
                changed = true;
            }
            if (row == to) break;
        }
        if (removed) {
            std::erase_if(m_selectedRows,
                          [&selected](std::uint64_t row) { return selected.count(row) == 0; });
        }
    }
    if (how == 3) SetFocusRow(to, true);
    if (how == 2) SetFocusRow(to, false);
    if (changed || m_focusRow != focusBefore) {
        PostSelectionChanged();
        RefreshAll();
    }
}

void TvCcListModel::HandleSelectClick(std::uint64_t row, bool shift, bool meta, int how) {
    SetFocusRow(row, !shift && !meta);
    EnsureVisible(m_focusRow);
    if (meta && !shift && how == 0) return;
    if (!shift && !meta) {
        SelectRow(m_focusRow, 3, how != 1);
        return;
    }
    if (!shift) {
        SelectRow(m_focusRow, IsRowSelected(m_focusRow) ? 0 : 3, false);
        return;
    }
    if (!meta) SelectRow(kNone, 0, true);
    SelectRange(m_anchorRow, m_focusRow, 2);
}

void TvCcListModel::ToggleCell(std::uint64_t row, std::uint64_t column) {
    const bool checked = GetCellCheck(row, column);
    EnsureVisible(row);
    // The list's queue follows its rows while handlers change them; a toggle inside the
    // handler of an earlier one applies to its own row only.
    std::vector<std::uint64_t> own;
    const bool shared = m_applyQueue.empty();
    std::vector<std::uint64_t>& queue = shared ? m_applyQueue : own;
    queue.push_back(row);
    if (shared) {
        for (std::uint64_t selected : m_selectedRows) {
            if (selected != row) queue.push_back(selected);
        }
    }
    while (!queue.empty()) {
        const std::uint64_t next = queue.front();
        queue.erase(queue.begin());
        if (!IsCellEnabled(next, column)) continue;
        SetCellCheck(next, column, !checked);
        SendToggled(next, column);
    }
}
