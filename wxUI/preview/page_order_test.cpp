/*
 * Checks the page order table through its position lookup and its raw arrangement, and also the
 * rounding of doubles to bytes by TvRound. The order cases are small enough to draw on paper, and
 * each lists the expected pages in viewing order.
 */
#include "wxUI/preview/page_order.h"

#include <gtest/gtest.h>

#include <vector>

#include "util/tv_math.h"

namespace {

TEST(BuildPageOrderTable, DealsPagesByTheOrderBits) {
    struct Case {
        const char* what;
        unsigned long rows, columns, sheets;
        unsigned int order;
        // For "from the bottom", pages 1 and 2 fill the lower row, so reading from the top gives
        // 3, 4, 1, 2.
        std::vector<unsigned long> pages;  // at positions 1, 2, ...
    };
    const Case kCases[] = {
        {"natural", 2, 2, 1, 0, {1, 2, 3, 4}},
        {"right to left", 2, 2, 1, 1, {2, 1, 4, 3}},
        {"from the bottom", 2, 2, 1, 2, {3, 4, 1, 2}},
        {"both", 2, 2, 1, 3, {4, 3, 2, 1}},
        {"two sheets of one row", 1, 2, 2, 1, {2, 1, 4, 3}},
        {"one column from the bottom", 3, 1, 2, 2, {3, 2, 1, 6, 5, 4}},
        {"2 x 3 on 3 sheets",
         2,
         3,
         3,
         3,
         {6, 5, 4, 3, 2, 1, 12, 11, 10, 9, 8, 7, 18, 17, 16, 15, 14, 13}},
    };
    for (const auto& c : kCases) {
        PageOrderTable table;
        // The cast is needed because the value 3 combines two flags and has no enumerator of its
        // own.
        BuildPageOrderTable(table, c.rows, c.columns, c.sheets, PageOrderFlags(c.order));
        EXPECT_EQ(table.rows, c.rows);
        EXPECT_EQ(table.columns, c.columns);
        EXPECT_EQ(table.sheets, c.sheets);
        EXPECT_EQ(table.order, c.order);
        EXPECT_EQ(table.pageAtPosition.size(), c.pages.size()) << c.what;
        for (std::size_t i = 0; i < c.pages.size(); ++i) {
            EXPECT_EQ(PageAtPosition(table, i + 1), c.pages[i]) << c.what << " position " << i + 1;
        }
        // Positions start at 1, so 0 and the one past the last are the nearest misses on either
        // side.
        EXPECT_EQ(PageAtPosition(table, 0), 0u) << c.what;
        EXPECT_EQ(PageAtPosition(table, c.pages.size() + 1), 0u) << c.what;
    }
}

TEST(BuildPageOrderTable, KeepsTheArrangementBySheetRowAndColumn) {
    PageOrderTable table;
    BuildPageOrderTable(table, 2, 3, 2, kPageOrderBottomUp);
    ASSERT_EQ(table.arrangement.size(), 2u);
    // The second sheet holds pages 7 to 12. Filling starts at the bottom, so 7 to 9 lie in row 1
    // and 10 to 12 above them in row 0.
    EXPECT_EQ(table.arrangement[1][0], (std::vector<unsigned long>{10, 11, 12}));
    EXPECT_EQ(table.arrangement[1][1], (std::vector<unsigned long>{7, 8, 9}));
}

TEST(BuildPageOrderTable, AZeroCountLeavesTheTableEmpty) {
    const unsigned long kCounts[][3] = {{0, 2, 1}, {2, 0, 1}, {2, 2, 0}};
    for (const auto& counts : kCounts) {
        PageOrderTable table;
        // Fills the table with 96 pages first, so the test also shows that the second build drops
        // the old contents.
        BuildPageOrderTable(table, 4, 4, 6, kPageOrderRightToLeft);
        BuildPageOrderTable(table, counts[0], counts[1], counts[2], kPageOrderRightToLeft);
        EXPECT_TRUE(table.arrangement.empty());
        EXPECT_TRUE(table.pageAtPosition.empty());
        EXPECT_EQ(table.columns, counts[1]);
        for (unsigned long position = 0; position < 5; ++position) {
            EXPECT_EQ(PageAtPosition(table, position), 0u);
        }
    }
}

// 2.5 must give 3, which rules out rounding to even. 255.5 would round to 256 and -0.6 to -1,
// neither of which fits a byte, so 255 and 0 are expected.
TEST(TvRoundByte, RoundsHalfAwayAndTruncatesWhereRoundingWouldCarry) {
    struct Case {
        double x;
        unsigned char expected;
    };
    const Case kCases[] = {
        {254.6, 255}, {255.5, 255}, {255.0, 255}, {2.5, 3},  {2.49, 2},
        {0.0, 0},     {0.5, 1},     {-0.6, 0},    {-0.4, 0}, {127.5, 128},
    };
    for (const auto& c : kCases) EXPECT_EQ(TvRound<unsigned char>(c.x), c.expected) << c.x;
}

}  // namespace
