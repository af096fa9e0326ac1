/*
 * Checks page ranges and range lists, mostly with tables of cases run through a loop. Two helpers
 * convert between lists and plain number pairs, so many results are compared as stored fields and
 * not through the range type's own operators. Reversed single ranges are set up by assigning
 * fields, because the copy and two-page constructors would order them.
 */
#include "core/model/page_range.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

PdPageRanges_t Ranges(std::vector<std::pair<int, int>> const& pairs) {
    PdPageRanges_t result;
    for (auto [from, to] : pairs) {
        PdPageRange r;
        r.m_nFrom = static_cast<unsigned short>(from);
        r.m_nTo = static_cast<unsigned short>(to);
        // push_back copies r through the normalising constructor, so {9, 3} is stored as 3-9. A
        // list from this helper holds no reversed range, while a page 0 survives.
        result.push_back(r);
    }
    return result;
}

std::vector<std::pair<int, int>> Pairs(PdPageRanges_t const& ranges) {
    std::vector<std::pair<int, int>> result;
    for (auto const& r : ranges) result.emplace_back(r.m_nFrom, r.m_nTo);
    return result;
}

TEST(PdPageRange, CopiesAndConstructionNormalise) {
    PdPageRange raw;
    raw.m_nFrom = 7;
    raw.m_nTo = 3;
    EXPECT_FALSE(raw.IsNormalized());
    const PdPageRange copy(raw);
    EXPECT_EQ(copy.m_nFrom, 3);
    EXPECT_EQ(copy.m_nTo, 7);
    EXPECT_EQ(PdPageRange(9, 2), PdPageRange(2, 9));
    EXPECT_EQ(PdRangeToString(raw), "3-7");
    EXPECT_EQ(PdRangeToString(PdPageRange(0, 5)), "");
    EXPECT_EQ(PdRangeToString(PdPageRange(4, 4)), "4");
}

TEST(PdPageRange, ShiftsSaturateToZeroAndFillEmptyPages) {
    struct Case {
        int from, to;
        bool add;
        int n;
        int expectedFrom, expectedTo;
    };
    // The rows reach the edges where an end leaves 1..65535 and becomes 0, and where an empty page
    // takes n: {0, 3} less 1 is {1, 2}. Shifts by 0 change nothing.
    const Case cases[] = {
        {1, 5, false, 1, 0, 4},
        {0, 3, false, 1, 1, 2},
        {3, 4, true, 2, 5, 6},
        {0, 4, true, 2, 2, 6},
        {65534, 65535, true, 1, 65535, 0},
        {2, 9, false, 0, 2, 9},
        {2, 9, true, 0, 2, 9},
    };
    for (const auto& c : cases) {
        PdPageRange r;
        r.m_nFrom = static_cast<unsigned short>(c.from);
        r.m_nTo = static_cast<unsigned short>(c.to);
        if (c.add) {
            r += static_cast<unsigned short>(c.n);
        } else {
            r -= static_cast<unsigned short>(c.n);
        }
        EXPECT_EQ(r.m_nFrom, c.expectedFrom) << c.from << "-" << c.to;
        EXPECT_EQ(r.m_nTo, c.expectedTo) << c.from << "-" << c.to;
    }
    // Unlike +=, operator+ orders its result, so {65535, 0} comes back as 0-65535.
    const PdPageRange shifted = PdPageRange(65534, 65535) + 1;
    EXPECT_EQ(shifted, PdPageRange(0, 65535));
}

TEST(PdPageRange, OrderAndIntersection) {
    EXPECT_TRUE(PdPageRange(1, 5) < PdPageRange(2, 3));
    EXPECT_TRUE(PdPageRange(1, 3) < PdPageRange(1, 5));
    EXPECT_FALSE(PdPageRange(1, 5) < PdPageRange(1, 5));
    EXPECT_TRUE(PdPageRange(1, 5).Intersects(PdPageRange(5, 9)));
    // Neighbouring ranges share no page, so they do not intersect although normalising would join
    // them.
    EXPECT_FALSE(PdPageRange(1, 4).Intersects(PdPageRange(5, 9)));
    PdPageRange reversed;
    reversed.m_nFrom = 9;
    reversed.m_nTo = 6;
    EXPECT_TRUE(reversed.Intersects(PdPageRange(5, 6)));
}

TEST(PdPageRanges, NormaliseMergesOverlapsAndJoinsNeighbours) {
    struct Case {
        std::vector<std::pair<int, int>> input, expected;
    };
    // {1, 10} with {2, 3} shows that a contained range does not shorten the outer one; 11 and 12
    // then join in turn. The last row merges at the top page, 65535.
    const Case cases[] = {
        {{{5, 7}, {1, 2}, {3, 4}, {6, 9}}, {{1, 9}}},
        {{{1, 2}, {4, 5}}, {{1, 2}, {4, 5}}},
        {{{9, 3}, {1, 1}}, {{1, 1}, {3, 9}}},
        {{{1, 10}, {2, 3}, {12, 12}, {11, 11}}, {{1, 12}}},
        {{}, {}},
        {{{65535, 65535}, {1, 65535}}, {{1, 65535}}},
    };
    for (const auto& c : cases) {
        auto ranges = Ranges(c.input);
        PdNormalizeRanges(ranges);
        EXPECT_EQ(Pairs(ranges), c.expected);
    }
}

TEST(PdPageRanges, RemoveCutsPagesOut) {
    struct Case {
        std::vector<std::pair<int, int>> a, b, expected;
    };
    // In order: a cut from the middle, a whole range, the end, the start, several cuts across two
    // ranges, and one that misses.
    const Case cases[] = {
        {{{1, 10}}, {{4, 6}}, {{1, 3}, {7, 10}}},
        {{{1, 10}}, {{1, 10}}, {}},
        {{{1, 10}}, {{8, 12}}, {{1, 7}}},
        {{{5, 10}}, {{1, 6}}, {{7, 10}}},
        {{{1, 3}, {5, 9}}, {{2, 2}, {9, 5}}, {{1, 1}, {3, 3}}},
        {{{1, 10}}, {{20, 30}}, {{1, 10}}},
    };
    for (const auto& c : cases) {
        auto a = Ranges(c.a);
        PdRemoveRanges(a, Ranges(c.b));
        EXPECT_EQ(Pairs(a), c.expected);
    }
}

TEST(PdPageRanges, EqualityIntersectionAndText) {
    const auto a = Ranges({{1, 2}, {3, 4}});
    const auto b = Ranges({{1, 4}});
    EXPECT_FALSE(PdAreRangesEqual(a, b));
    EXPECT_TRUE(PdAreRangesEqual(a, b, true));
    EXPECT_TRUE(PdRangesIntersect(a, Ranges({{4, 8}})));
    EXPECT_FALSE(PdRangesIntersect(a, Ranges({{5, 8}})));
    // {0, 4} has no valid first page and leaves neither text nor a separator.
    EXPECT_EQ(PdRangesToString(Ranges({{1, 3}, {0, 4}, {7, 7}})), "1-3,7");
    EXPECT_EQ(PdRangesToString(Ranges({{1, 3}, {7, 7}}), ":", "; "), "1:3; 7");
}

TEST(PdPageRanges, BinaryFormIsCountThenPairsBigEndian) {
    const auto ranges = Ranges({{1, 2}, {0x0102, 0x0304}, {7, 7}});
    unsigned long position = 0;
    // With no buffer the call measures: 2 bytes for the count plus 3 times 4 for the pairs make
    // 14.
    EXPECT_TRUE(PdWriteRangeToBuffer(ranges, nullptr, 0xFFFF, position));
    EXPECT_EQ(position, 14u);

    // Filled with 0xEE, which the expected bytes do not contain, so a byte left unwritten would
    // show.
    std::vector<unsigned char> buffer(14, 0xEE);
    position = 0;
    EXPECT_TRUE(PdWriteRangeToBuffer(ranges, buffer.data(), 14, position));
    EXPECT_EQ(buffer, (std::vector<unsigned char>{0, 3, 0, 1, 0, 2, 1, 2, 3, 4, 0, 7, 0, 7}));

    std::vector<unsigned char> small(10, 0);
    position = 0;
    // Ten bytes hold the count and two pairs; the third pair no longer fits.
    EXPECT_FALSE(PdWriteRangeToBuffer(ranges, small.data(), 10, position));
}

TEST(PdPageRanges, ReaderKeepsCompleteValidRangesOnly) {
    struct Case {
        char const* name;
        std::vector<unsigned char> bytes;
        std::vector<std::pair<int, int>> expected;
        bool ok;
    };
    // The loop stops once the position equals the length, so two whole pairs of three still
    // succeed. Two spare bytes start a third pair, whose second read passes the end and gives
    // false. A count of 0 leaves the following bytes unread.
    const Case cases[] = {
        {"two of three, two spare bytes",
         {0, 3, 0, 1, 0, 2, 0, 5, 0, 6, 0, 9},
         {{1, 2}, {5, 6}},
         false},
        {"two of three, nothing more", {0, 3, 0, 1, 0, 2, 0, 5, 0, 6}, {{1, 2}, {5, 6}}, true},
        {"invalid and reversed dropped",
         {0, 3, 0, 0, 0, 2, 0, 6, 0, 5, 0, 8, 0, 8},
         {{8, 8}},
         true},
        {"count alone cut", {0}, {}, false},
        {"empty", {}, {}, false},
        {"count zero", {0, 0, 0, 1, 0, 1}, {}, true},
    };
    for (const auto& c : cases) {
        // Starts with a range in the list, to check that reading appends.
        PdPageRanges_t ranges = Ranges({{40, 41}});
        unsigned long position = 0;
        EXPECT_EQ(PdReadRangeFromBuffer(c.bytes.data(), c.bytes.size(), position, ranges), c.ok)
            << c.name;
        auto expected = c.expected;
        expected.insert(expected.begin(), {40, 41});
        EXPECT_EQ(Pairs(ranges), expected) << c.name;
    }
}

TEST(PdNormalizePageRangeText, CleansUpTypedText) {
    struct Case {
        char const* text;
        unsigned long limit;
        unsigned short highest;
        unsigned short lowest;
        char const* expected;
    };
    // "5 6" becomes two items that normalising joins into 5-6. "1-5,7,9-12" holds 10 pages, so a
    // limit of 5 drops 1-5 and keeps 7 and 9-12. A lowest page of 12 lies outside 1..9 and counts
    // as 1.
    const Case cases[] = {
        {"3, 1-2 ;7", kNoPageLimit, 9999, 1, "1-3,7"},
        {"5 6", kNoPageLimit, 9999, 1, "5-6"},
        {"007", kNoPageLimit, 9999, 1, "7"},
        {"10-2", kNoPageLimit, 9999, 1, "2-10"},
        {"12a4", kNoPageLimit, 9999, 1, "124"},
        {"150", kNoPageLimit, 100, 1, "100"},
        {"5-5,7", kNoPageLimit, 9999, 1, "5,7"},
        {"1-10", 3, 9999, 1, "8-10"},
        {"1-5,7,9-12", 4, 9999, 1, "9-12"},
        {"1-5,7,9-12", 5, 9999, 1, "7,9-12"},
        {"", kNoPageLimit, 9999, 1, ""},
        {" ,;-- 0 00 ,", kNoPageLimit, 9999, 1, ""},
        {"3,0,5", kNoPageLimit, 9999, 1, "3,5"},
        {"4-,;6", kNoPageLimit, 9999, 1, "4,6"},
        {"1-3-8", kNoPageLimit, 9999, 1, "1-8"},
        {"-2", kNoPageLimit, 9999, 1, "2"},
        {"99999999999999999999", kNoPageLimit, 65535, 1, "65535"},
        {"1-3", kNoPageLimit, 9999, 2, "2-3"},
        {"1", kNoPageLimit, 9999, 12, "1"},
        {"10 20", kNoPageLimit, 9999, 1, "10,20"},
        {"1-4", 0, 9999, 1, ""},
    };
    for (const auto& c : cases) {
        // The list starts with page 1, to check that the function replaces the old content.
        PdPageRanges_t ranges = Ranges({{1, 1}});
        EXPECT_EQ(PdNormalizePageRangeText(c.text, &ranges, c.limit, c.highest, c.lowest),
                  c.expected)
            << c.text;
        EXPECT_EQ(PdRangesToString(ranges), c.expected) << c.text;
        for (auto const& r : ranges) {
            EXPECT_TRUE(r.IsValid() && r.IsNormalized()) << c.text;
            EXPECT_LE(r.m_nTo, c.highest) << c.text;
        }
    }
    // Without a list to fill, the text is still returned.
    EXPECT_EQ(PdNormalizePageRangeText("2;1", nullptr, kNoPageLimit, 9999, 1), "1-2");
}

}  // namespace
