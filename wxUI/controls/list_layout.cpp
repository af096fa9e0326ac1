// The list's vertical layout: rows of set 3 stacked from the top row below the header, and
// scrolling by rows.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "wxUI/controls/list_model.h"

namespace {

int ToInt(std::uint64_t value) {
    return static_cast<int>(std::min<std::uint64_t>(
        value, static_cast<std::uint64_t>(std::numeric_limits<int>::max())));
}

}  // namespace

int TvCcListModel::GetRowHeight(std::uint64_t row) const {
    const TvCcListRow* r = Row(row);
    if (r == nullptr) return GetAppendRowHeight();
    if (r->heightMode == 2) return r->fixedHeight;
    int height = m_fontHeight + Metric(0);
    for (std::uint64_t column = 0; column < m_columns.size(); ++column) {
        const std::int32_t kind = GetCellKind(row, column);
        if (kind == kCellTextEdit || kind == kCellTextEditStored || kind == kCellChoice) {
            height = std::max(height, m_fontHeight + Metric(1));
            break;
        }
        if (kind == kCellCheckBox) {
            height = std::max(height, Metric(10));
            break;
        }
        if (kind == kCellExpander) height = std::max(height, Metric(14));
    }
    if (r->heightMode == 1) {
        const double scaled = std::round(height * r->heightFactor);
        return static_cast<int>(std::clamp(scaled, 0.0, static_cast<double>(kMaxRowHeight)));
    }
    return height;
}

int TvCcListModel::GetAppendRowHeight() const {
    if (m_appendRowMode >= 1 && m_appendRowMode <= 3) return m_fontHeight + Metric(1);
    if (m_appendRowMode == 0) return m_fontHeight + Metric(0);
    return 0;
}

std::uint64_t TvCcListModel::GetLastRowOnScreen() const {
    if (GetRowCount(kShownRowsAndAppendRow) == 0) return kNone;
    const std::int64_t area = GetRowsAreaHeight();
    std::int64_t sum = 0;
    std::uint64_t previous = m_topRow;
    for (std::uint64_t row = m_topRow;;) {
        sum += GetRowHeight(row);
        if (sum > area) return row == m_topRow ? m_topRow : previous;
        previous = row;
        if (!GetNextRow(row, kShownRowsAndAppendRow)) return row;
    }
}

std::uint64_t TvCcListModel::GetPageTop(std::uint64_t row) const {
    if (row == 0 || GetRowCount(kShownRowsAndAppendRow) == 0) return 0;
    const std::uint64_t end = GetRowCount(kAllRowsAndAppendRow);
    if (row >= end) row = end;
    if (!IsRowShown(row)) {
        if (!GetNextRow(row, kShownRowsAndAppendRow) &&
            !GetPreviousRow(row, kShownRowsAndAppendRow)) {
            return 0;
        }
    }
    row = std::min(row, GetLastRow(kShownRowsAndAppendRow));
    const std::int64_t area = GetRowsAreaHeight();
    std::int64_t sum = GetRowHeight(row);
    if (sum > area) return row;
    for (;;) {
        std::uint64_t previous = row;
        if (!GetPreviousRow(previous, kShownRowsAndAppendRow)) return row;
        sum += GetRowHeight(previous);
        if (sum > area) return row;
        row = previous;
    }
}

std::uint64_t TvCcListModel::SetTopRow(std::uint64_t row) {
    const std::uint64_t end = GetRowCount(kAllRowsAndAppendRow);
    if (row == kNone || row > end) row = end;
    if (!IsRowShown(row) && !GetNextRow(row, kShownRowsAndAppendRow)) {
        // Without any shown row the row stays.
        (void)GetPreviousRow(row, kShownRowsAndAppendRow);
    }
    if (!IsRowShown(row)) row = 0;
    if (GetRowCount(kShownRowsAndAppendRow) == 0) {
        m_topRow = 0;
    } else {
        const std::uint64_t last = GetLastRow(kShownRowsAndAppendRow);
        m_topRow = std::min({row, last, GetPageTop(last)});
    }
    UpdateScroll();
    return m_topRow;
}

void TvCcListModel::UpdateScroll() {
    std::uint64_t target = m_topRow;
    if (!IsUpdateLocked() && GetTopRowTarget(target)) {
        SetTopRow(target);
        return;
    }
    m_verticalDirty = true;
    if (!IsUpdateLocked()) UpdateVerticalScrollbar();
}

bool TvCcListModel::GetTopRowTarget(std::uint64_t& row) const {
    if (GetRowCount(kShownRowsAndAppendRow) == 0) {
        row = 0;
        return m_topRow != 0;
    }
    if (!IsRowShown(m_topRow)) {
        row = m_topRow;
        return true;
    }
    row = GetPageTop(GetLastRow(kShownRowsAndAppendRow));
    return row < m_topRow;
}

void TvCcListModel::UpdateVerticalScrollbar() {
    if (!m_verticalDirty) return;
    m_verticalDirty = false;
    ApplyVerticalScrollbar(GetVerticalScrollbarValues());
}

TvCcListModel::ScrollbarValues TvCcListModel::GetVerticalScrollbarValues() const {
    ScrollbarValues values;
    values.range = ToInt(GetRowCount(kShownRowsAndAppendRow));
    const std::uint64_t last = GetLastRowOnScreen();
    if (m_hiddenRows.empty() || m_topRow >= m_rows.size() || last >= m_rows.size()) {
        values.position = ToInt(m_topRow);
        values.thumb =
            last == kNone || last < m_topRow ? 1 : std::max(1, ToInt(last - m_topRow + 1));
        return values;
    }
    std::uint64_t above = 0;
    std::uint64_t onScreen = 0;
    for (std::uint64_t hidden : m_hiddenRows) {
        if (hidden < m_topRow) {
            ++above;
        } else if (hidden <= last) {
            ++onScreen;
        }
    }
    values.position = ToInt(m_topRow - above);
    values.thumb = ToInt(last - m_topRow + 1 - onScreen);
    return values;
}

bool TvCcListModel::EnsureVisible(std::uint64_t row) {
    if (row == kNone || row >= GetRowCount(kAllRowsAndAppendRow) || !IsRowShown(row)) {
        return false;
    }
    const std::uint64_t top = m_topRow;
    if (row < m_topRow) {
        SetTopRow(row);
    } else if (const std::uint64_t last = GetLastRowOnScreen(); last == kNone || row > last) {
        SetTopRow(GetPageTop(row));
    }
    return m_topRow != top;
}

bool TvCcListModel::ScrollRowLines(int n) {
    if (n == 0) return false;
    const std::uint64_t top = m_topRow;
    std::uint64_t row = m_topRow;
    for (std::int64_t step = std::abs(std::int64_t{n}); step > 0; --step) {
        if (!(n > 0 ? GetNextRow(row, kShownRowsAndAppendRow)
                    : GetPreviousRow(row, kShownRowsAndAppendRow))) {
            break;
        }
    }
    SetTopRow(row);
    return m_topRow != top;
}

bool TvCcListModel::ScrollRowPages(int n) {
    const std::uint64_t top = m_topRow;
    for (std::int64_t step = std::abs(std::int64_t{n}); step > 0; --step) {
        const std::uint64_t before = m_topRow;
        if (n > 0) {
            const std::uint64_t last = GetLastRowOnScreen();
            if (last == kNone) break;
            SetTopRow(last + 1);
        } else {
            SetTopRow(m_topRow == 0 ? 0 : GetPageTop(m_topRow - 1));
        }
        if (m_topRow == before) break;
    }
    return m_topRow != top;
}

bool TvCcListModel::GetRowSpan(std::uint64_t row, std::int64_t& top, int& height) const {
    if (row == kNone || row < m_topRow || GetRowCount(kShownRowsAndAppendRow) == 0) {
        return false;
    }
    std::uint64_t limit = GetLastRowOnScreen();
    // Without a row below, the last one on screen is the limit.
    (void)GetNextRow(limit, kShownRowsAndAppendRow);
    if (row > limit) return false;
    std::int64_t offset = 0;
    for (std::uint64_t r = m_topRow;;) {
        const int h = GetRowHeight(r);
        if (r == row) {
            top = offset;
            height = h;
            return true;
        }
        if (r == limit || !GetNextRow(r, kShownRowsAndAppendRow)) return false;
        offset += h;
    }
}

std::uint64_t TvCcListModel::GetRowAtOffset(std::int64_t y) const {
    if (y < 0 || GetRowCount(kShownRowsAndAppendRow) == 0) return kNone;
    std::int64_t offset = 0;
    for (std::uint64_t row = m_topRow;;) {
        offset += GetRowHeight(row);
        if (y < offset) return row;
        if (!GetNextRow(row, kShownRowsAndAppendRow)) return kNone;
    }
}
