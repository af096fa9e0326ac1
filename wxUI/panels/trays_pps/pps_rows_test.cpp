/*
 * Checks the row rules with tables of cases and small records. The conflict table runs
 * PdPpsRowConflict over overlapping pages and the pairs that may share them, the line tests cover
 * packing, adding up, the early stop and the cover trays, and the last test checks which
 * differences make two entries unequal. Entries come from PpsEntry, so a case names just the print
 * type, the pages and, where it matters, the input slot.
 */
#include "wxUI/panels/trays_pps/pps_rows.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "wxUI/panels/trays_pps/trays_pps_panel_fixture.h"

namespace {

std::string Text(PdPageRanges_t const& ranges) { return PdRangesToString(ranges); }

// The edited row comes first in each case and the expected text describes the other row, so
// swapping the two changes the expected pages. Pairs with an exemption that depends on the body
// flag appear with the tab on either side.
TEST(PpsRowConflict, TheEditedRowTakesItsPagesUnlessTheRowsMayShareThem) {
    constexpr PdPPSInputSlot_e kPI = PdPPSInputSlot_e::kPITray1;
    struct Case {
        char const* name;
        PdRangeOf<PdTrayData> edited;
        bool editedOnBody;
        PdRangeOf<PdTrayData> other;
        bool otherOnBody;
        char const* remaining;  // null: no conflict
    };
    // The blank sheet cases differ just in slot and pages: normal trays 5 against 5-6 leave 6, one
    // post inserter slot lifts the conflict, and two post inserter slots bring it back with
    // nothing left. The tab cases show the flag at work: page 3 on the body leaves 1-5 alone, page
    // 3 on the tab cuts it to 1-2,4-5.
    Case const kCases[] = {
        {"shortened", PpsEntry(PdPPSPrintType_e::kPrintSingleSided, {{5, 10}}), false,
         PpsEntry(PdPPSPrintType_e::kPrintSingleSided, {{8, 12}}), false, "11-12"},
        {"deleted", PpsEntry(PdPPSPrintType_e::kPrintSingleSided, {{5, 10}}), false,
         PpsEntry(PdPPSPrintType_e::kPrintSingleSided, {{8, 9}}), false, ""},
        {"split", PpsEntry(PdPPSPrintType_e::kPrintSingleSided, {{5, 10}}), false,
         PpsEntry(PdPPSPrintType_e::kPrintSingleSided, {{1, 20}}), false, "1-4,11-20"},
        {"no shared page", PpsEntry(PdPPSPrintType_e::kPrintSingleSided, {{5, 10}}), false,
         PpsEntry(PdPPSPrintType_e::kPrintDoubleSided, {{11, 12}}), false, nullptr},
        {"a page and a blank sheet after it",
         PpsEntry(PdPPSPrintType_e::kPrintSingleSided, {{5, 5}}), false,
         PpsEntry(PdPPSPrintType_e::kInsertBlankSheet, {{5, 5}}), false, nullptr},
        {"two blank sheets from normal trays",
         PpsEntry(PdPPSPrintType_e::kInsertBlankSheet, {{5, 5}}), false,
         PpsEntry(PdPPSPrintType_e::kInsertBlankSheet, {{5, 6}}), false, "6"},
        {"two blank sheets, one from the post inserter",
         PpsEntry(PdPPSPrintType_e::kInsertBlankSheet, {{5, 5}}), false,
         PpsEntry(PdPPSPrintType_e::kInsertBlankSheet, {{5, 5}}, kPI), false, nullptr},
        {"two blank sheets from the post inserter",
         PpsEntry(PdPPSPrintType_e::kInsertBlankSheet, {{5, 5}}, kPI), false,
         PpsEntry(PdPPSPrintType_e::kInsertBlankSheet, {{5, 5}}, kPI), false, ""},
        {"a tab and its inserted sheet", PpsEntry(PdPPSPrintType_e::kTab, {{3, 3}}), false,
         PpsEntry(PdPPSPrintType_e::kInsertTabAfter, {{3, 3}}), false, nullptr},
        {"a tab printed on the body beside a page", PpsEntry(PdPPSPrintType_e::kTab, {{3, 3}}),
         true, PpsEntry(PdPPSPrintType_e::kPrintSingleSided, {{1, 5}}), false, nullptr},
        {"a page beside a tab printed on the body",
         PpsEntry(PdPPSPrintType_e::kPrintSingleSided, {{1, 5}}), false,
         PpsEntry(PdPPSPrintType_e::kTab, {{3, 3}}), true, nullptr},
        {"a tab printed on the tab beside a page", PpsEntry(PdPPSPrintType_e::kTab, {{3, 3}}),
         false, PpsEntry(PdPPSPrintType_e::kPrintSingleSided, {{1, 5}}), false, "1-2,4-5"},
    };
    for (Case const& c : kCases) {
        SCOPED_TRACE(c.name);
        auto const left = PdPpsRowConflict(c.edited, c.editedOnBody, c.other, c.otherOnBody);
        // A null text and an empty text are different expectations: null wants no conflict, while
        // "" wants a conflict that leaves no pages.
        if (c.remaining == nullptr) {
            EXPECT_FALSE(left.has_value());
            continue;
        }
        // The assertion has to come before the dereference below; when it fails it ends the whole
        // test, so the cases after it do not run.
        ASSERT_TRUE(left.has_value());
        EXPECT_EQ(Text(*left), c.remaining);
    }
}

TEST(PpsOutputLines, PageTextsArePackedIntoLinesOf130Characters) {
    // 26 ranges "10001-10002" and their commas: 26 * 11 + 25 = 311 characters.
    PdPageRanges_t many;
    // Starting each range 4 after the previous one leaves gaps (10001-10002, then 10005-10006), so
    // no two ranges touch and each keeps its own text.
    for (unsigned short k = 0; k < 26; ++k)
        many.emplace_back(static_cast<unsigned short>(10001 + 4 * k),
                          static_cast<unsigned short>(10002 + 4 * k));
    // Eleven of them fill 131 characters: one line too many for a single line.
    PdPageRanges_t eleven;
    for (unsigned short k = 0; k < 11; ++k)
        eleven.emplace_back(static_cast<unsigned short>(10001 + 4 * k),
                            static_cast<unsigned short>(10002 + 4 * k));
    // Guards the premise of the "131 characters" case: should the text format change, this fails
    // first instead of a puzzling line count.
    ASSERT_EQ(PdRangesToString(eleven).size(), 131u);
    struct Case {
        char const* name;
        PdTrayRanges_t entries;
        unsigned long lines;
    };
    // The 26 ranges split as 10, 10 and 6, hence 3 lines. In the last case the entries do not
    // share a line: the eleven ranges take 2 and the entry without pages takes 1 of its own.
    Case const kCases[] = {
        {"nothing", {}, 0},
        {"an entry without pages", {PpsEntry(PdPPSPrintType_e::kInsertBlankBeforeFstPage, {})}, 1},
        {"a short page list", {PpsEntry(PdPPSPrintType_e::kPrintSingleSided, {{1, 3}, {7, 7}})}, 1},
        {"131 characters", {PpsEntry(PdPPSPrintType_e::kPrintSingleSided, eleven)}, 2},
        {"311 characters", {PpsEntry(PdPPSPrintType_e::kPrintSingleSided, many)}, 3},
        {"entries add up",
         {PpsEntry(PdPPSPrintType_e::kPrintSingleSided, eleven),
          PpsEntry(PdPPSPrintType_e::kInsertBlankSheet, {})},
         3},
    };
    for (Case const& c : kCases)
        EXPECT_EQ(PdCountPpsOutputLines(c.entries, 200), c.lines) << c.name;
    // Each of the 500 entries needs one line, so a full count would give 500. With a limit of 10
    // the eleventh entry brings the count to 11 and the loop ends there.
    PdTrayRanges_t const endless(500, PpsEntry(PdPPSPrintType_e::kInsertBlankSheet, {}));
    EXPECT_EQ(PdCountPpsOutputLines(endless, 10), 11u) << "counting stops past the limit";
}

// A fresh record has no cover tray in use and gets the full 200; setting the front and the back
// cover takes one line each, hence 198.
TEST(PpsOutputLines, EachCoverTrayInUseTakesOneLine) {
    auto record = std::make_unique<PdCoreData>();
    EXPECT_EQ(PdPpsOutputLineLimit(*record), 200u);
    record->Member<DtFrontCoverTray>().Set(PdFrontCoverTray_e::kTray1);
    record->Member<DtBackCoverTray>().Set(PdBackCoverTray_e::kTray1);
    EXPECT_EQ(PdPpsOutputLineLimit(*record), 198u);
}

}  // namespace

namespace {

TEST(PpsEntries, EqualEntriesStoreTheSameFieldsSheetsAndPages) {
    PdRangeOf<PdTrayData> const base = PpsEntry(PdPPSPrintType_e::kTab, {{4, 4}});
    // Works on a copy, so each changed entry differs from the base in exactly one respect and a
    // failure points at that one.
    auto changed = [&base](auto change) {
        PdRangeOf<PdTrayData> copy = base;
        change(copy);
        return copy;
    };
    EXPECT_TRUE(PdArePpsEntriesEqual(base, base));
    // Pages, a plain field, the tab text and the number of inserted sheets are each varied once;
    // any of them alone has to make the entries unequal.
    PdRangeOf<PdTrayData> const others[] = {
        changed([](auto& e) {
            e.m_ranges = {{5, 5}};
        }),
        changed([](auto& e) { e.m_value.m_nGlossy = PdPPSGlossy_e::kOn; }),
        changed([](auto& e) { e.m_value.m_tabData.SetTabText("A"); }),
        changed([](auto& e) { e.m_value.m_insertedSheets.emplace_back(); }),
    };
    for (PdRangeOf<PdTrayData> const& other : others)
        EXPECT_FALSE(PdArePpsEntriesEqual(base, other));
}

}  // namespace
