// The selection, focus and anchor rows and the toggle over the selection, without a window.
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "wxUI/controls/list_model_testing.h"

namespace {

using Rows = std::vector<std::uint64_t>;
// Stands for no row. These tests pass it to SelectRow to clear the selection and to SelectRange as
// an end that reaches the last row, and read it back as the focus once selecting is off.
constexpr std::uint64_t kListSelectionNone = TvCcListModel::kNone;

// Each test starts from 12 rows, 0 to 11, with nothing selected, and column 1 holds check boxes
// for ToggleCell to switch. Selected() keeps the stored order, so the expectations check the order
// in which rows were selected as well as which ones.
class ListSelection : public ::testing::Test {
protected:
    void SetUp() override {
        list.AppendColumn("Name", 0, 100);
        list.AppendColumn("On", 0, 30);
        list.SetColumnDefaultKind(1, TvCcListModel::kCellCheckBox);
        for (int i = 0; i < 12; ++i) list.AppendRow(wxString::Format("r%d", i), nullptr);
    }
    void Click(std::uint64_t row, bool shift = false, bool meta = false) {
        // The last argument tells the sources apart: 2 for these clicks, 0 for a navigation key
        // and 1 for Space further down.
        list.HandleSelectClick(row, shift, meta, 2);
    }
    Rows Selected() const { return list.Rows(TvCcListModel::kSelectedRows); }

    TestListModel list{1000};
};

TEST_F(ListSelection, ShiftRangesKeepTheirAnchor) {
    Click(5);
    Click(8, true);
    EXPECT_EQ(Selected(), (Rows{5, 6, 7, 8}));
    // The new range replaces 5 to 8 but starts from the same anchor, and its rows are stored from
    // the anchor outwards.
    Click(2, true);
    EXPECT_EQ(Selected(), (Rows{5, 4, 3, 2}));
    EXPECT_EQ(list.GetAnchorRow(), 5u);
    EXPECT_EQ(list.GetFocusRow(), 2u);
    // Shift with the toggle key adds the range to what is selected.
    Click(10, false, true);
    // The toggle click made 10 the anchor, so the range is 10 to 11; row 10 is already selected
    // and is not stored twice.
    Click(11, true, true);
    EXPECT_EQ(Selected(), (Rows{5, 4, 3, 2, 10, 11}));
}

TEST_F(ListSelection, ToggleKeyClicksAndKeys) {
    Click(1);
    Click(3, false, true);
    Click(4, false, true);
    EXPECT_EQ(Selected(), (Rows{1, 3, 4}));
    Click(3, false, true);
    EXPECT_EQ(Selected(), (Rows{1, 4}));
    // A navigation key with the toggle key moves only the focus; Space then adds the row.
    list.HandleSelectClick(6, false, true, 0);
    EXPECT_EQ(Selected(), (Rows{1, 4}));
    EXPECT_EQ(list.GetFocusRow(), 6u);
    list.HandleSelectClick(6, false, false, 1);
    EXPECT_EQ(Selected(), (Rows{1, 4, 6}));
    // A plain navigation key selects its row alone.
    list.HandleSelectClick(7, false, false, 0);
    EXPECT_EQ(Selected(), (Rows{7}));
    const int notices = list.selectionNotices;
    Click(7);
    EXPECT_EQ(list.selectionNotices, notices) << "nothing changed, nothing posted";
}

TEST_F(ListSelection, ModesHiddenRowsAndRanges) {
    list.SelectRow(4, 1, false);
    list.SelectRow(2, 1, false);
    list.SelectRow(7, 1, false);
    list.SetSelectionMode(1);
    // Mode 1 keeps the row selected first, 4, not the lowest (2) or the latest (7).
    EXPECT_EQ(Selected(), (Rows{4}));
    list.SelectRow(3, 1, false);
    EXPECT_EQ(Selected(), (Rows{3}));
    list.SelectRange(0, 9, 3);
    EXPECT_EQ(Selected(), (Rows{9}));
    EXPECT_EQ(list.GetAnchorRow(), 9u);

    list.SetSelectionMode(2);
    list.SelectRow(kListSelectionNone, 0, true);
    list.ShowRow(5, false);
    list.SetRowSelectable(6, false);
    list.SelectRange(3, kListSelectionNone, 2);
    EXPECT_EQ(Selected(), (Rows{3, 4, 7, 8, 9, 10, 11})) << "hidden and unselectable rows stay out";
    // The bounds may come in either order, and 0 deselects: 4, 7, 8 and 9 leave the selection.
    list.SelectRange(9, 4, 0);
    EXPECT_EQ(Selected(), (Rows{3, 10, 11}));
    list.SelectRow(5, 1, false);
    EXPECT_EQ(Selected(), (Rows{3, 10, 11}));
    // A hidden row given the focus moves it to the previous shown row.
    list.SetFocusRow(5, true);
    EXPECT_EQ(list.GetFocusRow(), 4u);
    EXPECT_EQ(list.GetAnchorRow(), 4u);

    list.SetSelectionMode(0);
    EXPECT_EQ(Selected(), Rows{});
    EXPECT_EQ(list.GetFocusRow(), kListSelectionNone);
    list.SelectRow(2, 3, false);
    EXPECT_EQ(Selected(), Rows{});
}

TEST_F(ListSelection, ToggleAppliesToEverySelectedRowOnce) {
    for (std::uint64_t row : {2u, 5u, 8u}) list.SelectRow(row, 1, false);
    list.SetCellCheck(8, 1, true);
    list.ToggleCell(5, 1);
    // The toggled row comes first, then the others in selection order. Row 5 goes from off to on
    // and the others take that state, so row 8, already checked, stays checked instead of flipping
    // off.
    EXPECT_EQ(list.toggled,
              (std::vector<std::pair<std::uint64_t, std::uint64_t>>{{5, 1}, {2, 1}, {8, 1}}));
    for (std::uint64_t row : {2u, 5u, 8u}) EXPECT_TRUE(list.GetCellCheck(row, 1)) << row;
    EXPECT_EQ(Selected(), (Rows{2, 5, 8}));
    EXPECT_TRUE(list.ApplyQueue().empty());

    // A disabled cell is left alone.
    list.toggled.clear();
    list.EnableCell(2, 1, false);
    list.ToggleCell(8, 1);
    EXPECT_EQ(list.toggled, (std::vector<std::pair<std::uint64_t, std::uint64_t>>{{8, 1}, {5, 1}}));
    EXPECT_TRUE(list.GetCellCheck(2, 1));
    list.SelectRow(kListSelectionNone, 0, true);
    list.toggled.clear();
    list.ToggleCell(0, 1);
    EXPECT_EQ(list.toggled.size(), 1u) << "without a selection the row toggles alone";
}

}  // namespace
