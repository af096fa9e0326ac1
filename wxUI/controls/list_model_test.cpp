// The list's bookkeeping without a window: columns, cells, row sets, and the stored row lists
// that must keep naming the same rows while rows come, go, hide and show.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "wxUI/controls/list_model_testing.h"

namespace {

using Rows = std::vector<std::uint64_t>;
constexpr std::uint64_t kListModelNone = TvCcListModel::kNone;

// A list of `count` rows under one text column reading "r0", "r1", ...
void ListModelFill(TestListModel& list, int count) {
    // Without a column the row texts would be dropped. A list that already has columns keeps them.
    if (list.GetColumnCount() == 0) list.AppendColumn("Name", 0, 100);
    for (int i = 0; i < count; ++i) list.AppendRow(wxString::Format("r%d", i), nullptr);
}

TEST(ListModelColumns, WidthsCountsAndFlags) {
    TestListModel list;
    // A width of -1 asks for a fit to the contents. With no rows yet, the title alone decides it.
    EXPECT_EQ(list.AppendColumn("Title", 0, -1), 0u);
    EXPECT_EQ(list.GetColumnWidth(0), 5 * 7 + 2 * 4);  // title plus the title margins
    EXPECT_EQ(list.AppendMarkerColumn(-2), 1u);
    EXPECT_EQ(list.GetColumnType(1), 1);
    EXPECT_FALSE(list.IsColumnResizable(1));
    // Column 7 does not exist and still answers with type 1, the same as the marker column.
    EXPECT_EQ(list.GetColumnType(7), 1);
    EXPECT_EQ(list.AppendColumn("Big", 2, std::int64_t{1} << 40), 2u);
    EXPECT_EQ(list.GetColumnTitle(2), "Big");
    EXPECT_EQ(list.GetColumnAlignment(2), 2);
    EXPECT_TRUE(list.IsColumnSortable(2));
    EXPECT_FALSE(list.IsColumnSortable(1));  // a marker column
    // The header's switch overrides the column's own flag without erasing it: column 2 is sortable
    // again once the switch is back on.
    list.SetHeaderSortable(false);
    EXPECT_FALSE(list.IsColumnSortable(2));
    list.SetHeaderSortable(true);
    EXPECT_EQ(list.GetColumnWidth(2), TvCcListModel::kMaxColumnWidth);
    // Of the negative widths, -1 and -2 are requests to fit; others, such as -7, become 0.
    EXPECT_EQ(list.AppendColumn("Neg", 0, -7), 3u);
    EXPECT_EQ(list.GetColumnWidth(3), 0);

    list.ShowColumn(2, false);
    // Hiding a hidden column again must change nothing. A count adjusted on each call would be off
    // by one in the checks that follow.
    list.ShowColumn(2, false);
    EXPECT_EQ(list.GetColumnCount(2), 1u);
    EXPECT_EQ(list.GetColumnCount(1), 3u);
    EXPECT_EQ(list.GetColumnCount(0), 4u);
    EXPECT_EQ(list.GetLastShownColumn(), 3u);
    EXPECT_FALSE(list.IsColumnResizable(2));
    // "Title" takes 43 and the marker column 8, margins alone. "Neg" adds 0 and the hidden "Big"
    // is left out although it has the greatest width.
    EXPECT_EQ(list.GetShownColumnsWidth(), 43 + 8);  // the marker's empty title
    list.ShowColumn(3, false);
    list.ShowColumn(1, false);
    list.ShowColumn(0, false);
    EXPECT_EQ(list.GetLastShownColumn(), kListModelNone);

    list.SetColumnDefaultKind(0, TvCcListModel::kCellExpander);
    list.SetColumnDefaultKind(0, 9);
    list.AppendRow(nullptr);
    EXPECT_EQ(list.GetCellKind(0, 0), TvCcListModel::kCellNone);
    list.EnableColumn(0, false);
    EXPECT_FALSE(list.IsColumnEnabled(0));
    EXPECT_FALSE(list.IsColumnEnabled(kListModelNone));
}

// One list goes through the whole table, so the changes add up: row 2 stays hidden and the header
// stays off for the later cases. Reordering the cases changes the expected widths.
TEST(ListModelColumns, FittingToContents) {
    TestListModel list;
    list.ShowHeader(true);
    list.AppendColumn("Col", 0, 10);
    list.AppendMarkerColumn(5);
    for (const char* text : {"short", "a much longer text", "two\nlines that are long"}) {
        list.AppendRow(text, nullptr);
    }
    struct Case {
        const char* name;
        std::function<void(TestListModel&)> change;
        std::uint64_t column;
        std::int64_t request;
        std::int64_t width;
    };
    // Each character counts 7, margins 8 and an arrow 10. The last line of row 2 has 19
    // characters, giving 141; with that row hidden, the 18 of row 1 give 134. Turning row 1 into a
    // check box takes its text out of the measure and leaves "short" with 43.
    const Case cases[] = {
        {"the widest line of the shown rows", nullptr, 0, -1, 19 * 7 + 8},
        {"a hidden row does not count", [](TestListModel& l) { l.ShowRow(2, false); }, 0, -1,
         18 * 7 + 8},
        {"-2 takes the title and its sort arrow only", nullptr, 0, -2, 3 * 7 + 8 + 10},
        {"no title without the header", [](TestListModel& l) { l.ShowHeader(false); }, 0, -2, 0},
        {"a check box", [](TestListModel& l) { l.SetCellKind(1, 0, 5); }, 0, -1, 5 * 7 + 8},
        {"choice arrows in mode 1",
         [](TestListModel& l) {
             // Kind 4 brings the text of row 1 back into the measure, and mode 1 adds the arrow:
             // 126 + 10 + 8 = 144.
             l.SetCellKind(1, 0, 4);
             l.SetDropDownArrowMode(1);
         },
         0, -1, 18 * 7 + 10 + 8},
        {"marker columns", nullptr, 1, -1, 20},
        {"negative requests", nullptr, 0, -3, 0},
        {"huge requests", nullptr, 0, std::int64_t{1} << 62, TvCcListModel::kMaxColumnWidth},
    };
    for (const auto& c : cases) {
        // Some cases have no change, and calling an empty std::function throws.
        if (c.change) c.change(list);
        list.SetColumnWidth(c.column, c.request);
        EXPECT_EQ(list.GetColumnWidth(c.column), c.width) << c.name;
    }
    // A width in pixels ends the fitting asked for just before, so the update must leave 50 and
    // not go back to the contents.
    list.SetColumnWidth(0, -1);
    list.SetColumnWidth(0, 50);
    list.UpdateColumnWidths();
    EXPECT_EQ(list.GetColumnWidth(0), 50);
    list.AutoSizeColumns();
    EXPECT_EQ(list.GetColumnWidth(1), 20);
}

// A column that fits its contents keeps fitting them as they change, without a new request.
TEST(ListModelColumns, AFittingColumnWidensForWhatItLaterShows) {
    struct Case {
        const char* name;
        std::function<void(TestListModel&)> change;
        std::int64_t width;
    };
    constexpr std::int64_t kFitted = 5 * 7 + 2 * 4;  // "short" plus the cell margins
    // Each row gives one change and the width it must lead to without another request. A text of
    // 11 characters widens the column to 85; the title of 12 needs 84 + 8 + 10 = 102. A shorter
    // text leaves 43, as the column does not narrow by itself.
    const Case cases[] = {
        {"a longer text", [](TestListModel& l) { l.SetCellText(0, 0, "much longer"); },
         11 * 7 + 2 * 4},
        {"a shorter text leaves it", [](TestListModel& l) { l.SetCellText(0, 0, "s"); }, kFitted},
        {"a longer title and its sort arrow",
         [](TestListModel& l) { l.SetColumnTitle(0, "A long title"); }, 12 * 7 + 2 * 4 + 10},
        {"a shown row", [](TestListModel& l) { l.ShowRow(1, true); }, 12 * 7 + 2 * 4},
        {"a choice's arrow, in every mode",
         [](TestListModel& l) { l.SetCellKind(0, 0, TvCcListModel::kCellChoice); }, kFitted + 10},
        {"a disabled choice has no arrow",
         [](TestListModel& l) {
             // Disabling comes first. If the cell became an enabled choice before that, its arrow
             // would widen the column to 53, and the column would not shrink back.
             l.EnableCell(0, 0, false);
             l.SetCellKind(0, 0, TvCcListModel::kCellChoice);
         },
         kFitted},
    };
    for (const auto& c : cases) {
        // A new list for each case, so that no width carries over from the one before.
        TestListModel list;
        list.ShowHeader(true);
        list.AppendColumn("Col", 0, -1);
        list.AppendRow("short", nullptr);
        list.AppendRow("a wider text", nullptr);
        list.ShowRow(1, false);
        // The column was already fitting when the 12-character row arrived. This new request
        // measures again without the hidden row and brings the width to 43, the start the cases
        // count from.
        list.SetColumnWidth(0, -1);
        // Stops the test here, because the widths expected after the change mean nothing from
        // another starting width.
        ASSERT_EQ(list.GetColumnWidth(0), kFitted) << c.name;
        c.change(list);
        EXPECT_EQ(list.GetColumnWidth(0), c.width) << c.name;
    }
    TestListModel fixed;
    fixed.AppendColumn("Col", 0, 30);
    fixed.AppendRow("a text far wider than the column", nullptr);
    EXPECT_EQ(fixed.GetColumnWidth(0), 30) << "a width in pixels stays";
}

TEST(ListModelCells, CreatedOnDemandWithTheColumnDefaults) {
    TestListModel list;
    // Columns 0 to 4 get kinds 1 to 5, one more than their index, and column 5 gets 0. The checks
    // further down rely on this order.
    for (std::int32_t kind : {1, 2, 3, 4, 5, 0}) {
        const auto column = list.AppendColumn("c", 0, 50);
        list.SetColumnDefaultKind(column, kind);
    }
    list.AppendMarkerColumn(20);
    list.AppendRow(nullptr);
    list.SetCellText(0, 1, "b");
    // Writing to column 1 makes the row's cells up to that column and no further.
    EXPECT_EQ(list.FindCell(0, 2), nullptr);
    // Writing to column 5 also makes the cells 2 to 4 in between, empty and with the default kind
    // of their columns.
    list.SetCellText(0, 5, "x");
    for (std::uint64_t column = 2; column < 5; ++column) {
        ASSERT_NE(list.FindCell(0, column), nullptr);
        EXPECT_EQ(list.FindCell(0, column)->kind, static_cast<std::int32_t>(column + 1));
        EXPECT_TRUE(list.FindCell(0, column)->text.empty());
    }
    EXPECT_EQ(list.GetCellKind(0, 5), TvCcListModel::kCellText);  // kind 0 becomes text
    EXPECT_EQ(list.GetCellText(0, 5), "x");
    // A marker column holds no cells, so the text is dropped and the kind reads 0, as it does for
    // a column that does not exist.
    list.SetCellText(0, 6, "marker");
    EXPECT_EQ(list.FindCell(0, 6), nullptr);
    EXPECT_EQ(list.GetCellKind(0, 6), 0);
    EXPECT_EQ(list.GetCellKind(0, 99), 0);

    list.SetCellKind(0, 0, TvCcListModel::kCellExpander);
    // A row has one expander at most: giving it to column 3 takes it from column 0, whose cell
    // falls back to kCellNone.
    list.SetCellKind(0, 3, TvCcListModel::kCellExpander);
    EXPECT_EQ(list.GetCellKind(0, 0), TvCcListModel::kCellNone);
    EXPECT_EQ(list.FindExpanderColumn(0), 3u);
    list.SetCellCheck(0, 3, true);
    // With kListModelNone as the column, the list looks up the row's expander itself. Once column
    // 3 is hidden that lookup finds nothing, so the row counts as not expanded even though its
    // check is set.
    EXPECT_TRUE(list.IsCellExpanded(0, kListModelNone));
    list.ShowColumn(3, false);
    EXPECT_FALSE(list.IsCellExpanded(0, kListModelNone));
    EXPECT_EQ(list.FindExpanderColumn(kListModelNone), kListModelNone);
    // A kind outside the known ones is not stored as given.
    list.SetCellKind(0, 1, 17);
    EXPECT_EQ(list.GetCellKind(0, 1), TvCcListModel::kCellTextEdit);

    list.SetAppendRowMode(1, "Add");
    // Set 1 counts the append row and set 0 does not. With one real row, the append row has index
    // 1.
    EXPECT_EQ(list.GetRowCount(1), list.GetRowCount(0) + 1);
    EXPECT_TRUE(list.IsAppendRow(list.GetRowCount(0)));
    // This is the append row. It takes its kinds from the column defaults, here kind 5 of column
    // 4, and answers as enabled even for column 99.
    EXPECT_EQ(list.GetCellKind(1, 4), TvCcListModel::kCellCheckBox);
    EXPECT_TRUE(list.IsCellEnabled(1, 99));
    EXPECT_FALSE(list.IsCellBold(1, 0));
}

TEST(ListModelCells, StatesEditabilityAndColours) {
    TestListModel list;
    list.AppendColumn("a", 0, 50);
    list.AppendColumn("b", 0, 50);
    list.SetColumnDefaultKind(1, TvCcListModel::kCellTextEdit);
    list.AppendRow(nullptr);
    list.AppendRow(nullptr);
    list.EnableColumn(1, false);
    EXPECT_FALSE(list.IsCellEnabled(0, 1));
    // The cell's own state wins over its column, which is still disabled here.
    list.EnableCell(0, 1, true);
    EXPECT_TRUE(list.IsCellEnabled(0, 1));
    // State 0 drops the cell's own setting, so it follows its column again: disabled now, and
    // enabled after the column is.
    list.SetCellState(0, 1, 0);
    EXPECT_FALSE(list.IsCellEnabled(0, 1));
    list.EnableColumn(1, true);

    // In a list with a selection mode only selected rows edit.
    EXPECT_FALSE(list.IsCellEditable(0, 1));
    list.SetStoredRows({0}, 0, 0);
    EXPECT_TRUE(list.IsCellEditable(0, 1));
    // Being selected is not enough: column 0 was not given the text edit kind, so its cell stays
    // fixed.
    EXPECT_FALSE(list.IsCellEditable(0, 0));
    // Without a selection mode the selection no longer matters, and row 1 can be edited though it
    // was not selected.
    list.SetSelectionMode(0);
    EXPECT_TRUE(list.IsCellEditable(1, 1));
    EXPECT_FALSE(list.IsCellEditable(kListModelNone, 1));

    // A colour on a cell the row has not made yet makes it, as a text would.
    list.SetCellColour(1, 1, wxColour(255, 0, 0));
    ASSERT_NE(list.FindCell(1, 1), nullptr);
    EXPECT_EQ(list.GetCellColour(1, 1), wxColour(255, 0, 0));
    EXPECT_EQ(list.GetCellKind(1, 1), TvCcListModel::kCellTextEdit);
    // Resetting a colour makes the missing cell as well, but leaves its colour invalid, which is
    // how no colour of its own reads.
    list.ResetCellColour(1, 0);
    EXPECT_NE(list.FindCell(1, 0), nullptr);
    EXPECT_FALSE(list.GetCellColour(1, 0).IsOk());
    // The colour stays with its cell when the row grows and when rows are sorted.
    list.SetCellText(1, 0, "a");
    list.SetCellText(0, 0, "b");
    // Ascending order puts "a" first, so row 1 becomes row 0 and the colour has to be found there.
    list.SortByColumn(0, false);
    EXPECT_EQ(list.GetCellColour(0, 1), wxColour(255, 0, 0));
    list.ResetCellColour(0, 1);
    EXPECT_FALSE(list.GetCellColour(0, 1).IsOk());
}

TEST(ListModelCells, TextsAreStoredAsGiven) {
    TestListModel list;
    list.AppendColumn("a", 0, 50);
    // The first text passes its length, 3 + 1 + 6 = 10, because a plain literal would end at the
    // NUL. The others try characters of several bytes, a very long line and empty lines at both
    // ends.
    const wxString texts[] = {
        wxString("nul\0inside", 10),
        wxString::FromUTF8("Ελληνικά 日本語 عربي \xF0\x9F\x96\xA8"),
        wxString('w', 200000),
        wxString("\n\n\n\nmany\nlines\n"),
    };
    for (const auto& text : texts) {
        // The pointer leads to no object, so the list may store it but must not read through it.
        const auto row = list.AppendRow(text, reinterpret_cast<void*>(std::uintptr_t{0xdead}));
        EXPECT_EQ(list.GetCellText(row, 0), text);
        EXPECT_EQ(list.GetCellText(row, 0).length(), text.length());
    }
    // The line of 200000 characters would measure 1400000, so the fitted width is cut to the
    // limit.
    list.SetColumnWidth(0, -1);
    EXPECT_EQ(list.GetColumnWidth(0), TvCcListModel::kMaxColumnWidth);
}

// A row operation with the stored rows it must leave. Lists give the selected rows, the hidden
// rows, the apply queue; focus and anchor; the notices posted.
struct BookkeepingCase {
    const char* name;
    // The order of the hidden rows matters: they are hidden one after another, and the list must
    // keep that order.
    Rows selected, hidden;
    std::uint64_t focus, anchor;
    std::function<void(TestListModel&)> operation;
    // These are compared in order too. The queue starts as {0, 1, 2} in each case, so it changes
    // when a row at or before those indexes comes or goes.
    Rows expectSelected, expectHidden, expectQueue;
    std::uint64_t expectFocus, expectAnchor;
    // One notice when a row leaves the selection. Selected rows that merely get another index, and
    // moves of focus or anchor, post none.
    int notices;
};

TEST(ListModelRows, StoredRowsFollowTheirRows) {
    // Inserting at 2 shifts every stored index from 2 on: focus 2 becomes 3, anchor 7 becomes 8
    // and the queue {0, 1, 2} becomes {0, 1, 3}. Deleting row 3 removes it from {1, 3, 5} and
    // turns 5 into 4. Hiding focus row 5 skips hidden row 6 and lands on 7, while hiding row 9 has
    // nothing after it and goes back to 8.
    const BookkeepingCase cases[] = {
        {"deleting row 3 of the selection {1, 3, 5}",
         {1, 3, 5},
         {},
         5,
         1,
         [](TestListModel& l) { l.DeleteRow(3); },
         {1, 4},
         {},
         {0, 1, 2},
         4,
         1,
         1},
        {"inserting at 2 with hidden rows {2, 4}",
         {6},
         {2, 4},
         2,
         7,
         [](TestListModel& l) { l.InsertRow(2, "new", nullptr); },
         {7},
         {3, 5},
         {0, 1, 3},
         3,
         8,
         0},
        {"inserting at the end moves nothing",
         {9},
         {},
         9,
         9,
         [](TestListModel& l) { l.InsertRow(10, "new", nullptr); },
         {9},
         {},
         {0, 1, 2},
         9,
         9,
         0},
        {"inserting past the end does nothing",
         {9},
         {},
         9,
         9,
         [](TestListModel& l) { EXPECT_EQ(l.InsertRow(11, "x", nullptr), kListModelNone); },
         {9},
         {},
         {0, 1, 2},
         9,
         9,
         0},
        {"deleting the focus row leaves the focus at its place",
         {},
         {},
         4,
         2,
         [](TestListModel& l) { l.DeleteRow(4); },
         {},
         {},
         {0, 1, 2},
         4,
         2,
         0},
        {"deleting the last row limits the focus",
         {},
         {9},
         9,
         9,
         [](TestListModel& l) { l.DeleteRow(9); },
         {},
         {},
         {0, 1, 2},
         8,
         8,
         0},
        {"deleting a row outside the table",
         {1},
         {},
         1,
         1,
         [](TestListModel& l) { l.DeleteRow(10); },
         {1},
         {},
         {0, 1, 2},
         1,
         1,
         0},
        {"hiding the focus row moves focus and anchor to the next shown row",
         {4, 5},
         {6},
         5,
         5,
         [](TestListModel& l) { l.ShowRow(5, false); },
         {4},
         {6, 5},
         {0, 1, 2},
         7,
         7,
         1},
        {"hiding the focus row keeps another shown anchor",
         {},
         {},
         9,
         3,
         [](TestListModel& l) { l.ShowRow(9, false); },
         {},
         {9},
         {0, 1, 2},
         8,
         3,
         0},
        {"showing a row takes it out of the hidden list",
         {},
         {3, 7, 1},
         0,
         0,
         [](TestListModel& l) { l.ShowRow(7, true); },
         {},
         {3, 1},
         {0, 1, 2},
         0,
         0,
         0},
        {"an unselectable row leaves the selection",
         {2, 8},
         {},
         2,
         2,
         [](TestListModel& l) { l.SetRowSelectable(8, false); },
         {2},
         {},
         {0, 1, 2},
         2,
         2,
         1},
        {"deleting all rows",
         {2},
         {1},
         2,
         2,
         [](TestListModel& l) { l.DeleteAllRows(); },
         {},
         {},
         {},
         kListModelNone,
         kListModelNone,
         1},
    };
    for (const auto& c : cases) {
        TestListModel list;
        ListModelFill(list, 10);
        // Hiding comes before the stored rows are set, because ShowRow itself moves focus and
        // anchor and drops selected rows. This order also lets a case start with its focus on a
        // hidden row.
        for (auto row : c.hidden) list.ShowRow(row, false);
        list.SetStoredRows(c.selected, c.focus, c.anchor, {0, 1, 2});
        // Clears whatever the preparation posted, so that just the operation's notices are
        // counted.
        list.selectionNotices = 0;
        c.operation(list);
        EXPECT_EQ(list.Rows(TvCcListModel::kSelectedRows), c.expectSelected) << c.name;
        EXPECT_EQ(list.Rows(TvCcListModel::kHiddenRows), c.expectHidden) << c.name;
        EXPECT_EQ(list.ApplyQueue(), c.expectQueue) << c.name;
        EXPECT_EQ(list.Focus(), c.expectFocus) << c.name;
        EXPECT_EQ(list.Anchor(), c.expectAnchor) << c.name;
        EXPECT_EQ(list.selectionNotices, c.notices) << c.name;
    }
}

TEST(ListModelRows, RowSets) {
    TestListModel list;
    ListModelFill(list, 5);
    list.ShowRow(1, false);
    list.ShowRow(4, false);
    // Hidden in the order 1, 4, 0, so that set 4 can be told from a list sorted by index.
    list.ShowRow(0, false);
    // Selected out of row order for the same reason: set 5 must come back as {3, 2}.
    list.SetStoredRows({3, 2}, kListModelNone, kListModelNone);
    struct Case {
        int set;
        std::uint64_t count;
        Rows members;
        Rows backwards;
    };
    // Without an append row, sets 0 and 1 agree, and so do 2 and 3. Set 9 is unknown and reads as
    // empty.
    const Case cases[] = {
        {0, 5, {0, 1, 2, 3, 4}, {4, 3, 2, 1, 0}},
        {1, 5, {0, 1, 2, 3, 4}, {4, 3, 2, 1, 0}},
        {2, 2, {2, 3}, {3, 2}},
        {3, 2, {2, 3}, {3, 2}},
        {4, 3, {1, 4, 0}, {0, 4, 1}},
        {5, 2, {3, 2}, {2, 3}},
        {9, 0, {}, {}},
    };
    // Used for both passes over the table. It compares the count, the forward list and the
    // backward walk, as these could disagree with each other.
    const auto check = [&list](const Case& c, bool append) {
        const std::string name = "set " + std::to_string(c.set) + (append ? " with append" : "");
        EXPECT_EQ(list.GetRowCount(c.set), c.count) << name;
        EXPECT_EQ(list.Rows(c.set), c.members) << name;
        Rows walked;
        for (auto row = list.GetLastRow(c.set); row != kListModelNone;) {
            walked.push_back(row);
            if (!list.GetPreviousRow(row, c.set)) break;
        }
        EXPECT_EQ(walked, c.backwards) << name;
    };
    for (const auto& c : cases) check(c, false);
    // Mode 0 with an empty text still gives an append row, here at index 5.
    list.SetAppendRowMode(0, "");
    // Taken by copy, because the table is const and the expected values are extended below.
    for (Case c : cases) {
        if (c.set == 1 || c.set == 3) {
            ++c.count;
            c.members.push_back(5);
            // The append row comes after the real rows, so the backward walk meets it first.
            c.backwards.insert(c.backwards.begin(), 5);
        }
        check(c, true);
    }
    std::uint64_t row = kListModelNone;
    // There is no step from kListModelNone in either direction, so a walk cannot start from it.
    EXPECT_FALSE(list.GetNextRow(row, 0));
    EXPECT_FALSE(list.GetPreviousRow(row, 0));
    // Index 5 is the append row, which counts as shown but cannot be selected.
    EXPECT_TRUE(list.IsRowShown(5));
    EXPECT_FALSE(list.IsRowShown(kListModelNone));
    EXPECT_FALSE(list.IsRowSelectable(5));

    // With every row hidden the append row is the first of set 3.
    list.ShowRow(2, false);
    list.ShowRow(3, false);
    EXPECT_EQ(list.GetFirstRow(3), 5u);
    EXPECT_EQ(list.GetFirstRow(2), kListModelNone);
    list.DeleteAllRows();
    // Deleting all rows leaves the append row, which moves to index 0. Set 0 does not include it
    // and is empty.
    EXPECT_EQ(list.GetFirstRow(1), 0u);
    EXPECT_EQ(list.GetFirstRow(0), kListModelNone);
}

TEST(ListModelRows, DataTagsColoursAndTheFirstDataColumn) {
    TestListModel list;
    // The row is added before any column exists, so it counts as a row but its text has nowhere to
    // go and is lost.
    EXPECT_EQ(list.AppendRow("dropped", nullptr), 0u);
    EXPECT_TRUE(list.GetCellText(0, 0).empty());
    list.AppendMarkerColumn(20);
    list.AppendColumn("Name", 0, 80);
    void* const data = reinterpret_cast<void*>(std::uintptr_t{0x10});
    // The text goes to the first column that holds data. Column 0 is a marker column, so it lands
    // in column 1.
    EXPECT_EQ(list.AppendRow("kept", data), 1u);
    EXPECT_EQ(list.GetCellText(1, 1), "kept");
    EXPECT_EQ(list.GetRowData(1), data);
    EXPECT_EQ(list.GetRowData(7), nullptr);
    list.SetRowTag(1, 42);
    // Row 9 does not exist: the tag is ignored and reads as 0, just as missing row data reads as
    // null.
    list.SetRowTag(9, 1);
    EXPECT_EQ(list.GetRowTag(1), 42u);
    EXPECT_EQ(list.GetRowTag(9), 0u);
    // A row without a colour of its own returns an invalid wxColour, so test it with IsOk before
    // use.
    EXPECT_FALSE(list.GetRowColour(1).IsOk());
    list.SetRowColour(1, wxColour(0, 0, 255));
    EXPECT_EQ(list.GetRowColour(1), wxColour(0, 0, 255));
    // An unknown mode must not turn the append row on.
    list.SetAppendRowMode(7, "refused");
    EXPECT_FALSE(list.HasAppendRow());
}

}  // namespace
