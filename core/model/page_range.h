#pragma once
// Pages of a document as lists of ranges: the range type, list operations, the binary form of a
// list inside a settings block, its text form and the clean-up of text a user typed.

#include <list>
#include <string>

// Pages count from 1; 0 means no page.
struct PdPageRange {
    unsigned short m_nFrom = 0;
    unsigned short m_nTo = 0;

    PdPageRange() = default;
    // The copy is normalised, so every range placed into a list is stored normalised.
    PdPageRange(PdPageRange const& other);
    PdPageRange& operator=(PdPageRange const& other) = default;
    PdPageRange(unsigned short first, unsigned short last);

    bool IsValid() const { return m_nFrom != 0 && m_nTo != 0; }
    bool IsNormalized() const { return m_nTo >= m_nFrom; }
    void Normalize();

    bool operator==(PdPageRange const& other) const {
        return m_nFrom == other.m_nFrom && m_nTo == other.m_nTo;
    }
    bool operator!=(PdPageRange const& other) const { return !(*this == other); }
    // By first page, then last page, of the normalised ranges.
    bool operator<(PdPageRange const& other) const;
    // The normalised ranges share at least one page.
    bool Intersects(PdPageRange const& other) const;

    // Shifts both pages; a page of 0 becomes n, a page shifted out of 1..65535 becomes 0.
    PdPageRange& operator+=(unsigned short n);
    PdPageRange& operator-=(unsigned short n);
    PdPageRange operator+(unsigned short n) const;
};

using PdPageRanges_t = std::list<PdPageRange>;

// Sorts, merges overlapping and joins adjacent ranges.
void PdNormalizeRanges(PdPageRanges_t& ranges);
bool PdAreRangesEqual(PdPageRanges_t const& a, PdPageRanges_t const& b);
bool PdAreRangesEqual(PdPageRanges_t const& a, PdPageRanges_t const& b, bool normalise);
bool PdRangesIntersect(PdPageRanges_t const& a, PdPageRanges_t const& b);
// Removes every page of `b` from `a`; `a` ends normalised.
void PdRemoveRanges(PdPageRanges_t& a, PdPageRanges_t const& b);
// Shifts every range; the list is not normalised afterwards.
void PdAddToRanges(PdPageRanges_t& ranges, unsigned short n);
void PdSubtractFromRanges(PdPageRanges_t& ranges, unsigned short n);

// "3" or "3-7" (smaller page first); empty for an invalid range. A null separator is "-".
std::string PdRangeToString(PdPageRange const& range, char const* separator = nullptr);
// The valid ranges joined by `listSeparator` (null: ",").
std::string PdRangesToString(PdPageRanges_t const& ranges, char const* rangeSeparator = nullptr,
                             char const* listSeparator = nullptr);

// Binary form at `position`: a 16-bit count, then first and last page of each range, big-endian.
// A null buffer only advances the position. True when everything fitted, as the position also
// tells.
bool PdWriteRangeToBuffer(PdPageRanges_t const& ranges, unsigned char* buffer, unsigned long length,
                          unsigned long& position);
// Appends the stored ranges that are complete, valid and normalised; true when the position
// stayed within the length, as the position also tells.
bool PdReadRangeFromBuffer(unsigned char const* buffer, unsigned long length,
                           unsigned long& position, PdPageRanges_t& ranges);

// No page limit.
inline constexpr unsigned long kNoPageLimit = ~0ul;

// The canonical text of what a user typed into a page-range field: pages clamped to
// [lowest, highest] (lowest outside 1..9 counts as 1), the list normalised, at most `pageLimit`
// pages kept (the last ones). `ranges`, when given, receives the final list.
std::string PdNormalizePageRangeText(std::string const& text, PdPageRanges_t* ranges,
                                     unsigned long pageLimit, unsigned short highestPage,
                                     unsigned short lowestPage);
