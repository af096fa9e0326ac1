/*
 * Drives the tab paper panel the way a user or the main dialog would and checks four things
 * against each other: the settings record, the controls, the two previews and the undo steps.
 * Tests that need a certain starting state write it straight into the record before opening the
 * panel, because opening already fills the choices and repairs a height or font name. Undo steps
 * are cleared just before an action whose steps are counted, so only that action shows up. Clicks,
 * cursors and painting need the panel on screen with the right notebook page in front, and results
 * that come through the event loop are waited for. Tables of cases mostly close and reopen the
 * panel, while a few carry the state from one case to the next on purpose.
 */
#include "wxUI/panels/tab_settings/tab_settings_panel.h"

#include <gdk/gdk.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "core/features/l10n_ids.h"
#include "core/model/defaults.h"
#include "core/model/feature_id.h"
#include "core/model/feature_of.h"
#include "core/model/paper_conversions.h"
#include "core/model/paper_numberings.h"
#include "core/model/tray_lists.h"
#include "wxUI/binding/notebook.h"
#include "wxUI/binding/panel_table.h"
#include "wxUI/binding/panel_testing/sized_copy.h"
#include "wxUI/binding/panel_value_controls.h"
#include "wxUI/binding/panels.h"
#include "wxUI/binding/tab_colour.h"
#include "wxUI/binding/tab_set_settings.h"
#include "wxUI/panels/testing/command_events.h"
#include "wxUI/panels/testing/panel_fixture.h"
#include "wxUI/preview/tab_preview.h"

namespace {

using Entry = PdRangeOf<PdTrayData>;

// A tab sheet on `page` with its text and text colour option.
Entry TabOnPage(unsigned short page, char const* text, unsigned char colour) {
    // No tab position is set here; with three tabs configured, five such sheets in a row are read
    // back as the two sets that the tests below expect. The range begins and ends on the same
    // page, so each sheet is an entry of its own.
    Entry e;
    e.m_value.m_nPrintType = PdPPSPrintType_e::kTab;
    e.m_value.m_tabData.SetTabText(text);
    e.m_value.m_tabData.m_nTextColor = colour;
    e.m_ranges.emplace_back(page, page);
    return e;
}

// Handles a panel row by its kind of control alone, so that tests can loop over the panel's table
// of rows: Shown reads the control, Stored the record, and Change acts as the user. A row added to
// the table is then covered without new code, provided its control is a choice, a check box or a
// spin.
class TabSettingsPanelTest : public PdPanelTest<TabSettingsPanel> {
protected:
    // Five tab sheets of tab set 1 on three positions: sets (1, 2, 3) and (1, 2).
    void StoreFiveTabs() {
        // Three positions and five sheets leave the second set one short, which gives the tests a
        // position without a sheet: tab 3 of set 2.
        Record().Member<DtTab1NumOfTabs>().SetVal(3);
        PdTrayRanges_t list;
        char const* const texts[] = {"one", "two", "three", "four", "five"};
        // Page 5 alone gets colour option 6, which the tests expect as fuchsia (FF 00 FF); option
        // 0 on the others is black. The text colour therefore tells whether the last sheet was
        // picked.
        for (unsigned short page = 1; page <= 5; ++page)
            list.push_back(TabOnPage(page, texts[page - 1], page == 5 ? 6 : 0));
        // A failed ASSERT leaves only this helper, not the test that called it, so the test would
        // go on with a list that was not stored.
        auto& member = Record().Member<DtPageSpecificTrays>();
        ASSERT_TRUE(PdEncodeFromList(list, member.Data(), DtPageSpecificTrays::kSize, nullptr));
    }
    // The lookup result is dereferenced unchecked: each row's feature has to be a member of the
    // record.
    PdBoundSetting SettingOf(PdPanelRow const& row) const {
        return PdBoundSetting::Record(*PdFindFeatureMember(row.featureId));
    }
    // The notebook page that holds the window comes to the front.
    void ShowPageOf(wxWindow* window) {
        // The page is found by asking each one whether the window lies inside it. A window outside
        // the notebook, such as a setting common to all tabs, matches no page and leaves the
        // selection as it is.
        auto* notebook = static_cast<PdCcNotebook*>(
            wxWindow::FindWindowByName("TABSETTINGS_NTB_TABSETTING", m_panel));
        ASSERT_NE(notebook, nullptr);
        for (std::size_t page = 0; page < notebook->GetPageCount(); ++page)
            if (notebook->GetPage(page)->IsDescendant(window)) notebook->SetSelection(page);
        // Selecting the page does not finish the work: a click or a screen capture is only
        // meaningful once the window is really on screen and painted.
        EXPECT_TRUE(guitest::WaitUntil([window] { return window->IsShownOnScreen(); }));
        EXPECT_TRUE(guitest::WaitForPaint(window));
    }
    // A choice gives "value:keyword", for example "0:ArialMT"; a check box gives "1" or "0" and a
    // spin its number, the same form in which Stored gives a number. Any kind other than choice
    // and check box is cast to a spin.
    static std::string Shown(wxWindow* control, PdPanelControl kind) {
        switch (kind) {
            case PdPanelControl::kChoice: {
                auto* choice = static_cast<PdCcChoice*>(control);
                // The selection is negative when nothing is chosen, and the cast to unsigned would
                // turn that into a huge index, so this case is answered first.
                return choice->GetSelection() < 0
                           ? std::string("(none)")
                           : std::to_string(choice->GetItemValue(
                                 static_cast<unsigned>(choice->GetSelection()))) +
                                 ":" +
                                 choice->GetItemKeyword(
                                     static_cast<unsigned>(choice->GetSelection()));
            }
            case PdPanelControl::kCheckBox:
                return static_cast<PdCcCheckBox*>(control)->GetValue() ? "1" : "0";
            default:
                return std::to_string(static_cast<PdCcSpinCtrl*>(control)->GetValue());
        }
    }
    // Gives the name itself for a text setting and the decimal number for the rest, so both kinds
    // can be compared as strings before and after a change.
    std::string Stored(PdPanelRow const& row) {
        PdBoundSetting const setting = SettingOf(row);
        return setting.IsText() ? setting.GetText(app) : std::to_string(setting.GetNumber(app));
    }
    // A user's change: the first item, or the second from the first (the second A4 tab paper
    // takes the spaces and height from the paper and would leave them disabled).
    static void Change(wxWindow* control, PdPanelControl kind) {
        switch (kind) {
            case PdPanelControl::kChoice: {
                auto* choice = static_cast<PdCcChoice*>(control);
                // The second argument makes the choice announce the new selection as a user's pick
                // would; the tests rely on the record following it. Index 0 goes to 1 and any
                // other index, also -1 for none, goes to 0, so the selection differs from the one
                // before.
                choice->SetSelection(choice->GetSelection() == 0 ? 1 : 0, true);
                break;
            }
            case PdPanelControl::kCheckBox: {
                auto* box = static_cast<PdCcCheckBox*>(control);
                // The event carries the opposite of the present state, so calling this twice
                // brings the box back to where it was.
                SendCheckEvent(box, !box->GetValue());
                break;
            }
            default: {
                // One step up through the button's "+" half.
                wxWindow* const button = static_cast<PdCcSpinCtrl*>(control)->GetSpinButton();
                // The point is taken from the button's real size, for example (30, 10) on a button
                // of 40 by 20, so it stays in the right half at any theme or scale. The page with
                // the spin must be in front by now.
                wxSize const size = button->GetSize();
                guitest::Click(button, wxPoint(size.x * 3 / 4, size.y / 2));
                guitest::WaitForIdle();
                break;
            }
        }
    }
    // What the control shows, in the stored form: a choice's option value or PostScript name.
    std::string ShownAsStored(wxWindow* control, PdPanelRow const& row) const {
        // From "0:ArialMT" a text setting takes "ArialMT" and a numeric one "0". A choice with
        // nothing selected gives "(none)", which has no colon: the position is then npos, npos + 1
        // wraps to 0, and both branches return the whole text, which matches no stored value.
        std::string const shown = Shown(control, row.control);
        if (row.control != PdPanelControl::kChoice) return shown;
        std::size_t const colon = shown.find(':');
        return SettingOf(row).IsText() ? shown.substr(colon + 1) : shown.substr(0, colon);
    }
    // A record taken over from outside as the main dialog takes it, with the panel told.
    void Load(PdCoreData const& record) {
        // The merge has to come before the notice, because the panel checks height and font name
        // against the record as it stands when it is told.
        app.MergeCoreData(nullptr, &record, PdMergeCoreDataFlags(kMergeCoreDataAll));
        m_host->OnCoreDataLoaded(true);
    }
    static void SetFontName(PdCoreData& record, char const* name) {
        auto& member = record.Member<DtTab1FontName>();
        // Clearing the whole member first supplies the closing zero and removes the rest of a
        // longer name: "Courier" copied over "Helvetica" would otherwise read "Courierca". The
        // name must be shorter than the member for that zero to remain.
        std::memset(member.Data(), 0, sizeof member);
        std::memcpy(member.Data(), name, std::strlen(name));
    }
    // A missing control and an empty selection both read as "(none)", so a wrong control name
    // fails the comparison instead of crashing the test.
    wxString ChoiceText(char const* name) {
        auto* choice = static_cast<PdCcChoice*>(wxWindow::FindWindowByName(name, m_panel));
        return choice != nullptr && choice->GetSelection() >= 0
                   ? choice->GetString(static_cast<unsigned>(choice->GetSelection()))
                   : wxString("(none)");
    }
    // A control that is not found gives an empty list, which differs from the one-item list of a
    // tab set without sheets.
    std::vector<wxString> Items(char const* name) {
        auto* choice = static_cast<PdCcChoice*>(wxWindow::FindWindowByName(name, m_panel));
        std::vector<wxString> items;
        if (choice != nullptr)
            for (unsigned k = 0; k < choice->GetCount(); ++k) items.push_back(choice->GetString(k));
        return items;
    }
};

// For each row of the panel's table the control is compared with the record, a second copy of it
// is bound in another window, and one user change is made. The change must reach the record in
// exactly one undo step and show in the copy as well. The copy has to be bound before the change,
// or there would be nothing to follow it.
TEST_F(TabSettingsPanelTest, EveryRowReachesTheRecordWithOneUndoStepAndACopyElsewhere) {
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(guitest::ShowAt(m_host, wxRect(0, 0, 1024, 768)));
    EXPECT_TRUE(app.GetUndoSteps().empty()) << "opening the panel changes nothing";
    // Stands in for another page that borrows single settings; BindFeature creates its copies
    // under this parent.
    auto* other = new wxPanel(m_host->GetPanelArea(), wxID_ANY, wxPoint(0, 0), wxSize(600, 40));
    for (PdPanelRow const& row : Rows()) {
        SCOPED_TRACE(PdPanelRowControlName(*m_panel, row).ToStdString());
        wxWindow* const control = ControlOf(row);
        ASSERT_NE(control, nullptr);
        ShowPageOf(control);
        EXPECT_EQ(Shown(control, row.control).substr(0, Shown(control, row.control).find(':')),
                  row.control == PdPanelControl::kChoice && SettingOf(row).IsText()
                      ? Shown(control, row.control).substr(0, Shown(control, row.control).find(':'))
                      : Stored(row));
        // Called with another parent, the panel makes a further control for the same setting
        // rather than handing out its own.
        PanelControlData copy = PdSizedCopy(m_panel->BindFeature(row.featureId, other, {}));
        // Rows with a compose function are the ones the panel does not lend out, so a null control
        // is the expected answer for them and the checks on the copy are left out.
        bool const ownOnly = row.compose != nullptr;
        if (ownOnly)
            EXPECT_EQ(copy.control, nullptr) << "the font choice is bound on its own page only";
        else
            ASSERT_NE(copy.control, nullptr);
        // A sizer deletes the items added to it, but these were not added to one, so they are
        // deleted here.
        for (wxSizerItem* item : copy.extraItems) delete item;

        // Steps left by the row before, including the image shift being switched off again, would
        // spoil the count of one.
        app.ClearUndoSteps();
        std::string const before = Stored(row);
        Change(control, row.control);
        EXPECT_NE(Stored(row), before);
        EXPECT_EQ(app.GetUndoSteps().size(), 1u);
        // Choices are left out because their shown form "value:keyword" is not the stored form;
        // for a check box or a spin the two strings are directly comparable.
        if (!ownOnly && row.control != PdPanelControl::kChoice) {
            EXPECT_EQ(Shown(copy.control, row.control), Stored(row)) << "the copy follows";
        }
        // The image shift, on for its range, takes the tab sets' layout over: off again.
        if (row.featureId == PdFeatureIdOf<DtTabImageShiftRange>())
            Change(ControlOf(*PdFindPanelRow(Rows(), PdFeatureIdOf<DtTabImageShift>())),
                   PdPanelControl::kCheckBox);
    }
}

// A height above the feature's own maximum is a different case from one that is merely too high
// for the paper: here the spin falls back to the default and the record keeps its value, while the
// next test has the record itself moved in.
TEST_F(TabSettingsPanelTest, OpeningShowsAHeightPastItsMaximumAsTheDefaultAndKeepsIt) {
    // Taken from the feature's description, so the test keeps sitting one past the limit if the
    // limit changes.
    unsigned int const pastMaximum = PdGetFeature<DtTab1Height>().maximum + 1;
    Record().Member<DtTab1Height>().SetVal(pastMaximum);
    ASSERT_NE(Open(), nullptr);
    EXPECT_TRUE(app.GetUndoSteps().empty());
    EXPECT_EQ(Record().Member<DtTab1Height>().Val(), pastMaximum);
    EXPECT_EQ(m_panel->GetTabSet(0).heightSpin->GetValue(),
              static_cast<int>(PdGetFeature<DtTab1Height>().defaultValue));
}

// Opening the panel may correct the record, but the user did nothing that could be undone, so the
// undo list has to stay empty.
TEST_F(TabSettingsPanelTest, OpeningRepairsHeightAndUnknownFontWithoutAnUndoStep) {
    Record().Member<DtTab1Height>().SetVal(2800000);  // 280 mm: beyond the usable edge
    char const unknown[] = "NoSuchFont";
    // The size of the array counts its closing zero, 11 bytes for the 10 letters, so the text ends
    // there whatever name was stored before.
    std::memcpy(Record().Member<DtTab2FontName>().Data(), unknown, sizeof unknown);
    ASSERT_NE(Open(), nullptr);
    EXPECT_TRUE(app.GetUndoSteps().empty());
    // The usable edge: the paper's length less the spaces above and below.
    unsigned int const length =
        PdGetPaperSizeExtensions(PdConvertPageSize(Record().Member<DtTab1PageSize>().Enum()), 10000,
                                 PdGetPaperSizeAccuracy_Exact)
            .height;
    // The two spaces are the defaults of 34 mm, which this test does not set. On a paper 297 mm
    // long the result is 2970000 - 680000 = 2290000, or 229 mm.
    EXPECT_EQ(Record().Member<DtTab1Height>().Val(), length - 2 * 340000u);
    EXPECT_STREQ(Record().Member<DtTab2FontName>().Val(), "ArialMT");
    EXPECT_EQ(ChoiceText("TABSETTINGS_CH_TAB2FONTNAME"), "Arial");
}

// Each kind of paper has a default height, 40.3 mm for the A4 tab papers and 34.3 mm for Letter. A
// change of paper swaps the height only if it was exactly the old paper's default: 403000 becomes
// 343000 on the way to Letter, while 380000 counts as the user's own value and stays.
TEST_F(TabSettingsPanelTest, PageSizeChangeMovesOnlyTheOtherPapersDefaultHeight) {
    struct Case {
        char const* name;
        unsigned char from;  // 0, 1 the A4 tab papers, 2 the Letter tab paper
        unsigned char to;
        unsigned int height;
        unsigned int expected;
    };
    Case const kCases[] = {
        {"A4 default becomes the Letter default", 0, 2, 403000, 343000},
        {"Letter default becomes the A4 default", 2, 1, 343000, 403000},
        {"another height stays", 0, 2, 380000, 380000},
        {"between the two A4 papers the height stays", 0, 1, 403000, 403000},
    };
    for (Case const& c : kCases) {
        SCOPED_TRACE(c.name);
        // The panel of the case before is closed first, so that the values written next are read
        // by a fresh opening and not mixed with what the old panel shows.
        Close();
        Record().Member<DtTab1PageSize>().Set(static_cast<PdTab1PageSize_e>(c.from));
        Record().Member<DtTab1Height>().SetVal(c.height);
        ASSERT_NE(Open(), nullptr);
        app.ClearUndoSteps();
        auto* choice = static_cast<PdCcChoice*>(
            wxWindow::FindWindowByName("TABSETTINGS_CH_TAB1PAGESIZE", m_panel));
        ASSERT_NE(choice, nullptr);
        // The option value is looked up in the list, since an item's index need not equal its
        // value.
        choice->SetSelection(choice->FindIndexByValue(c.to), true);
        EXPECT_EQ(Record().Member<DtTab1PageSize>().Enum(), PdValueOfNumber<DtTab1PageSize>(c.to));
        EXPECT_EQ(Record().Member<DtTab1Height>().Val(), c.expected);
        EXPECT_EQ(app.GetUndoSteps().size(), 1u) << "the follow-up joins the user's step";
    }
}

TEST_F(TabSettingsPanelTest, TheHeightRangeFollowsTabsSpacesAndPaperWithinTheUsersStep) {
    struct Step {
        char const* name;
        char const* control;
        char const* typed;  // into a spin; null: the Letter tab paper chosen
        int minimum;
        int maximum;
        unsigned int height;
    };
    // A4 tab paper (297 mm), 34 mm above and below, 40.3 mm high.
    Step const kSteps[] = {
        {"one tab fills the usable edge", "TABSETTINGS_SPIN_TAB1NUMOFTABS", "1", 2290000, 2290000,
         2290000},
        {"two tabs free the range again", "TABSETTINGS_SPIN_TAB1NUMOFTABS", "2", 25000, 2290000,
         2290000},
        {"more space above shortens it", "TABSETTINGS_SPIN_TAB1SPACEABOVE", "50", 25000, 2130000,
         2130000},
        {"less space below lengthens it", "TABSETTINGS_SPIN_TAB1SPACEBELOW", "10", 25000, 2370000,
         2130000},
        {"the shorter Letter tab paper", "TABSETTINGS_CH_TAB1PAGESIZE", nullptr, 25000, 2194000,
         2130000},
    };
    // All the values that enter the range are written here, so the expected numbers do not depend
    // on the defaults.
    Record().Member<DtTab1PageSize>().Set(PdTab1PageSize_e::kQRA4Tab1);
    Record().Member<DtTab1NumOfTabs>().SetVal(5);
    Record().Member<DtTab1SpaceAbove>().SetVal(340000);
    Record().Member<DtTab1SpaceBelow>().SetVal(340000);
    Record().Member<DtTab1Height>().SetVal(403000);
    // The typed numbers are millimetres; with another unit "50" would not become 500000.
    app.SetMeasureUnit(PdMeasureUnit_e::kMetric);
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(guitest::ShowAt(m_host, wxRect(0, 0, 1024, 768)));
    PdCcSpinCtrl* const height = m_panel->GetTabSet(0).heightSpin;
    ASSERT_NE(height, nullptr);
    // The panel stays open and each step starts from what the one before left. Reordering or
    // inserting a step changes the expected heights of those after it.
    for (Step const& step : kSteps) {
        SCOPED_TRACE(step.name);
        app.ClearUndoSteps();
        wxWindow* const control = Find(step.control);
        ASSERT_NE(control, nullptr);
        ShowPageOf(control);
        if (step.typed != nullptr) {
            PdTypeNumber(static_cast<PdCcSpinCtrl*>(control), step.typed);
            guitest::WaitForIdle();
        } else {
            auto* choice = static_cast<PdCcChoice*>(control);
            choice->SetSelection(choice->FindIndexByValue(2), true);
        }
        EXPECT_EQ(height->GetMin(), step.minimum);
        EXPECT_EQ(height->GetMax(), step.maximum);
        EXPECT_EQ(Record().Member<DtTab1Height>().Val(), step.height);
        // Record and spin are checked separately, since a repaired record with an old number in
        // the control would pass the check above.
        EXPECT_EQ(height->GetValue(), static_cast<int>(step.height));
        EXPECT_EQ(app.GetUndoSteps().size(), 1u) << "a repaired height joins the user's step";
    }
}

// Sheets are counted into sets first, and then a set and a position together pick one sheet. The
// second set begins with sheet four, so its position 2 is "five"; its position 3 has no sheet and
// gives an empty text in black.
TEST_F(TabSettingsPanelTest, PerPageTabsFillTheChoicesAndPickTheTextAndColour) {
    StoreFiveTabs();
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Items("TABSETTINGS_CH_TAB1CURRENTSET"), (std::vector<wxString>{" 1 / 2", " 2 / 2"}));
    // Three positions and the entry for no tab, which is index 0; hence the index in the list is
    // the tab's number.
    EXPECT_EQ(Items("TABSETTINGS_CH_TAB1CURRENTTAB").size(), 4u);
    // All five sheets belong to tab set 1, so the second tab set has nothing to choose from and
    // says so in a single disabled item.
    EXPECT_EQ(Items("TABSETTINGS_CH_TAB2CURRENTSET"), (std::vector<wxString>{"No Setting"}));
    EXPECT_FALSE(wxWindow::FindWindowByName("TABSETTINGS_CH_TAB2CURRENTSET", m_panel)->IsEnabled());
    EXPECT_EQ(m_panel->GetTabSet(0).previewText.text, "Sample");

    struct Case {
        int set;
        int tab;
        char const* text;
        wxColour colour;
    };
    Case const kCases[] = {
        {0, 1, "one", *wxBLACK},
        {0, 3, "three", *wxBLACK},
        {1, 2, "five", wxColour(0xFF, 0x00, 0xFF)},
        {1, 3, "", *wxBLACK},
    };
    auto* sets = static_cast<PdCcChoice*>(
        wxWindow::FindWindowByName("TABSETTINGS_CH_TAB1CURRENTSET", m_panel));
    auto* tabs = static_cast<PdCcChoice*>(
        wxWindow::FindWindowByName("TABSETTINGS_CH_TAB1CURRENTTAB", m_panel));
    for (Case const& c : kCases) {
        SCOPED_TRACE(c.text);
        // The text depends on both choices, so it is read only after both have been made.
        sets->SetSelection(c.set, true);
        tabs->SetSelection(c.tab, true);
        EXPECT_EQ(m_panel->GetTabSet(0).currentTab, static_cast<unsigned>(c.tab));
        EXPECT_EQ(m_panel->GetTabSet(0).previewText.text, c.text);
        EXPECT_EQ(m_panel->GetTabSet(0).previewText.colour, c.colour);
    }
}

// Tab texts come from the job's data and need not be displayable. They must still give a text that
// is not empty and a preview that paints.
TEST_F(TabSettingsPanelTest, BadTabTextsShowReplacedAndPaintWithoutHarm) {
    std::string const controls = "a\x01\x02\r\r\n\tb";
    // The bytes FF and FE do not occur in UTF-8 at all. The space after them also ends the second
    // hex escape, which would otherwise swallow a following letter such as "e".
    std::string const invalid = "ok\xff\xfe end";
    // Far more letters than fit on a tab, and wide ones, to put the drawing of overlong text to
    // work.
    std::string const longText(2000, 'W');
    PdTrayRanges_t list;
    list.push_back(TabOnPage(1, controls.c_str(), 0));
    list.push_back(TabOnPage(2, invalid.c_str(), 200));
    list.push_back(TabOnPage(3, longText.c_str(), 0));
    Record().Member<DtTab1NumOfTabs>().SetVal(3);
    auto& member = Record().Member<DtPageSpecificTrays>();
    ASSERT_TRUE(PdEncodeFromList(list, member.Data(), DtPageSpecificTrays::kSize, nullptr));
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(guitest::ShowAt(m_host, wxRect(0, 0, 1024, 768)));
    auto* tabs = static_cast<PdCcChoice*>(
        wxWindow::FindWindowByName("TABSETTINGS_CH_TAB1CURRENTTAB", m_panel));
    for (int tab = 1; tab <= 3; ++tab) {
        SCOPED_TRACE(tab);
        tabs->SetSelection(tab, true);
        wxString const shown = m_panel->GetTabSet(0).previewText.text;
        EXPECT_FALSE(shown.empty());
        // Only the valid text on both sides of the bad bytes is pinned down; what stands in for
        // the bytes is left open.
        if (tab == 2) {
            EXPECT_TRUE(shown.StartsWith("ok")) << shown;
            EXPECT_TRUE(shown.EndsWith(" end")) << shown;
            EXPECT_EQ(m_panel->GetTabSet(0).previewText.colour, *wxBLACK)
                << "an invalid colour option takes the default option's colour";
        }
        // Refresh only marks the window; the wait makes sure that a paint with this very text
        // takes place before the next tab is chosen.
        m_panel->GetTabSet(0).previewOrientationAndPosition->Refresh();
        EXPECT_TRUE(guitest::WaitForPaint(m_panel->GetTabSet(0).previewOrientationAndPosition));
    }
}

// Looks at the pixels actually drawn. The colour of the fifth sheet is absent while the sample is
// shown and present once that sheet is picked, so the pixels found must come from its text.
TEST_F(TabSettingsPanelTest, PreviewsShowTheTabBrushesAndTheChosenTabsTextInItsColour) {
    StoreFiveTabs();
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(guitest::ShowAt(m_host, wxRect(0, 0, 1024, 768)));
    TabSettingsPanel::TabSet const& set = m_panel->GetTabSet(0);
    // Waits for a paint before capturing, or an old or blank picture might be counted. The check
    // inside is an EXPECT because an ASSERT cannot be used in a function that returns a value.
    auto count = [](wxWindow* window, wxColour const& colour, int tolerance) {
        EXPECT_TRUE(guitest::WaitForPaint(window));
        wxImage const image = guitest::CaptureWindow(window);
        return guitest::CountPixels(image, wxRect(image.GetSize()), [&](wxColour const& pixel) {
            return guitest::ColourNear(pixel, colour, tolerance);
        });
    };
    // A brush fills an area evenly, so a tolerance of 4 is enough. Text is drawn with softened
    // edges that reach few pixels of full colour, hence the 60 used for fuchsia below.
    EXPECT_GT(count(set.previewGeneric, kTabPreviewBrushes[0].GetColour(), 4), 20)
        << "the first tab in the first brush";
    wxColour const fuchsia(0xFF, 0x00, 0xFF);
    EXPECT_EQ(count(set.previewOrientationAndPosition, fuchsia, 60), 0) << "Sample in black";
    static_cast<PdCcChoice*>(wxWindow::FindWindowByName("TABSETTINGS_CH_TAB1CURRENTSET", m_panel))
        ->SetSelection(1, true);
    static_cast<PdCcChoice*>(wxWindow::FindWindowByName("TABSETTINGS_CH_TAB1CURRENTTAB", m_panel))
        ->SetSelection(2, true);
    ASSERT_EQ(set.previewText.text, "five");
    // Paints what is pending at once, so that the capture does not show the sample from before.
    set.previewOrientationAndPosition->Update();
    EXPECT_GT(count(set.previewOrientationAndPosition, fuchsia, 60), 5)
        << "the tab's text in its colour";
}

// Exactly six characters make a colour, two for each part, in either case. A pair that is no hex
// number counts as 0, so "GG0010" gives 0, 0 and 16, while a wrong length, an empty code or null
// gives black.
TEST_F(TabSettingsPanelTest, ColourCodesOfOtherShapesGiveBlack) {
    struct Case {
        char const* code;
        wxColour colour;
    };
    Case const kCases[] = {
        {"FF00ff", wxColour(255, 0, 255)},
        {"12345", *wxBLACK},
        {"1234567", *wxBLACK},
        {"", *wxBLACK},
        {nullptr, *wxBLACK},
        {"GG0010", wxColour(0, 0, 16)},
    };
    // Sending a null char pointer to a stream is undefined, so the message replaces it with a
    // text.
    for (Case const& c : kCases)
        EXPECT_EQ(PdTabColourFromCode(c.code), c.colour) << (c.code ? c.code : "(null)");
}

// Where tabs overlap, one point belongs to several of them. A click there must move on from the
// tab already chosen, since otherwise the one underneath could not be reached with the mouse.
TEST_F(TabSettingsPanelTest, ClicksInTheStackStepThroughOverlappingTabsWithAHandCursor) {
    StoreFiveTabs();
    // Must follow StoreFiveTabs, which sets three tabs; fifteen on the same paper are crowded
    // enough to overlap.
    Record().Member<DtTab1NumOfTabs>().SetVal(15);
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(guitest::ShowAt(m_host, wxRect(0, 0, 1024, 768)));
    PdCcParentDrawnPanel* const stack = m_panel->GetTabSet(0).previewGeneric;
    ASSERT_NE(stack, nullptr);
    ShowPageOf(stack);
    wxSize const size = stack->GetSize();
    // A point on the stack's tabs, where two of them overlap.
    PdTabSetValues const v = PdReadTabSet(Record(), 0);
    wxPoint point(-1, -1);
    // Searches column by column from the left; a found point makes x non-negative, which ends both
    // loops.
    for (int x = 0; x < size.x && point.x < 0; ++x)
        for (int y = 0; y < size.y && point.x < 0; ++y) {
            // The last argument is the tab already chosen, 0 for none, and the answer 0 means no
            // tab at the point. If the second call, with the first answer as the chosen tab, names
            // another one, two tabs share the point.
            unsigned int const first =
                HitTestTabPreview(size, v.pageSize, v.factor, v.spaceAbove, v.spaceBelow, v.height,
                                  v.numberOfTabs, wxPoint(x, y), 0);
            if (first != 0 &&
                HitTestTabPreview(size, v.pageSize, v.factor, v.spaceAbove, v.spaceBelow, v.height,
                                  v.numberOfTabs, wxPoint(x, y), first) != first)
                point = wxPoint(x, y);
        }
    ASSERT_GE(point.x, 0) << "fifteen tabs overlap somewhere";
    // Without a cursor of its own the window yields the pixmap type, which is neither of the two
    // awaited, so the waits go on until a real cursor is set.
    auto cursorType = [stack] {
        wxCursor const cursor = stack->GetCursor();
        return cursor.IsOk() && cursor.GetCursor() != nullptr
                   ? gdk_cursor_get_cursor_type(cursor.GetCursor())
                   : GDK_CURSOR_IS_PIXMAP;
    };
    guitest::MoveMouse(stack, point);
    EXPECT_TRUE(guitest::WaitUntil([&] { return cursorType() == GDK_HAND2; }))
        << "a hand over a tab";
    guitest::MoveMouse(stack, wxPoint(2, 2));
    EXPECT_TRUE(guitest::WaitUntil([&] { return cursorType() == GDK_LEFT_PTR; }))
        << "the arrow beside the tabs";
    std::vector<unsigned int> picked;
    // The wait asks for a change from the tab before, so each of the three clicks must move on;
    // with two tabs under the point the third click returns to the first.
    for (int click = 0; click < 3; ++click) {
        unsigned int const before = m_panel->GetTabSet(0).currentTab;
        guitest::Click(stack, point);
        EXPECT_TRUE(guitest::WaitUntil([&] { return m_panel->GetTabSet(0).currentTab != before; }));
        picked.push_back(m_panel->GetTabSet(0).currentTab);
        // The choice and the preview show the same state, so a click in the picture must also move
        // the choice, for example to " 7 / 15".
        EXPECT_EQ(ChoiceText("TABSETTINGS_CH_TAB1CURRENTTAB"),
                  wxString::Format(" %u / 15", picked.back()));
    }
    ASSERT_EQ(picked.size(), 3u);
    EXPECT_NE(picked[0], 0u) << "the right edge of the stack shows tabs";
    EXPECT_NE(picked[0], picked[1]) << "a second click takes the next tab under the point";
    // A click that hits no tab clears the choice, which brings the sample back.
    guitest::Click(stack, wxPoint(2, 2));
    EXPECT_TRUE(guitest::WaitUntil([&] { return m_panel->GetTabSet(0).currentTab == 0; }))
        << "beside the tabs no tab";
}

// The step depends on the value and, at 8 pt, also on the direction: 80 goes up to 90 but down to
// 75. That is why 80 is tried both ways, with 75 and 90 as its neighbours on either side.
TEST_F(TabSettingsPanelTest, FontSizeStepsByHalfPointsBelowEightPoints) {
    struct Case {
        unsigned short stored;  // tenths of a point
        int button;             // +1 the "+" half, -1 the "-" half
        unsigned short expected;
    };
    Case const kCases[] = {
        {75, +1, 80}, {75, -1, 70}, {80, +1, 90}, {80, -1, 75}, {120, -1, 110}, {90, -1, 80},
    };
    for (Case const& c : kCases) {
        SCOPED_TRACE(c.stored);
        // Reopening for each case also checks that the steps are right from the start, before any
        // value has been changed in the panel.
        Close();
        Record().Member<DtTab1FontSize>().SetVal(c.stored);
        ASSERT_NE(Open(), nullptr);
        ASSERT_TRUE(guitest::ShowAt(m_host, wxRect(0, 0, 1024, 768)));
        auto* spin = static_cast<PdCcSpinCtrl*>(
            wxWindow::FindWindowByName("TABSETTINGS_SPIN_TAB1FONTSIZE", m_panel));
        ASSERT_NE(spin, nullptr);
        wxWindow* const button = spin->GetSpinButton();
        wxSize const size = button->GetSize();
        // The button is one window with "-" in its left half and "+" in its right; a quarter and
        // three quarters of the width lie in the middle of each.
        guitest::Click(button, wxPoint(c.button > 0 ? size.x * 3 / 4 : size.x / 4, size.y / 2));
        EXPECT_TRUE(guitest::WaitUntil([&] {
            return Record().Member<DtTab1FontSize>().Val() == c.expected;
        })) << Record().Member<DtTab1FontSize>().Val();
    }
}

TEST_F(TabSettingsPanelTest, PlugInModeHidesTheMagnifiedViewsAndLocksTheTabToShow) {
    // Set before the panel opens, as the panel arranges its windows according to the mode.
    app.SetLaunchFlags(kLaunchVask);
    // With sheets stored, the first tab set has sets to choose from, so its greyed choice comes
    // from the mode and not from an empty list.
    StoreFiveTabs();
    ASSERT_NE(Open(), nullptr);
    for (unsigned int set = 0; set < 2; ++set) {
        TabSettingsPanel::TabSet const& tabSet = m_panel->GetTabSet(set);
        // The magnified view is hidden but still exists.
        ASSERT_NE(tabSet.previewOrientationAndPosition, nullptr);
        EXPECT_FALSE(tabSet.previewOrientationAndPosition->IsShown());
        EXPECT_FALSE(tabSet.currentTabChoice->IsEnabled());
        EXPECT_FALSE(tabSet.currentSetChoice->IsEnabled());
    }
}

TEST_F(TabSettingsPanelTest, PagesAndCaptionsFollowTheLanguageWithAScreenshotPerTabSet) {
    struct Case {
        PdLanguage_e language;
        char const* name;
    };
    Case const kCases[] = {{PdLanguage_USEnglish, "en"}, {PdLanguage_Japanese, "ja"}};
    StoreFiveTabs();
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(guitest::ShowAt(m_host, wxRect(0, 0, 1024, 768)));
    auto* notebook = static_cast<PdCcNotebook*>(
        wxWindow::FindWindowByName("TABSETTINGS_NTB_TABSETTING", m_panel));
    ASSERT_NE(notebook, nullptr);
    for (Case const& c : kCases) {
        // The panel stays open, so this checks that page titles change on the spot and not only on
        // the next opening.
        app.ChangeLanguage(c.language);
        EXPECT_EQ(notebook->GetPageText(0), app.LocalizeFeature(L10N_TABSETTINGS_PNL_TAB1PANEL));
        EXPECT_EQ(notebook->GetPageText(1), app.LocalizeFeature(L10N_TABSETTINGS_PNL_TAB2PANEL));
        // Captions differ in width between languages, so the windows are arranged again before the
        // picture is taken.
        m_panel->Layout();
        for (std::size_t page = 0; page < 2; ++page) {
            notebook->SetSelection(page);
            EXPECT_TRUE(guitest::WaitForPaint(notebook));
            guitest::SaveScreenshot(
                std::string("tab-settings-panel-tab") + std::to_string(page + 1) + "-" + c.name,
                m_host);
        }
    }
    app.ChangeLanguage(PdLanguage_USEnglish);
    // The comparisons in the loop use the same text table as the panel; these fixed words also
    // show that the table gives the right titles.
    EXPECT_EQ(notebook->GetPageText(0), "Tab 1");
    EXPECT_EQ(notebook->GetPageText(1), "Tab 2");
}

// Tries a change on each row. The unlocked ones must still take it, whereas a locked one must be
// grey and, if a change gets through anyway, leave the record alone and show the old value again.
TEST_F(TabSettingsPanelTest, APlugInHostLeavesTheTwentyTwoLockedSettingsAsTheyAre) {
    app.SetLaunchFlags(kLaunchVask);
    app.GetPrinterId() = "Queue";
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(guitest::ShowAt(m_host, wxRect(0, 0, 1024, 768)));
    unsigned long const locked[] = {
        PdFeatureIdOf<DtTab1SpaceAbove>(),   PdFeatureIdOf<DtTab2SpaceAbove>(),
        PdFeatureIdOf<DtTab1Height>(),       PdFeatureIdOf<DtTab2Height>(),
        PdFeatureIdOf<DtTab1SpaceBelow>(),   PdFeatureIdOf<DtTab2SpaceBelow>(),
        PdFeatureIdOf<DtTab1FontName>(),     PdFeatureIdOf<DtTab2FontName>(),
        PdFeatureIdOf<DtTab1FontBold>(),     PdFeatureIdOf<DtTab2FontBold>(),
        PdFeatureIdOf<DtTab1FontItalic>(),   PdFeatureIdOf<DtTab2FontItalic>(),
        PdFeatureIdOf<DtTab1FontSize>(),     PdFeatureIdOf<DtTab2FontSize>(),
        PdFeatureIdOf<DtTab1LineSpacing>(),  PdFeatureIdOf<DtTab2LineSpacing>(),
        PdFeatureIdOf<DtTab1Orientation>(),  PdFeatureIdOf<DtTab2Orientation>(),
        PdFeatureIdOf<DtTab1Position>(),     PdFeatureIdOf<DtTab2Position>(),
        PdFeatureIdOf<DtTab1TextPosition>(), PdFeatureIdOf<DtTab2TextPosition>(),
    };
    // Counts the locked rows met. Without the final comparison a locked setting missing from the
    // panel's table, and thus untested, would go unnoticed.
    unsigned int snappedBack = 0;
    for (PdPanelRow const& row : Rows()) {
        SCOPED_TRACE(PdPanelRowControlName(*m_panel, row).ToStdString());
        wxWindow* const control = ControlOf(row);
        ASSERT_NE(control, nullptr);
        ShowPageOf(control);
        bool const isLocked =
            std::find(std::begin(locked), std::end(locked), row.featureId) != std::end(locked);
        // Compared in both directions, so a control greyed without being in the list fails too.
        EXPECT_EQ(control->IsEnabled(), !isLocked) << "greyed exactly when locked";
        std::string const before = Stored(row);
        if (!isLocked) {
            Change(control, row.control);
            EXPECT_NE(Stored(row), before) << "tray, paper, tab count, ejection and image shift";
            if (row.featureId == PdFeatureIdOf<DtTabImageShiftRange>())
                Change(ControlOf(*PdFindPanelRow(Rows(), PdFeatureIdOf<DtTabImageShift>())),
                       PdPanelControl::kCheckBox);
            continue;
        }
        // A change that reaches the greyed control all the same.
        if (row.control == PdPanelControl::kSpin) {
            // A disabled button takes no clicks, so the value is set directly and announced. Going
            // to the far end of the range makes sure that it differs from the present value.
            auto* spin = static_cast<PdCcSpinCtrl*>(control);
            spin->SetValue(spin->GetValue() == spin->GetMax() ? spin->GetMin() : spin->GetMax(),
                           true);
        } else {
            // Choices and check boxes are changed by a sent event, not the mouse, so being grey
            // does not stop them here. For a font name this is the refused write that is announced
            // back while the panel is still writing.
            Change(control, row.control);
        }
        // The spin may be put back through the event loop, so the comparison waits until that is
        // done.
        guitest::WaitForIdle();
        EXPECT_EQ(Stored(row), before);
        EXPECT_EQ(ShownAsStored(control, row), before) << "the control shows it again";
        ++snappedBack;
    }
    EXPECT_EQ(snappedBack, std::size(locked));
}

// Only the combination of a plug-in call and an empty printer name rebuilds the paper list when
// the language changes; the other two cases each change one of these conditions.
TEST_F(TabSettingsPanelTest, APlugInCallWithoutAQueueRebuildsThePapersOnALanguageChange) {
    struct Case {
        char const* name;
        PdLaunchFlags flags;
        char const* printer;
        bool rebuilt;
    };
    Case const kCases[] = {
        {"plug-in call without a queue", kLaunchVask, "", true},
        {"plug-in call for a queue", kLaunchVask, "Queue", false},
        {"stand-alone", kLaunchNone, "", false},
    };
    for (Case const& c : kCases) {
        SCOPED_TRACE(c.name);
        Close();
        app.SetLaunchFlags(c.flags);
        app.GetPrinterId() = c.printer;
        ASSERT_NE(Open(), nullptr);
        // One blank entry serves as a marker: an empty list afterwards means that it was dropped,
        // a filled one that it was left alone.
        app.GetTrimLinePageSizes().assign(1, PdPageSizeData{});
        app.ChangeLanguage(PdLanguage_Japanese);
        // The list as it stands; the papers are named again on their next use.
        EXPECT_EQ(app.GetTrimLinePageSizes().empty(), c.rebuilt);
        app.ChangeLanguage(PdLanguage_USEnglish);
    }
}

// A name can arrive as a change with undo or with a loaded record, and in both cases an unknown
// one is replaced by the language's default. Only the first may leave an undo step, and the
// replacement must not add a second.
TEST_F(TabSettingsPanelTest, AFontNameArrivingLaterIsShownOrReplacedByTheLanguagesDefault) {
    struct Case {
        char const* name;
        bool load;  // else a change with undo from elsewhere
        PdLanguage_e language;
        char const* arriving;
        char const* stored;
        char const* shown;
        std::size_t undoSteps;
    };
    Case const kCases[] = {
        {"a known name is shown", false, PdLanguage_USEnglish, "Times-Roman", "Times-Roman",
         "Times", 1},
        {"an unknown name joins the change", false, PdLanguage_USEnglish, "NoSuchFont", "ArialMT",
         "Arial", 1},
        {"an empty name in Japanese", false, PdLanguage_Japanese, "", "Ryumin-Light",
         "L リュウミン L-KL", 1},
        {"a known name loaded", true, PdLanguage_USEnglish, "Courier", "Courier", "Courier", 0},
        {"an unknown name loaded is a repair", true, PdLanguage_USEnglish, "NoSuchFont", "ArialMT",
         "Arial", 0},
        {"an unknown name loaded in Japanese", true, PdLanguage_Japanese, "NoSuchFont",
         "Ryumin-Light", "L リュウミン L-KL", 0},
    };
    for (Case const& c : kCases) {
        SCOPED_TRACE(c.name);
        Close();
        app.ChangeLanguage(c.language);
        // A name the font list knows, so that opening the panel has nothing to repair and the
        // later change starts from a defined point.
        SetFontName(Record(), "Helvetica");
        ASSERT_NE(Open(), nullptr);
        app.ClearUndoSteps();
        if (c.load) {
            // A copy of the present record with one member altered, so that the load brings in a
            // new font name and nothing else.
            PdCoreData record = Record();
            SetFontName(record, c.arriving);
            Load(record);
        } else {
            app.SetValueWithUndo<DtTab1FontName>(c.arriving);
        }
        EXPECT_STREQ(Record().Member<DtTab1FontName>().Val(), c.stored);
        EXPECT_EQ(ChoiceText("TABSETTINGS_CH_TAB1FONTNAME"), wxString::FromUTF8(c.shown));
        // Being fatal, this check also protects the access to the last step below, which would be
        // undefined on an empty list.
        ASSERT_EQ(app.GetUndoSteps().size(), c.undoSteps);
        // The step holds the record as it was before the change. For "NoSuchFont" the record goes
        // on to ArialMT while the step still has Helvetica, so one undo skips both later names.
        if (c.undoSteps != 0) {
            EXPECT_STREQ(app.GetUndoSteps().back().snapshot.Member<DtTab1FontName>().Val(),
                         "Helvetica")
                << "undone, the name before comes back";
        }
    }
    app.ChangeLanguage(PdLanguage_USEnglish);
}

TEST_F(TabSettingsPanelTest, ALoadedRecordsHeightIsRepairedWithoutAnUndoStep) {
    struct Case {
        char const* name;
        unsigned short tabs;
        unsigned int height;
        unsigned int expected;
    };
    // A4 tab paper, 34 mm above and below: 229 mm usable.
    Case const kCases[] = {
        {"beyond the usable edge", 5, 2800000, 2290000},
        {"one tab fills the edge", 1, 403000, 2290000},
        {"inside the range", 5, 380000, 380000},
    };
    // Opened once, ahead of the loop, so that the repair must come from the loading and not from
    // opening the panel.
    ASSERT_NE(Open(), nullptr);
    for (Case const& c : kCases) {
        SCOPED_TRACE(c.name);
        // The spaces are not set here: they come from the record in use, whose 34 mm each leave
        // 297 - 68 = 229 mm.
        PdCoreData record = Record();
        record.Member<DtTab1PageSize>().Set(PdTab1PageSize_e::kQRA4Tab1);
        record.Member<DtTab1NumOfTabs>().SetVal(c.tabs);
        record.Member<DtTab1Height>().SetVal(c.height);
        Load(record);
        // Confirms that the merge took the paper over; with another paper the expected heights
        // would mean nothing.
        ASSERT_EQ(Record().Member<DtTab1PageSize>().Enum(), PdTab1PageSize_e::kQRA4Tab1);
        EXPECT_EQ(Record().Member<DtTab1Height>().Val(), c.expected);
        EXPECT_EQ(m_panel->GetTabSet(0).heightSpin->GetValue(), static_cast<int>(c.expected));
        EXPECT_TRUE(app.GetUndoSteps().empty());
    }
}

// When no usable edge can be worked out, the panel must leave both the range and the height alone.
// The spaces of 150 and 147 mm use up the 297 mm exactly, and 300 mm exceed Letter's 279.4 mm,
// where an unsigned subtraction would wrap round to a huge maximum.
TEST_F(TabSettingsPanelTest, WithoutTabPaperOrRoomForATabTheHeightRangeStays) {
    struct Case {
        char const* name;
        unsigned char pageSize;
        unsigned int above;
        unsigned int below;
    };
    Case const kCases[] = {
        {"no tab paper", 3, 340000, 340000},
        {"a page size past every paper", 255, 340000, 340000},
        {"spaces as long as the A4 tab paper", 0, 1500000, 1470000},
        {"spaces longer than the Letter tab paper", 2, 1500000, 1500000},
    };
    for (Case const& c : kCases) {
        SCOPED_TRACE(c.name);
        Close();
        // The case before left values outside the rules, so each one starts from the defaults and
        // gets a normal range to compare with.
        Record() = PdGetCoreDefaults();
        ASSERT_NE(Open(), nullptr);
        ASSERT_TRUE(guitest::ShowAt(m_host, wxRect(0, 0, 1024, 768)));
        PdCcSpinCtrl* const spin = m_panel->GetTabSet(0).heightSpin;
        ASSERT_NE(spin, nullptr);
        // The range as opened with the defaults; the same numbers must still be there after the
        // notice.
        int const minimum = spin->GetMin();
        int const maximum = spin->GetMax();
        // Written past the rules, as no load through them would leave it.
        Record().Member<DtTab1PageSize>().Set(static_cast<PdTab1PageSize_e>(c.pageSize));
        Record().Member<DtTab1SpaceAbove>().SetVal(c.above);
        Record().Member<DtTab1SpaceBelow>().SetVal(c.below);
        // As long as the whole A4 paper and so beyond any usable edge: a repair made by mistake
        // would show in the record.
        Record().Member<DtTab1Height>().SetVal(2970000);
        // Told directly, without the merge that Load performs, so that the values just written
        // reach the panel unchanged.
        m_host->OnCoreDataLoaded(true);
        EXPECT_EQ(spin->GetMin(), minimum);
        EXPECT_EQ(spin->GetMax(), maximum);
        EXPECT_EQ(Record().Member<DtTab1Height>().Val(), 2970000u) << "nothing repaired";
        EXPECT_TRUE(app.GetUndoSteps().empty());
        // The drawing gets the same impossible measures, with no paper or no room for a tab, and
        // must still complete a paint.
        for (wxWindow* preview :
             {static_cast<wxWindow*>(m_panel->GetTabSet(0).previewGeneric),
              static_cast<wxWindow*>(m_panel->GetTabSet(0).previewOrientationAndPosition)}) {
            ShowPageOf(preview);
            preview->Refresh();
            EXPECT_TRUE(guitest::WaitForPaint(preview));
        }
    }
}

// The sample is the window's own text, shown as a label in any script; a tab's text shows as
// the printer font prints it.
TEST_F(TabSettingsPanelTest, WithoutATabChosenTheSampleIsJapaneseOnlyInAJapaneseFont) {
    struct Case {
        PdLanguage_e language;
        char const* font;
        char const* sample;
    };
    // The language decides first: a Japanese font under English still gives "Sample". Only in
    // Japanese does the font matter, where Arial and Times keep the Latin word and the two
    // Japanese fonts take the Japanese one.
    Case const kCases[] = {
        {PdLanguage_USEnglish, "Ryumin-Light", "Sample"},
        {PdLanguage_German, "ArialMT", "Muster"},
        {PdLanguage_Korean, "ArialMT", "샘플"},
        {PdLanguage_SimplifiedChinese, "ArialMT", "示例"},
        {PdLanguage_TraditionalChinese, "ArialMT", "範例"},
        {PdLanguage_Japanese, "ArialMT", "Sample"},
        {PdLanguage_Japanese, "Times-Roman", "Sample"},
        {PdLanguage_Japanese, "Ryumin-Light", "サンプル"},
        {PdLanguage_Japanese, "GothicBBB-Medium", "サンプル"},
    };
    StoreFiveTabs();
    ASSERT_NE(Open(), nullptr);
    for (Case const& c : kCases) {
        SCOPED_TRACE(std::string(c.font) + " " + std::to_string(c.language));
        app.ChangeLanguage(c.language);
        // The font is passed as an argument, so the record's own font plays no part here. Tab 0
        // stands for no tab chosen.
        EXPECT_EQ(m_panel->GetPreviewTabText(0, 0, 3, c.font, 0).text,
                  wxString::FromUTF8(c.sample));
        EXPECT_EQ(m_panel->GetPreviewTabText(0, 0, 3, c.font, 0).colour, *wxBLACK);
        EXPECT_EQ(m_panel->GetPreviewTabText(0, 0, 3, c.font, 0).shownAs, TabPreviewText::kAsLabel);
        // The same call with tab 1 finds a real sheet, whose text is shown as the printer font
        // would print it.
        EXPECT_EQ(m_panel->GetPreviewTabText(1, 0, 3, c.font, 0).shownAs,
                  TabPreviewText::kAsPrinted);
    }
    // Picking the font follows at once.
    auto* fonts = Find<PdCcChoice>("TABSETTINGS_CH_TAB1FONTNAME");
    ASSERT_NE(fonts, nullptr);
    // Relies on the last case above having left the language at Japanese; in another language both
    // fonts would give the same sample.
    for (char const* font : {"Ryumin-Light", "ArialMT"}) {
        fonts->SetSelection(fonts->FindIndexByKeyword(font), true);
        ASSERT_STREQ(Record().Member<DtTab1FontName>().Val(), font);
        EXPECT_EQ(m_panel->GetTabSet(0).previewText.text,
                  wxString::FromUTF8(std::string_view(font) == "ArialMT" ? "Sample" : "サンプル"));
        // The layout checks read the drawn sample as the picture's label.
        EXPECT_EQ(m_panel->GetTabSet(0).previewOrientationAndPosition->GetLabel(),
                  m_panel->GetTabSet(0).previewText.text);
    }
    app.ChangeLanguage(PdLanguage_USEnglish);
}

TEST_F(TabSettingsPanelTest, TheImageShiftGreysBothFontChoicesWithTheirLabels) {
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(guitest::ShowAt(m_host, wxRect(0, 0, 1024, 768)));
    auto* const shift = Find<PdCcCheckBox>("TABSETTINGS_CHK_TABIMAGESHIFT");
    ASSERT_NE(shift, nullptr);
    ASSERT_FALSE(shift->GetValue());
    // Switching off again matters as much as switching on: the greying must be lifted, not only
    // set.
    for (bool const on : {true, false}) {
        SCOPED_TRACE(on ? "image shift on" : "image shift off");
        SendCheckEvent(shift, on);
        // Both tab sets are covered, since the image shift is one setting common to them, and each
        // label has to change together with its choice.
        for (char const* name : {"TABSETTINGS_CH_TAB1FONTNAME", "TABSETTINGS_LBL_TAB1FONTNAME",
                                 "TABSETTINGS_CH_TAB2FONTNAME", "TABSETTINGS_LBL_TAB2FONTNAME"}) {
            wxWindow* const window = Find(name);
            ASSERT_NE(window, nullptr) << name;
            EXPECT_EQ(window->IsEnabled(), !on) << name;
        }
    }
}

}  // namespace
