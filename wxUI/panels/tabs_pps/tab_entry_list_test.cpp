/*
 * Exercises PdTabEntryList on lists built in memory and on records whose per-page tray block is
 * encoded and decoded for the test. Small helpers turn a list into short strings, so a case can
 * state the rows or pages it expects as text. Row numbers in the cases hold only for the entries
 * as they stand at that call, because every lookup walks the list afresh. Tests that go through a
 * record encode its entries first and then run ReloadTabs or EncodeTabs against that record.
 */
#include "wxUI/panels/tabs_pps/tab_entry_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/model/defaults.h"
#include "wxUI/panels/tabs_pps/tab_entry_builder.h"

namespace {

// Covers what a single-page tab cannot express: a tab over several pages, or an entry that is no
// tab at all. Everything but the print type and the range stays at its default.
PdTabEntry Other(PdPPSPrintType_e printType, unsigned short first, unsigned short last) {
    PdTabEntry entry;
    entry.m_value.m_nPrintType = printType;
    entry.m_ranges.emplace_back(first, last);
    return entry;
}

// Each row as "page" for a main row, "page:text" for an inserted sheet.
std::vector<std::string> RowTexts(PdTabEntryList const& list) {
    std::vector<std::string> rows;
    for (long row = 0; row < static_cast<long>(list.GetRowCount()); ++row) {
        TabRowRef ref;
        // A row that GetRowCount includes but FindRow cannot resolve shows as "?", so a
        // disagreement between the two fails the comparison instead of following a null entry.
        if (!list.FindRow(row, ref)) {
            rows.push_back("?");
            continue;
        }
        std::string text = PdRangesToString(ref.entry->m_ranges);
        if (!ref.IsMainRow()) text += ":" + ref.Tab()->GetTabText();
        rows.push_back(text);
    }
    return rows;
}

// Inserted sheets are left out and list order is kept, so a comparison checks the sorting as well
// as the pages.
std::vector<std::string> Pages(PdTabEntryList const& list) {
    std::vector<std::string> pages;
    for (PdTabEntry const& entry : list.Entries())
        pages.push_back(PdRangesToString(entry.m_ranges));
    return pages;
}

// Uses the same normaliser as the panel's Update button, with a limit of 100 pages.
PdPageRanges_t Typed(char const* text) {
    PdPageRanges_t ranges;
    PdNormalizePageRangeText(text, &ranges, 100, 65535, 1);
    return ranges;
}

// A record on the heap: it is large.
std::unique_ptr<PdCoreData> RecordWith(PdTrayRanges_t const& entries) {
    auto record = std::make_unique<PdCoreData>(PdGetCoreDefaults());
    auto& field = record->Member<DtPageSpecificTrays>();
    // Clears what the defaults hold in the block, so that the record's per-page list comes from
    // `entries` alone.
    std::fill(field.Data(), field.Data() + DtPageSpecificTrays::kSize, 0);
    EXPECT_TRUE(PdEncodeFromList(entries, field.Data(), DtPageSpecificTrays::kSize, nullptr));
    return record;
}

// The buffer must hold at least DtPageSpecificTrays::kSize bytes, because that size is passed
// whatever the caller has; EncodeTabs gives its buffer this size.
PdTrayRanges_t Decoded(unsigned char const* buffer) {
    PdTrayRanges_t entries;
    EXPECT_TRUE(PdDecodeToList(buffer, DtPageSpecificTrays::kSize, entries, false, false));
    return entries;
}

TEST(TabEntryList, RowsFollowTheEntriesInsertionsBeforeOrAfterTheirPage) {
    PdTabEntryList list;
    list.Entries() = {Tab(2, 1, 1, {"a", "b"}), Tab(5), Tab(7, 0, 2, {"c"})};
    // Page 2 gives three rows, page 5 one and page 7 two. Insertions before a page push its main
    // row down, so page 2 has its main row at index 2, not 0.
    EXPECT_EQ(list.GetRowCount(), 6u);
    EXPECT_EQ(RowTexts(list), (std::vector<std::string>{"2:a", "2:b", "2", "5", "7", "7:c"}));
    TabRowRef ref;
    // Both ends are tried: with six rows the valid indexes are 0 to 5. After the two failures the
    // reference still has no entry, so callers must test the result before using it.
    EXPECT_FALSE(list.FindRow(-1, ref));
    EXPECT_FALSE(list.FindRow(6, ref));
    EXPECT_EQ(ref.entry, nullptr);

    struct Case {
        unsigned short page;
        unsigned long rowCount;
        long row;
    };
    // Page 7 has its main row at index 4. With a row count of 6 it is found, but with 4 it lies at
    // the count and gives -1, as do page 3, which has no entry, and page 0.
    for (Case const c : {Case{2, 6, 2}, Case{5, 6, 3}, Case{7, 6, 4}, Case{7, 4, -1},
                         Case{3, 6, -1}, Case{0, 6, -1}}) {
        SCOPED_TRACE(c.page);
        EXPECT_EQ(list.FindRowOfPage(c.page, c.rowCount), c.row);
    }
}

TEST(TabEntryList, PagesOfSinglePageEntriesAreUsedAndListed) {
    PdTabEntryList list;
    list.Entries() = {Tab(3), Tab(4), Other(PdPPSPrintType_e::kTab, 6, 8), Tab(9)};
    // Page 7 lies inside the 6-8 entry and still counts as unused, because only single-page
    // entries are looked at. Page 0 counts as used, which keeps it from being offered as a target.
    for (auto [page, used] : {std::pair{0, true}, std::pair{3, true}, std::pair{9, true},
                              std::pair{7, false}, std::pair{5, false}}) {
        SCOPED_TRACE(page);
        EXPECT_EQ(list.IsPageUsed(static_cast<unsigned short>(page)), used);
    }
    EXPECT_EQ(list.FormatTabPages(), "3,4,9,");
    PdPageRanges_t pages;
    // A range already in the output must vanish: CollectTabPages replaces the contents and does
    // not append to them.
    pages.emplace_back(1, 1);
    list.CollectTabPages(pages);
    EXPECT_EQ(PdRangesToString(pages), "3,4,9");
    EXPECT_EQ(GetEntryPage(list.Entries().front()), 3);
    EXPECT_EQ(GetEntryPage(*std::next(list.Entries().begin(), 2)), 0) << "a range of pages";
}

TEST(TabEntryList, AMoveChangesOnlyASinglePageEntryOfTheList) {
    PdTabEntryList list;
    list.Entries() = {Tab(3), Other(PdPPSPrintType_e::kTab, 6, 8)};
    // Has the same type and shape as a list entry but lives outside the list, so the move must
    // recognise its entries by identity and not by content.
    PdTabEntry const outsider = Tab(4);
    list.SetEntryPage(&outsider, 12);
    list.SetEntryPage(&list.Entries().back(), 12);
    // Page 0 is refused, so the entry stays on page 3.
    list.SetEntryPage(&list.Entries().front(), 0);
    EXPECT_EQ(Pages(list), (std::vector<std::string>{"3", "6-8"}));
    // The entry stays in front of 6-8 although page 10 comes later: a move does not sort, and the
    // caller has to call Sort afterwards.
    list.SetEntryPage(&list.Entries().front(), 10);
    EXPECT_EQ(Pages(list), (std::vector<std::string>{"10", "6-8"}));
}

TEST(TabEntryList, InsertionsGrowWithTheTabTypeBeforeThemAndShrinkFromTheEnd) {
    PdTabEntry entry = Tab(3, 0, 2);
    entry.m_value.m_tabData.m_nTabType = 1;
    ResizeInsertions(entry, 2);
    // Refers to the entry's own sheets, so the checks below see the outcome of each later resize.
    auto const& sheets = entry.m_value.m_insertedSheets;
    ASSERT_EQ(sheets.size(), 2u);
    EXPECT_EQ(sheets.front().m_nPrintType, PdPPSPrintType_e::kTab);
    EXPECT_EQ(sheets.front().m_tabData.m_nTabType, 1);
    EXPECT_EQ(sheets.back().m_nPosition, 1);
    // The last sheet gets type 0 while the entry keeps 1, so the type of the third sheet tells
    // which of the two it was taken from.
    entry.m_value.m_insertedSheets.back().m_tabData.m_nTabType = 0;
    entry.m_value.m_insertedSheets.back().m_tabData.SetTabText("kept");
    ResizeInsertions(entry, 3);
    EXPECT_EQ(sheets.back().m_tabData.m_nTabType, 0) << "from the sheet before it";
    // Only the tab type is inherited; the text of the sheet before, "kept", must not be copied
    // along.
    EXPECT_EQ(sheets.back().m_tabData.m_nTextColor, 0);
    EXPECT_EQ(sheets.back().m_tabData.GetTabText(), "");
    // Going from 3 to 2 drops the newest sheet and leaves the edited second one as it was.
    ResizeInsertions(entry, 2);
    ASSERT_EQ(sheets.size(), 2u);
    EXPECT_EQ(sheets.back().m_tabData.GetTabText(), "kept");
    ResizeInsertions(entry, 0);
    EXPECT_TRUE(sheets.empty());
}

TEST(TabEntryList, TypedPagesKeepMoveDeleteOrAddEntries) {
    struct Case {
        char const* name;
        std::vector<unsigned short> pages;
        char const* typed;
        std::vector<std::string> result;
    };
    // In the third case the entry on 3 stays, 9 moves to 8 because it is one page away while 2 is
    // six away, and 2 is deleted. Where there are more typed pages than entries, the pages left
    // over get new entries.
    Case const kCases[] = {
        {"same count: positions in order", {3, 5, 9}, "4,5,9", {"4", "5", "9"}},
        {"more pages: new entries", {3, 9}, "3,4,9,10", {"3", "4", "9", "10"}},
        {"fewer pages: nearest move, surplus goes", {2, 3, 9}, "3,8", {"3", "8"}},
        {"fewer pages, lower average: the nearest first", {5, 9, 20}, "1,6", {"1", "6"}},
        {"empty text deletes all", {2, 3}, "", {}},
        {"no entries", {}, "4-5", {"4", "5"}},
        {"more pages than entries, none matched", {7}, "1,2", {"1", "2"}},
    };
    for (Case const& c : kCases) {
        SCOPED_TRACE(c.name);
        PdTabEntryList list;
        // The entry's starting page is also its text, which gives each entry data of its own; the
        // next test checks that such data travels with a move.
        for (unsigned short page : c.pages)
            list.Entries().push_back(Tab(page, 0, 0, {}, std::to_string(page)));
        list.ApplySectionPages(Typed(c.typed));
        EXPECT_EQ(Pages(list), c.result);
    }
}

TEST(TabEntryList, TypedPagesKeepEachEntrysTabData) {
    PdTabEntryList list;
    list.Entries() = {Tab(3, 1, 1, {"s"}, "three"), Tab(5, 0, 0, {}, "five"),
                      Tab(9, 0, 0, {}, "nine")};
    // Pages 5 and 9 are matched and stay, so the entry on 3 takes the only free page, 4, together
    // with its text and its inserted sheet.
    list.ApplySectionPages(Typed("4,5,9"));
    PdTabEntry const& moved = list.Entries().front();
    EXPECT_EQ(moved.m_value.m_tabData.GetTabText(), "three");
    EXPECT_EQ(moved.m_value.m_insertedSheets.size(), 1u);

    // Now 4 and 5 match, and the entry on 9 moves down to 6 with its text.
    list.ApplySectionPages(Typed("4-6"));
    EXPECT_EQ(Pages(list), (std::vector<std::string>{"4", "5", "6"}));
    EXPECT_EQ(list.Entries().back().m_value.m_tabData.GetTabText(), "nine");

    // The 150 typed pages are cut to 51-150, which contain none of 4, 5 and 6. The three entries
    // move and 97 new ones fill the remaining pages.
    list.ApplySectionPages(Typed("1-150"));
    EXPECT_EQ(list.Entries().size(), 100u);
    EXPECT_EQ(Pages(list).front(), "51") << "the normaliser keeps the last 100 pages";
    // Page 150 is the farthest from the old entries, so its entry is a new one and must carry
    // default tab data.
    PdTabEntry const& added = list.Entries().back();
    EXPECT_EQ(PdRangesToString(added.m_ranges), "150");
    EXPECT_EQ(added.m_value.m_nPrintType, PdPPSPrintType_e::kTab);
    EXPECT_EQ(added.m_value.m_tabData, PdTabSubData());
}

TEST(TabEntryList, DeletingRowsKeepsTheInvariants) {
    struct Case {
        char const* name;
        std::vector<long> selected;
        std::vector<std::string> rows;
    };
    // Rows: 2:a 2:b 2 | 5 | 7 7:c
    Case const kCases[] = {
        {"a main row takes its insertions", {2}, {"5", "7", "7:c"}},
        {"all insertions of a body page take it", {0, 1}, {"5", "7", "7:c"}},
        {"all insertions of a tab page stop its inserting", {5}, {"2:a", "2:b", "2", "5", "7"}},
        {"one of two insertions", {1}, {"2:a", "2", "5", "7", "7:c"}},
        {"rows of several entries", {0, 3, 4}, {"2:b", "2"}},
        {"nothing selected", {}, {"2:a", "2:b", "2", "5", "7", "7:c"}},
        {"rows beyond the list", {9}, {"2:a", "2:b", "2", "5", "7", "7:c"}},
    };
    // Row 5 is the only insertion of page 7, which prints on a tab, so the entry stays and stops
    // inserting. Rows 0 and 1 are all the insertions of page 2, which prints on the body, so that
    // entry goes with them.
    for (Case const& c : kCases) {
        SCOPED_TRACE(c.name);
        PdTabEntryList list;
        list.Entries() = {Tab(2, 1, 1, {"a", "b"}), Tab(5), Tab(7, 0, 2, {"c"})};
        // The list has six rows, so an empty selection or row 9 alone touches nothing and
        // DeleteRows must return false.
        bool const selected =
            std::any_of(c.selected.begin(), c.selected.end(), [](long row) { return row < 6; });
        EXPECT_EQ(list.DeleteRows(c.selected), selected);
        EXPECT_EQ(RowTexts(list), c.rows);
        // Two rules hold after each deletion: an entry that does not insert holds no sheets, and
        // an entry printed on the body holds at least one.
        for (PdTabEntry const& entry : list.Entries()) {
            if (entry.m_value.m_tabData.m_nInsertion == 0) {
                EXPECT_TRUE(entry.m_value.m_insertedSheets.empty());
            }
            if (entry.m_value.m_tabData.m_nPageMode == 1) {
                EXPECT_FALSE(entry.m_value.m_insertedSheets.empty());
            }
        }
    }
}

TEST(TabEntryList, ASavedSelectionFindsTheSameRowsAfterTheListChanged) {
    PdTabEntryList list;
    list.Entries() = {Tab(2, 1, 1, {"a", "b"}), Tab(5), Tab(7, 0, 2, {"c"}),
                      Other(PdPPSPrintType_e::kTab, 8, 9)};
    // Row 1 is the sheet directly before page 2, hence offset -1; row 2 is that page's main row,
    // offset 0; row 5 is the sheet after page 7, offset 1.
    std::list<SavedRowPosition> const saved = list.SaveSelection({1, 2, 5, 6});
    EXPECT_EQ(saved, (std::list<SavedRowPosition>{{2, -1}, {2, 0}, {7, 1}}))
        << "an entry of several pages is not kept";

    // The new entry takes rows 0 and 1, so each saved row is found two places further down: 1, 2
    // and 5 become 3, 4 and 7.
    list.Entries().push_front(Tab(1, 0, 2, {"x"}));
    EXPECT_EQ(list.RestoreSelection(saved), (std::vector<long>{3, 4, 7}));
    // Two entries now share page 2. Only the first has a sheet after its main row, so offset 1
    // matches row 1 alone.
    list.Entries().front().m_ranges.assign(1, PdPageRange(2, 2));
    EXPECT_EQ(list.RestoreSelection({{2, 1}}), (std::vector<long>{1}))
        << "every row that matches is found";
    // A position whose page has no entry is dropped without an error.
    EXPECT_TRUE(list.RestoreSelection({{4, 0}}).empty());
}

TEST(TabEntryList, SelectedItemsAndEntriesMapBackToTheirRows) {
    PdTabEntryList list;
    list.Entries() = {Tab(2, 1, 1, {"a", "b"}), Tab(5), Tab(7, 0, 2, {"c"})};
    std::vector<long> const selected = {1, 2, 5};
    std::list<PdTrayData*> const items = list.CollectSelectedItems(selected);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items.front()->m_tabData.GetTabText(), "b");
    EXPECT_EQ(*std::next(items.begin()), &list.Entries().front().m_value);
    std::list<PdTabEntry*> const entries = list.CollectSelectedEntries(selected);
    // Page 2 appears twice because rows 1 and 2 both belong to it. A caller that changes entries
    // has to remove such neighbours first, or it would apply the change twice.
    EXPECT_EQ(entries, (std::list<PdTabEntry*>{&list.Entries().front(), &list.Entries().front(),
                                               &list.Entries().back()}));
    // RowsOfItems is the inverse of CollectSelectedItems as long as the entries the pointers refer
    // to still exist.
    EXPECT_EQ(list.RowsOfItems(items), selected);
    EXPECT_EQ(list.RowsOfItems({&list.Entries().front().m_value, &list.Entries().back().m_value}),
              (std::vector<long>{2, 4}))
        << "an entry's own item is its main row";
    EXPECT_EQ(list.MainRows(), (std::vector<long>{2, 3, 4}));
}

TEST(TabEntryList, StoringTakesATabsPageFromOtherEntriesUnlessPrintedOnTheBody) {
    struct Case {
        char const* name;
        unsigned char pageMode;
        char const* trayPages;
    };
    // The tray entry covers 1-10 and the tab sits on page 5. Printed on a tab sheet, the tab takes
    // page 5 away and leaves 1-4,6-10; printed on the body, the page still needs its tray, so the
    // range stays whole.
    for (Case const c : {Case{"on a tab sheet", 0, "1-4,6-10"}, Case{"on the body", 1, "1-10"}}) {
        SCOPED_TRACE(c.name);
        auto const record = RecordWith({Other(PdPPSPrintType_e::kPrintSingleSided, 1, 10)});
        PdTabEntryList list;
        list.ReloadTabs(*record);
        ASSERT_TRUE(list.Entries().empty());
        // A tab printed on the body gets an inserted sheet here, in keeping with the rule that
        // such an entry holds at least one.
        list.Entries().push_back(
            Tab(5, c.pageMode, c.pageMode == 1 ? 1 : 0,
                c.pageMode == 1 ? std::vector<std::string>{"s"} : std::vector<std::string>{}));
        std::vector<unsigned char> buffer;
        ASSERT_TRUE(list.EncodeTabs(*record, buffer));
        PdTrayRanges_t const stored = Decoded(buffer.data());
        ASSERT_EQ(stored.size(), 2u);
        EXPECT_EQ(PdRangesToString(stored.front().m_ranges), c.trayPages);
        EXPECT_EQ(stored.front().m_value.m_nPrintType, PdPPSPrintType_e::kPrintSingleSided);
        EXPECT_EQ(PdRangesToString(stored.back().m_ranges), "5");
    }
}

TEST(TabEntryList, ReloadKeepsOnlyTabEntriesInPerPageOrder) {
    PdTabEntry insertedAfter = Tab(4);
    insertedAfter.m_value.m_nPrintType = PdPPSPrintType_e::kInsertTabAfter;
    // The entries are stored out of order on purpose. The insert-after type counts as a tab kind
    // and is kept, while the single-sided entry and the blank sheet are filtered out.
    auto const record =
        RecordWith({Tab(9), Other(PdPPSPrintType_e::kPrintSingleSided, 1, 2), insertedAfter,
                    Other(PdPPSPrintType_e::kInsertBlankBeforeFstPage, 1, 1), Tab(2)});
    PdTabEntryList list;
    list.ReloadTabs(*record);
    EXPECT_EQ(Pages(list), (std::vector<std::string>{"2", "4", "9"}));
    EXPECT_FALSE(HasBlankSheetBeforeFirstPage(*RecordWith({Tab(2)})));
    EXPECT_TRUE(HasBlankSheetBeforeFirstPage(*record));

    auto& field = record->Member<DtPageSpecificTrays>();
    // Fills the block with bytes that no encoder call produced; the check asks only for a bounded
    // list, not for particular entries.
    std::fill(field.Data(), field.Data() + DtPageSpecificTrays::kSize, 0xFF);
    list.ReloadTabs(*record);
    EXPECT_LE(list.Entries().size(), 0xFFFFu) << "a count beyond the block stays bounded";
}

TEST(TabEntryList, HostileTextsAreKeptByteForByteUnlessEdited) {
    std::string const notUtf8 = "\xFF\xFE tab \xC3";
    std::string const longText(1500, 'x');
    std::string const manyLines = "1\n2\n3\n4\n5";
    // ReloadTabs and EncodeTabs must carry these texts through unchanged. Limits on lines and
    // length are applied by the panel's PdNormalizeTabText, not by the list.
    auto const record = RecordWith({Tab(1, 0, 0, {}, notUtf8), Tab(2, 0, 0, {}, longText),
                                    Tab(3, 0, 2, {manyLines}, manyLines),
                                    Other(PdPPSPrintType_e::kPrintSingleSided, 4, 6)});
    PdTabEntryList list;
    list.ReloadTabs(*record);
    ASSERT_EQ(list.Entries().size(), 3u);
    std::vector<unsigned char> buffer;
    ASSERT_TRUE(list.EncodeTabs(*record, buffer));
    PdTrayRanges_t const stored = Decoded(buffer.data());
    std::vector<std::string> texts;
    for (PdTabEntry const& entry : stored)
        if (entry.m_value.IsTab()) texts.push_back(entry.m_value.m_tabData.GetTabText());
    EXPECT_EQ(texts, (std::vector<std::string>{notUtf8, longText, manyLines}));
    // Relies on the encoded list placing the tabs behind the other entries: the last one must be
    // the tab on page 3, since the tray entry for 4-6 has no inserted sheet.
    EXPECT_EQ(stored.back().m_value.m_insertedSheets.front().m_tabData.GetTabText(), manyLines);
}

TEST(TabEntryList, AListBeyondTheRecordsSizeIsNotEncoded) {
    std::string const text(1000, 'y');
    PdTabEntryList list;
    auto const record = RecordWith({});
    std::vector<unsigned char> buffer;
    // One entry with 1000 bytes of text is added per pass until encoding fails, so the list ends
    // exactly one entry too long.
    unsigned short page = 1;
    while (list.EncodeTabs(*record, buffer)) list.Entries().push_back(Tab(page++, 0, 0, {}, text));
    // After n entries `page` is n + 1 and the nth did not fit, so a value above 10 means that at
    // least nine did.
    EXPECT_GT(page, 10) << "some entries fit";
    list.Entries().pop_back();
    EXPECT_TRUE(list.EncodeTabs(*record, buffer)) << "the largest list that fits";
}

}  // namespace
