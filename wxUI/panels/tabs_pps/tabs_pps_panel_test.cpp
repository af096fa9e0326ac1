/*
 * Drives the Tabs per-page panel as a user would, with clicks and keys on a window that is really
 * painted, and checks what ends up in the record. A typical test writes a per-page list into the
 * record, opens the panel, edits through its controls and then decodes the record again. The
 * record, the panel's own entries, the painted rows and the undo steps are four views of one list,
 * and the tests compare them against each other. Row numbers count inserted sheets as well as
 * pages, so an edit that adds or removes sheets shifts the rows after it.
 */
#include "wxUI/panels/tabs_pps/tabs_pps_panel.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/stattext.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/features/l10n_ids.h"
#include "wxUI/binding/choice.h"
#include "wxUI/binding/panels.h"
#include "wxUI/binding/per_page_selection.h"
#include "wxUI/binding/spin_ctrl.h"
#include "wxUI/binding/tab_list_box.h"
#include "wxUI/binding/text_ctrl.h"
#include "wxUI/controls/bell.h"
#include "wxUI/panels/panel_names.h"
#include "wxUI/panels/tabs_pps/tab_entry_builder.h"
#include "wxUI/panels/testing/panel_fixture.h"
#include "wxUI/panels/testing/per_page_list.h"

namespace {

// Controls are found by window name, made of a prefix for their kind and a short key, so renaming
// a window in the panel breaks these lookups. Helpers that use ASSERT return only from themselves
// when they fail; the calling test runs on.
class TabsPpsPanelTest : public PdPanelTest<TabsPpsPanel> {
protected:
    // The per-page list as stored now.
    std::vector<unsigned char> StoredBytes() {
        // Copies the raw bytes out, so a list taken before an edit keeps its old content while the
        // edit rewrites the record.
        unsigned char const* bytes = Record().Member<DtPageSpecificTrays>().Val();
        return {bytes, bytes + DtPageSpecificTrays::kSize};
    }
    // The top undo step is the per-page list's and takes it back to `before`.
    void ExpectUndoStepTo(std::vector<unsigned char> const& before) {
        ASSERT_FALSE(app.GetUndoSteps().empty());
        auto const& step = app.GetUndoSteps().back();
        // Comparing addresses checks that the step belongs to this very record member and not to
        // another setting that holds an equal value.
        EXPECT_EQ(&step.setting.Trait(), &Record().Member<DtPageSpecificTrays>());
        unsigned char const* undone = step.snapshot.Member<DtPageSpecificTrays>().Val();
        EXPECT_EQ(std::vector<unsigned char>(undone, undone + DtPageSpecificTrays::kSize), before);
    }
    // Writes straight to the record without telling the panel. Call it before Open(), or follow it
    // with RefreshPanel(), or the panel goes on showing the former list.
    void StoreEntries(PdTrayRanges_t const& entries) { PdStorePerPageList(Record(), entries); }
    PdTrayRanges_t StoredEntries() { return PdStoredPerPageList(Record()); }
    // Each stored entry's pages, a "b" for one printed on the body, and its insertions' count.
    std::vector<std::string> Stored() {
        std::vector<std::string> shown;
        for (PdTabEntry const& entry : StoredEntries()) {
            std::string text = PdRangesToString(entry.m_ranges);
            // With the list of ThreePages() this gives "2b+2", "5" and "7+1": page 2 is on the
            // body with two sheets, page 5 has none and page 7 is on a tab with one.
            if (entry.m_value.m_tabData.m_nPageMode == 1) text += "b";
            if (auto const n = entry.m_value.m_insertedSheets.size())
                text += "+" + std::to_string(n);
            shown.push_back(text);
        }
        return shown;
    }

    // Each row of the list as a paint reads it: "page" for a main row, "page:text" for an
    // inserted sheet, "?" for a row that maps to nothing.
    std::vector<std::string> PaintedRows() const {
        std::vector<std::string> rows;
        for (long row = 0; row < static_cast<long>(List()->GetItemCount()); ++row) {
            PdTabEntry const* const entry = m_panel->GetRowEntry(row);
            PdTabSubData const* const tab = m_panel->GetRowTabData(row);
            if (entry == nullptr || tab == nullptr) {
                rows.push_back("?");
                continue;
            }
            std::string text = PdRangesToString(entry->m_ranges);
            // A main row's tab data is the entry's own member, so a different address means an
            // inserted sheet. The colon is added even for an empty text, which keeps a new sheet
            // "5:" apart from its page "5".
            if (tab != &entry->m_value.m_tabData) text += ":" + tab->GetTabText();
            rows.push_back(text);
        }
        return rows;
    }

    // Hides the fixture's Open(). It waits until the list has painted, because the tests click at
    // row positions, and clears the undo steps last, so that a test counts only the steps of its
    // own edits. A null result means that the panel did not open.
    TabsPpsPanel* Open() {
        if (PdPanelTest::Open(Opening::kShown) == nullptr) return nullptr;
        EXPECT_TRUE(guitest::WaitForPaint(List()));
        app.ClearUndoSteps();
        return m_panel;
    }
    PdCcTabListBox* List() const { return m_panel->GetTabList(); }
    PdCcChoice* Choice(char const* name) const {
        return Find<PdCcChoice>(wxString("TABSPPS_CH_") + name);
    }
    PdCcSpinCtrl* Spin(char const* name) const {
        return Find<PdCcSpinCtrl>(wxString("TABSPPS_SPIN_") + name);
    }
    PdCcTextCtrl* Text(char const* name) const {
        return Find<PdCcTextCtrl>(wxString("TABSPPS_TXT_") + name);
    }
    wxButton* Button(char const* name) const {
        return Find<wxButton>(wxString("TABSPPS_BTN_") + name);
    }

    // A click in the middle of the row.
    void ClickRow(long row) {
        // Works in client coordinates of a list that is not scrolled: row 3 is hit at three and a
        // half row heights from the top. A row below the visible area can't be clicked this way.
        wxPoint const at(
            List()->GetClientSize().x / 2,
            static_cast<int>(row) * PdCcTabListBox::kRowHeight + PdCcTabListBox::kRowHeight / 2);
        guitest::Click(List(), at);
        guitest::WaitForIdle();
    }
    void Choose(PdCcChoice* choice, unsigned long value) {
        ASSERT_NE(choice, nullptr);
        ASSERT_TRUE(choice->IsEnabled());
        // Callers pass the stored value, not the position in the drop-down, so they don't depend
        // on the order of the items. The check above makes a test fail if it tries to use a locked
        // choice.
        choice->SetSelection(choice->FindIndexByValue(value), true);
        guitest::WaitForIdle();
    }
    // The choices' and spins' enabled state, in the column's order.
    std::vector<bool> Enabled() const {
        std::vector<bool> enabled;
        // The order is page, page mode, insert, insertions, tab type, position, text colour, text;
        // the expected vectors in the tests rely on it. The casts give the braced list one element
        // type. Each window is dereferenced, so the panel has to be open.
        for (wxWindow* window :
             {static_cast<wxWindow*>(Spin("CURRENTPAGE")),
              static_cast<wxWindow*>(Choice("PAGEMODE")), static_cast<wxWindow*>(Choice("INSERT")),
              static_cast<wxWindow*>(Spin("INSERTIONS")), static_cast<wxWindow*>(Choice("TABTYPE")),
              static_cast<wxWindow*>(Choice("TABPOSITION")),
              static_cast<wxWindow*>(Choice("TABTEXTCOLOR")),
              static_cast<wxWindow*>(Text("TABTEXT"))})
            enabled.push_back(window->IsEnabled());
        return enabled;
    }
};

// Rows: 2:a 2:b 2 (on the body, inserting before) | 5 | 7 7:c (inserting after).
PdTrayRanges_t ThreePages() {
    // The arguments are page, page mode, insertion, the inserted sheets' texts and the page's own
    // text. Row numbers used throughout: 0 and 1 are the sheets of page 2, 2 is page 2, 3 is page
    // 5, 4 is page 7 and 5 is the sheet of page 7. Changing this list moves the rows that most
    // tests click.
    return {Tab(2, 1, 1, {"a", "b"}), Tab(5, 0, 0, {}, "five"), Tab(7, 0, 2, {"c"}, "seven")};
}

TEST_F(TabsPpsPanelTest, TheControlsShowWhatTheSelectedRowsHaveInCommon) {
    StoreEntries(ThreePages());
    ASSERT_NE(Open(), nullptr);
    ASSERT_EQ(List()->GetItemCount(), 6u);
    EXPECT_EQ(Text("SECTIONS")->GetValue(), "2,5,7");
    EXPECT_EQ(Enabled(), std::vector<bool>(8, false)) << "nothing selected";
    EXPECT_FALSE(Button("DELETE")->IsEnabled());

    struct Case {
        char const* name;
        std::vector<long> clicks;  // the first a click, the others shift-down
        std::vector<bool> enabled;
        wxString page;
        int pageMode;
        wxString text;
    };
    // Rows 4 and 5 share page 7, so the page is shown, but their texts "seven" and "c" differ and
    // the text field stays empty. Rows 2 and 3 differ in page and in page mode, which gives an
    // empty page and a selection of -1. As row 2 prints on the body, the tab settings are locked
    // for both. With an inserted sheet among the rows, the page, its mode and the insertions are
    // locked.
    Case const kCases[] = {
        {"a main row on a tab",
         {3},
         {true, true, true, false, true, true, true, true},
         "5",
         0,
         "five"},
        {"a main row and its insertion",
         {4, 5},
         {false, false, false, false, true, true, true, true},
         "7",
         0,
         ""},
        {"two main rows, one on the body",
         {2, 3},
         {false, true, true, false, false, false, false, false},
         "",
         -1,
         ""},
        {"an insertion row",
         {0},
         {false, false, false, false, true, true, true, true},
         "2",
         0,
         "a"},
    };
    for (Case const& c : kCases) {
        SCOPED_TRACE(c.name);
        // A plain click drops the former selection, so no case depends on the one before;
        // shift-down then extends it by one row at a time.
        ClickRow(c.clicks.front());
        for (std::size_t k = 1; k < c.clicks.size(); ++k) guitest::PressKey(WXK_DOWN, wxMOD_SHIFT);
        guitest::WaitForIdle();
        EXPECT_EQ(m_panel->GetSelectedRows(), c.clicks);
        EXPECT_EQ(Enabled(), c.enabled);
        EXPECT_EQ(Spin("CURRENTPAGE")->GetTextCtrl()->GetValue(), c.page);
        EXPECT_EQ(Choice("PAGEMODE")->GetSelection(), c.pageMode);
        EXPECT_EQ(Text("TABTEXT")->GetValue(), c.text);
        EXPECT_TRUE(Button("DELETE")->IsEnabled());
    }
    EXPECT_TRUE(app.GetUndoSteps().empty()) << "selecting changes nothing";
}

TEST_F(TabsPpsPanelTest, EachEditStoresTheListWithOneUndoStepAndKeepsTheInvariants) {
    StoreEntries(ThreePages());
    ASSERT_NE(Open(), nullptr);
    ClickRow(3);
    struct Case {
        char const* name;
        std::function<void()> edit;
        std::vector<std::string> stored;
        std::vector<std::string> rows;  // as painted
    };
    // The cases build on each other and must run in this order: the second moves the sheet that
    // the first one inserted, the third adds to it and the fourth removes all of them. Page 5 has
    // to come out on a tab at the end, because a page on the body can't be without an inserted
    // sheet.
    Case const kCases[] = {
        {"a page on the body inserts a sheet before it",
         [&] { Choose(Choice("PAGEMODE"), 1); },
         {"2b+2", "5b+1", "7+1"},
         {"2:a", "2:b", "2", "5:", "5", "7", "7:c"}},
        {"after: as many rows in another order",
         [&] { Choose(Choice("INSERT"), 2); },
         {"2b+2", "5b+1", "7+1"},
         {"2:a", "2:b", "2", "5", "5:", "7", "7:c"}},
        {"three insertions",
         [&] { PdTypeNumber(Spin("INSERTIONS"), "3"); },
         {"2b+2", "5b+3", "7+1"},
         {"2:a", "2:b", "2", "5", "5:", "5:", "5:", "7", "7:c"}},
        {"no insertions: the page prints on a tab again",
         [&] { Choose(Choice("INSERT"), 0); },
         {"2b+2", "5", "7+1"},
         {"2:a", "2:b", "2", "5", "7", "7:c"}},
    };
    // Successive edits of the list are one undo step back to the list before them.
    std::vector<unsigned char> const original = StoredBytes();
    for (Case const& c : kCases) {
        SCOPED_TRACE(c.name);
        c.edit();
        guitest::WaitForIdle();
        EXPECT_EQ(Stored(), c.stored);
        EXPECT_EQ(PaintedRows(), c.rows);
        // Draws the list once more after each edit, so the new rows also go through a real paint
        // and not only through the lookup that PaintedRows() makes.
        List()->Refresh();
        EXPECT_TRUE(guitest::WaitForPaint(List()));
        EXPECT_EQ(app.GetUndoSteps().size(), 1u);
        ExpectUndoStepTo(original);
        TabRowRef row;
        ASSERT_EQ(m_panel->GetSelectedRows().size(), 1u);
        // Looks the row up instead of expecting a number, since the main row of page 5 moves: it
        // is row 4 while its sheet comes before it and row 3 in the other cases.
        ASSERT_TRUE(m_panel->TabEntries().FindRow(m_panel->GetSelectedRows().front(), row));
        EXPECT_TRUE(row.IsMainRow()) << "the edited entry's main row stays selected";
        EXPECT_EQ(GetEntryPage(*row.entry), 5);
    }
    EXPECT_EQ(List()->GetItemCount(), 6u);

    // Rows of one entry at once: type, colour and text go to every row item.
    ClickRow(4);
    guitest::PressKey(WXK_DOWN, wxMOD_SHIFT);
    guitest::WaitForIdle();
    ASSERT_EQ(m_panel->GetSelectedRows(), (std::vector<long>{4, 5}));
    Choose(Choice("TABTYPE"), 1);
    Choose(Choice("TABTEXTCOLOR"), 4);
    guitest::TypeOver(Text("TABTEXT"), "Ab");
    guitest::WaitForIdle();
    // The list is kept in a named variable because the two references below point into it; taken
    // from a temporary they would dangle.
    PdTrayRanges_t const stored = StoredEntries();
    PdTabSubData const& main = stored.back().m_value.m_tabData;
    PdTabSubData const& sheet = stored.back().m_value.m_insertedSheets.front().m_tabData;
    for (PdTabSubData const* tab : {&main, &sheet}) {
        EXPECT_EQ(tab->m_nTabType, 1);
        EXPECT_EQ(tab->m_nTextColor, 4);
        EXPECT_EQ(tab->GetTabText(), "Ab");
    }
    EXPECT_EQ(m_panel->GetSelectedRows(), (std::vector<long>{4, 5}));
}

TEST_F(TabsPpsPanelTest, MovingAnEntryToAUsedPageChangesNothing) {
    StoreEntries(ThreePages());
    ASSERT_NE(Open(), nullptr);
    ClickRow(3);
    // A copy of the whole record, compared byte by byte below, so a refused move that touched some
    // other setting would be noticed too.
    PdCoreData const before = Record();
    // Pages 7 and 2 belong to other entries and 5 is the entry's own page. None of them may store
    // anything or leave an undo step.
    for (char const* used : {"7", "2", "5"}) {
        PdTypeNumber(Spin("CURRENTPAGE"), used);
        guitest::WaitForIdle();
        EXPECT_EQ(std::memcmp(&Record(), &before, sizeof before), 0) << used;
    }
    EXPECT_TRUE(app.GetUndoSteps().empty());
    // Page 9 is free, so the entry moves, and the list stays sorted by page. The rows become 2:a,
    // 2:b, 2, 7, 7:c, 9, which takes the selected entry from row 3 to row 5.
    PdTypeNumber(Spin("CURRENTPAGE"), "9");
    guitest::WaitForIdle();
    EXPECT_EQ(Stored(), (std::vector<std::string>{"2b+2", "7+1", "9"}));
    EXPECT_EQ(m_panel->GetSelectedRows(), (std::vector<long>{5}));
    EXPECT_EQ(Text("SECTIONS")->GetValue(), "2,7,9");
}

TEST_F(TabsPpsPanelTest, TypedPagesAndUpdateMatchTheEntriesToThePages) {
    struct Case {
        std::vector<unsigned short> pages;
        char const* typed;
        std::vector<std::string> stored;
        char const* shown;
    };
    // An empty `stored` skips the comparison of entries, and the pages shown are checked alone. In
    // the last case 150 pages are typed and 100 are kept, the highest ones: 150 - 100 = 50, so
    // 51-150 remains. It has to stay last, because the count after the loop looks at the list it
    // leaves.
    Case const kCases[] = {
        {{3, 5, 9}, "4,5,9", {"4", "5", "9"}, "4-5,9"},
        {{3, 9}, "3,4,9,10", {"3", "4", "9", "10"}, "3-4,9-10"},
        {{2, 3, 9}, "3,8", {"3", "8"}, "3,8"},
        {{2, 3}, "", {}, ""},
        {{4}, "1-150", {}, "51-150"},
    };
    for (Case const& c : kCases) {
        SCOPED_TRACE(c.typed);
        PdTrayRanges_t entries;
        for (unsigned short page : c.pages) entries.push_back(Tab(page));
        StoreEntries(entries);
        // The first case opens the panel. The later ones reuse it, and as their list went straight
        // into the record, the panel has to reload before anything is typed.
        if (m_panel == nullptr) {
            ASSERT_NE(Open(), nullptr);
        } else {
            m_panel->RefreshPanel(false);
        }
        guitest::TypeOver(Text("SECTIONS"), c.typed);
        guitest::Click(Button("UPDATE"));
        guitest::WaitForIdle();
        if (!c.stored.empty()) {
            EXPECT_EQ(Stored(), c.stored);
        }
        EXPECT_EQ(Text("SECTIONS")->GetValue(), c.shown);
    }
    EXPECT_EQ(StoredEntries().size(), 100u);
}

TEST_F(TabsPpsPanelTest, DeletingSelectsTheNeighbourAndIsRefusedWhileLocked) {
    StoreEntries(ThreePages());
    ASSERT_NE(Open(), nullptr);
    // Rows 0 and 1 are both sheets of page 2, which prints on the body. With no sheet left the
    // entry goes as a whole, so three rows vanish though two were selected. Page 5, which followed
    // them, is now row 0 and gets the selection.
    ClickRow(0);
    guitest::PressKey(WXK_DOWN, wxMOD_SHIFT);
    guitest::PressKey(WXK_DELETE);
    guitest::WaitForIdle();
    EXPECT_EQ(Stored(), (std::vector<std::string>{"5", "7+1"}))
        << "both insertions of a body page take it";
    EXPECT_EQ(PaintedRows(), (std::vector<std::string>{"5", "7", "7:c"}));
    EXPECT_EQ(m_panel->GetSelectedRows(), (std::vector<long>{0}));
    // Row 2 is now the only sheet of page 7. That page prints on a tab, so it stays without its
    // sheet. No row follows the deleted one, and the selection falls back to row 1, the new last
    // row.
    ClickRow(2);
    guitest::Click(Button("DELETE"));
    guitest::WaitForIdle();
    EXPECT_EQ(Stored(), (std::vector<std::string>{"5", "7"})) << "the last insertion stops it";
    EXPECT_EQ(m_panel->GetSelectedRows(), (std::vector<long>{1})) << "the last row";

    // The flag changes while the panel is open, so the controls are updated before their state is
    // checked. The delete key goes to the list and not through the greyed button, which is why the
    // stored list is checked as well.
    app.SetLaunchFlags(kLaunchReadOnly);
    m_panel->UpdateControls();
    ClickRow(0);
    guitest::PressKey(WXK_DELETE);
    guitest::WaitForIdle();
    EXPECT_EQ(Stored(), (std::vector<std::string>{"5", "7"}));
    EXPECT_EQ(Enabled(), std::vector<bool>(8, false));
    for (wxWindow* window :
         {static_cast<wxWindow*>(Button("DELETE")), static_cast<wxWindow*>(Button("UPDATE")),
          static_cast<wxWindow*>(Text("SECTIONS"))})
        EXPECT_FALSE(window->IsEnabled());
}

TEST_F(TabsPpsPanelTest, EachTabMarkIsDrawnUnderTheHeadingOfItsTabType) {
    // Two entries that differ in tab type, so each heading has one mark under it and one row where
    // its place must be blank.
    PdTabEntry second = Tab(5);
    second.m_value.m_tabData.m_nTabType = 1;
    StoreEntries({Tab(3), second});
    ASSERT_NE(Open(), nullptr);
    List()->Refresh();
    ASSERT_TRUE(guitest::WaitForPaint(List()));
    wxImage const image = guitest::CaptureWindow(List());
    ASSERT_TRUE(image.IsOk());
    wxPoint const client = List()->ClientToScreen(wxPoint(0, 0));
    // The captured image covers the whole window including its border, while rows are laid out in
    // the client area. This offset leads from one to the other.
    wxPoint const origin = client - List()->GetScreenPosition();
    // The panel gives both columns as screen positions; taking off the client area's left edge
    // makes them relative to the list.
    int const columns[] = {m_panel->GetTab1Column() - client.x,
                           m_panel->GetTab2Column() - client.x};
    // The rectangles counted below are 19 pixels wide, so columns more than 40 apart can't pick up
    // each other's mark.
    ASSERT_GT(columns[1] - columns[0], 40) << "the headings lie apart";
    // The top of the mark, a 19 by 27 sheet centred on the column, above the row's connector.
    auto const ink = [&](int row, int column) {
        // Starts 9 pixels left of the column, so the 19 pixels have the column in their middle,
        // and covers the rows 2 to 11 below the row's top. A drawn mark has to give more than 30
        // dark pixels out of 19 * 10 = 190.
        wxRect const mark(columns[column] - 9 + origin.x,
                          row * PdCcTabListBox::kRowHeight + 2 + origin.y, 19, 10);
        return guitest::CountPixels(image, mark, guitest::IsInk);
    };
    EXPECT_GT(ink(0, 0), 30) << "page 3 under Tab 1";
    EXPECT_EQ(ink(0, 1), 0);
    EXPECT_GT(ink(1, 1), 30) << "page 5 under Tab 2";
    EXPECT_EQ(ink(1, 0), 0) << "only its connector passes under Tab 1";
}

TEST_F(TabsPpsPanelTest, TabsDisabledBySettingsLockEveryEditAndTheDeleteKey) {
    StoreEntries(ThreePages());
    // Set before the panel opens, so the lock has to hold from the first display and not only
    // after a change.
    Record().Member<DtNUpCount>().Set(PdNUpCount_e::k2);
    ASSERT_NE(Open(), nullptr);
    // A row has to be selected here: without a selection the controls are disabled anyway, and the
    // checks below would prove nothing about the lock.
    ClickRow(3);
    EXPECT_EQ(m_panel->GetSelectedRows(), (std::vector<long>{3})) << "the list still selects";
    EXPECT_EQ(Enabled(), std::vector<bool>(8, false));
    EXPECT_FALSE(Button("DELETE")->IsEnabled());
    guitest::PressKey(WXK_DELETE);
    guitest::WaitForIdle();
    EXPECT_EQ(Stored(), (std::vector<std::string>{"2b+2", "5", "7+1"}));
}

TEST_F(TabsPpsPanelTest, UnderNUpThePagesFieldAndItsLabelAreGreyedAndItsTooltipSaysWhy) {
    StoreEntries(ThreePages());
    Record().Member<DtNUpCount>().Set(PdNUpCount_e::k2);
    ASSERT_NE(Open(), nullptr);
    wxWindow* const pages = m_panel->FindWindow("TABSPPS_TXT_SECTIONS");
    ASSERT_NE(pages, nullptr);
    wxString const reason = app.LocalizeFeature(L10N_TABSPPS_TT_TABSLOCKED);
    // An empty reason would equal the tooltip expected when nothing is locked, and the comparison
    // in the loop could pass with no explanation shown.
    ASSERT_FALSE(reason.empty());
    struct Case {
        PdNUpCount_e nUp;
        bool refused;
    };
    // The locked state comes first and the free one second, so the loop also proves that the lock
    // is lifted again and the tooltip emptied.
    for (Case const c : {Case{PdNUpCount_e::k2, true}, Case{PdNUpCount_e::k1, false}}) {
        SCOPED_TRACE(static_cast<int>(c.nUp));
        app.SetValueWithUndo<DtNUpCount>(c.nUp);
        m_panel->RefreshPanel(false);
        EXPECT_EQ(pages->IsEnabled(), !c.refused);
        EXPECT_EQ(m_panel->FindWindow("TABSPPS_LBL_SECTIONS")->IsEnabled(), !c.refused)
            << "the field's label greyed with it";
        EXPECT_EQ(Button("UPDATE")->IsEnabled(), !c.refused);
        for (wxWindow* window : {pages, static_cast<wxWindow*>(Button("UPDATE"))})
            EXPECT_EQ(window->GetToolTipText(), c.refused ? reason : wxString());
    }
}

TEST_F(TabsPpsPanelTest, PlugInModeKeepsPageOneBehindABlankSheetBeforeTheFirstPage) {
    // An entry that is no tab but holds page 1, next to a tab entry for the same page. It gets no
    // row of its own, so row 0 is the tab on page 1.
    PdTabEntry blank;
    blank.m_value.m_nPrintType = PdPPSPrintType_e::kInsertBlankBeforeFstPage;
    blank.m_ranges.emplace_back(1, 1);
    StoreEntries({blank, Tab(1, 0, 0, {}, "one"), Tab(4)});
    app.SetLaunchFlags(kLaunchVask);
    ASSERT_NE(Open(), nullptr);
    ClickRow(0);
    EXPECT_TRUE(Choice("INSERT")->IsValueDisabled(1)) << "no sheet before the blank one";
    EXPECT_FALSE(Choice("TABPOSITION")->IsEnabled());
    EXPECT_FALSE(Text("TABTEXT")->IsEnabled());
    EXPECT_FALSE(Choice("TABTEXTCOLOR")->IsEnabled());
    // Outside this mode, putting a page on the body inserts a sheet before it. That place is
    // barred here, so the edit has to fall to the one after.
    Choose(Choice("PAGEMODE"), 1);
    PdTrayRanges_t const stored = StoredEntries();
    // Skips the blank entry, which comes first in the list but is no tab.
    auto const tab = std::find_if(stored.begin(), stored.end(),
                                  [](PdTabEntry const& e) { return e.m_value.IsTab(); });
    ASSERT_NE(tab, stored.end());
    EXPECT_EQ(tab->m_value.m_tabData.m_nPageMode, 1);
    EXPECT_EQ(tab->m_value.m_tabData.m_nInsertion, 2) << "after the page, not before";

    // Page 1 now has a sheet after it, so the rows are page 1, its sheet and page 4, and row 2 is
    // page 4.
    ClickRow(2);
    PdCoreData const before = Record();
    PdTypeNumber(Spin("CURRENTPAGE"), "1");
    guitest::WaitForIdle();
    EXPECT_EQ(std::memcmp(&Record(), &before, sizeof before), 0) << "page 1 is taken";
    PdTypeNumber(Spin("CURRENTPAGE"), "6");
    guitest::WaitForIdle();
    EXPECT_EQ(Text("SECTIONS")->GetValue(), "1,6");
}

TEST_F(TabsPpsPanelTest, AListThatNoLongerFitsIsRefusedVisiblyWithOneBell) {
    // Long tab texts, then a last text that leaves less room than one inserted sheet needs.
    std::vector<unsigned char> probe(DtPageSpecificTrays::kSize);
    // Runs the encoder into a scratch buffer as large as the record's member, which shows whether
    // a list fits without storing it.
    auto const fits = [&probe](PdTrayRanges_t const& list) {
        return PdEncodeFromList(list, probe.data(), probe.size(), nullptr);
    };
    PdTrayRanges_t entries;
    unsigned short page = 1;
    while (fits(entries)) entries.push_back(Tab(page++, 0, 0, {}, std::string(900, 't')));
    // The loop above ends with the first entry that is too much. It stays in the list but loses
    // its text, and the next loop fills the remaining room letter by letter.
    entries.back().m_value.m_tabData.SetTabText("");
    std::string last;
    while (fits(entries)) {
        last += 'l';
        entries.back().m_value.m_tabData.SetTabText(last);
    }
    // The loop stopped at the first text that does not fit, so dropping one letter gives the
    // longest one that does.
    last.pop_back();
    entries.back().m_value.m_tabData.SetTabText(last);
    // Makes on a copy the same change that the panel is asked for below. The two assertions prove
    // that the list fits as it is and that this very edit is what overflows it.
    PdTrayRanges_t withSheet = entries;
    withSheet.front().m_value.m_tabData.m_nInsertion = 1;
    ResizeInsertions(withSheet.front(), 1);
    ASSERT_TRUE(fits(entries));
    ASSERT_FALSE(fits(withSheet));
    StoreEntries(entries);
    ASSERT_NE(Open(), nullptr);
    ClickRow(0);
    PdCoreData const before = Record();
    // The bell count runs on, so only the difference counts: one more after the refused edit, and
    // still just one more after the edit that fits.
    std::size_t const bells = TvCcBellCount();
    Choose(Choice("INSERT"), 1);
    EXPECT_EQ(TvCcBellCount(), bells + 1);
    EXPECT_EQ(std::memcmp(&Record(), &before, sizeof before), 0) << "nothing stored";
    EXPECT_TRUE(app.GetUndoSteps().empty());
    EXPECT_TRUE(m_panel->TabEntries().Entries().front().m_value.m_insertedSheets.empty())
        << "the panel shows what the record keeps";
    // No entry has a sheet, so rows and entries are equal in number; a sheet left over from the
    // refused edit would show as an extra row.
    EXPECT_EQ(List()->GetItemCount(), entries.size());
    EXPECT_EQ(Choice("INSERT")->GetSelection(), 0);
    EXPECT_EQ(m_panel->GetSelectedRows(), (std::vector<long>{0}));

    // A refusal must not block the panel: a new colour on another page still fits and goes through
    // without a bell.
    ClickRow(1);
    Choose(Choice("TABTEXTCOLOR"), 2);
    EXPECT_EQ(TvCcBellCount(), bells + 1);
    EXPECT_EQ(std::next(StoredEntries().begin())->m_value.m_tabData.m_nTextColor, 2)
        << "an edit that fits is stored";
}

TEST_F(TabsPpsPanelTest, LoadedTextsAreShownBoundedAndKeptUnlessEdited) {
    // The byte FF can't occur in UTF-8, so the first text can't be shown as it is; the second has
    // one line too many and the third 200 characters too many.
    std::string const notUtf8 = "ab\xFF";
    std::string const lines = "1\n2\n3\n4";
    std::string const longText(1200, 'x');
    StoreEntries({Tab(1, 0, 0, {}, notUtf8), Tab(2, 0, 0, {}, lines), Tab(3, 0, 0, {}, longText)});
    ASSERT_NE(Open(), nullptr);
    struct Case {
        long row;
        wxString shown;
    };
    // The bad byte appears as the replacement character U+FFFD, the four lines are cut behind the
    // third line break and the 1200 characters at 1000.
    for (Case const& c : {Case{0, wxString::FromUTF8("ab\xEF\xBF\xBD")}, Case{1, "1\n2\n3\n"},
                          Case{2, wxString(1000, 'x')}}) {
        SCOPED_TRACE(c.row);
        ClickRow(c.row);
        EXPECT_EQ(Text("TABTEXT")->GetValue(), c.shown);
    }
    // Changing the colour stores the whole list anew. The text field holds only the shortened text
    // of this row, so the check fails if that text were written back along with the colour.
    ClickRow(1);
    Choose(Choice("TABTEXTCOLOR"), 3);
    std::vector<std::string> texts;
    for (PdTabEntry const& entry : StoredEntries())
        texts.push_back(entry.m_value.m_tabData.GetTabText());
    EXPECT_EQ(texts, (std::vector<std::string>{notUtf8, lines, longText}));
}

TEST(TabTextNormalisation, LineBreaksLinesAndLength) {
    struct Case {
        wxString typed;
        wxString stored;
    };
    // Both "\r\n" and a lone "\r" become "\n". The text ends behind its third line break, so
    // "1\n2\n3\n4\n5" keeps "1\n2\n3\n" and four bare breaks keep three. The length is cut at 1000
    // characters.
    Case const kCases[] = {
        {"one\r\ntwo", "one\ntwo"},
        {"one\rtwo\n", "one\ntwo\n"},
        {"1\n2\n3\n4\n5", "1\n2\n3\n"},
        {"\n\n\n\n", "\n\n\n"},
        {wxString(1200, 'w'), wxString(1000, 'w')},
        {"", ""},
    };
    for (Case const& c : kCases) EXPECT_EQ(PdNormalizeTabText(c.typed), c.stored) << c.typed;
}

TEST_F(TabsPpsPanelTest, ThePositionsFollowTheTabTypesNumberOfTabs) {
    // The entry keeps the tab type of the first tab set, so its choices follow this count: "Auto"
    // and five numbered positions make six items. The stored position 3 has to select "3 / 5".
    Record().Member<DtTab1NumOfTabs>().Set(5);
    PdTabEntry entry = Tab(4);
    entry.m_value.m_tabData.m_nTabPosition = 3;
    StoreEntries({entry});
    ASSERT_NE(Open(), nullptr);
    ClickRow(0);
    PdCcChoice* const positions = Choice("TABPOSITION");
    std::vector<wxString> items;
    for (unsigned k = 0; k < positions->GetCount(); ++k) items.push_back(positions->GetString(k));
    EXPECT_EQ(items, (std::vector<wxString>{"Auto", "1 / 5", "2 / 5", "3 / 5", "4 / 5", "5 / 5"}));
    EXPECT_EQ(positions->GetStringSelection(), "3 / 5");
}

TEST_F(TabsPpsPanelTest, ThePreviewDrawsTheSelectedTabsColour) {
    PdTabEntry red = Tab(3, 0, 0, {}, "RED RED");
    red.m_value.m_tabData.m_nTextColor = 4;
    StoreEntries({red});
    ASSERT_NE(Open(), nullptr);
    auto* const preview = Find<PdCcParentDrawnPanel>("TABSPPS_IMG_TABPREVIEW");
    ASSERT_NE(preview, nullptr);
    // Repaints and waits before the capture, so the picture shows the present selection and not an
    // earlier paint. The tolerance of 60 also counts the softened edges of the letters.
    auto reds = [&] {
        preview->Refresh();
        EXPECT_TRUE(guitest::WaitForPaint(preview));
        wxImage const image = guitest::CaptureWindow(preview);
        return guitest::CountPixels(image, wxRect(image.GetSize()), [](wxColour const& c) {
            return guitest::ColourNear(c, *wxRED, 60);
        });
    };
    EXPECT_EQ(reds(), 0) << "the black sample";
    ClickRow(0);
    EXPECT_GT(reds(), 0);
}

// Without a selected row the preview shows the sample in the window's language: two Korean or
// Chinese glyphs run shorter than the six letters of the German one, where the bytes of a Latin
// printer font (controls drawn as boxes) would run longer.
TEST_F(TabsPpsPanelTest, ThePreviewsSampleShowsTheLanguagesGlyphs) {
    ASSERT_NE(Open(), nullptr);
    auto* const preview = Find<PdCcParentDrawnPanel>("TABSPPS_IMG_TABPREVIEW");
    ASSERT_NE(preview, nullptr);
    // The length along the tab of the dark pixels inside the paper, clear of its edges and of
    // the dotted sheet edge beside the paper strip.
    auto sampleLength = [&](PdLanguage_e language) {
        app.ChangeLanguage(language);
        preview->Refresh();
        EXPECT_TRUE(guitest::WaitForPaint(preview));
        wxImage const image = guitest::CaptureWindow(preview);
        wxColour const paper(255, 251, 240);
        // The paper's columns, its rows in a column beside the text, then the dark rows between.
        int left = image.GetWidth();
        // The bounds start inverted, so the first match sets both. If no paper is found, the later
        // loops have nothing to scan and the result is negative, which the check of the German
        // length catches.
        int right = -1;
        for (int y = 0; y < image.GetHeight(); ++y)
            for (int x = 0; x < image.GetWidth(); ++x)
                if (guitest::PixelAt(image, x, y) == paper) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        int paperTop = image.GetHeight();
        int paperBottom = -1;
        for (int y = 0; y < image.GetHeight(); ++y)
            if (right > 2 && guitest::PixelAt(image, right - 2, y) == paper) {
                paperTop = std::min(paperTop, y);
                paperBottom = std::max(paperBottom, y);
            }
        int top = image.GetHeight();
        int bottom = -1;
        // Leaves out the paper's first and last row, 8 columns on the left and 2 on the right,
        // where edge lines would count as text.
        for (int y = paperTop + 1; y < paperBottom; ++y)
            for (int x = left + 8; x < right - 2; ++x)
                if (guitest::ColourNear(guitest::PixelAt(image, x, y), *wxBLACK, 100)) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        return bottom - top;
    };
    // The reference for the other languages, each of which has to stay under four fifths of it:
    // with 50 rows in German, at most 39 are accepted.
    int const german = sampleLength(PdLanguage_German);
    EXPECT_GT(german, 0);
    for (PdLanguage_e const language :
         {PdLanguage_Korean, PdLanguage_SimplifiedChinese, PdLanguage_TraditionalChinese}) {
        SCOPED_TRACE(static_cast<int>(language));
        EXPECT_LT(sampleLength(language), german * 4 / 5);
        // The layout checks read the drawn sample as the picture's label.
        EXPECT_EQ(preview->GetLabel(), app.LocalizeFeature(L10N_TABSETTINGS_TXT_SAMPLE));
    }
    app.ChangeLanguage(PdLanguage_USEnglish);
}

TEST_F(TabsPpsPanelTest, TheSelectionFollowsTheTraysPanelBothWays) {
    StoreEntries(ThreePages());
    ASSERT_NE(Open(), nullptr);
    // The other panel is created before the selection is made and is used only through the
    // interface for sharing a per-page selection.
    auto* const trays =
        dynamic_cast<PdPerPageSelection*>(m_host->CreatePanel(PdPanelName::kTraysPps));
    ASSERT_NE(trays, nullptr);
    ClickRow(5);
    ClickRow(5);
    ASSERT_TRUE(m_host->SelectPanel(PdPanelName::kTraysPps));
    guitest::WaitForIdle();
    PdTrayRanges_t selected;
    trays->GetSelectedEntries(selected);
    ASSERT_EQ(selected.size(), 1u);
    // The sheet's text "c", and not "seven" of its page, shows that the single inserted sheet was
    // handed over and not the entry it belongs to.
    EXPECT_EQ(selected.front().m_value.m_tabData.GetTabText(), "c");

    ASSERT_TRUE(m_host->SelectPanel(PdPanelName::kTabsPps));
    guitest::WaitForIdle();
    // Coming back must select the sheet's row again and not the main row of page 7, which is row
    // 4.
    EXPECT_EQ(m_panel->GetSelectedRows(), (std::vector<long>{5}));
}

TEST_F(TabsPpsPanelTest, ScreenshotsInTheMainDialogSizeInEnglishAndGerman) {
    StoreEntries(ThreePages());
    ASSERT_NE(Open(), nullptr);
    ClickRow(5);
    for (auto [language, name] :
         {std::pair{PdLanguage_USEnglish, "en"}, std::pair{PdLanguage_German, "de"}}) {
        app.ChangeLanguage(language);
        // The texts of the other language have other widths, so the panel is laid out anew and the
        // layout awaited before the picture is taken.
        m_panel->Layout();
        EXPECT_TRUE(guitest::WaitForLayout(m_panel));
        guitest::SaveScreenshot(std::string("tabs-pps-panel-") + name, m_host);
        // The pictures are not compared with anything; what can fail here is a column heading that
        // the layout has squeezed to no width.
        for (char const* heading : {"TABSPPS_LBL_TAB1", "TABSPPS_LBL_TAB2"})
            EXPECT_GT(Find<wxStaticText>(heading)->GetSize().x, 0);
    }
}

}  // namespace
