// Sorting the list by text, number, check box and the application's order: stable, and every
// stored row index follows its row.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "wxUI/controls/list_model_testing.h"

namespace {

using Rows = std::vector<std::uint64_t>;
constexpr std::uint64_t kListSortNone = TvCcListModel::kNone;

// One text column; each row's tag is its place before the sort.
void Fill(TestListModel& list, const std::vector<wxString>& texts) {
    list.AppendColumn("Col", 0, 100);
    for (const auto& text : texts) {
        const auto row = list.AppendRow(text, nullptr);
        list.SetRowTag(row, row);
    }
}

// Reads the tags from top to bottom. Fill sets each tag to the row's first place, so the result
// names, for each new place, the old row now there.
Rows Tags(const TestListModel& list) {
    Rows tags;
    for (std::uint64_t row = 0; row < list.GetRowCount(); ++row) {
        tags.push_back(list.GetRowTag(row));
    }
    return tags;
}

std::vector<wxString> W(std::initializer_list<const char*> texts) {
    std::vector<wxString> out;
    for (const char* text : texts) out.push_back(wxString::FromUTF8(text));
    return out;
}

TEST(ListSort, TextAndNumericOrders) {
    struct Case {
        const char* name;
        std::int32_t mode;
        bool descending;
        std::vector<wxString> texts;
        Rows order;  // the old places in their new order
    };
    // The number lists read hexadecimal digits, so the "a" in "Tray" counts as 10. "nan" and "inf"
    // are refused as numbers and give the lists 10 and 15, so both follow "1". The long number has
    // 18 digits, more than the 16 that fit, and stops at the largest value.
    const Case cases[] = {
        {"case-insensitive, equal letters keep their order",
         0,
         false,
         W({"b", "A", "a", "B"}),
         {1, 2, 0, 3}},
        {"descending keeps equal rows in their order too",
         0,
         true,
         W({"b", "A", "a", "B"}),
         {0, 3, 1, 2}},
        {"numbers by value", 1, false, W({"100", "9", "10"}), {1, 2, 0}},
        {"descending numbers", 1, true, W({"100", "9", "10"}), {0, 2, 1}},
        {"Tray 9 reads 10, 9 and Tray 10 reads 10, 16", 1, false, W({"Tray 10", "Tray 9"}), {1, 0}},
        {"minus signs inside a piece drop it: equal empty lists",
         1,
         false,
         W({"1-2", "1-10"}),
         {0, 1}},
        {"an empty cell reads as 0", 1, false, W({"5", "", "-3"}), {2, 1, 0}},
        {"full-width digits are folded first",
         1,
         false,
         W({"\xEF\xBC\x91\xEF\xBC\x90", "9"}),
         {1, 0}},
        {"a number against a text compares number lists", 1, false, W({"Tray 1", "9"}), {1, 0}},
        {"a longer list comes after its prefix", 1, false, W({"1 2", "1"}), {1, 0}},
        {"and before it descending", 1, true, W({"1", "1 2"}), {1, 0}},
        {"negative pieces", 1, false, W({"x -5", "x 3"}), {0, 1}},
        {"very long numbers saturate and stay after short ones",
         1,
         false,
         W({"v 100000000000000000", "v 2", "v 3"}),
         {1, 2, 0}},
        {"not-a-number texts are no numbers", 1, false, W({"nan", "inf", "1"}), {2, 0, 1}},
        {"NUL, mixed scripts and long lines sort without harm",
         0,
         false,
         {wxString("b\0a", 3), wxString::FromUTF8("Ωmega"), wxString('a', 5000)},
         {2, 0, 1}},
        {"sort mode 2 without an order sorts as text", 2, false, W({"b", "a"}), {1, 0}},
    };
    for (const auto& c : cases) {
        TestListModel list;
        Fill(list, c.texts);
        // Mode 2 is refused without an order, so the last case keeps the mode a new column has.
        list.SetColumnSortMode(0, c.mode);
        list.SortByColumn(0, c.descending);
        EXPECT_EQ(Tags(list), c.order) << c.name;
        EXPECT_EQ(list.GetSortColumn(), 0u) << c.name;
        EXPECT_EQ(list.IsSortDescending(), c.descending) << c.name;
        EXPECT_EQ(list.sortedColumns, Rows{0}) << c.name;
    }
}

TEST(ListSort, CheckBoxesComeUncheckedFirst) {
    TestListModel list;
    Fill(list, W({"", "", "", ""}));
    list.SetColumnDefaultKind(0, TvCcListModel::kCellCheckBox);
    list.SetCellKind(0, 0, TvCcListModel::kCellCheckBox);
    list.SetCellCheck(0, 0, true);
    list.SetCellKind(1, 0, TvCcListModel::kCellCheckBox);
    list.SetCellKind(2, 0, TvCcListModel::kCellCheckBox);
    list.SetCellCheck(2, 0, true);
    list.SetCellKind(3, 0, TvCcListModel::kCellText);  // kinds below 5 come first
    list.SortByColumn(0, false);
    // The text row leads, then the unchecked box, then the checked ones in their old order.
    EXPECT_EQ(Tags(list), (Rows{3, 1, 0, 2}));
    list.SortByColumn(0, true);
    // This sorts the rows as the first sort left them. Row 0 still stands before 2, since
    // descending turns the comparison round but not the ties.
    EXPECT_EQ(Tags(list), (Rows{0, 2, 1, 3}));
}

TEST(ListSort, StoredIndexesFollowTheirRows) {
    TestListModel list;
    Fill(list, W({"c", "a", "b", "d"}));
    list.ShowRow(3, false);
    // Selected rows 0 and 1, focus 1, anchor 0 and queue 2, 0. The rows c, a, b, d end as a, b, c,
    // d, so 0 becomes 2, 1 becomes 0, 2 becomes 1 and the hidden 3 stays.
    list.SetStoredRows({0, 1}, 1, 0, {2, 0});
    Rows caller = {2, kListSortNone, 1, 99};
    list.SortByColumn(0, false, &caller);
    EXPECT_EQ(list.Rows(TvCcListModel::kSelectedRows), (Rows{2, 0}));  // c went to 2, a to 0
    EXPECT_EQ(list.Focus(), 0u);
    EXPECT_EQ(list.Anchor(), 2u);
    EXPECT_EQ(list.ApplyQueue(), (Rows{1, 2}));
    EXPECT_EQ(list.Rows(TvCcListModel::kHiddenRows), (Rows{3}));
    // The caller's list follows too; 99 lies beyond the four rows and, like the value for no row,
    // is left alone.
    EXPECT_EQ(caller, (Rows{1, kListSortNone, 0, 99}));

    list.Resort(&caller);
    EXPECT_EQ(caller, (Rows{1, kListSortNone, 0, 99}));
    list.ClearSort();
    EXPECT_EQ(list.GetSortColumn(), kListSortNone);
    list.sortedColumns.clear();
    list.Resort();
    // The list has column 0 alone, so column 5 is refused before anything is stored or reported.
    list.SortByColumn(5, false);
    EXPECT_TRUE(list.sortedColumns.empty());
    EXPECT_EQ(list.GetSortColumn(), kListSortNone);

    // A sort column that goes out of sight is no longer the sort column.
    list.SortByColumn(0, true);
    list.ShowColumn(0, false);
    EXPECT_EQ(list.GetSortColumn(), kListSortNone);
    EXPECT_FALSE(list.IsSortDescending());
}

// Orders by the tag and counts its calls; reports its destruction.
class TagOrder : public TvCcListModel::UserSort {
public:
    // The flags are shared so that the test can read them while the list owns the order. The bool
    // must outlive the order, whose destructor writes to it.
    TagOrder(std::shared_ptr<std::vector<bool>> descendingFlags, bool* deleted)
        : m_flags(std::move(descendingFlags)), m_deleted(deleted) {}
    ~TagOrder() override { *m_deleted = true; }
    bool IsLess(const TvCcListModel::SortItem& a, const TvCcListModel::SortItem& b,
                bool descending) override {
        m_flags->push_back(descending);
        // Tag and text must come from the same row: the rows "t0" to "t5" carry the tags 0 to 5.
        EXPECT_EQ(a.text, wxString::Format("t%llu", static_cast<unsigned long long>(a.tag)));
        // The remainder makes equal pairs, 0 and 3, 1 and 4, 2 and 5, which show whether ties keep
        // their order.
        return a.tag % 3 < b.tag % 3;
    }

private:
    std::shared_ptr<std::vector<bool>> m_flags;
    bool* m_deleted;
};

TEST(ListSort, UserOrders) {
    TestListModel list;
    Fill(list, W({"t0", "t1", "t2", "t3", "t4", "t5"}));
    auto flags = std::make_shared<std::vector<bool>>();
    bool deleted = false;
    list.SetColumnUserSort(0, new TagOrder(flags, &deleted));
    list.SetColumnSortMode(0, TvCcListModel::kSortUser);  // changes nothing
    list.SortByColumn(0, false);
    EXPECT_EQ(Tags(list), (Rows{0, 3, 1, 4, 2, 5}));
    EXPECT_FALSE(flags->empty());
    EXPECT_EQ(std::count(flags->begin(), flags->end(), true), 0);
    flags->clear();
    list.SortByColumn(0, true);
    // The groups turn round but the pairs do not: 2 stays before 5.
    EXPECT_EQ(Tags(list), (Rows{2, 5, 1, 4, 0, 3}));
    EXPECT_EQ(std::count(flags->begin(), flags->end(), false), 0);
    EXPECT_FALSE(deleted);
    list.SetColumnSortMode(0, TvCcListModel::kSortText);
    // No sort is running, so the column held the last reference and choosing another mode destroys
    // the order at once.
    EXPECT_TRUE(deleted);

    bool refusedDeleted = false;
    list.SetColumnUserSort(7, new TagOrder(flags, &refusedDeleted));
    // The list takes ownership even of an order it refuses.
    EXPECT_TRUE(refusedDeleted);
    list.SetColumnUserSort(0, nullptr);
    list.SortByColumn(0, false);
    // The null order changed nothing, so the column still sorts as text.
    EXPECT_EQ(Tags(list), (Rows{0, 1, 2, 3, 4, 5}));
}

// An order that is not a strict weak order still gives a permutation of the rows.
class Contrary : public TvCcListModel::UserSort {
public:
    // With every answer true, each merge puts its whole second half in front of the first, and the
    // rows end up reversed.
    bool IsLess(const TvCcListModel::SortItem&, const TvCcListModel::SortItem&, bool) override {
        return true;
    }
};

TEST(ListSort, ABrokenUserOrderStillPermutesTheRows) {
    TestListModel list;
    std::vector<wxString> texts(37, "x");
    Fill(list, texts);
    list.SetColumnUserSort(0, new Contrary);
    list.SortByColumn(0, false);
    Rows tags = Tags(list);
    // The sorted tags must read 0 to 36, with none lost or doubled. This std::sort compares plain
    // numbers and does not use the contrary order.
    std::sort(tags.begin(), tags.end());
    for (std::uint64_t i = 0; i < tags.size(); ++i) EXPECT_EQ(tags[i], i);
}

}  // namespace
