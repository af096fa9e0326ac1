/*
 * Checks the eight-point outline of a tab sheet: where ComputeTabShape puts the tab for given
 * spaces, height, count, index and mode, and how a TabShape is scaled, moved and hit-tested.
 * Lengths go in as tenths of a millimetre in most cases, and the points come out in micrometres
 * with y growing downwards. The points run from the bottom left of the body, p[0], along the
 * bottom, around the tab as p[2] to p[5], and back along the top to p[7]; the tests rely on this
 * numbering.
 */
#include "wxUI/preview/tab_shape.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

// A4 tab paper (222.7 x 297 mm) on an A4 body (210 mm), in tenths of a millimetre.
constexpr unsigned int kTenths = 10;
constexpr unsigned int kW = 2227;
constexpr unsigned int kH = 2970;
constexpr unsigned int kBody = 2100;

struct Tab {
    int top;
    int bottom;
};

// Fixes the paper so that a case names just what varies. kH goes in for both length arguments, so
// body and tab edge end at the same 297000.
TabShape A4Tab(unsigned int above, unsigned int below, unsigned int height, unsigned int count,
               unsigned int index, TabShapeMode mode = kTabShapeInStack) {
    return ComputeTabShape(kTenths, kW, kH, kBody, kH, above, below, height, count, index, mode);
}

// The top is the space above plus index times the free travel divided by count - 1. For the third
// of five 20 mm tabs the travel is 297000 - 20000 = 277000, the step 69250 and the top 138500.
// With twenty tabs the step is 277000 / 19, about 14579, which is less than the height, so
// neighbours overlap.
TEST(ComputeTabShape, TabsSpreadFromTheSpaceAboveToTheSpaceBelow) {
    const struct {
        const char* what;
        unsigned int above, below, height, count, index;
        Tab expected;  // micrometres
    } kCases[] = {
        {"one tab spans the usable edge, whatever its height",
         100,
         200,
         300,
         1,
         0,
         {10000, 277000}},
        {"no tabs draw as one", 100, 200, 300, 0, 0, {10000, 277000}},
        {"spaces that do not fit count as zero", 3000, 100, 300, 1, 0, {0, 297000}},
        {"spaces that just fit count as zero", 1485, 1485, 300, 1, 0, {0, 297000}},
        {"first of five touches the upper limit", 0, 0, 200, 5, 0, {0, 20000}},
        {"third of five", 0, 0, 200, 5, 2, {138500, 158500}},
        {"last of five touches the lower limit", 0, 0, 200, 5, 4, {277000, 297000}},
        {"spaces move the limits", 100, 100, 200, 5, 4, {267000, 287000}},
        {"twenty do not fit and overlap", 0, 0, 200, 20, 1, {14579, 34579}},
        {"the last overlapping one still ends at the limit", 0, 0, 200, 20, 19, {277000, 297000}},
        {"a tab taller than the edge is cut to it", 0, 0, 4000, 2, 1, {0, 297000}},
    };
    for (const auto& c : kCases) {
        const TabShape shape = A4Tab(c.above, c.below, c.height, c.count, c.index);
        ASSERT_TRUE(shape.valid) << c.what;
        EXPECT_EQ(shape.p[5], wxPoint(210000, c.expected.top)) << c.what;
        EXPECT_EQ(shape.p[4], wxPoint(222700, c.expected.top)) << c.what;
        EXPECT_EQ(shape.p[3], wxPoint(222700, c.expected.bottom)) << c.what;
        EXPECT_EQ(shape.p[2], wxPoint(210000, c.expected.bottom)) << c.what;
    }
}

// Pulling out shifts body and tab alike by 6350 micrometres, so the tab's right edge goes from
// 222700 to 229050. The hit box keeps the body in place but takes the farther tab edge, so it
// covers the tab in both positions.
TEST(ComputeTabShape, TheCurrentTabIsPulledOutAndTheHitBoxReachesAsFar) {
    const struct {
        TabShapeMode mode;
        int bodyLeft;
        int tabRight;
    } kCases[] = {
        {kTabShapeInStack, 0, 222700},
        {kTabShapePulledOut, 6350, 229050},
        {kTabShapeHitBox, 0, 229050},
    };
    for (const auto& c : kCases) {
        const TabShape shape = A4Tab(0, 0, 200, 5, 1, c.mode);
        EXPECT_EQ(shape.p[7], wxPoint(c.bodyLeft, 0)) << c.mode;
        EXPECT_EQ(shape.p[6], wxPoint(c.bodyLeft + 210000, 0)) << c.mode;
        EXPECT_EQ(shape.p[0], wxPoint(c.bodyLeft, 297000)) << c.mode;
        EXPECT_EQ(shape.p[1], wxPoint(c.bodyLeft + 210000, 297000)) << c.mode;
        EXPECT_EQ(shape.p[4].x, c.tabRight) << c.mode;
        EXPECT_EQ(shape.p[3].x, c.tabRight) << c.mode;
    }
}

// Among these inputs just those with a zero length give no shape; a zero factor or an index beyond
// the count still gives one. Each case runs in all three modes, since pulling out adds a further
// offset.
TEST(ComputeTabShape, ExtremesGiveAShapeOrNoneWithoutOverflow) {
    const struct {
        const char* what;
        unsigned int factor, width, length, body, above, below, height, count, index;
        bool valid;
    } kCases[] = {
        {"zero length", kTenths, kW, 0, kBody, 0, 0, 200, 5, 0, false},
        {"zero everything", 0, 0, 0, 0, 0, 0, 0, 0, 0, false},
        {"unit factor 0", 0, kW, kH, kBody, 0, 0, 200, 5, 2, true},
        {"huge lengths", 1, UINT_MAX, UINT_MAX, UINT_MAX, UINT_MAX, UINT_MAX, UINT_MAX, 5, 4, true},
        {"65,535 tabs, the last", kTenths, kW, kH, kBody, 0, 0, 200, 65535, 65534, true},
        {"65,535 tabs of huge height", 1, UINT_MAX, UINT_MAX, 0, 0, 0, UINT_MAX, 65535, 65534,
         true},
        {"index far beyond the count", kTenths, kW, kH, kBody, 0, 0, 200, 5, UINT_MAX, true},
        {"count at the limit", 1, UINT_MAX, UINT_MAX, 0, 0, 0, 1, UINT_MAX, UINT_MAX - 1, true},
        {"space above plus below beyond the edge", kTenths, kW, kH, kBody, UINT_MAX, UINT_MAX, 200,
         5, 3, true},
        {"body wider than the tab paper", kTenths, kBody, kH, kW, 0, 0, 200, 5, 3, true},
    };
    for (const auto& c : kCases) {
        for (const TabShapeMode mode : {kTabShapeInStack, kTabShapePulledOut, kTabShapeHitBox}) {
            const TabShape shape =
                ComputeTabShape(c.factor, c.width, c.length, c.body, c.length, c.above, c.below,
                                c.height, c.count, c.index, mode);
            EXPECT_EQ(shape.valid, c.valid) << c.what;
            if (!shape.valid) continue;
            // Exact positions are left open here: the tab must not turn upside down, and its top
            // and bottom edges must stay level.
            EXPECT_LE(shape.p[5].y, shape.p[2].y) << c.what;
            EXPECT_EQ(shape.p[4].y, shape.p[5].y) << c.what;
            EXPECT_EQ(shape.p[3].y, shape.p[2].y) << c.what;
        }
    }
}

// Halving (3, -3) gives (1.5, -1.5), rounded to (2, -2) and moved to (12, 18). Rounding after the
// move would turn 18.5 into 19, so the order shows in the result.
TEST(TabShape, PlacedRoundsHalvesAwayFromZeroThenMoves) {
    TabShape shape;
    shape.p = {wxPoint(3, -3), wxPoint(5, 1), wxPoint(-5, 7),
               wxPoint(0, 0),  wxPoint(1, 1), wxPoint(INT_MAX, INT_MIN),
               wxPoint(2, 2),  wxPoint(4, -4)};
    const TabShape placed = shape.Placed(0.5, 0.5, wxPoint(10, 20));
    EXPECT_EQ(placed.p[0], wxPoint(12, 18));
    EXPECT_EQ(placed.p[1], wxPoint(13, 21));
    EXPECT_EQ(placed.p[2], wxPoint(7, 24));
    EXPECT_EQ(placed.p[3], wxPoint(10, 20));
    // A corner already at the limits of int must stay there when moved further, not wrap around.
    EXPECT_EQ(shape.Moved(wxPoint(INT_MAX, INT_MIN)).p[5], wxPoint(INT_MAX, INT_MIN));
}

// The tab spans x 10 to 20 and y 10 to 30; a tolerance of 3 by 2 widens it to 7 to 23 and 8 to 32,
// borders included.
TEST(TabShape, TheTabBoxWidenedByTheToleranceContainsAPoint) {
    TabShape shape;
    shape.p[2] = wxPoint(10, 30);
    shape.p[3] = wxPoint(20, 30);
    shape.p[4] = wxPoint(20, 10);
    shape.p[5] = wxPoint(10, 10);
    shape.p[0] = wxPoint(0, 100);  // the body is no part of the box
    const struct {
        wxPoint point;
        bool inside;
    } kCases[] = {
        {{15, 20}, true}, {{7, 20}, true},  {{6, 20}, false}, {{23, 20}, true},  {{24, 20}, false},
        {{15, 8}, true},  {{15, 7}, false}, {{15, 32}, true}, {{15, 33}, false}, {{0, 99}, false},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(shape.TabContains(c.point, wxSize(3, 2)), c.inside)
            << c.point.x << "," << c.point.y;
    }
}

}  // namespace
