// The list's vertical layout without a window: row heights, pages, the top row, and the
// vertical scroll bar's values.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <functional>

#include "wxUI/controls/list_model_testing.h"

namespace {

constexpr std::uint64_t kListLayoutNone = TvCcListModel::kNone;

// `count` text rows of 20 pixels in a rows area of 200 pixels.
void ListLayoutFill(TestListModel& list, int count) {
    list.AppendColumn("Name", 0, 100);
    for (int i = 0; i < count; ++i) list.AppendRow(wxString::Format("r%d", i), nullptr);
}

TEST(ListLayout, RowHeights) {
    struct Case {
        const char* name;
        std::function<void(TestListModel&)> setUp;
        int height;
    };
    // A font 2 pixels high: text rows 8, check boxes 10, expanders 9.
    const Case cases[] = {
        {"a text row", nullptr, 8},
        {"a check box", [](TestListModel& l) { l.SetCellKind(0, 1, 5); }, 10},
        {"an expander", [](TestListModel& l) { l.SetCellKind(0, 0, 6); }, 9},
        {"the scan goes on after an expander",
         [](TestListModel& l) {
             l.SetCellKind(0, 0, 6);
             l.SetCellKind(0, 1, 5);
         },
         10},
        {"the scan stops at an editable cell",
         [](TestListModel& l) {
             l.SetCellKind(0, 0, 2);
             l.SetCellKind(0, 1, 5);
         },
         8},
        {"a fixed height", [](TestListModel& l) { l.SetRowFixedHeight(0, 33); }, 33},
        {"a negative fixed height", [](TestListModel& l) { l.SetRowFixedHeight(0, -5); }, 0},
        {"a huge fixed height", [](TestListModel& l) { l.SetRowFixedHeight(0, INT_MAX); },
         TvCcListModel::kMaxRowHeight},
        {"a factor, rounded", [](TestListModel& l) { l.SetRowHeightFactor(0, 1.4375); }, 12},
        {"a huge factor", [](TestListModel& l) { l.SetRowHeightFactor(0, 1e300); }, 800},
        {"automatic again",
         [](TestListModel& l) {
             l.SetRowFixedHeight(0, 33);
             l.SetRowAutoHeight(0);
         },
         8},
    };
    for (const auto& c : cases) {
        TestListModel list(200, -2);
        list.AppendColumn("a", 0, 10);
        list.AppendColumn("b", 0, 10);
        list.AppendRow(nullptr);
        if (c.setUp) c.setUp(list);
        EXPECT_EQ(list.GetRowHeight(0), c.height) << c.name;
    }
    TestListModel list(200, 14);
    EXPECT_EQ(list.GetRowHeight(0), 0);
    EXPECT_EQ(list.GetAppendRowHeight(), 0);
    list.SetAppendRowMode(1, "new");
    EXPECT_EQ(list.GetRowHeight(0), 20);
    EXPECT_EQ(list.GetRowHeight(kListLayoutNone), 20);
}

TEST(ListLayout, PagesAndTheTopRow) {
    TestListModel list;
    ListLayoutFill(list, 100);
    EXPECT_EQ(list.SetTopRow(99), 90u);
    EXPECT_EQ(list.GetLastRowOnScreen(), 99u);
    EXPECT_EQ(list.SetTopRow(kListLayoutNone), 90u);
    EXPECT_EQ(list.SetTopRow(5), 5u);
    EXPECT_EQ(list.GetLastRowOnScreen(), 14u);
    EXPECT_EQ(list.GetPageTop(20), 11u);
    EXPECT_EQ(list.GetPageTop(5), 0u);
    EXPECT_EQ(list.GetPageTop(0), 0u);
    EXPECT_EQ(list.GetPageTop(5000), 90u);

    // A row partly on screen is not the last row on screen.
    list.SetRowsArea(210);
    EXPECT_EQ(list.GetLastRowOnScreen(), 14u);
    list.SetRowsArea(200);

    // Hidden rows are skipped and not counted by the scroll bar.
    for (std::uint64_t row : {3ul, 4ul, 5ul}) list.ShowRow(row, false);
    EXPECT_EQ(list.SetTopRow(6), 6u);
    ASSERT_FALSE(list.scrollbars.empty());
    EXPECT_EQ(list.scrollbars.back().position, 3);
    EXPECT_EQ(list.scrollbars.back().thumb, 10);
    EXPECT_EQ(list.scrollbars.back().range, 97);
    EXPECT_EQ(list.SetTopRow(4), 6u);  // a hidden top row moves to the next shown row
    EXPECT_EQ(list.GetPageTop(14), 2u);
    list.ShowRow(6, false);
    EXPECT_EQ(list.GetTopRow(), 7u);  // the hidden top row moved on
    list.SetTopRow(0);
    for (std::uint64_t row : {3ul, 4ul, 5ul, 6ul}) list.ShowRow(row, true);

    // Deleting the last rows of a list scrolled to its end keeps the rows area full.
    list.SetTopRow(90);
    for (int i = 0; i < 5; ++i) list.DeleteRow(list.GetRowCount() - 1);
    EXPECT_EQ(list.GetTopRow(), 85u);
    // Rows inserted or deleted above the screen leave the rows on screen.
    list.InsertRow(0, "new", nullptr);
    EXPECT_EQ(list.GetTopRow(), 86u);
    list.DeleteRow(3);
    EXPECT_EQ(list.GetTopRow(), 85u);

    // A taller rows area shows more rows at the end.
    list.SetRowsArea(400);
    EXPECT_EQ(list.GetTopRow(), 75u);
    list.SetRowsArea(0);
    EXPECT_EQ(list.SetTopRow(94), 94u);
    list.SetRowsArea(200);

    list.SetAppendRowMode(0, "add");
    EXPECT_EQ(list.SetTopRow(1000), 86u);
    EXPECT_EQ(list.GetLastRowOnScreen(), 95u);
    EXPECT_EQ(list.scrollbars.back().range, 96);

    list.DeleteAllRows();
    EXPECT_EQ(list.GetTopRow(), 0u);
    EXPECT_EQ(list.GetLastRowOnScreen(), 0u);  // the append row
    list.SetAppendRowMode(4, "");
    EXPECT_EQ(list.GetLastRowOnScreen(), kListLayoutNone);
    EXPECT_EQ(list.scrollbars.back().position, 0);
    EXPECT_EQ(list.scrollbars.back().thumb, 1);
    EXPECT_EQ(list.scrollbars.back().range, 0);
}

TEST(ListLayout, ScrollingAndSpans) {
    TestListModel list;
    ListLayoutFill(list, 100);
    EXPECT_TRUE(list.EnsureVisible(50));
    EXPECT_EQ(list.GetTopRow(), 41u);
    EXPECT_FALSE(list.EnsureVisible(45));
    EXPECT_TRUE(list.EnsureVisible(10));
    EXPECT_EQ(list.GetTopRow(), 10u);
    list.ShowRow(30, false);
    EXPECT_FALSE(list.EnsureVisible(30));
    EXPECT_FALSE(list.EnsureVisible(100));
    EXPECT_FALSE(list.EnsureVisible(kListLayoutNone));

    EXPECT_FALSE(list.ScrollRowLines(0));
    EXPECT_TRUE(list.ScrollRowLines(3));
    EXPECT_EQ(list.GetTopRow(), 13u);
    EXPECT_TRUE(list.ScrollRowLines(17));
    EXPECT_EQ(list.GetTopRow(), 31u);  // row 30 is hidden
    EXPECT_TRUE(list.ScrollRowLines(INT_MIN));
    EXPECT_EQ(list.GetTopRow(), 0u);
    EXPECT_TRUE(list.ScrollRowPages(1));
    EXPECT_EQ(list.GetTopRow(), 10u);
    EXPECT_TRUE(list.ScrollRowPages(-1));
    EXPECT_EQ(list.GetTopRow(), 0u);
    EXPECT_TRUE(list.ScrollRowPages(INT_MAX));
    EXPECT_EQ(list.GetTopRow(), 90u);
    EXPECT_FALSE(list.ScrollRowPages(1));
    EXPECT_TRUE(list.ScrollRowPages(INT_MIN));
    EXPECT_EQ(list.GetTopRow(), 0u);

    list.SetTopRow(25);
    struct Span {
        std::uint64_t row;
        bool onScreen;
        std::int64_t top;
    };
    // Rows 25 to 35 without 30 fill the area; 36 follows the last row on screen.
    for (const Span& s :
         {Span{25, true, 0}, Span{29, true, 80}, Span{31, true, 100}, Span{35, true, 180},
          Span{36, true, 200}, Span{37, false, 0}, Span{24, false, 0}, Span{30, false, 0},
          Span{kListLayoutNone, false, 0}}) {
        std::int64_t top = -1;
        int height = -1;
        EXPECT_EQ(list.GetRowSpan(s.row, top, height), s.onScreen) << s.row;
        if (s.onScreen) {
            EXPECT_EQ(top, s.top) << s.row;
            EXPECT_EQ(height, 20) << s.row;
        }
    }
    EXPECT_EQ(list.GetRowAtOffset(0), 25u);
    EXPECT_EQ(list.GetRowAtOffset(99), 29u);
    EXPECT_EQ(list.GetRowAtOffset(100), 31u);
    EXPECT_EQ(list.GetRowAtOffset(-1), kListLayoutNone);
    EXPECT_EQ(list.GetRowAtOffset(1 << 20), kListLayoutNone);
}

}  // namespace
