/*
 * Opens the panel on a test host, drives it by clicks and keys, by list events or by direct calls,
 * and compares the rows with the list stored in the record. StoreEntries changes the record
 * without telling the panel, so a test stores before it opens the panel, or follows with
 * RefreshPanel or a change of another setting. Undo steps are cleared shortly before the edit
 * under test, so the count covers that edit alone. Row numbers include hidden rows, and the row
 * count is itself the number of the hint row.
 */
#include "wxUI/panels/trays_pps/trays_pps_panel.h"

#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/statbox.h>

#include <vector>

#include "core/constraints/per_page_availability.h"
#include "core/features/feature_definitions.h"
#include "core/features/l10n_ids.h"
#include "core/features/option_label.h"
#include "core/model/feature_id.h"
#include "wxUI/binding/constraint_icon.h"
#include "wxUI/binding/exclamation_bitmap.h"
#include "wxUI/binding/panel_table.h"
#include "wxUI/binding/panel_testing/sized_copy.h"
#include "wxUI/binding/spin_ctrl.h"
#include "wxUI/binding/text_ctrl.h"
#include "wxUI/controls/bell.h"
#include "wxUI/panels/panel_names.h"
#include "wxUI/panels/trays_pps/trays_pps_panel_fixture.h"

namespace {

// Builds a tab entry for one page. The insertion and the number of sheets are set independently,
// so the caller must pass a matching pair: (3, 0, 2, 2) is a tab on page 3 with two sheets after
// it, (5, 1, 1, 1) a tab with one sheet before it. With page mode 0 the tab's own row is expected
// to be hidden, with 1 to be shown.
PdRangeOf<PdTrayData> TabEntry(unsigned short page, unsigned char pageMode, unsigned char insert,
                               unsigned sheets) {
    PdRangeOf<PdTrayData> entry = PpsEntry(PdPPSPrintType_e::kTab, {{page, page}});
    entry.m_value.m_tabData.m_nPageMode = pageMode;
    entry.m_value.m_tabData.m_nInsertion = insert;
    // Positions count from 0 in the order of insertion, so two sheets get 0 and 1.
    for (unsigned k = 0; k < sheets; ++k) {
        PdTrayData sheet;
        sheet.m_nPrintType = PdPPSPrintType_e::kTab;
        sheet.m_nPosition = static_cast<unsigned short>(k);
        entry.m_value.m_insertedSheets.push_back(sheet);
    }
    return entry;
}

// Keeps the order of the entries, so a comparison with the result checks their order as well as
// their types.
std::vector<PdPPSPrintType_e> Types(PdTrayRanges_t const& entries) {
    std::vector<PdPPSPrintType_e> types;
    for (auto const& entry : entries) types.push_back(entry.m_value.m_nPrintType);
    return types;
}

// One stored tab entry can become several rows: its own row plus one for each inserted sheet, with
// the insertion deciding whether the sheets stand above or below it.
TEST_F(TraysPpsPanelTest, RowsShowEachEntryAndATabEntryAsItsInsertedSheets) {
    struct Case {
        char const* name;
        PdTrayRanges_t entries;
        std::vector<PdPPSPrintType_e> types;  // per row
        std::vector<bool> shown;
    };
    // The order matters: the check after the loop reads the rows that the last case leaves. There
    // the entry for page 5 gives the sheet in row 0 and the tab itself in row 1.
    Case const kCases[] = {
        {"nothing", {}, {}, {}},
        {"two ordinary entries",
         {PpsEntry(PdPPSPrintType_e::kPrintSingleSided, {{1, 3}}),
          PpsEntry(PdPPSPrintType_e::kInsertBlankSheet, {{4, 4}})},
         {PdPPSPrintType_e::kPrintSingleSided, PdPPSPrintType_e::kInsertBlankSheet},
         {true, true}},
        {"a tab on the tab without sheets",
         {TabEntry(3, 0, 0, 0)},
         {PdPPSPrintType_e::kTab},
         {false}},
        {"a tab with two sheets after it",
         {TabEntry(3, 0, 2, 2)},
         {PdPPSPrintType_e::kTab, PdPPSPrintType_e::kInsertTabAfter,
          PdPPSPrintType_e::kInsertTabAfter},
         {false, true, true}},
        {"a tab printed on the body with a sheet before it",
         {TabEntry(5, 1, 1, 1)},
         {PdPPSPrintType_e::kInsertTabBefore, PdPPSPrintType_e::kTab},
         {true, true}},
    };
    ASSERT_NE(Open(), nullptr);
    for (Case const& c : kCases) {
        SCOPED_TRACE(c.name);
        StoreEntries(c.entries);
        // The panel is opened once for the whole table, so each case needs this rebuild before its
        // entries become rows.
        m_panel->RefreshPanel(false);
        // Stops the test on a wrong count, because GetRowData returns null past the rows and the
        // loop below dereferences it.
        ASSERT_EQ(List()->GetRowCount(), c.types.size());
        for (std::uint64_t row = 0; row < c.types.size(); ++row) {
            EXPECT_EQ(m_panel->GetRowData(row)->m_value.m_nPrintType, c.types[row]) << row;
            // A hidden row is still a row: it has data and a number and is part of the row count.
            EXPECT_EQ(List()->IsRowShown(row), c.shown[row]) << row;
        }
        // The hint row is not part of the row count; the first case has no rows and still expects
        // it.
        EXPECT_TRUE(List()->HasAppendRow()) << "the hint row";
    }
    EXPECT_EQ(Cell(1, kPpsColumnType), app.LocalizeFeature(PdGetOptionLabelId(
                                           gc_dfPPSPrintType, PdNumberOf(PdPPSPrintType_e::kTab))))
        << "the last case's own row";
}

TEST_F(TraysPpsPanelTest, TypedPagesTakeTheirPagesFromTheOtherRowsAndAreStoredInOneStep) {
    struct Case {
        char const* name;
        PdTrayRanges_t entries;
        char const* typed;  // into row 0
        std::vector<std::string> stored;
    };
    // Row 0 gives up its old pages for the typed ones, and the other rows lose whatever overlaps.
    // In the split case 5-10 is cut out of 1-20 and leaves 1-4 and 11-20; in the deleted case 8-9
    // lies wholly inside 5-10, so that row disappears. The blank sheet keeps page 7 because it
    // does not compete with a printed page. In the last case the second 3 is dropped and 9-7 is
    // turned round.
    Case const kCases[] = {
        {"shortened",
         {PpsEntry(PdPPSPrintType_e::kPrintSingleSided, {{1, 1}}),
          PpsEntry(PdPPSPrintType_e::kPrintSingleSided, {{8, 12}})},
         "5-10",
         {"5-10", "11-12"}},
        {"deleted",
         {PpsEntry(PdPPSPrintType_e::kPrintSingleSided, {{1, 1}}),
          PpsEntry(PdPPSPrintType_e::kPrintSingleSided, {{8, 9}})},
         "5-10",
         {"5-10"}},
        {"split",
         {PpsEntry(PdPPSPrintType_e::kPrintSingleSided, {{30, 30}}),
          PpsEntry(PdPPSPrintType_e::kPrintSingleSided, {{1, 20}})},
         "5-10",
         {"5-10", "1-4,11-20"}},
        {"a blank sheet shares the page",
         {PpsEntry(PdPPSPrintType_e::kPrintSingleSided, {{1, 1}}),
          PpsEntry(PdPPSPrintType_e::kInsertBlankSheet, {{7, 7}})},
         "7",
         {"7", "7"}},
        {"typed junk is cleaned",
         {PpsEntry(PdPPSPrintType_e::kPrintSingleSided, {{1, 1}})},
         "3;3, 9-7",
         {"3,7-9"}},
    };
    ASSERT_NE(Open(), nullptr);
    for (Case const& c : kCases) {
        SCOPED_TRACE(c.name);
        StoreEntries(c.entries);
        m_panel->RefreshPanel(false);
        app.ClearUndoSteps();
        TypePages(0, c.typed);
        EXPECT_EQ(StoredPages(), c.stored);
        // One step even when two rows changed, because the rows are written together as one
        // setting. With two steps a single undo would bring back half an edit.
        ASSERT_EQ(app.GetUndoSteps().size(), 1u);
        // Traits are compared by address: the step must refer to the very member of this record,
        // not to an equal value.
        EXPECT_EQ(&app.GetUndoSteps().back().setting.Trait(),
                  &Record().Member<DtPageSpecificTrays>());
        EXPECT_EQ(List()->GetRowCount(), c.stored.size()) << "the rows are resolved in place";
    }
}

// A double click on a row's Page Number cell opens its editor, whether the row was selected or
// not, so that what the user types next goes into it.
TEST_F(TraysPpsPanelTest, ADoubleClickOnAPageNumberCellOpensItsEditor) {
    StoreEntries({PpsEntry(PdPPSPrintType_e::kPrintSingleSided, {{1, 1}})});
    ASSERT_NE(Open(), nullptr);
    PdCcListCtrl* const list = List();
    // The unselected pass comes first. The row's selection is set and checked explicitly in both
    // passes, since a click on a selected row may act differently from one that first has to
    // select it.
    for (bool const selected : {false, true}) {
        SCOPED_TRACE(selected ? "selected row" : "unselected row");
        list->SelectRow(0, selected ? 1 : 0, true);
        ASSERT_EQ(list->IsRowSelected(0), selected);
        wxRect cell;
        ASSERT_TRUE(list->GetCellRect(0, Column(kPpsColumnPages), cell));
        // Keeps the clicks of the previous pass from being counted together with the coming double
        // click.
        ASSERT_TRUE(guitest::WaitPastDoubleClick(list));
        guitest::DoubleClick(list, cell.GetPosition() + wxPoint(8, cell.height / 2));
        // Waits for the focus, not just for the editor: keys go to the focused window, so typing
        // any earlier would miss the field.
        ASSERT_TRUE(guitest::WaitUntil([list] {
            auto const* editor = list->GetCurrentEditor();
            return editor != nullptr && editor->GetEditor() != nullptr &&
                   editor->GetEditor()->HasFocus();
        }));
        guitest::PressKey('A', wxMOD_CONTROL);
        // The two passes type different pages, so the second cannot succeed on the value the first
        // one stored.
        guitest::TypeText(selected ? "6" : "4");
        guitest::PressKey(WXK_RETURN);
        ASSERT_TRUE(guitest::WaitUntil([list] { return list->GetCurrentEditor() == nullptr; }));
        EXPECT_EQ(StoredPages(), std::vector<std::string>{selected ? "6" : "4"});
    }
}

// Choosing a punch in one row carries over to the other rows that punch, while a row without
// punching stays as it is. Here 4 holes chosen in row 0 turn the 2 holes of row 1 into 4, and row
// 2 keeps kNone.
TEST_F(TraysPpsPanelTest, PunchingRowsShareTheLastChosenPunch) {
    PdInstallableOptions& options = app.GetInstallableOptions();
    // The finishing options are set before the panel opens. The choice made below succeeds only if
    // 4 holes is offered, and ChooseInCell returns false for a value that is not.
    options.Member<DtStapler>().Set(PdStapler_e::kCV_FS30);
    options.Member<DtPunchUnit>().Set(PdPunchUnit_e::kCV_PK10_4H);
    PdRangeOf<PdTrayData> twoHoles = PpsEntry(PdPPSPrintType_e::kPrintSingleSided, {{5, 5}});
    twoHoles.m_value.m_nPunch = PdPPSPunch_e::k2Holes;
    PdRangeOf<PdTrayData> off = PpsEntry(PdPPSPrintType_e::kPrintSingleSided, {{6, 6}});
    off.m_value.m_nPunch = PdPPSPunch_e::kNone;
    StoreEntries({PpsEntry(PdPPSPrintType_e::kPrintSingleSided, {{1, 1}}), twoHoles, off});
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(ChooseInCell(0, kPpsColumnPunch, 4));
    std::vector<PdPPSPunch_e> punches;
    for (auto const& entry : StoredEntries()) punches.push_back(entry.m_value.m_nPunch);
    EXPECT_EQ(punches, (std::vector<PdPPSPunch_e>{PdPPSPunch_e::k4Holes, PdPPSPunch_e::k4Holes,
                                                  PdPPSPunch_e::kNone}));
}

TEST_F(TraysPpsPanelTest, TheHintRowAddsAnEntryOfTheChosenType) {
    ASSERT_NE(Open(), nullptr);
    PdCcListCtrl* const list = List();
    // The row count serves as the row number here: one past the last real row is the hint row. It
    // is read afresh for the next choice, because the new entry has moved the hint row down by
    // one.
    ASSERT_TRUE(ChooseInCell(list->GetRowCount(), kPpsColumnType,
                             PdNumberOf(PdPPSPrintType_e::kPrintSingleSided)));
    EXPECT_EQ(Types(StoredEntries()),
              (std::vector<PdPPSPrintType_e>{PdPPSPrintType_e::kPrintSingleSided}));
    ASSERT_EQ(list->GetRowCount(), 1u);
    EXPECT_EQ(States(), (std::vector<int>{kPpsRowNoPages})) << "orange until it has pages";
    EXPECT_TRUE(Named("TRAYSPPS_BTN_DELETEALLPPS")->IsEnabled()) << "Clear All with the new row";
    ASSERT_TRUE(ChooseInCell(list->GetRowCount(), kPpsColumnType,
                             PdNumberOf(PdPPSPrintType_e::kInsertBlankBeforeFstPage)));
    EXPECT_EQ(States(), (std::vector<int>{kPpsRowNoPages, kPpsRowValid}))
        << "a blank sheet before the first page needs no pages";
    // Offered fills an editor and discards it without reporting the edit done, so looking at the
    // choices adds no entry.
    Offer const offer = Offered(list->GetRowCount(), kPpsColumnType);
    EXPECT_NE(std::find(offer.disabled.begin(), offer.disabled.end(),
                        PdNumberOf(PdPPSPrintType_e::kInsertBlankBeforeFstPage)),
              offer.disabled.end())
        << "a second blank sheet before the first page";
    // These values must be missing from the hint row's choice altogether, unlike the second blank
    // sheet above, which is listed but disabled.
    for (unsigned long tab : {5ul, 6ul, 7ul})
        EXPECT_EQ(std::find(offer.shown.begin(), offer.shown.end(), tab), offer.shown.end());
}

// Covers three sources of a row's state: its own entry, an edit still being typed elsewhere, and a
// setting that rules out per-page entries as a whole.
TEST_F(TraysPpsPanelTest, RowColoursFollowTheirStates) {
    StoreEntries({PpsEntry(PdPPSPrintType_e::kPrintSingleSided, {{1, 2}}),
                  PpsEntry(PdPPSPrintType_e::kPrintSingleSided, {}),
                  PpsEntry(PdPPSPrintType_e::kInsertBlankBeforeFstPage, {})});
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(States(), (std::vector<int>{kPpsRowValid, kPpsRowNoPages, kPpsRowValid}));
    // A colour that is not OK means none was set for the row, so the list draws it in its default
    // colour.
    EXPECT_FALSE(List()->GetRowColour(0).IsOk()) << "the system window colour";
    EXPECT_EQ(List()->GetRowColour(1), wxColour(255, 128, 0));

    // A copy stands for the text being typed, so row 0 itself stays unchanged. Row 0 holds 1-2 and
    // is judged as holding 1. Row 1 is given page 1 directly in its row data, without a commit,
    // and so loses its only page to the edited row.
    PdRangeOf<PdTrayData> candidate = *m_panel->GetRowData(0);
    candidate.m_ranges = {{1, 1}};
    m_panel->GetRowData(1)->m_ranges = {{1, 1}};
    m_panel->ValidateRows(0, &candidate);
    EXPECT_EQ(m_panel->GetRowState(1), kPpsRowLosesAll) << "typing recolours the losing row";
    EXPECT_EQ(List()->GetRowColour(1), *wxRED);

    app.SetValueWithUndo<DtCollate>(PdCollate_e::kGroup);
    // Guards the premise: if this collate value no longer ruled out per-page settings, the test
    // would stop here and not report wrong row states.
    ASSERT_FALSE(PdArePerPageSettingsGenerallyAllowed(Record()));
    // kNone with a null candidate means that no row is being edited, so the rows are judged by
    // their own entries.
    m_panel->ValidateRows(TvCcListModel::kNone, nullptr);
    // The state replaces what the rows had before, even for the blank sheet before the first page,
    // which was valid without pages.
    EXPECT_EQ(States(), std::vector<int>(3, kPpsRowNotAllowed));
}

// The line limit concerns the list as a whole: 101 entries of two lines make 202 lines, and then
// all the rows turn, not just those past the limit.
TEST_F(TraysPpsPanelTest, ManyPagesPastTheLineLimitTurnEveryValidRowRed) {
    PdTrayRanges_t entries;
    // Every entry two lines: 11 ranges of 11 characters.
    for (unsigned short e = 0; e < 101; ++e) {
        PdPageRanges_t ranges;
        for (unsigned short k = 0; k < 11; ++k) {
            // Gives 10001-10002, 10005-10006 and so on. The two pages left out between ranges keep
            // them from being joined into one, and the step of 100 keeps entries from sharing
            // pages. The highest page is 10001 + 40 + 10000 + 1 = 20042, well inside 16 bits.
            auto const first = static_cast<unsigned short>(10001 + 4 * k + 100 * e);
            ranges.emplace_back(first, static_cast<unsigned short>(first + 1));
        }
        entries.push_back(PpsEntry(PdPPSPrintType_e::kPrintSingleSided, ranges));
        // Entries that differ stay apart in the printer's list.
        entries.back().m_value.m_nSheets = e;
    }
    StoreEntries(entries);
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(States(), std::vector<int>(101, kPpsRowTooManyLines));
    StoreEntries({});
    m_panel->RefreshPanel(false);
    // States runs over the row count, so an empty result means that the rows are gone.
    EXPECT_TRUE(States().empty());
}

TEST_F(TraysPpsPanelTest, AnEditThatDoesNotFitStoresNothingBeepsOnceAndShowsTheRecord) {
    // Long entries, then entries without pages fill the field to less than a new entry's bytes.
    PdTrayRanges_t entries;
    // Encodes into a scratch buffer of the field's own size, so trying a list leaves the record
    // alone. The list is captured by reference, so each call sees the entries added since the last
    // one.
    auto const fits = [&entries] {
        std::vector<unsigned char> probe(DtPageSpecificTrays::kSize);
        return PdEncodeFromList(entries, probe.data(), probe.size(), nullptr);
    };
    // Takes 400 separate odd pages, 1, 3, up to 799. Neighbouring pages would be joined into one
    // short range, and the entry would fill almost nothing.
    PdRangeOf<PdTrayData> big = PpsEntry(PdPPSPrintType_e::kInsertBlankSheet, {});
    for (unsigned short k = 0; k < 400; ++k)
        big.m_ranges.emplace_back(static_cast<unsigned short>(2 * k + 1),
                                  static_cast<unsigned short>(2 * k + 1));
    while (fits()) entries.push_back(big);
    // The loop ends with the first list that is too long, so its last entry has to go again.
    entries.pop_back();
    while (fits()) entries.push_back(PpsEntry(PdPPSPrintType_e::kInsertBlankSheet, {}));
    // Now not even an entry without pages can be added, which makes the new row below certain to
    // overflow.
    entries.pop_back();
    ASSERT_TRUE(fits());
    StoreEntries(entries);
    ASSERT_NE(Open(), nullptr);
    std::size_t const rows = List()->GetRowCount();
    // The whole record is copied, so the comparison also catches a change to some other setting.
    PdCoreData const before = Record();
    // The bell counter runs on through the program, so only the difference from this reading
    // counts.
    std::size_t const bells = TvCcBellCount();
    app.ClearUndoSteps();

    // True here means only that the type was offered and picked. The write that follows is what
    // fails.
    ASSERT_TRUE(
        ChooseInCell(rows, kPpsColumnType, PdNumberOf(PdPPSPrintType_e::kPrintSingleSided)));
    EXPECT_EQ(TvCcBellCount(), bells + 1);
    EXPECT_EQ(std::memcmp(&Record(), &before, sizeof before), 0) << "nothing stored";
    EXPECT_TRUE(app.GetUndoSteps().empty());
    EXPECT_EQ(List()->GetRowCount(), rows) << "the list shows the record again";

    // More pages typed into the first row push a later row out: it shows red until they go.
    PdRangeOf<PdTrayData> typed = *m_panel->GetRowData(0);
    // Replaces the pages of the copy with 2000 single ones, 1001, 1003, up to 4999. The step of 2
    // again prevents joining, so the candidate needs far more room than the 400 pages it stands in
    // for.
    typed.m_ranges.clear();
    for (unsigned short page = 1001; page < 5001; page = static_cast<unsigned short>(page + 2))
        typed.m_ranges.emplace_back(page, page);
    m_panel->ValidateRows(0, &typed);
    std::vector<int> const states = States();
    // Finds the first row without room. Which row that is depends on the encoding, so the test
    // searches for it and asserts no fixed number.
    auto const pushedOut = std::find(states.begin(), states.end(), kPpsRowDoesNotFit);
    ASSERT_NE(pushedOut, states.end());
    EXPECT_EQ(List()->GetRowColour(static_cast<std::uint64_t>(pushedOut - states.begin())), *wxRED);
    // The edited row keeps its place and a later row pays for its growth.
    EXPECT_EQ(states.front(), kPpsRowValid);
    m_panel->ValidateRows(TvCcListModel::kNone, nullptr);
    std::vector<int> const after = States();
    // The candidate was never written into the row, so judging the rows without it clears the
    // state.
    EXPECT_EQ(std::count(after.begin(), after.end(), kPpsRowDoesNotFit), 0);

    // Changes a field of an existing entry and adds no entry or pages, so the full list still has
    // room for it.
    ASSERT_TRUE(ChooseInCell(0, kPpsColumnGlossy, 2));
    // Still one ring in total: the successful edit adds none.
    EXPECT_EQ(TvCcBellCount(), bells + 1);
    EXPECT_EQ(StoredEntries().front().m_value.m_nGlossy, PdPPSGlossy_e::kOn)
        << "an edit that fits is stored";
    EXPECT_EQ(app.GetUndoSteps().size(), 1u);
}

// Removes rows in three ways, by Clear, by the Delete key and by Clear All, and follows the hidden
// tab row through them. Only Clear All reaches it, since the other two work on the selection.
TEST_F(TraysPpsPanelTest, ClearAndClearAllWriteTheListAndTheDeleteKeyIsIgnoredWhenReadOnly) {
    PdTrayRanges_t const entries = {PpsEntry(PdPPSPrintType_e::kPrintSingleSided, {{1, 1}}),
                                    PpsEntry(PdPPSPrintType_e::kPrintSingleSided, {{2, 2}}),
                                    TabEntry(9, 0, 0, 0)};
    StoreEntries(entries);
    ASSERT_NE(Open(), nullptr);
    auto* clear = dynamic_cast<wxButton*>(Named("TRAYSPPS_BTN_DELETESELECTEDPPS"));
    auto* clearAll = dynamic_cast<wxButton*>(Named("TRAYSPPS_BTN_DELETEALLPPS"));
    ASSERT_NE(clear, nullptr);
    ASSERT_NE(clearAll, nullptr);
    EXPECT_FALSE(clear->IsEnabled()) << "nothing selected";
    EXPECT_TRUE(clearAll->IsEnabled());

    List()->SelectRow(0, 2, true);
    // The button follows the selection through an event, so its state is waited for and not read
    // at once.
    ASSERT_TRUE(guitest::WaitUntil([clear] { return clear->IsEnabled(); }));
    guitest::Click(clear);
    EXPECT_EQ(StoredPages(), (std::vector<std::string>{"2", "9"}));

    // Page 2 has moved up into row 0 after the first deletion. The list needs the focus as well,
    // or the key would go to the button that was clicked last.
    List()->SelectRow(0, 2, true);
    List()->SetFocus();
    guitest::WaitForIdle();
    guitest::PressKey(WXK_DELETE);
    ASSERT_TRUE(guitest::WaitUntil([this] { return StoredEntries().size() == 1; }));
    EXPECT_EQ(Types(StoredEntries()), (std::vector<PdPPSPrintType_e>{PdPPSPrintType_e::kTab}))
        << "the hidden tab row stays";

    // Works although no row is visible any more: the hidden tab entry is still in the list.
    guitest::Click(clearAll);
    EXPECT_TRUE(StoredEntries().empty()) << "the hidden tab entry goes too";
    EXPECT_EQ(List()->GetRowCount(), 0u);
}

// The flag is set before the panel opens, so the list is built read-only, without the hint row and
// with its cells disabled.
TEST_F(TraysPpsPanelTest, ReadOnlyDisablesEditingAndTheDeleteKey) {
    app.SetLaunchFlags(PdLaunchFlags(kLaunchReadOnly));
    StoreEntries({PpsEntry(PdPPSPrintType_e::kPrintSingleSided, {{1, 1}})});
    ASSERT_NE(Open(), nullptr);
    EXPECT_FALSE(List()->HasAppendRow());
    EXPECT_FALSE(List()->IsCellEnabled(0, Column(kPpsColumnType)));
    List()->SelectRow(0, 2, true);
    List()->SetFocus();
    guitest::WaitForIdle();
    EXPECT_FALSE(dynamic_cast<wxButton*>(Named("TRAYSPPS_BTN_DELETESELECTEDPPS"))->IsEnabled());
    guitest::PressKey(WXK_DELETE);
    // There is no change to wait for when a key should do nothing. Waiting for idle gives the key
    // time to arrive; without it the checks below could pass before the key was handled.
    guitest::WaitForIdle();
    EXPECT_EQ(StoredEntries().size(), 1u);
    EXPECT_EQ(List()->GetRowCount(), 1u);
}

// Separates the text in the field from the value in the record: typing stores the cleaned pages at
// once, but the field keeps the user's own text until it loses the focus.
TEST_F(TraysPpsPanelTest, ChapterPagesAreNormalisedAndNeverOverwrittenWhileTyped) {
    struct Case {
        char const* typed;
        char const* shown;
    };
    // The second case names 40 pages; 30 are kept and the lowest ten go, which leaves 11-40. In
    // the third the reversed range is turned round, the semicolon separates like a comma, and
    // 70000 is cut to 65535, the highest 16-bit page.
    Case const kCases[] = {{"3,5-7,3", "3,5-7"}, {"1-40", "11-40"}, {"7-5;70000", "5-7,65535"}};
    ASSERT_NE(Open(), nullptr);
    auto* text = dynamic_cast<PdCcTextCtrl*>(Named("TRAYSPPS_TXT_CHAPTERPAGES"));
    auto* chapter = dynamic_cast<wxCheckBox*>(Named("TRAYSPPS_CHK_CHAPTERMODE"));
    ASSERT_NE(text, nullptr);
    ASSERT_NE(chapter, nullptr);
    EXPECT_FALSE(text->IsEnabled()) << "chapter mode is off";
    // Clicks near the left edge, where the box itself is, since the control may be wider than its
    // label.
    guitest::Click(chapter, wxPoint(8, chapter->GetSize().y / 2));
    ASSERT_TRUE(guitest::WaitUntil([text] { return text->IsEnabled(); }));
    for (Case const& c : kCases) {
        SCOPED_TRACE(c.typed);
        guitest::Click(text);
        ASSERT_TRUE(guitest::WaitUntil([text] { return text->HasFocus(); }));
        guitest::PressKey('A', wxMOD_CONTROL);
        guitest::TypeText(c.typed);
        EXPECT_EQ(text->GetValue(), c.typed) << "the typed text stays while focused";
        // No Enter has been pressed and the focus has not moved, so the record must have followed
        // the typing itself.
        EXPECT_EQ(PdChapterPagesText(Record().Member<DtChapterPages>().Val(), 122), c.shown);
        List()->SetFocus();
        ASSERT_TRUE(guitest::WaitUntil([text] { return !text->HasFocus(); }));
        // Stands for a change made elsewhere. The field shows it because the user is no longer
        // typing there.
        unsigned char buffer[122];
        PdChapterPagesFromText("8", buffer);
        app.SetValueWithUndo<DtChapterPages>(buffer);
        EXPECT_EQ(text->GetValue(), "8") << "a change elsewhere shows once unfocused";
    }
}

// The same feature takes two forms. On its own page it is a pair of radio buttons; bound to
// another parent it yields a choice control with the last page's spin as an extra item.
TEST_F(TraysPpsPanelTest, RepeatModeIsRadioButtonsHereAndAChoiceWithItsSpinOnAnotherParent) {
    StoreEntries({PpsEntry(PdPPSPrintType_e::kPrintSingleSided, {{1, 1}})});
    ASSERT_NE(Open(), nullptr);
    auto* on = dynamic_cast<wxRadioButton*>(Named("TRAYSPPS_RB_PAGESPECIFICREPEATMODE_ON"));
    ASSERT_NE(on, nullptr);
    app.ClearUndoSteps();
    guitest::Click(on, wxPoint(8, on->GetSize().y / 2));
    EXPECT_EQ(Record().Member<DtPageSpecificRepeatMode>().Enum(), PdPageSpecificRepeatMode_e::kOn);
    EXPECT_EQ(app.GetUndoSteps().size(), 1u);

    unsigned long const repeat = PdFeatureIdOf<DtPageSpecificRepeatMode>();
    std::list<PanelFeatureEntry> features;
    // With a null parent the call yields no control, because the page has its own radio buttons
    // for the feature.
    EXPECT_TRUE(m_panel->BindFeature(repeat, nullptr, features).control == nullptr)
        << "no choice on the page itself";
    PanelControlData const other = PdSizedCopy(m_panel->BindFeature(repeat, Panel(), features));
    ASSERT_NE(dynamic_cast<PdCcChoice*>(other.control), nullptr);
    ASSERT_EQ(other.extraItems.size(), 1u) << "a page count has no unit, and no empty one";
    EXPECT_NE(dynamic_cast<PdCcSpinCtrl*>(other.extraItems.front()->GetWindow()), nullptr);
    EXPECT_EQ(other.extraWindows.size(), 1u) << "the mode's icon speaks for the spin";
    // These items were not added to a sizer, so the test has to free them. Deleting a wxSizerItem
    // leaves its window alone; the window belongs to its parent.
    for (wxSizerItem* item : other.extraItems) delete item;

    std::list<PanelFeatureEntry> listed;
    m_panel->GetPanelFeatures(listed, kPanelFeaturesBound);
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed.front().featureId, PdFeatureIdOf<DtChapterMode>());
    // Emptied so that the size below counts the customizable features alone. The first query lists
    // chapter mode only, this one lists two features.
    listed.clear();
    m_panel->GetPanelFeatures(listed, kPanelFeaturesCustomizable);
    EXPECT_EQ(listed.size(), 2u);
}

// The last page's spin hears its own setting and carries the repeat mode's constraint icon at
// its right; its texts are the options'.
TEST_F(TraysPpsPanelTest, TheRepeatsLastPageHearsItsSettingUnderTheModesIcon) {
    ASSERT_NE(Open(), nullptr);
    struct Case {
        char const* button;
        unsigned long textId;
    };
    Case const kCases[] = {
        {"TRAYSPPS_RB_PAGESPECIFICREPEATMODE_OFF", L10N_OPT_PAGESPECIFICREPEATMODE_OFF},
        {"TRAYSPPS_RB_PAGESPECIFICREPEATMODE_ON", L10N_OPT_PAGESPECIFICREPEATMODE_ON},
    };
    for (Case const& c : kCases) {
        ASSERT_NE(Named(c.button), nullptr) << c.button;
        EXPECT_EQ(Named(c.button)->GetLabel(), app.LocalizeFeature(c.textId)) << c.button;
    }
    auto* const spin = dynamic_cast<PdCcSpinCtrl*>(Named("TRAYSPPS_SPIN_PAGESPECIFICREPEATTOPAGE"));
    ASSERT_NE(spin, nullptr);
    // The spin must listen to its own setting, even though the icon beside it reports on the
    // repeat mode.
    EXPECT_TRUE(
        PdIsTraitInTraits(PdWatchedBy(app, spin), Record().Member<DtPageSpecificRepeatToPage>()));
    PdCcConstraintIcon const* const icon = PdConstraintIconOf(m_panel, spin);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->GetPlacement().Get(), kIconRightCentred.Get());
    // Exactly one state, keyed by the repeat mode: the last page adds none of its own to the icon.
    ASSERT_EQ(icon->GetStates().size(), 1u);
    EXPECT_EQ(&icon->GetStates().begin()->first.Trait(),
              &Record().Member<DtPageSpecificRepeatMode>());
    EXPECT_EQ(Named("TRAYSPPS_LBL_PAGESPECIFICREPEATMODE")->GetLabel(),
              app.LocalizeFeature(L10N_TRAYSPPS_LBL_PAGESPECIFICREPEATMODE));
}

TEST_F(TraysPpsPanelTest, ChangesElsewhereRefreshTheListOnlyWhileItIsCurrent) {
    StoreEntries({PpsEntry(PdPPSPrintType_e::kPrintSingleSided, {{1, 1}})});
    ASSERT_NE(Open(), nullptr);
    ASSERT_EQ(List()->GetRowCount(), 1u);
    // The record changes behind the list's back, then another setting changes.
    StoreEntries({PpsEntry(PdPPSPrintType_e::kPrintSingleSided, {{1, 1}}),
                  PpsEntry(PdPPSPrintType_e::kInsertBlankSheet, {{2, 2}})});
    // Zoom has nothing to do with the page list. Its change only sends the notification on which
    // the current panel reads the record again.
    app.SetValueWithUndo<DtZoom>(120);
    EXPECT_EQ(List()->GetRowCount(), 2u) << "current: refreshed";

    m_host->CreatePanel(PdPanelName::kPostProcessing);
    ASSERT_TRUE(m_host->SelectPanel(PdPanelName::kPostProcessing));
    StoreEntries({});
    // A new value, so that it counts as a change again. The record's list is empty by now, and the
    // two old rows show that the panel did not read it.
    app.SetValueWithUndo<DtZoom>(130);
    EXPECT_EQ(List()->GetRowCount(), 2u) << "not current: left alone";
}

TEST_F(TraysPpsPanelTest, TheButtonIconLightsWhenAChangeElsewhereDisallowsExistingEntries) {
    StoreEntries({TabEntry(3, 0, 0, 0)});
    ASSERT_NE(Open(), nullptr);
    m_host->CreatePanel(PdPanelName::kPostProcessing);
    ASSERT_TRUE(m_host->SelectPanel(PdPanelName::kPostProcessing));
    wxWindow* const button = m_host->GetButton(PdPanelName::kTraysPps);
    ASSERT_NE(button, nullptr);
    // The icon is found by its name, the button's name with _ICON added, among the descendants of
    // the button's parent.
    auto* const icon = dynamic_cast<PdCcConstraintIcon*>(
        wxWindow::FindWindowByName(button->GetName() + "_ICON", button->GetParent()));
    ASSERT_NE(icon, nullptr);
    EXPECT_FALSE(icon->IsShown());
    // Tabs must be allowed before the change and ruled out after it; otherwise the icon would
    // prove nothing about the change.
    ASSERT_TRUE(PdAreTabsGenerallyAllowed(Record()));
    app.SetValueWithUndo<DtNUpCount>(PdNUpCount_e::k2);
    ASSERT_FALSE(PdAreTabsGenerallyAllowed(Record()));
    EXPECT_TRUE(guitest::WaitUntil([icon] { return icon->IsShown(); }));
    ASSERT_TRUE(m_host->SelectPanel(PdPanelName::kTraysPps));
    // The entry is still not allowed at this point. The zoom change prompts another evaluation,
    // and the icon must stay dark because the panel itself is now in view.
    app.SetValueWithUndo<DtZoom>(120);
    EXPECT_FALSE(icon->IsShown()) << "never on the current panel's button";
}

// Row 0 is the hidden tab, row 1 its inserted sheet and row 2 the ordinary entry. Selecting the
// sheet hands over an entry of type kTab and not one of the sheet's own type.
TEST_F(TraysPpsPanelTest, ASelectedTabRowIsHandedOverAsATabEntry) {
    StoreEntries({TabEntry(4, 0, 2, 1), PpsEntry(PdPPSPrintType_e::kPrintSingleSided, {{1, 1}})});
    ASSERT_NE(Open(), nullptr);
    PdTrayRanges_t handed;
    EXPECT_FALSE(m_panel->GetSelectedEntries(handed));
    List()->SelectRow(1, 2, true);
    // The second call adds to the selection and does not replace it, as both entries are handed
    // over below.
    List()->SelectRow(2, 1, false);
    guitest::WaitForIdle();
    EXPECT_TRUE(m_panel->GetSelectedEntries(handed)) << "the user changed the selection";
    EXPECT_EQ(Types(handed), (std::vector<PdPPSPrintType_e>{PdPPSPrintType_e::kTab,
                                                            PdPPSPrintType_e::kPrintSingleSided}));
    handed.clear();
    // Reading the selection uses up the mark that the user changed it, so a second call reports
    // nothing new although the same rows are still selected.
    EXPECT_FALSE(m_panel->GetSelectedEntries(handed)) << "the flag is cleared";
}

// Damaged data must neither produce endless rows nor be tidied up in the record: merely showing a
// loaded record is not an edit.
TEST_F(TraysPpsPanelTest, GarbageFromALoadedRecordIsShownBoundedAndNeverWrittenBack) {
    struct Case {
        char const* name;
        unsigned char fill;
        std::size_t truncateAt;  // bytes of a valid list kept, the rest the fill
    };
    PdTrayRanges_t valid;
    for (unsigned short k = 1; k <= 40; ++k)
        valid.push_back(PpsEntry(PdPPSPrintType_e::kPrintSingleSided, {{k, k}}));
    // The last number is how many bytes of the valid list survive. With 0 the whole field is
    // filler, with 2 only its start is kept, and with 700 the list begins well and then breaks
    // off.
    Case const kCases[] = {
        {"all bits set: a count beyond the block", 0xFF, 0},
        {"a count and then zeros", 0x00, 2},
        {"entries cut off in the middle", 0xFF, 700},
        {"a pattern", 0x5A, 0},
    };
    ASSERT_NE(Open(), nullptr);
    for (Case const& c : kCases) {
        SCOPED_TRACE(c.name);
        StoreEntries(valid);
        auto& field = Record().Member<DtPageSpecificTrays>();
        std::fill(field.Data() + c.truncateAt, field.Data() + DtPageSpecificTrays::kSize, c.fill);
        // Raises the count kept in the first two bytes, so it promises entries that the zeros
        // behind it do not hold.
        if (c.truncateAt == 2) field.Data()[1] = 0xFF;
        auto& chapter = Record().Member<DtChapterPages>();
        std::fill(chapter.Data(), chapter.Data() + DtChapterPages::kSize, c.fill);
        // Copied after the damage, so the comparison demands that the damaged bytes themselves
        // stay as they are.
        PdCoreData const before = Record();
        app.ClearUndoSteps();
        m_host->OnCoreDataLoaded(true);
        m_panel->RefreshPanel(false);
        // Bounds the rows by the size of the field, one for four bytes, whatever count the data
        // claims.
        EXPECT_LE(List()->GetRowCount(), DtPageSpecificTrays::kSize / 4);
        EXPECT_EQ(std::memcmp(&Record(), &before, sizeof before), 0);
        EXPECT_TRUE(app.GetUndoSteps().empty());
    }
}

TEST_F(TraysPpsPanelTest, MegabytesOfPageTextAreReducedBeforeTheyAreStored) {
    StoreEntries({PpsEntry(PdPPSPrintType_e::kPrintSingleSided, {{1, 1}})});
    Record().Member<DtChapterMode>().Set(PdChapterMode_e::kTrue);
    ASSERT_NE(Open(), nullptr);
    std::string huge;
    // About 134,000 numbers make up the megabyte. They run from 0 to 69999 and then start again,
    // so the text holds zero, stray letters, numbers above 65535 and many duplicates.
    for (unsigned k = 0; huge.size() < (1u << 20); ++k) huge += std::to_string(k % 70000) + ",x;";
    auto* text = dynamic_cast<PdCcTextCtrl*>(Named("TRAYSPPS_TXT_CHAPTERPAGES"));
    ASSERT_NE(text, nullptr);
    // SetValue sends a text event, so the panel's handler stores the pages as if they had been
    // typed.
    text->SetValue(wxString::FromUTF8(huge));
    PdPageRanges_t chapters;
    unsigned long position = 0;
    EXPECT_TRUE(PdReadRangeFromBuffer(Record().Member<DtChapterPages>().Val(),
                                      DtChapterPages::kSize, position, chapters));
    unsigned long pages = 0;
    // Both ends of a range belong to it, hence the 1: a range 5-7 has 7 - 5 + 1 = 3 pages.
    for (PdPageRange const& range : chapters) pages += range.m_nTo - range.m_nFrom + 1u;
    EXPECT_EQ(pages, 30u) << "the highest 30 pages";

    PdCcListCtrl* const list = List();
    wxRect cell;
    ASSERT_TRUE(list->GetCellRect(0, Column(kPpsColumnPages), cell));
    guitest::Click(list, cell.GetPosition() + wxPoint(8, cell.height / 2));
    guitest::Click(list, cell.GetPosition() + wxPoint(20, cell.height / 2));
    ASSERT_TRUE(guitest::WaitUntil([list] { return list->GetCurrentEditor() != nullptr; }));
    auto* editor = dynamic_cast<wxTextCtrl*>(list->GetCurrentEditor()->GetEditor());
    ASSERT_NE(editor, nullptr);
    // ChangeValue sends no text event, so the text is committed only when the edit is ended below.
    editor->ChangeValue(wxString::FromUTF8(huge));
    list->EndEdit(TvCcListCtrl::EditEnd::kAccept);
    ASSERT_EQ(StoredEntries().size(), 1u);
    // Copies the ranges, because StoredEntries returns a temporary list and a reference into it
    // would dangle after this line.
    PdPageRanges_t const stored = StoredEntries().front().m_ranges;
    ASSERT_EQ(stored.size(), 1u) << "the pages read, each once, joined";
    // The text starts with 0, which is no page, so the joined range begins at 1.
    EXPECT_EQ(stored.front().m_nFrom, 1u);
}

TEST_F(TraysPpsPanelTest, Screenshot) {
    PdRangeOf<PdTrayData> profiled =
        PpsEntry(PdPPSPrintType_e::kPrintDoubleSided, {{2, 6}, {9, 9}}, PdPPSInputSlot_e::kTray2);
    StoreEntries(
        {PpsEntry(PdPPSPrintType_e::kInsertBlankBeforeFstPage, {}, PdPPSInputSlot_e::kTray3),
         profiled, PpsEntry(PdPPSPrintType_e::kPrintSingleSided, {}), TabEntry(12, 0, 2, 2)});
    ASSERT_NE(Open(), nullptr);
    EXPECT_FALSE(guitest::SaveScreenshot("trays_pps_panel", m_host).empty());
    app.ChangeLanguage(PdLanguage_German);
    guitest::WaitForIdle();
    EXPECT_EQ(List()->GetColumnTitle(Column(kPpsColumnType)),
              app.LocalizeFeature(L10N_TRAYSPPS_LIST_PPSTRAYS_PPSPRINTTYPE))
        << "the titles follow the language";
    // Three ordinary entries give three rows, and the tab entry gives its hidden row and two
    // sheets: 3 + 3 = 6.
    EXPECT_EQ(List()->GetRowCount(), 6u) << "the rows are filled again";
    EXPECT_FALSE(guitest::SaveScreenshot("trays_pps_panel_de", m_host).empty());
}

}  // namespace

// The list's rule icon stands beside the list, right of its top, over no border or control.
TEST_F(TraysPpsPanelTest, TheListsRuleIconStandsBesideTheListOverNothingElse) {
    // Looks for the icon by the control it belongs to, since the window may hold other constraint
    // icons.
    ASSERT_NE(Open(), nullptr);
    PdCcListCtrl* const list = List();
    ASSERT_NE(list, nullptr);
    PdCcConstraintIcon* icon = nullptr;
    std::vector<wxWindow*> windows{wxGetTopLevelParent(list)};
    // Walks the whole window tree level by level. The loop goes by index because the vector grows
    // while it runs, which would invalidate its iterators.
    for (std::size_t k = 0; k < windows.size(); ++k)
        for (wxWindow* child : windows[k]->GetChildren()) {
            windows.push_back(child);
            if (auto* found = dynamic_cast<PdCcConstraintIcon*>(child);
                found != nullptr && found->GetControl() == list)
                icon = found;
        }
    ASSERT_NE(icon, nullptr);
    // Works out where the icon would stand, from its computed position and the bitmap's size, so
    // it need not be visible at the moment.
    wxRect const place(icon->GetParent()->ClientToScreen(icon->CalculatePosition()),
                       PdCcGetExclamationBitmap().GetSize());
    wxRect const shown = list->GetScreenRect();
    EXPECT_FALSE(place.Intersects(shown)) << "over the list's border";
    // wxRect::GetRight is the last column inside the rectangle, so one more is the first column
    // beside the list.
    EXPECT_EQ(place.GetLeft(), shown.GetRight() + 1) << "right of the list";
    EXPECT_EQ(place.GetTop(), shown.GetTop());
    EXPECT_TRUE(m_panel->GetScreenRect().Contains(place));
    for (wxWindow* other : windows) {
        // Passes over the icon itself, hidden windows, plain containers and static boxes.
        // Containers and boxes surround the controls in them, so overlapping them is no collision.
        if (other == icon || !other->IsShown() || wxDynamicCast(other, wxControl) == nullptr ||
            wxDynamicCast(other, wxStaticBox) != nullptr)
            continue;
        EXPECT_FALSE(place.Intersects(other->GetScreenRect())) << other->GetName();
    }
}
