// Sorting the list's rows by one column: a stable top-down merge sort whose comparator follows
// the column's sort mode, after which every stored row index names its row's new place.
#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "util/string_convert.h"
#include "wxUI/controls/list_model.h"
#include "wxUI/controls/text_converters.h"

namespace {

// Takes a key from each row once, sorts a list of row numbers by those keys, and only then moves
// the rows themselves. SortByColumn drives this: it fills the keys, hands MergeSort a comparator
// that looks them up by old row number, and passes the resulting order to ApplySortOrder before it
// reports the sort. Ties answer false in both directions, so equal rows keep their present order.
// The column and direction are stored on the way, and Resort repeats the sort from them.
int HexDigit(wxUniChar c) {
    const auto code = c.GetValue();
    if (code >= '0' && code <= '9') return static_cast<int>(code - '0');
    if (code >= 'a' && code <= 'f') return static_cast<int>(code - 'a' + 10);
    if (code >= 'A' && code <= 'F') return static_cast<int>(code - 'A' + 10);
    return -1;
}

// The hexadecimal runs of the text, each optionally led by a minus sign. A run's value
// saturates instead of wrapping, so that a very long number still sorts after a short one.
std::vector<double> NumberList(const wxString& text) {
    std::vector<double> numbers;
    std::vector<int> digits;
    bool negative = false;
    bool broken = false;
    const auto finish = [&] {
        if (!digits.empty() && !broken) {
            unsigned long long value = 0;
            constexpr unsigned long long kMax = std::numeric_limits<unsigned long long>::max();
            for (int digit : digits) {
                const auto d = static_cast<unsigned long long>(digit);
                // Tested before multiplying, since unsigned arithmetic would wrap: value * 16 + d
                // fits exactly when value is at most (kMax - d) / 16. Sixteen digits F still fit;
                // one more gives kMax, and further digits leave it there.
                value = value > (kMax - d) / 16 ? kMax : value * 16 + d;
            }
            const double real = static_cast<double>(value);
            numbers.push_back(negative ? -real : real);
        }
        digits.clear();
        negative = false;
        broken = false;
    };
    bool inPiece = false;
    for (wxUniChar c : text) {
        const int digit = HexDigit(c);
        if (digit < 0 && c != '-') {
            if (inPiece) finish();
            inPiece = false;
            continue;
        }
        if (c == '-') {
            // A leading minus makes the piece negative; one inside it spoils the piece.
            if (!inPiece) {
                negative = true;
            } else {
                // "1-2" therefore gives no number at all, and neither does "--5", whose first
                // minus already opened the piece.
                broken = true;
            }
        } else {
            digits.push_back(digit);
        }
        inPiece = true;
    }
    if (inPiece) finish();
    return numbers;
}

// The whole text as a decimal number (the empty text reads as 0).
bool ReadNumber(const wxString& text, double& value) {
    const std::string utf8 = text.utf8_string();
    if (utf8.find('\0') != std::string::npos) return false;
    double parsed = 0;
    // NaN and the infinities are refused. NaN is neither equal to, less than nor greater than a
    // number, so it would seem level with every one and upset the order. The caller's value is
    // written only on success.
    if (!TvConvertFromString(utf8, parsed, ConvertFloatToString_Neutral) ||
        !std::isfinite(parsed)) {
        return false;
    }
    value = parsed;
    return true;
}

// What the comparator needs of one row, taken once before the sort.
struct SortKey {
    std::int32_t kind = 0;
    bool checked = false;
    std::int64_t imageIndex = -1;
    wxString text;
    bool isNumber = false;
    double number = 0;
    std::vector<double> numbers;
};

// Sorts the rows in [begin, end) of the order. All calls share one scratch buffer, which works
// because each clears it only after both of its recursive calls have returned. The comparator
// cannot move the bounds, so even one that contradicts itself yields every row exactly once.
template <typename After>
void MergeSort(std::vector<std::uint64_t>& order, std::size_t begin, std::size_t end,
               std::vector<std::uint64_t>& scratch, const After& after) {
    const std::size_t n = end - begin;
    if (n < 2) return;
    const std::size_t middle = begin + n / 2;
    MergeSort(order, begin, middle, scratch, after);
    MergeSort(order, middle, end, scratch, after);
    scratch.clear();
    std::size_t first = begin;
    std::size_t second = middle;
    while (first < middle || second < end) {
        // A tie takes the first half, which keeps the sort stable. The comparator is not asked
        // once either half is used up.
        const bool takeFirst =
            first < middle && (second >= end || !after(order[first], order[second]));
        scratch.push_back(order[takeFirst ? first++ : second++]);
    }
    std::copy(scratch.begin(), scratch.end(), order.begin() + static_cast<std::ptrdiff_t>(begin));
}

}  // namespace

void TvCcListModel::SetColumnSortMode(std::uint64_t column, std::int32_t mode) {
    // kSortUser is refused here, since that mode needs an order, which SetColumnUserSort supplies.
    if (column >= m_columns.size() || (mode != kSortText && mode != kSortNumeric)) return;
    m_columns[column].sortMode = mode;
    m_columns[column].userSort.reset();
}

void TvCcListModel::SetColumnUserSort(std::uint64_t column, UserSort* order) {
    // Ownership is taken before the checks, so an order refused for a missing column is deleted on
    // return. A null one leaves the column as it was.
    std::unique_ptr<UserSort> owned(order);
    if (column >= m_columns.size() || !owned) return;
    m_columns[column].sortMode = kSortUser;
    m_columns[column].userSort = std::move(owned);
}

void TvCcListModel::Resort(std::vector<std::uint64_t>* indexes) {
    if (m_sortColumn != kNone) SortByColumn(m_sortColumn, m_sortDescending, indexes);
}

void TvCcListModel::SortByColumn(std::uint64_t column, bool descending,
                                 std::vector<std::uint64_t>* indexes) {
    if (column >= m_columns.size()) return;
    m_sortColumn = column;
    m_sortDescending = descending;
    const Column& sortColumn = m_columns[column];
    // The column's order stays alive through the sort even if a handler replaces it.
    const std::shared_ptr<UserSort> userSort =
        sortColumn.sortMode == kSortUser ? sortColumn.userSort : nullptr;
    const bool numeric = sortColumn.sortMode == kSortNumeric;

    std::vector<SortKey> keys(m_rows.size());
    std::vector<SortItem> items(userSort ? m_rows.size() : 0);
    for (std::uint64_t row = 0; row < m_rows.size(); ++row) {
        SortKey& key = keys[row];
        key.kind = GetCellKind(row, column);
        if (const TvCcListCell* cell = FindCell(row, column)) {
            key.checked = cell->checked;
            if (cell->kind != kCellNone) {
                key.text = cell->text;
                key.imageIndex = cell->imageIndex;
            }
        }
        if (userSort) items[row] = {m_rows[row].tag, m_rows[row].data, key.text};
        if (numeric) {
            const wxString folded = TvCcFoldToSingleWidth(key.text);
            key.isNumber = ReadNumber(folded, key.number);
            key.numbers = NumberList(folded);
        }
    }

    const bool asc = !descending;
    const auto tie = [&](const SortKey& x, const SortKey& y) {
        return asc ? y.imageIndex < x.imageIndex : x.imageIndex < y.imageIndex;
    };
    // Whether row x must come after row y.
    const auto after = [&](std::uint64_t xi, std::uint64_t yi) {
        if (userSort) {
            // The two directions swap the arguments rather than negate the answer: negated, two
            // equal rows would each have to come after the other and lose their order.
            return asc ? userSort->IsLess(items[yi], items[xi], false)
                       : userSort->IsLess(items[xi], items[yi], true);
        }
        const SortKey& x = keys[xi];
        const SortKey& y = keys[yi];
        const bool xBox = x.kind == kCellCheckBox;
        const bool yBox = y.kind == kCellCheckBox;
        if (xBox != yBox) return asc ? y.kind < x.kind : x.kind < y.kind;
        if (xBox) {
            if (x.checked == y.checked) return tie(x, y);
            return asc ? x.checked : y.checked;
        }
        if (numeric) {
            // Decimal values count only when both texts are numbers; otherwise the hexadecimal
            // lists decide. So "10" is ten against "9", but 16 against "Tray 9", whose list is 10,
            // 9.
            if (x.isNumber && y.isNumber) {
                if (x.number == y.number) return tie(x, y);
                return asc ? x.number > y.number : x.number < y.number;
            }
            const std::vector<double>& xs = x.numbers;
            const std::vector<double>& ys = y.numbers;
            const auto [xd, yd] = std::mismatch(xs.begin(), xs.end(), ys.begin(), ys.end());
            // The mismatch stops at the end of the shorter list, so neither iterator may be read
            // before this check. "1 2" against "1" has no differing pair, and the lengths decide.
            if (xd != xs.end() && yd != ys.end()) return asc ? *xd > *yd : *xd < *yd;
            if (xs.size() != ys.size()) return asc ? xs.size() > ys.size() : xs.size() < ys.size();
            return tie(x, y);
        }
        // Only identical texts go on to the image index. "A" and "a" differ here but compare as 0
        // below, so they keep their present order whatever their images.
        if (x.text == y.text) return tie(x, y);
        return asc ? y.text.CmpNoCase(x.text) < 0 : x.text.CmpNoCase(y.text) < 0;
    };

    std::vector<std::uint64_t> order(m_rows.size());
    for (std::uint64_t row = 0; row < order.size(); ++row) order[row] = row;
    std::vector<std::uint64_t> scratch;
    scratch.reserve(order.size());
    MergeSort(order, 0, order.size(), scratch, after);
    // From here on the keys no longer match the rows at their indexes. The stored indexes are
    // brought up to date before SendSorted reports the sort, so they already name the moved rows
    // by then.
    ApplySortOrder(order, indexes);
    // A hidden row may have come to the top.
    UpdateScroll();
    SendSorted(column);
    RefreshAll();
}

// order[position] names the old row for a position, and newIndex is the inverse. For the texts c,
// a, b, d the order is 1, 2, 0, 3 and newIndex is 2, 0, 1, 3, so a stored 0 becomes 2. The order
// must be a permutation: a row named twice would be moved from twice.
void TvCcListModel::ApplySortOrder(const std::vector<std::uint64_t>& order,
                                   std::vector<std::uint64_t>* indexes) {
    std::vector<std::uint64_t> newIndex(order.size());
    std::deque<TvCcListRow> sorted;
    for (std::uint64_t position = 0; position < order.size(); ++position) {
        newIndex[order[position]] = position;
        sorted.push_back(std::move(m_rows[order[position]]));
    }
    m_rows = std::move(sorted);
    const auto follow = [&newIndex](std::uint64_t& row) {
        // kNone, like any index beyond the rows, stays as it is.
        if (row < newIndex.size()) row = newIndex[row];
    };
    for (auto* list : {&m_selectedRows, &m_applyQueue, &m_hiddenRows}) {
        std::for_each(list->begin(), list->end(), follow);
    }
    follow(m_focusRow);
    follow(m_anchorRow);
    if (indexes != nullptr) std::for_each(indexes->begin(), indexes->end(), follow);
}
