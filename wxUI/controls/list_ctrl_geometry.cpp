// Where the list's header, rows and cells lie in client coordinates, and which of them a point
// hits.
#include "wxUI/controls/list_ctrl.h"

#include <wx/dc.h>
#include <wx/renderer.h>

#include <algorithm>
#include <limits>

namespace {

// Row and column sums are 64-bit; clamping keeps a far-off position far off, so 3000000000 becomes
// 2147483647 instead of wrapping to a negative coordinate.
int ToCoord(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

}  // namespace

int TvCcListCtrl::GetHeaderHeight() const {
    // Zero for a missing header lets callers add or subtract the height without a test of their
    // own.
    if (!IsHeaderShown() || GetHandle() == nullptr) return 0;
    return wxRendererNative::Get().GetHeaderButtonHeight(const_cast<TvCcListCtrl*>(this));
}

int TvCcListCtrl::GetRowsAreaHeight() const {
    if (GetHandle() == nullptr) return 0;
    return std::max(0, GetClientSize().y - GetHeaderHeight());
}

// Shifted left by the scroll offset and widened by the same amount, so the right edge stays at the
// client edge: offset 40 and client width 300 give x -40 and width 340. HitTestColumn takes this x
// as the origin of the columns.
wxRect TvCcListCtrl::GetHeaderRect() const {
    const int offset = GetScrollPos(wxHORIZONTAL);
    return wxRect(-offset, 0, GetClientSize().x + offset, GetHeaderHeight());
}

// Horizontal extent shared by the rows; GetRowRect fills in top and height. With last column fill
// the row reaches at least the client's right edge.
wxRect TvCcListCtrl::GetRowTemplate() const {
    const int offset = GetScrollPos(wxHORIZONTAL);
    std::int64_t width = GetShownColumnsWidth();
    if (GetLastColumnFill()) width = std::max<std::int64_t>(width, GetClientSize().x + offset);
    return wxRect(-offset, GetHeaderHeight(), ToCoord(width), 0);
}

std::int64_t TvCcListCtrl::ColumnLeft(std::uint64_t column) const {
    std::int64_t left = 0;
    for (std::uint64_t c = 0; c < column; ++c) {
        if (IsColumnShown(c)) left += GetColumnWidth(c);
    }
    return left;
}

// The row's top counts from below the header, which is where the template starts. On false the
// rectangle is left unchanged.
bool TvCcListCtrl::GetRowRect(std::uint64_t row, wxRect& rect) const {
    std::int64_t top = 0;
    int height = 0;
    if (!GetRowSpan(row, top, height)) return false;
    rect = GetRowTemplate();
    rect.y = ToCoord(rect.y + top);
    rect.height = height;
    return true;
}

bool TvCcListCtrl::GetCellRect(std::uint64_t row, std::uint64_t column, wxRect& rect) const {
    if (!IsColumnShown(column) || !GetRowRect(row, rect)) return false;
    // The row's x already holds the negative scroll offset. With offset 40 and shown widths 100,
    // 80 and 60, the third cell starts at -40 + 180 = 140.
    rect.x = ToCoord(rect.x + ColumnLeft(column));
    rect.width = ToCoord(GetColumnWidth(column));
    return true;
}

std::uint64_t TvCcListCtrl::HitTestRow(int x, int y, bool beyondColumns) const {
    const wxSize client = GetClientSize();
    if (x < 0 || y < 0 || x >= client.x || y >= client.y) return kNone;
    const int header = GetHeaderHeight();
    if (y < header) return kNone;
    const std::uint64_t row = GetRowAtOffset(y - header);
    if (row == kNone) return kNone;
    // Right edge of the columns in client coordinates: widths of 240 scrolled by 40 end at 200, so
    // x 199 hits and 200 misses. The append row and a filling last column accept the whole width.
    const std::int64_t columnsRight = GetShownColumnsWidth() - GetScrollPos(wxHORIZONTAL);
    if (x >= columnsRight && !beyondColumns && !IsAppendRow(row) && !GetLastColumnFill()) {
        return kNone;
    }
    return row;
}

// Finds the column at a client x. onBorder may be null and is written only when a column contains
// the point.
std::uint64_t TvCcListCtrl::HitTestColumn(int x, bool* onBorder) const {
    const std::int64_t content = std::int64_t{x} - GetHeaderRect().x;
    if (content < 0) return kNone;
    const std::uint64_t count = GetColumnCount();
    const int grip = std::max(0, GetMetric(5));
    std::int64_t left = 0;
    for (std::uint64_t column = 0; column < count; ++column) {
        if (!IsColumnShown(column)) continue;
        const std::int64_t right = left + GetColumnWidth(column);
        // A resizable column also claims the grip pixels beyond its edge. With grip 4 and an edge
        // at 100, offsets 96 to 103 are its border and the next column answers from 104.
        const std::int64_t reach = right + (IsColumnResizable(column) ? grip : 0);
        if (content >= left && content < reach) {
            const bool border = content >= right - grip;
            if (onBorder != nullptr) *onBorder = border;
            if (!border) return column;
            // A column collapsed to nothing after the border can be dragged open.
            std::uint64_t answer = column;
            // Walks over zero-width columns to the last one in the run: for widths 100, 0, 0, 50
            // the border at 100 answers the third column. Hidden columns do not end the run.
            for (std::uint64_t next = column + 1; next < count; ++next) {
                if (!IsColumnShown(next)) continue;
                if (GetColumnWidth(next) != 0) break;
                answer = next;
            }
            return answer;
        }
        left = right;
    }
    return GetLastColumnFill() ? GetLastShownColumn() : kNone;
}

void TvCcListCtrl::HitTest(int x, int y, std::uint64_t& row, std::uint64_t& column) const {
    // Accepts points right of the columns, so a row can be returned together with column kNone.
    row = HitTestRow(x, y, true);
    column = row == kNone ? kNone : HitTestColumn(x, nullptr);
}

std::uint64_t TvCcListCtrl::HitTestHeader(int x, int y, bool* onBorder) const {
    if (!IsHeaderShown()) {
        if (onBorder != nullptr) *onBorder = false;
        return kNone;
    }
    if (!GetHeaderRect().Contains(x, y)) return kNone;
    return HitTestColumn(x, onBorder);
}

void TvCcListCtrl::RefreshRow(std::uint64_t row) {
    // A locked Refresh drops the rectangle anyway, so the row's geometry is not worked out.
    if (IsUpdateLocked()) {
        Refresh();
        return;
    }
    wxRect rect;
    if (GetHandle() != nullptr && GetRowRect(row, rect)) Refresh(false, &rect);
}

void TvCcListCtrl::RefreshHeader() {
    if (!IsHeaderShown() || GetHandle() == nullptr) return;
    const wxRect rect = GetHeaderRect();
    Refresh(false, &rect);
}
