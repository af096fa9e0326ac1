// The six row sets through which every walk over the list's rows goes.
#include <algorithm>

#include "wxUI/controls/list_model.h"

namespace {

bool InList(int set) {
    return set == TvCcListModel::kHiddenRows || set == TvCcListModel::kSelectedRows;
}

bool WithAppendRow(int set) {
    return set == TvCcListModel::kAllRowsAndAppendRow ||
           set == TvCcListModel::kShownRowsAndAppendRow;
}

bool ShownOnly(int set) {
    return set == TvCcListModel::kShownRows || set == TvCcListModel::kShownRowsAndAppendRow;
}

bool KnownSet(int set) {
    return set >= TvCcListModel::kAllRows && set <= TvCcListModel::kSelectedRows;
}

}  // namespace

std::uint64_t TvCcListModel::GetRowCount(int set) const {
    const std::uint64_t all = m_rows.size();
    const std::uint64_t shown = m_hiddenRows.size() > all ? 0 : all - m_hiddenRows.size();
    const std::uint64_t append = HasAppendRow() ? 1 : 0;
    switch (set) {
        case kAllRows:
            return all;
        case kAllRowsAndAppendRow:
            return all + append;
        case kShownRows:
            return shown;
        case kShownRowsAndAppendRow:
            return shown + append;
        case kHiddenRows:
            return m_hiddenRows.size();
        case kSelectedRows:
            return m_selectedRows.size();
        default:
            return 0;
    }
}

std::uint64_t TvCcListModel::GetFirstRow(int set) const {
    if (!KnownSet(set)) return kNone;
    if (InList(set)) {
        const auto& list = set == kHiddenRows ? m_hiddenRows : m_selectedRows;
        return list.empty() ? kNone : list.front();
    }
    for (std::uint64_t row = 0; row < m_rows.size(); ++row) {
        if (!ShownOnly(set) || !m_rows[row].hidden) return row;
    }
    // Without a real member the append row comes first.
    return WithAppendRow(set) && HasAppendRow() ? m_rows.size() : kNone;
}

std::uint64_t TvCcListModel::GetLastRow(int set) const {
    if (!KnownSet(set)) return kNone;
    if (InList(set)) {
        const auto& list = set == kHiddenRows ? m_hiddenRows : m_selectedRows;
        return list.empty() ? kNone : list.back();
    }
    if (WithAppendRow(set) && HasAppendRow()) return m_rows.size();
    for (std::uint64_t row = m_rows.size(); row-- > 0;) {
        if (!ShownOnly(set) || !m_rows[row].hidden) return row;
    }
    return kNone;
}

bool TvCcListModel::GetNextRow(std::uint64_t& row, int set) const {
    if (row == kNone || !KnownSet(set)) return false;
    if (InList(set)) {
        const auto& list = set == kHiddenRows ? m_hiddenRows : m_selectedRows;
        auto it = std::find(list.begin(), list.end(), row);
        if (it == list.end()) return false;
        it = std::find_if(it, list.end(), [row](std::uint64_t entry) { return entry != row; });
        if (it == list.end()) return false;
        row = *it;
        return true;
    }
    for (std::uint64_t next = row + 1; next < m_rows.size(); ++next) {
        if (!ShownOnly(set) || !m_rows[next].hidden) {
            row = next;
            return true;
        }
    }
    if (WithAppendRow(set) && HasAppendRow() && row < m_rows.size()) {
        row = m_rows.size();
        return true;
    }
    return false;
}

bool TvCcListModel::GetPreviousRow(std::uint64_t& row, int set) const {
    if (row == kNone || !KnownSet(set)) return false;
    if (InList(set)) {
        const auto& list = set == kHiddenRows ? m_hiddenRows : m_selectedRows;
        auto it = std::find(list.rbegin(), list.rend(), row);
        if (it == list.rend()) return false;
        it = std::find_if(it, list.rend(), [row](std::uint64_t entry) { return entry != row; });
        if (it == list.rend()) return false;
        row = *it;
        return true;
    }
    if (WithAppendRow(set) && HasAppendRow() && row > m_rows.size()) {
        row = m_rows.size();
        return true;
    }
    for (std::uint64_t previous = std::min<std::uint64_t>(row, m_rows.size()); previous-- > 0;) {
        if (!ShownOnly(set) || !m_rows[previous].hidden) {
            row = previous;
            return true;
        }
    }
    return false;
}

std::uint64_t TvCcListModel::GetRows(std::vector<std::uint64_t>& rows, int set) const {
    const std::size_t before = rows.size();
    if (InList(set)) {
        const auto& list = set == kHiddenRows ? m_hiddenRows : m_selectedRows;
        rows.insert(rows.end(), list.begin(), list.end());
        return list.size();
    }
    std::uint64_t row = GetFirstRow(set);
    if (row == kNone) return 0;
    do {
        rows.push_back(row);
    } while (GetNextRow(row, set));
    return rows.size() - before;
}
