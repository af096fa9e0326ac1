/*
 * Handles sets of document pages as lists of ranges, turning typed text or stored bytes into a
 * list and back. The copy constructor puts the smaller page first; comparison, intersection and
 * text output work on such copies and so accept reversed ranges. Merging and cutting read the
 * fields directly and order them beforehand. Typed text is cleaned, split at commas, clamped,
 * normalised and then cut to the page limit, a step that needs the sorted, disjoint list
 * normalising leaves.
 */
#include "core/model/page_range.h"

#include <algorithm>
#include <string_view>

#include "core/model/byte_stream.h"
#include "util/text.h"

// A page 0 counts as the smaller one, so {5, 0} is copied as {0, 5} and stays invalid. Assignment
// is defaulted and keeps the order it finds.
PdPageRange::PdPageRange(PdPageRange const& other)
    : m_nFrom(std::min(other.m_nFrom, other.m_nTo)), m_nTo(std::max(other.m_nFrom, other.m_nTo)) {}

PdPageRange::PdPageRange(unsigned short first, unsigned short last)
    : m_nFrom(std::min(first, last)), m_nTo(std::max(first, last)) {}

void PdPageRange::Normalize() {
    if (m_nTo < m_nFrom) std::swap(m_nFrom, m_nTo);
}

bool PdPageRange::operator<(PdPageRange const& other) const {
    // The copies order their ends, so a reversed operand compares by its pages and stays unchanged
    // itself.
    const PdPageRange a(*this);
    const PdPageRange b(other);
    return a.m_nFrom < b.m_nFrom || (a.m_nFrom == b.m_nFrom && a.m_nTo < b.m_nTo);
}

bool PdPageRange::Intersects(PdPageRange const& other) const {
    const PdPageRange a(*this);
    const PdPageRange b(other);
    return a.m_nFrom <= b.m_nTo && b.m_nFrom <= a.m_nTo;
}

namespace {

unsigned short ShiftUp(unsigned short page, unsigned short n) {
    if (page == 0) return n;
    // Added in a wider type, so that 65535 + 2 is seen as too large and becomes 0 instead of
    // wrapping to page 1.
    const unsigned int sum = static_cast<unsigned int>(page) + n;
    return sum > 65535 ? 0 : static_cast<unsigned short>(sum);
}

unsigned short ShiftDown(unsigned short page, unsigned short n) {
    if (page == 0) return n;
    return n >= page ? 0 : static_cast<unsigned short>(page - n);
}

}  // namespace

PdPageRange& PdPageRange::operator+=(unsigned short n) {
    if (n == 0) return *this;
    // The ends move independently: 65534-65535 plus 1 leaves {65535, 0}, which is both invalid and
    // reversed.
    m_nFrom = ShiftUp(m_nFrom, n);
    m_nTo = ShiftUp(m_nTo, n);
    return *this;
}

PdPageRange& PdPageRange::operator-=(unsigned short n) {
    if (n == 0) return *this;
    m_nFrom = ShiftDown(m_nFrom, n);
    m_nTo = ShiftDown(m_nTo, n);
    return *this;
}

PdPageRange PdPageRange::operator+(unsigned short n) const {
    PdPageRange result;
    result.m_nFrom = m_nFrom;
    result.m_nTo = m_nTo;
    result += n;
    // The shift can reverse the ends, and a return without a copy would skip the ordering in the
    // copy constructor.
    result.Normalize();
    return result;
}

void PdNormalizeRanges(PdPageRanges_t& ranges) {
    // std::next on the begin iterator of an empty list would be undefined.
    if (ranges.empty()) return;
    // The sweeps below read the fields directly, and a shift may have left a stored range
    // reversed.
    for (auto& r : ranges) r.Normalize();
    ranges.sort();
    // Sorted by first page, overlapping ranges are neighbours: one sweep merges each group.
    for (auto current = ranges.begin(), next = std::next(current); next != ranges.end();) {
        if (next->m_nFrom <= current->m_nTo) {
            // The larger end wins because next may lie inside current: 1-10 and 2-3 stay 1-10.
            // Current does not advance, so it can absorb further ranges.
            current->m_nTo = std::max(current->m_nTo, next->m_nTo);
            next = ranges.erase(next);
        } else {
            current = next++;
        }
    }
    for (auto current = ranges.begin(), next = std::next(current); next != ranges.end();) {
        // Ranges that touch without overlapping, such as 1-2 and 3-4, become one. For an end of
        // 65535 the sum is 65536, which equals no first page.
        if (static_cast<unsigned int>(current->m_nTo) + 1 == next->m_nFrom) {
            current->m_nTo = next->m_nTo;
            next = ranges.erase(next);
        } else {
            current = next++;
        }
    }
}

bool PdAreRangesEqual(PdPageRanges_t const& a, PdPageRanges_t const& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
}

bool PdAreRangesEqual(PdPageRanges_t const& a, PdPageRanges_t const& b, bool normalise) {
    if (!normalise) return PdAreRangesEqual(a, b);
    PdPageRanges_t na(a);
    PdPageRanges_t nb(b);
    PdNormalizeRanges(na);
    PdNormalizeRanges(nb);
    return PdAreRangesEqual(na, nb);
}

bool PdRangesIntersect(PdPageRanges_t const& a, PdPageRanges_t const& b) {
    for (auto const& ra : a) {
        for (auto const& rb : b) {
            if (ra.Intersects(rb)) return true;
        }
    }
    return false;
}

void PdRemoveRanges(PdPageRanges_t& a, PdPageRanges_t const& b) {
    PdNormalizeRanges(a);
    // Copying orders the ends of each removed range, which the field tests below need, and keeps
    // the loop valid when both arguments are the same list.
    const PdPageRanges_t removed(b);
    for (auto const& r : removed) {
        for (auto c = a.begin(); c != a.end();) {
            if (!c->Intersects(r)) {
                ++c;
                continue;
            }
            if (c->m_nFrom < r.m_nFrom && r.m_nTo < c->m_nTo) {
                // The removed pages lie strictly inside: 1-10 without 4-6 appends 7-10 and keeps
                // 1-3. The tail must be stored before the old end is overwritten; when the loop
                // reaches it, it no longer meets r.
                a.emplace_back(static_cast<unsigned short>(r.m_nTo + 1), c->m_nTo);
                c->m_nTo = static_cast<unsigned short>(r.m_nFrom - 1);
            } else if (r.m_nFrom <= c->m_nFrom && r.m_nTo >= c->m_nTo) {
                c = a.erase(c);
                continue;
            } else if (r.m_nFrom <= c->m_nFrom) {
                c->m_nFrom = static_cast<unsigned short>(r.m_nTo + 1);
            } else {
                c->m_nTo = static_cast<unsigned short>(r.m_nFrom - 1);
            }
            ++c;
        }
    }
    // Split-off tails were appended at the end of the list, so it has to be sorted again.
    PdNormalizeRanges(a);
}

void PdAddToRanges(PdPageRanges_t& ranges, unsigned short n) {
    for (auto& r : ranges) r += n;
}

void PdSubtractFromRanges(PdPageRanges_t& ranges, unsigned short n) {
    for (auto& r : ranges) r -= n;
}

std::string PdRangeToString(PdPageRange const& range, char const* separator) {
    if (!range.IsValid()) return {};
    const PdPageRange r(range);
    if (r.m_nFrom == r.m_nTo) return std::to_string(r.m_nFrom);
    return std::to_string(r.m_nFrom) + (separator ? separator : "-") + std::to_string(r.m_nTo);
}

std::string PdRangesToString(PdPageRanges_t const& ranges, char const* rangeSeparator,
                             char const* listSeparator) {
    std::string result;
    for (auto const& r : ranges) {
        const std::string text = PdRangeToString(r, rangeSeparator);
        if (text.empty()) continue;
        if (!result.empty()) result += listSeparator ? listSeparator : ",";
        result += text;
    }
    return result;
}

bool PdWriteRangeToBuffer(PdPageRanges_t const& ranges, unsigned char* buffer, unsigned long length,
                          unsigned long& position) {
    // The count field has 16 bits; the loop below stops at this same number, so the pairs written
    // match the count.
    const auto count = static_cast<unsigned short>(ranges.size());
    PdWriteToByteStream(count, buffer, length, position);
    unsigned short written = 0;
    for (auto it = ranges.begin(); it != ranges.end() && written < count; ++it, ++written) {
        PdWriteToByteStream(it->m_nFrom, buffer, length, position);
        PdWriteToByteStream(it->m_nTo, buffer, length, position);
    }
    return position <= length;
}

bool PdReadRangeFromBuffer(unsigned char const* buffer, unsigned long length,
                           unsigned long& position, PdPageRanges_t& ranges) {
    const auto count = PdReadFromByteStream<unsigned short>(buffer, length, position, 0);
    for (unsigned short read = 0; read < count && position < length; ++read) {
        PdPageRange r;
        // Filled field by field, because the two-page constructor would swap a reversed pair and
        // hide it from the check below.
        r.m_nFrom = PdReadFromByteStream<unsigned short>(buffer, length, position, 0);
        r.m_nTo = PdReadFromByteStream<unsigned short>(buffer, length, position, 0);
        // The position is tested after both reads, so a pair cut off by the end of the data is not
        // added.
        if (position <= length && r.IsValid() && r.IsNormalized()) ranges.push_back(r);
    }
    return position <= length;
}

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsSeparator(char c) { return c == ';' || c == ',' || c == '-' || c == ' '; }

// Only digits and separators, each run of one separator collapsed, no page 0 or leading zeros,
// items separated by ",".
std::string CleanPageRangeText(std::string text) {
    TvTrim(text);
    std::string kept;
    kept.reserve(text.size());
    for (char c : text) {
        if (!IsDigit(c) && !IsSeparator(c)) continue;
        // Compared with the last character kept, so foreign characters vanish without splitting a
        // number: "12a4" becomes "124".
        if (IsSeparator(c) && !kept.empty() && kept.back() == c) continue;
        kept += c;
    }
    std::string result;
    result.reserve(kept.size());
    for (std::size_t i = 0; i < kept.size(); ++i) {
        const char c = kept[i];
        // A zero that starts a number is dropped with the zeros after it: "007" gives "7", while
        // the zero of "10" follows a digit and stays.
        if (c == '0' && (i == 0 || !IsDigit(kept[i - 1]))) {
            while (i + 1 < kept.size() && kept[i + 1] == '0') ++i;
            continue;
        }
        if (c == ';') {
            result += ',';
        } else if (c == ' ') {
            // A space separates only between two digits; beside another separator it is dropped,
            // so "3, 1" gives "3,1".
            if (i > 0 && i + 1 < kept.size() && IsDigit(kept[i - 1]) && IsDigit(kept[i + 1])) {
                result += ',';
            }
        } else {
            result += c;
        }
    }
    const auto first = result.find_first_not_of(";,- ");
    if (first == std::string::npos) return {};
    const auto last = result.find_last_not_of(";,- ");
    return result.substr(first, last - first + 1);
}

// The page number, saturated to [lowest, highest].
unsigned short ClampedPage(std::string_view digits, unsigned short lowest, unsigned short highest) {
    unsigned long value = 0;
    for (char c : digits) {
        value = value * 10 + static_cast<unsigned long>(c - '0');
        // Stopping here keeps value small, so even a very long number cannot overflow.
        if (value > highest) return highest;
    }
    if (value < lowest) return lowest;
    return static_cast<unsigned short>(value);
}

// An item without any number gives no range.
void ParseItem(std::string_view item, unsigned short lowest, unsigned short highest,
               PdPageRanges_t& ranges) {
    bool any = false;
    unsigned short first = 0;
    unsigned short last = 0;
    std::size_t start = 0;
    while (start <= item.size()) {
        const auto end = std::min(item.find('-', start), item.size());
        const auto number = item.substr(start, end - start);
        if (!number.empty()) {
            last = ClampedPage(number, lowest, highest);
            // The first and last numbers form the range and those between are ignored: "1-3-8"
            // gives 1-8, and "4-" gives page 4.
            if (!any) first = last;
            any = true;
        }
        start = end + 1;
    }
    if (any) ranges.emplace_back(first, last);
}

// Expects a normalised list: overlaps would be counted twice, and the pages to drop are taken from
// the front. For 1-10 with a limit of 3 the excess is 7, so the range then starts at 8.
void KeepLastPages(PdPageRanges_t& ranges, unsigned long limit) {
    unsigned long long covered = 0;
    for (auto const& r : ranges)
        covered += static_cast<unsigned long long>(r.m_nTo) - r.m_nFrom + 1;
    if (covered <= limit) return;
    unsigned long long excess = covered - limit;
    while (!ranges.empty()) {
        auto& r = ranges.front();
        const unsigned long long length = static_cast<unsigned long long>(r.m_nTo) - r.m_nFrom + 1;
        if (length > excess) {
            r.m_nFrom = static_cast<unsigned short>(r.m_nFrom + excess);
            return;
        }
        excess -= length;
        ranges.pop_front();
    }
}

}  // namespace

std::string PdNormalizePageRangeText(std::string const& text, PdPageRanges_t* ranges,
                                     unsigned long pageLimit, unsigned short highestPage,
                                     unsigned short lowestPage) {
    const unsigned short lowest = lowestPage >= 1 && lowestPage <= 9 ? lowestPage : 1;
    // Keeps the clamping bounds in order when highestPage is below the lowest page.
    const unsigned short highest = std::max(highestPage, lowest);
    PdPageRanges_t local;
    PdPageRanges_t& list = ranges ? *ranges : local;
    list.clear();

    const std::string cleaned = CleanPageRangeText(text);
    const std::string_view view(cleaned);
    std::size_t start = 0;
    while (start < view.size()) {
        const auto end = std::min(view.find(',', start), view.size());
        ParseItem(view.substr(start, end - start), lowest, highest, list);
        start = end + 1;
    }
    PdNormalizeRanges(list);
    if (pageLimit != kNoPageLimit) KeepLastPages(list, pageLimit);
    return PdRangesToString(list);
}
