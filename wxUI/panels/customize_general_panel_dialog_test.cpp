// The customise dialog over the real main dialog: what opening does to the main dialog, OK and
// Cancel, the General panel's button, placement and size, and the refused second opening.

#include <gtk/gtk.h>
#include <wx/display.h>
#include <wx/notebook.h>
#include <wx/scrolwin.h>
#include <wx/settings.h>
#include <wx/statbox.h>

#include "core/model/feature_id.h"
#include "wxUI/binding/check_box.h"
#include "wxUI/controls/window_helpers.h"
#include "wxUI/controls/work_area.h"
#include "wxUI/panels/customize_dialog_placement.h"
#include "wxUI/panels/customize_general_panel_fixture.h"
#include "wxUI/panels/panel_names.h"

namespace {

// Drives the customise dialog with real clicks over a real main dialog; the placement table alone
// needs no window. RunDialog sets up a script, then blocks until that script ends the dialog, so
// checks on the open dialog sit in the lambda and checks on what OK or Cancel left behind follow
// the call. An ASSERT in a lambda leaves the lambda only: RunDialog then finds the dialog still
// modal and ends it with -1. The chosen features are read as the rows' data, as the General
// panel's current list and as stored keys, and a preview must leave the stored keys alone. Open()
// has to come before any test that needs the main dialog.
TEST(CustomizeDialogPlacement, LeftOfThePanelWhenItStaysOnTheSameSideAndBandElseRight) {
    struct Case {
        char const* what;
        wxPoint panel;
        int screenWidth;
        wxPoint expected;
    };
    // Only the width of 300 matters to the result: the left position is the panel's x minus 300,
    // the right one its x plus the panel's width of 700 and a gap of 2. The y is taken over from
    // the panel.
    wxSize const dialog(300, 400);
    // A band is one screen width. With 1600, a panel at 2000 gives 1700, still in the second band,
    // so the dialog goes left; a panel at 1700 gives 1400, in the first band, so it goes right to
    // 2402. At -100 both positions are below 0, so left is kept. A width of 1 turns the band rule
    // off, but crossing 0 still sends the dialog right: 100 - 300 is below 0, hence 802.
    Case const cases[] = {
        {"fits on the left", {500, 40}, 1600, {200, 40}},
        {"left edge exactly at 0", {300, 40}, 1600, {0, 40}},
        {"would cross 0", {299, 40}, 1600, {299 + 700 + 2, 40}},
        {"second screen, fits", {2000, 10}, 1600, {1700, 10}},
        {"would reach back into the first screen", {1700, 10}, 1600, {1700 + 700 + 2, 10}},
        {"left of 0 stays left of 0", {-100, 10}, 1600, {-400, 10}},
        {"screen of one pixel: no bands", {1700, 10}, 1, {1400, 10}},
        {"screen of one pixel, would cross 0", {100, 10}, 1, {802, 10}},
    };
    for (Case const& c : cases)
        EXPECT_EQ(PlaceCustomizeDialog(c.panel, 700, dialog, c.screenWidth), c.expected) << c.what;
}

// Both refusals give wxID_CANCEL, the same value as a user's Cancel, so a caller handles them
// alike. The second call has to run before any Open(), as it relies on the application having no
// main dialog.
TEST_F(CustomizeDialogTest, ABuildWithoutApplicationOrMadeByNameIsRefused) {
    EXPECT_EQ(ShowCustomizeGeneralPanelDialog(nullptr), wxID_CANCEL);
    EXPECT_EQ(ShowCustomizeGeneralPanelDialog(&app), wxID_CANCEL) << "no main dialog yet";
    // Creation by class name runs just the default constructor, so the object exists without a
    // window or an application. IsCreated() has to tell this state from a built dialog.
    wxObject* const made = wxCreateDynamicObject("CustomizeGeneralPanelDialog");
    auto* const dialog = dynamic_cast<CustomizeGeneralPanelDialog*>(made);
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->IsCreated());
    EXPECT_EQ(dialog->GetApp(), nullptr);
    // The test owns this object: it was never created as a window, so it is deleted directly.
    delete dialog;
}

// Cancel has to bring back the panel that was current before the opening, here Options, while OK
// leaves General current. Cancel runs first, and each round selects Options again, so the second
// round doesn't depend on where the first one ended.
TEST_F(CustomizeDialogTest, TheOptionsPanelsButtonOpensItAndOkLeavesTheGeneralPanelCurrent) {
    MainDialog* const main = Open();
    ASSERT_NE(main, nullptr);
    MainDialog::PanelEntry* const options = main->FindPanelEntry(PdPanelName::kOptions);
    ASSERT_NE(options, nullptr);
    // The button is looked up by its window name below the Options panel, so the test goes through
    // the panel's own handler instead of calling the opening function directly.
    wxWindow* const button = options->Panel()->FindWindow("OPTIONS_BTN_CUSTOMIZEGENERALPANEL");
    ASSERT_NE(button, nullptr);
    for (int const end : {wxID_CANCEL, wxID_OK}) {
        ASSERT_TRUE(main->SelectPanelEntry(options));
        // The button is on the Options panel's Driver page.
        if (auto* pages =
                dynamic_cast<wxNotebook*>(options->Panel()->FindWindow("OPTIONS_NTB_OPTIONS")))
            pages->ChangeSelection(1);
        if (auto* page =
                dynamic_cast<wxScrolledWindow*>(options->Panel()->FindWindow("OPTIONS_PNL_DRIVER")))
            page->Scroll(0, page->GetVirtualSize().y);
        // A real click needs the button's final position, so the page change and the scrolling
        // have to be laid out first.
        EXPECT_TRUE(guitest::WaitForLayout(main));
        // Set from inside the modal loop and read outside it; the script's callback holds its own
        // share of the flag. It stays false if some other dialog comes up.
        auto opened = std::make_shared<bool>(false);
        guitest::ModalScript const script([opened, end](wxDialog* shown) {
            *opened = wxDynamicCast(shown, CustomizeGeneralPanelDialog) != nullptr;
            guitest::Click(shown->FindWindow(end));
        });
        guitest::Click(button);
        // The flag is set before the ending button is clicked, so it proves the opening only. The
        // wait for idle that follows lets the dialog close before the current entry is read.
        ASSERT_TRUE(guitest::WaitUntil([&] { return *opened; })) << end;
        guitest::WaitForIdle();
        EXPECT_EQ(main->GetCurrentEntry()->className,
                  end == wxID_OK ? PdPanelName::kGeneric : PdPanelName::kOptions);
    }
}

TEST_F(CustomizeDialogTest, BuildsItsWindowsTextsAndColumnsAndSizesToTheGeneralPanel) {
    MainDialog* const main = Open();
    ASSERT_NE(main, nullptr);
    // Room on the left, so that the whole dialog is on the screen.
    main->Move(700, 20);
    // The window manager carries out a move later, so the test waits for the real position; the
    // dialog is placed from the panel's position on the screen.
    ASSERT_TRUE(guitest::WaitUntil([&] { return main->GetScreenPosition().x == 700; }));
    int const result = RunDialog([this](CustomizeGeneralPanelDialog& dialog) {
        ASSERT_TRUE(dialog.IsCreated());
        EXPECT_EQ(dialog.GetApp(), &app);
        EXPECT_EQ(dialog.GetTitle(), "Configure General Panel");
        struct Text {
            wxWindow* window;
            char const* text;
        };
        // Windows with a getter are reached through it, the static texts and the group box by
        // window name. The null check comes before GetLabel, so a missing window is reported with
        // its expected text and not as a crash.
        for (Text const& t :
             {Text{dialog.GetUpButton(), "Up"}, Text{dialog.GetDownButton(), "Down"},
              Text{dialog.GetClearAllButton(), "Clear All"}, Text{dialog.GetOkButton(), "OK"},
              Text{dialog.GetCancelButton(), "Cancel"}, Text{dialog.GetShowRadioButton(), "Show"},
              Text{dialog.GetHideRadioButton(), "Hide"},
              Text{TvCcFindWindow("CUSTOMIZEGENERALPANEL_LBL_GENERALPANEL", &dialog, nullptr),
                   "General Panel"},
              Text{TvCcFindWindow("CUSTOMIZEGENERALPANEL_GRP_FEATURES", &dialog, nullptr),
                   "Feature List"},
              Text{TvCcFindWindow("CUSTOMIZEGENERALPANEL_LBL_INFO", &dialog, nullptr),
                   "Please select the features which you want to see in the General panel."}}) {
            ASSERT_NE(t.window, nullptr) << t.text;
            EXPECT_EQ(t.window->GetLabel(), t.text);
        }
        PdCcListCtrl* const list = dialog.GetList();
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->GetColumnCount(0), 3u);
        // The group column, which holds the expanders, has four spaces as its title, so an empty
        // string would not match here.
        EXPECT_EQ(list->GetColumnTitle(dialog.GetGroupColumn()), "    ");
        EXPECT_EQ(list->GetColumnTitle(dialog.GetShowColumn()), "Show");
        EXPECT_EQ(list->GetSelectionMode(), 1);
        EXPECT_FALSE(list->IsHeaderSortable());
        EXPECT_TRUE(list->GetLastColumnFill());
        // The user can resize none of the three columns, so the widths the dialog works out stay
        // as they are while it is open.
        for (std::uint64_t column = 0; column < 3; ++column)
            EXPECT_FALSE(list->IsColumnResizable(column)) << column;

        GenericPanel* const general = dialog.GetGeneralPanel();
        // The dialog has to work on the very panel the main dialog holds, not on a copy; previews
        // and Cancel act on that object.
        ASSERT_EQ(general, General());
        // Opening has already switched the main dialog to the General panel, so the user sees the
        // preview beside the list.
        EXPECT_EQ(ui.GetMainDialog()->GetCurrentPanel(), general);
        wxSize const minimum = dialog.GetMinSize();
        EXPECT_GE(minimum.GetWidth(), 250);
        // The minimum height is the panel's client height, which makes the two line up when placed
        // side by side. The width has just a lower bound, since it depends on the texts.
        EXPECT_EQ(minimum.GetHeight(), general->GetClientSize().GetHeight());
        EXPECT_EQ(dialog.GetSize(), dialog.GetEffectiveMinSize()) << "opens at its minimum";
        guitest::SaveScreenshot("customize-general-panel-dialog", &dialog);
        guitest::Click(dialog.GetCancelButton());
    });
    EXPECT_EQ(result, wxID_CANCEL);
}

// The list is as wide as its columns: every feature's name shows whole without a horizontal
// scroll, in the languages whose names are widest too.
TEST_F(CustomizeDialogTest, ShowsEveryFeatureNameWithinTheListInEachLanguage) {
    MainDialog* const main = Open();
    ASSERT_NE(main, nullptr);
    for (PdLanguage_e const language :
         {PdLanguage_USEnglish, PdLanguage_German, PdLanguage_Japanese, PdLanguage_Korean}) {
        // Puts the language's enum value into each failure message, as the same check runs once
        // per language.
        SCOPED_TRACE(language);
        // The language changes while no customise dialog is open; the next RunDialog builds a new
        // one, whose column widths come from the new names.
        app.ChangeLanguage(language);
        int const result = RunDialog([](CustomizeGeneralPanelDialog& dialog) {
            PdCcListCtrl* const list = dialog.GetList();
            ASSERT_NE(list, nullptr);
            // If the shown columns were wider than the client area, the list would need a
            // horizontal scroll to show the ends of the names.
            EXPECT_GE(list->GetClientSize().x, list->GetShownColumnsWidth());
            guitest::Click(dialog.GetCancelButton());
        });
        EXPECT_EQ(result, wxID_CANCEL);
    }
    // Puts US English back, the language in which the expected texts of this suite, such as "Clear
    // All", are written.
    app.ChangeLanguage(PdLanguage_USEnglish);
}

TEST_F(CustomizeDialogTest, SitsLeftOfTheGeneralPanelWhereItFitsElseRightOfIt) {
    MainDialog* const main = Open();
    ASSERT_NE(main, nullptr);
    // Left of the screen the rule would put the dialog off it: it comes back to the left edge.
    for (int const x : {700, 0, -100}) {
        main->Move(x, 20);
        // The expected place is worked out from the panel's screen position, so the move has to be
        // finished before the dialog opens.
        ASSERT_TRUE(guitest::WaitUntil([&] { return main->GetScreenPosition().x == x; }));
        RunDialog([x](CustomizeGeneralPanelDialog& dialog) {
            SCOPED_TRACE(x);
            GenericPanel* const general = dialog.GetGeneralPanel();
            ASSERT_NE(general, nullptr);
            wxPoint const panel = general->GetScreenPosition();
            wxRect const frame = dialog.GetScreenRect();
            // Repeats the calculation with the real sizes: the panel's client width, the dialog's
            // whole frame and the screen's width. The table test covers the rule itself; this one
            // shows that the dialog feeds it the right values.
            wxPoint const placed =
                PlaceCustomizeDialog(panel, general->GetClientSize().GetWidth(), frame.GetSize(),
                                     wxSystemSettings::GetMetric(wxSYS_SCREEN_X));
            // The placed rectangle is then moved into the first display's work area. At x 700 and
            // 0 this changes nothing, while at -100 the rule gives a negative x and the clamp
            // brings it to the edge.
            EXPECT_EQ(frame.GetPosition(), TvCcClampIntoArea(wxRect(placed, frame.GetSize()),
                                                             wxDisplay(0u).GetClientArea()));
            // These checks use plain coordinates, so they would notice an error that the
            // calculation above shares with the dialog. GetRight() is the last column inside the
            // rectangle: a dialog 300 wide at x 400 has its right at 699, and adding 1 gives 700,
            // the panel's first column.
            if (x < 0)
                EXPECT_EQ(frame.x, 0) << "the work area's left edge";
            else if (x == 0)
                EXPECT_EQ(frame.x, panel.x + general->GetClientSize().GetWidth() + 2) << "right";
            else
                EXPECT_EQ(frame.GetRight() + 1, panel.x) << "left, touching";
            EXPECT_EQ(frame.y, panel.y);
            guitest::Click(dialog.GetCancelButton());
        });
    }
}

// The General panel's button has three states to get right: as it was before, always shown while
// the dialog is open, and afterwards as the radio buttons say on OK or as before on any other end.
TEST_F(CustomizeDialogTest, TheGeneralPanelsButtonFollowsOkAndComesBackOnCancelEscapeAndClose) {
    MainDialog* const main = Open();
    ASSERT_NE(main, nullptr);
    enum End { kOk, kCancel, kEscape, kClose };
    // A row reads as: the button's state before opening, the radio button clicked, the way the
    // dialog ends, and the button's state afterwards. For Cancel, Escape and close the last value
    // equals the first; for OK it equals the radio button picked.
    struct Case {
        char const* what;
        bool shownBefore;
        bool pickShow;
        End end;
        bool shownAfter;
    };
    Case const cases[] = {
        {"hidden, Cancel hides it again", false, true, kCancel, false},
        {"hidden, Escape hides it again", false, true, kEscape, false},
        {"hidden, closed: hidden again", false, true, kClose, false},
        {"hidden, Show and OK: shown", false, true, kOk, true},
        {"hidden, OK: hidden", false, false, kOk, false},
        {"shown, Hide and OK: hidden", true, false, kOk, false},
        {"shown, Hide and Cancel: shown", true, false, kCancel, true},
        {"shown, Hide and Escape: shown", true, false, kEscape, true},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        main->ShowPanel(PdPanelName::kGeneric, c.shownBefore, PdPanelShownBy::kUser);
        // Layout is made current so that General is not: the check inside the dialog that General
        // is current then proves that opening switched to it.
        ASSERT_TRUE(main->SelectPanelEntry(main->FindPanelEntry(PdPanelName::kLayout)));
        ASSERT_EQ(main->IsGeneralPanelButtonShown(), c.shownBefore);
        // The ids and the number of child windows are both noted, since Cancel has to put back the
        // feature list as well as the controls built from it.
        std::vector<unsigned long> const featuresBefore = Ids(CustomFeatures());
        std::size_t const areaBefore = General()->GetCustomControlsPanel()->GetChildren().size();
        int cancelPresses = 0;
        int const result = RunDialog([&](CustomizeGeneralPanelDialog& dialog) {
            // A handler bound later runs first, so this one counts the press and Skip() passes the
            // event on. Without Skip() the dialog's own Cancel handler would not run and the
            // dialog would stay open.
            dialog.GetCancelButton()->Bind(wxEVT_BUTTON, [&](wxCommandEvent& event) {
                event.Skip();
                ++cancelPresses;
            });
            EXPECT_TRUE(ui.GetMainDialog()->IsGeneralPanelButtonShown()) << "shown while open";
            EXPECT_EQ(ui.GetMainDialog()->GetCurrentPanel(), dialog.GetGeneralPanel());
            // The radio buttons show the state from before the opening. Reading the button now
            // would give "shown" in every case, because opening shows it.
            EXPECT_EQ(dialog.GetShowRadioButton()->GetValue(), c.shownBefore);
            EXPECT_EQ(dialog.GetHideRadioButton()->GetValue(), !c.shownBefore);
            guitest::Click(c.pickShow ? dialog.GetShowRadioButton() : dialog.GetHideRadioButton());
            EXPECT_EQ(dialog.GetShowRadioButton()->GetValue(), c.pickShow);
            // A feature the area previews, which an end other than OK takes away again.
            if (c.end != kOk) ClickCheck(dialog, UncheckedRow(dialog));
            if (c.end == kOk) guitest::Click(dialog.GetOkButton());
            if (c.end == kCancel) guitest::Click(dialog.GetCancelButton());
            // A real key press, so that the route from Escape to the Cancel button is tested too;
            // the counter has to reach 1 as it does for a click.
            if (c.end == kEscape) guitest::PressKey(WXK_ESCAPE);
            // Close() ends the dialog without a press of Cancel, so the counter stays 0, yet the
            // button and the features have to come back just the same.
            if (c.end == kClose) dialog.Close();
        });
        EXPECT_EQ(result, c.end == kOk ? wxID_OK : wxID_CANCEL);
        EXPECT_EQ(cancelPresses, c.end == kCancel || c.end == kEscape ? 1 : 0)
            << "Escape presses Cancel; a close puts the panel back by itself, once";
        EXPECT_EQ(main->IsGeneralPanelButtonShown(), c.shownAfter);
        // The remaining checks are about undoing. The OK cases changed no feature and have no
        // preview to take back.
        if (c.end == kOk) continue;
        EXPECT_EQ(Ids(CustomFeatures()), featuresBefore);
        EXPECT_EQ(General()->GetCustomControlsPanel()->GetChildren().size(), areaBefore)
            << "the area without the previewed feature";
        EXPECT_FALSE(HasStoredCustomFeatures());
    }
}

TEST_F(CustomizeDialogTest, OpenedWithNothingStoredOkStoresNothingAndKeepsTheDefaults) {
    ASSERT_NE(Open(), nullptr);
    // Taken before the opening, while the panel still shows its defaults, and compared with the
    // list after OK.
    std::list<PanelFeatureEntry> const before = CustomFeatures();
    int const result = RunDialog([this](CustomizeGeneralPanelDialog& dialog) {
        std::list<PanelFeatureEntry> defaults;
        dialog.GetGeneralPanel()->GetPanelFeatures(defaults, kPanelFeaturesCustomizable);
        for (PanelFeatureEntry const& entry : defaults) {
            // Hidden defaults have a row too, and it is checked. Row visibility follows
            // entry.shown alone, so a feature that the rules hide for now is not lost from the
            // choice.
            std::uint64_t const row = FeatureRow(dialog, PdPanelName::kGeneric, entry.featureId);
            ASSERT_NE(row, TvCcListModel::kNone) << entry.featureId;
            EXPECT_TRUE(IsChecked(dialog, row)) << entry.featureId;
            EXPECT_EQ(dialog.GetList()->IsRowShown(row), entry.shown) << entry.featureId;
        }
        // The order is compared as well as the ids. This is what lets OK recognise the list as the
        // defaults and hand on an empty one instead of storing it.
        EXPECT_EQ(Ids(dialog.CollectChosenFeatures()), Ids(defaults));
        EXPECT_FALSE(HasStoredCustomFeatures());
        guitest::Click(dialog.GetOkButton());
    });
    EXPECT_EQ(result, wxID_OK);
    EXPECT_FALSE(HasStoredCustomFeatures());
    EXPECT_EQ(Ids(CustomFeatures()), Ids(before));
}

// Checks when the two buttons are enabled, which rows a move passes over, and the numbering it
// leaves. Everything ends with Cancel, so no order may reach the stored keys.
TEST_F(CustomizeDialogTest, UpAndDownMoveBetweenChosenFeaturesOnlyAndPreviewTheOrder) {
    ASSERT_NE(Open(), nullptr);
    // Only the test panels offer features here.
    PdHideTablePanels(ui.GetMainDialog());
    int const result = RunDialog([](CustomizeGeneralPanelDialog& dialog) {
        // The defaults: page size 0, orientation 1, tray 2, staple 3, punch 4, colour 5,
        // copies 6, the notice 7 and the quick-print group 8.
        struct Case {
            unsigned long id;
            bool up;
            bool down;
        };
        // Page size is first and can go only down, orientation has neighbours on both sides.
        // Copies is the last one with a neighbour: the notice and the quick-print group after it
        // don't count. The group itself can't be moved, so both buttons are off although it is
        // checked.
        for (Case const& c : {Case{PdFeatureIdOf<DtPageSize>(), false, true},
                              Case{PdFeatureIdOf<DtOrientation>(), true, true},
                              Case{PdFeatureIdOf<DtNumCopies>(), true, false},
                              Case{GenericPanel::kQuickPrintGroupId, false, false}}) {
            std::uint64_t const row = FeatureRow(dialog, PdPanelName::kGeneric, c.id);
            ASSERT_NE(row, TvCcListModel::kNone);
            // Clicking the label cell selects the row without changing its check, which a click in
            // the show column would do.
            ClickLabel(dialog, row);
            EXPECT_EQ(dialog.GetList()->GetFirstRow(TvCcListModel::kSelectedRows), row);
            EXPECT_EQ(dialog.GetUpButton()->IsEnabled(), c.up) << c.id;
            EXPECT_EQ(dialog.GetDownButton()->IsEnabled(), c.down) << c.id;
        }
        // Without a finisher the rules hide staple and punch: Up passes over their rows, and
        // every order from the target's up to the moved one's grows by one.
        for (unsigned long const hidden : {PdFeatureIdOf<DtStaple>(), PdFeatureIdOf<DtPunch>()})
            ASSERT_FALSE(
                dialog.GetList()->IsRowShown(FeatureRow(dialog, PdPanelName::kGeneric, hidden)));
        ClickLabel(dialog, FeatureRow(dialog, PdPanelName::kGeneric, PdFeatureIdOf<DtColorMode>()));
        guitest::Click(dialog.GetUpButton());
        // Listed by row, not by order. Colour had 5 and its target, the tray, 2: colour takes 2,
        // and the tray, staple and punch go from 2, 3, 4 to 3, 4, 5. The rows themselves stay
        // where they are.
        EXPECT_EQ(Orders(dialog), (std::vector<std::size_t>{0, 1, 3, 4, 5, 2, 6, 7, 8}));
        unsigned long const pageSize = PdFeatureIdOf<DtPageSize>();
        unsigned long const orientation = PdFeatureIdOf<DtOrientation>();
        // Staple and punch are in the list although their rows are hidden: collecting goes by the
        // check, not by visibility, so the move must keep their places relative to the others.
        std::vector<unsigned long> const rest{
            PdFeatureIdOf<DtColorMode>(),    PdFeatureIdOf<DtInputSlot>(),
            PdFeatureIdOf<DtStaple>(),       PdFeatureIdOf<DtPunch>(),
            PdFeatureIdOf<DtNumCopies>(),    GenericPanel::kEnvelopeNoticeId,
            GenericPanel::kQuickPrintGroupId};
        // Page size and orientation in the order given, then colour moved up before the tray.
        auto const after = [&](unsigned long first, unsigned long second) {
            std::vector<unsigned long> ids{first, second};
            ids.insert(ids.end(), rest.begin(), rest.end());
            return ids;
        };
        EXPECT_EQ(Ids(dialog.CollectChosenFeatures()), after(pageSize, orientation));
        ClickLabel(dialog, FeatureRow(dialog, PdPanelName::kGeneric, pageSize));
        // Orders 0 and 1 change places: page size takes 1 and orientation drops to 0. The seven
        // features after them keep the order that the first move gave them.
        guitest::Click(dialog.GetDownButton());
        EXPECT_EQ(Ids(dialog.CollectChosenFeatures()), after(orientation, pageSize));
        guitest::Click(dialog.GetCancelButton());
    });
    EXPECT_EQ(result, wxID_CANCEL);
    EXPECT_FALSE(HasStoredCustomFeatures()) << "moves only previewed";
}

TEST_F(CustomizeDialogTest, ClearAllUnchecksEveryRowAndOkThenGivesTheDefaultsWithNoKeys) {
    ASSERT_NE(Open(), nullptr);
    GenericPanel* const general = General();
    ASSERT_NE(general, nullptr);
    // Stores a list of two, the second argument false meaning no preview. Copies stands before
    // page size, the reverse of their default order, so the check below shows that the dialog
    // follows the stored order.
    general->BuildCustomControls({{PdPanelName::kGeneric, PdFeatureIdOf<DtNumCopies>(), true},
                                  {PdPanelName::kGeneric, PdFeatureIdOf<DtPageSize>(), true}},
                                 false, nullptr);
    ASSERT_TRUE(HasStoredCustomFeatures());
    int const result = RunDialog([this](CustomizeGeneralPanelDialog& dialog) {
        EXPECT_EQ(Ids(dialog.CollectChosenFeatures()),
                  (std::vector<unsigned long>{PdFeatureIdOf<DtNumCopies>(),
                                              PdFeatureIdOf<DtPageSize>()}));
        guitest::Click(dialog.GetClearAllButton());
        EXPECT_TRUE(dialog.CollectChosenFeatures().empty());
        // After Clear All the orders must be 0, 1, 2 and so on down the rows, with the stored
        // list's order forgotten. Otherwise features checked again later would still come in the
        // old order.
        std::vector<std::size_t> expected(Orders(dialog).size());
        for (std::size_t i = 0; i < expected.size(); ++i) expected[i] = i;
        EXPECT_EQ(Orders(dialog), expected) << "renumbered in row order";
        // No row is checked any more, so neither button has anything to move.
        EXPECT_FALSE(dialog.GetUpButton()->IsEnabled());
        EXPECT_FALSE(dialog.GetDownButton()->IsEnabled());
        EXPECT_TRUE(HasStoredCustomFeatures()) << "a preview stores nothing";
        guitest::Click(dialog.GetOkButton());
    });
    EXPECT_EQ(result, wxID_OK);
    // OK with nothing chosen removes the keys instead of storing an empty list, and the panel goes
    // back to its own defaults.
    EXPECT_FALSE(HasStoredCustomFeatures());
    EXPECT_EQ(Ids(CustomFeatures()), Ids(general->GetDefaultFeatures()));
}

TEST_F(CustomizeDialogTest, ASecondOpeningWhileOneIsOpenIsRefusedAndBuildsNothing) {
    ASSERT_NE(Open(), nullptr);
    int result = RunDialog([this](CustomizeGeneralPanelDialog& dialog) {
        // A direct call from inside the first dialog's modal loop has to return at once; a second
        // modal loop would block the steps here.
        EXPECT_EQ(ShowCustomizeGeneralPanelDialog(&app), wxID_CANCEL);
        // As a request served by the modal loop would ask.
        std::optional<int> posted;
        wxTheApp->CallAfter([this, &posted] { posted = ShowCustomizeGeneralPanelDialog(&app); });
        ASSERT_TRUE(guitest::WaitUntil([&] { return posted.has_value(); }));
        EXPECT_EQ(*posted, wxID_CANCEL);
        // Counts the dialogs themselves, since the return value alone would not show one that was
        // built and left behind.
        EXPECT_EQ(OpenDialogs().size(), 1u) << "nothing built";
        guitest::Click(dialog.GetOkButton());
    });
    EXPECT_EQ(result, wxID_OK);
    // Opens after an OK and ends by Close(), so the first dialog must have given up its hold when
    // it ended.
    result = RunDialog([](CustomizeGeneralPanelDialog& dialog) { dialog.Close(); });
    EXPECT_EQ(result, wxID_CANCEL) << "opens again once closed";
}

// The bindings make a check box before its label; added by OK to the shown General page, a ticked
// one takes its labelled look at once, so that GTK lays it out within the width the layout gave
// it, its whole label and all.
TEST_F(CustomizeDialogTest, ACheckBoxAUserAddsShowsItsWholeLabel) {
    MainDialog* const main = Open();
    ASSERT_NE(main, nullptr);
    // Both values are set before the dialog opens, so the check box that OK builds starts out
    // ticked.
    app.SetValueWithUndo<DtRingBinding>(PdRingBinding_e::kTrue);
    app.SetValueWithUndo<DtDatePrintOnOutside>(PdDatePrintOnOutside_e::kTrue);
    ASSERT_EQ(app.GetCoreData().Member<DtDatePrintOnOutside>(), PdDatePrintOnOutside_e::kTrue)
        << "the box comes ticked, as a ticked one draws its mark's margins in by a transition";
    int const result = RunDialog([](CustomizeGeneralPanelDialog& dialog) {
        // The feature is offered by the post-processing panel, so this also covers a control that
        // the General panel takes over from another panel.
        std::uint64_t const row =
            FeatureRow(dialog, PdPanelName::kPostProcessing, PdFeatureIdOf<DtDatePrintOnOutside>());
        ASSERT_NE(row, TvCcListModel::kNone);
        ClickCheck(dialog, row);
        EXPECT_TRUE(IsChecked(dialog, row));
        guitest::Click(dialog.GetOkButton());
    });
    ASSERT_EQ(result, wxID_OK);
    ASSERT_TRUE(guitest::WaitForLayout(main));
    std::vector<wxWindow*> boxes;
    // Collects by class, which makes the static_cast below valid. Exactly one is expected: the
    // default features bring no check box of this class, so the one found is the one just added.
    TvCcCollectWindows(General()->GetCustomControlsPanel(), wxCLASSINFO(PdCcCheckBox), boxes);
    ASSERT_EQ(boxes.size(), 1u);
    auto* const box = static_cast<PdCcCheckBox*>(boxes.front());
    // A GTK check button holds its label as its single child. The pointer is borrowed from the
    // button, so it is not released here.
    GtkWidget* const label = gtk_bin_get_child(GTK_BIN(box->GetHandle()));
    ASSERT_TRUE(label != nullptr && GTK_IS_LABEL(label));
    EXPECT_EQ(wxString::FromUTF8(gtk_label_get_text(GTK_LABEL(label))), box->GetLabel());
    // wxWidgets caches the best size. Dropping it makes the next call ask GTK again, so the width
    // given by the layout is compared with what the ticked box needs now.
    box->InvalidateBestSize();
    EXPECT_LE(box->GetBestSize().x, box->GetSize().x) << "GTK's width for the box now";
}

// Makes the build fail halfway, after the hidden button was shown, and checks that the failure
// undoes this step and that a later opening works.
TEST_F(CustomizeDialogTest, ABuildFailingAfterShowingTheButtonPutsItBackAndFreesTheFlag) {
    MainDialog* const main = Open();
    ASSERT_NE(main, nullptr);
    main->ShowPanel(PdPanelName::kGeneric, false, PdPanelShownBy::kUser);
    MainDialog::PanelEntry* const entry = main->FindPanelEntry(PdPanelName::kGeneric);
    ASSERT_NE(entry, nullptr);
    // The pointer is kept aside while the entry has none. The entry and its button still exist, so
    // the opening gets as far as showing the button before it finds no panel.
    Base4Panels* const general = entry->Panel();
    entry->panel = nullptr;
    EXPECT_EQ(ShowCustomizeGeneralPanelDialog(&app), wxID_CANCEL) << "no General panel";
    EXPECT_FALSE(entry->Button()->IsShown()) << "hidden again";
    EXPECT_TRUE(OpenDialogs().empty());
    // The panel has to be back in its entry before the next opening, which needs it for its rows
    // and its preview.
    entry->panel = general;
    main->ShowPanel(PdPanelName::kGeneric, true, PdPanelShownBy::kUser);
    int const result = RunDialog(
        [](CustomizeGeneralPanelDialog& dialog) { guitest::Click(dialog.GetCancelButton()); });
    EXPECT_EQ(result, wxID_CANCEL) << "the failed build left the flag clear";
}

}  // namespace
