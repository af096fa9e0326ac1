// The panel-order dialog over the real main dialog: real clicks on its list and buttons, the tool
// bar following at once, OK storing through the configuration store, Cancel and closing reading
// it back, one dialog at a time, its size and place.

#include <wx/button.h>
#include <wx/display.h>
#include <wx/settings.h>

#include <algorithm>
#include <functional>
#include <memory>

#include "app/config_file.h"
#include "wxUI/binding/list_ctrl.h"
#include "wxUI/controls/work_area.h"
#include "wxUI/panels/customize_panel_order_dialog.h"
#include "wxUI/panels/main_dialog_fixture.h"
#include "wxUI/panels/panel_names.h"

namespace {

using Names = std::vector<wxString>;
// Column indexes shared by the cell calls below: the check box titled "Show" comes first, the
// panel's label second.
constexpr std::uint64_t kCheckColumn = 0;
constexpr std::uint64_t kNameColumn = 1;

// Run drives each scenario: it opens the real dialog modally and hands it to a script, and the
// static helpers let that script find controls, click cells and read the order back. The main
// dialog must be opened first where the dialog is expected to appear, because the dialog works on
// it and takes its height and place from the current panel.
class PanelOrderDialogTest : public MainDialogTest {
protected:
    using Script = std::function<void(CustomizePanelOrderDialog*)>;

    // Runs the dialog over the open main dialog with the script inside its modal loop; the
    // dialog's result. A script that leaves the dialog open has it ended with wxID_ABORT.
    int Run(Script const& script) {
        // The hook has to exist before the opener is called, because that call blocks in its modal
        // loop until the dialog ends; the script can only run from inside it.
        guitest::ModalScript hook([script](wxDialog* shown) {
            auto* const dialog = wxDynamicCast(shown, CustomizePanelOrderDialog);
            EXPECT_NE(dialog, nullptr);
            // Clicks and size checks need a dialog that is on the screen and laid out, so the
            // script is held back until both are true.
            EXPECT_TRUE(guitest::WaitUntil([shown] { return shown->IsShownOnScreen(); }));
            EXPECT_TRUE(guitest::WaitForLayout(shown));
            if (dialog != nullptr) script(dialog);
            // A script that returns early from a failed ASSERT would otherwise leave the modal
            // loop running for good. OK or Cancel has already ended the loop, hence the IsModal
            // test; wxID_ABORT differs from both real results, so a check on the result exposes a
            // script that ended nothing.
            if (shown->IsModal()) shown->EndModal(wxID_ABORT);
        });
        return ShowCustomizePanelOrderDialog(&app);
    }

    // Null when the window is missing or is of another class, which is why the scripts assert the
    // list before they use it.
    static PdCcListCtrl* List(wxWindow* dialog) {
        return dynamic_cast<PdCcListCtrl*>(dialog->FindWindow("CUSTOMIZEPANELORDER_LIST_PANELS"));
    }
    static wxButton* Button(wxWindow* dialog, char const* name) {
        return dynamic_cast<wxButton*>(dialog->FindWindow(name));
    }
    static wxButton* Up(wxWindow* dialog) { return Button(dialog, "CUSTOMIZEPANELORDER_BTN_UP"); }
    static wxButton* Down(wxWindow* dialog) {
        return Button(dialog, "CUSTOMIZEPANELORDER_BTN_DOWN");
    }
    // A real click on the cell, scrolled into view first.
    static void ClickCell(PdCcListCtrl* list, std::uint64_t row, std::uint64_t column) {
        // The cell's rectangle depends on the scroll position, so the row is scrolled in and
        // painted before it is measured.
        list->EnsureVisible(row);
        EXPECT_TRUE(guitest::WaitForPaint(list));
        wxRect cell;
        ASSERT_TRUE(list->GetCellRect(row, column, cell));
        // Aims at the middle of the cell: one at (10, 40) of 60 by 20 is clicked at (40, 50).
        guitest::Click(list, cell.GetPosition() + wxSize(cell.width / 2, cell.height / 2));
    }
    // The row of the panel, found by its label.
    static std::uint64_t RowOf(PdCcListCtrl* list, PrinterDriverApp& app, wxString const& name) {
        // Rows are matched by their visible text, so the class name is first turned into its label
        // id and then into the label in the application's current language. The result is kNone
        // when the name is not in the panel table or no row has that label.
        for (MainDialog::PanelRow const& row : MainDialog::kMainDialogPanels)
            if (name == row.szClassName)
                for (std::uint64_t i = 0; i < list->GetRowCount(); ++i)
                    if (list->GetCellText(i, kNameColumn) == app.LocalizeFeature(row.nLabelId))
                        return i;
        return TvCcListModel::kNone;
    }
    // kNone when no row is selected.
    static std::uint64_t Selected(PdCcListCtrl* list) {
        return list->GetFirstRow(TvCcListModel::kSelectedRows);
    }
    static Names OrderNames(PanelOrderList const& order) {
        Names names;
        for (PanelOrderEntry const& entry : order) names.push_back(entry.name);
        return names;
    }
    // Looks at the user's choice alone, not at the button: a panel the program hides still counts
    // as shown here while its bShown is set.
    static bool AllShownByUser(MainDialog* main) {
        return std::all_of(main->GetPanels().begin(), main->GetPanels().end(),
                           [](MainDialog::PanelEntry const& entry) { return entry.bShown; });
    }
    static int CountOrderDialogs() {
        return static_cast<int>(
            std::count_if(wxTopLevelWindows.begin(), wxTopLevelWindows.end(), [](wxWindow* window) {
                // A destroyed top-level window stays in wxTopLevelWindows until its deferred
                // deletion has run, so those on their way out are not counted.
                return wxDynamicCast(window, CustomizePanelOrderDialog) != nullptr &&
                       !window->IsBeingDeleted();
            }));
    }

    // Key 0 is used without an index and holds the number of entries; keys 1 and 2 are used once
    // for each position, 0 to 21 for the 22 panels.
    PdConfigKey const& Key(int k) const { return gc_pdPanelOrderConfigKeys[k]; }
};

// Cover is hidden beforehand so that the check column has one unchecked row to tell apart from the
// rest.
TEST_F(PanelOrderDialogTest, OpensWithEveryPanelListedInTableOrderAndNothingSelected) {
    MainDialog* const main = Open();
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->ShowPanel(PdPanelName::kCover, false, PdPanelShownBy::kUser))
        << "a user hide shows unchecked";
    wxWindow* const panel = main->GetCurrentPanel();
    ASSERT_NE(panel, nullptr);
    main->Move(800, 100);  // room on the left: the dialog wholly on the screen
    ASSERT_TRUE(guitest::WaitUntil([main] { return main->GetScreenPosition().x == 800; }));
    int const result = Run([&](CustomizePanelOrderDialog* dialog) {
        EXPECT_EQ(dialog->GetTitle(), "Customize Panel Order");
        EXPECT_EQ(dialog->FindWindow("CUSTOMIZEPANELORDER_LBL_INFO")->GetLabel(),
                  "Please reorganize panels in the order you want to see in the print dialog.");
        ASSERT_NE(dialog->FindWindow("CUSTOMIZEPANELORDER_GRP_PANELS"), nullptr);
        EXPECT_EQ(dialog->FindWindow("CUSTOMIZEPANELORDER_GRP_PANELS")->GetLabel(), "Panels");
        EXPECT_EQ(dialog->FindWindow(wxID_CANCEL)->GetLabel(), app.LocalizeFeature(989));
        EXPECT_EQ(Button(dialog, "CUSTOMIZEPANELORDER_BTN_SHOWALL")->GetLabel(), "Show All");
        PdCcListCtrl* const list = List(dialog);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->GetColumnTitle(kCheckColumn), "Show");
        // Asserted rather than expected, because the loop below uses one index for both the list
        // and the main dialog's panel table.
        ASSERT_EQ(list->GetRowCount(), MainDialog::sc_nPanels);
        EXPECT_EQ(OrderNames(dialog->GetPanelOrder()), BuiltInOrder());
        for (std::uint64_t row = 0; row < MainDialog::sc_nPanels; ++row) {
            MainDialog::PanelEntry const& entry = main->GetPanels()[row];
            SCOPED_TRACE(entry.className);
            EXPECT_EQ(list->GetCellKind(row, kCheckColumn), TvCcListModel::kCellCheckBox);
            EXPECT_EQ(list->GetCellCheck(row, kCheckColumn),
                      entry.className != PdPanelName::kCover);
            // The Options row has a locked check box, so the user can't hide that panel.
            EXPECT_EQ(list->IsCellEnabled(row, kCheckColumn),
                      entry.className != PdPanelName::kOptions);
            EXPECT_EQ(list->GetCellText(row, kNameColumn), entry.Button()->GetLabel());
        }
        // Both move buttons act on the selected row, so with none selected neither has anything to
        // move.
        EXPECT_EQ(Selected(list), TvCcListModel::kNone);
        EXPECT_FALSE(Up(dialog)->IsEnabled());
        EXPECT_FALSE(Down(dialog)->IsEnabled());

        EXPECT_EQ(dialog->GetSize().y, panel->GetClientSize().y);
        // The opening size is also the smallest: the dialog can be enlarged but not shrunk below
        // it.
        EXPECT_EQ(dialog->GetMinSize(), dialog->GetSize());
        EXPECT_GE(dialog->GetSize().x, 250);
        guitest::SaveScreenshot("customize-panel-order-dialog", dialog);
        guitest::Click(dialog->FindWindow(wxID_CANCEL));
    });
    EXPECT_EQ(result, wxID_CANCEL);
}

// The left side is taken only if the dialog's left edge stays at zero or above and in the same
// multiple of the display width as the panel's; otherwise it goes to the right. With a dialog 300
// wide, a panel at 900 gives 600 and keeps the left, while a panel at 10 gives -290 and does not.
TEST_F(PanelOrderDialogTest, SitsLeftOfTheCurrentPanelUnlessThatCrossesZeroOrADisplayWidth) {
    struct Case {
        char const* what;
        int panelX;  // where the main dialog is moved so that its current panel starts here
        bool left;
    };
    // The last case depends on this width: on a screen of 1280 the panel starts at 1330, and a
    // dialog 300 wide would start at 1030, back inside the first 1280, so the left is refused.
    int const screenWidth = wxSystemSettings::GetMetric(wxSYS_SCREEN_X);
    Case const cases[] = {
        {"room on the left", 900, true},
        {"left would be negative", 10, false},
        // ... and right of the panel is off the display: it comes back to the display's edge.
        {"left would be in the display width below the panel's", screenWidth + 50, false},
    };
    MainDialog* const main = Open();
    ASSERT_NE(main, nullptr);
    wxWindow* const panel = main->GetCurrentPanel();
    ASSERT_NE(panel, nullptr);
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        // Only the main dialog can be moved, so the panel's distance from its edge is taken off
        // the target: with an offset of 120, a panel wanted at 900 needs the main dialog at 780.
        int const offset = panel->GetScreenPosition().x - main->GetPosition().x;
        main->Move(c.panelX - offset, 100);
        ASSERT_TRUE(guitest::WaitUntil([&] { return panel->GetScreenPosition().x == c.panelX; }));
        wxPoint const origin = panel->GetScreenPosition();
        Run([&](CustomizePanelOrderDialog* dialog) {
            wxPoint const placed = c.left
                                       ? wxPoint(origin.x - dialog->GetSize().x, origin.y)
                                       : wxPoint(origin.x + panel->GetClientSize().x + 2, origin.y);
            // The expected place is clamped in the same way as the dialog's, since in the last
            // case the right side lies beyond the display and the dialog is pulled back to its
            // edge.
            wxRect const area = wxDisplay(0u).GetClientArea();
            EXPECT_EQ(dialog->GetPosition(),
                      TvCcClampIntoArea(wxRect(placed, dialog->GetSize()), area));
            EXPECT_TRUE(area.Contains(dialog->GetScreenRect()));
            dialog->EndModal(wxID_CANCEL);
        });
    }
}

// A hidden row keeps its index in the list, so moves have to step over it; swapping with the
// direct neighbour would look to the user as if nothing had happened.
TEST_F(PanelOrderDialogTest, AMoveReachesTheToolBarAtOnceSkippingHiddenRowsWhichKeepTheirPlace) {
    MainDialog* const main = Open();
    ASSERT_NE(main, nullptr);
    // The program hides Fold (it does already while no folder is installed).
    main->ShowPanel(PdPanelName::kFold, false, PdPanelShownBy::kProgram);
    EXPECT_FALSE(main->FindPanelEntry(PdPanelName::kFold)->Button()->IsShown());
    Run([&](CustomizePanelOrderDialog* dialog) {
        PdCcListCtrl* const list = List(dialog);
        ASSERT_NE(list, nullptr);
        EXPECT_FALSE(list->IsRowShown(3));

        // Up and Down follow the selected row's place among the shown rows, which is why the
        // first, a middle and the last row are each selected in this test.
        ClickCell(list, 0, kNameColumn);
        EXPECT_EQ(Selected(list), 0U);
        EXPECT_FALSE(Up(dialog)->IsEnabled()) << "the first shown row";
        EXPECT_TRUE(Down(dialog)->IsEnabled());

        ClickCell(list, 2, kNameColumn);
        EXPECT_TRUE(Up(dialog)->IsEnabled());
        guitest::Click(Down(dialog));
        Names expected = BuiltInOrder();
        std::swap(expected[2], expected[4]);  // Finishing past the hidden Fold, Paper back
        // The panel table and the tool bar's buttons are compared separately, since a move has to
        // reach both.
        EXPECT_EQ(TableOrder(main), expected);
        EXPECT_EQ(ButtonOrder(main), expected) << "the tool bar at once";
        EXPECT_EQ(Selected(list), 4U) << "the moved panel's row stays selected";
        EXPECT_EQ(list->GetCellText(4, kNameColumn), app.LocalizeFeature(594));
        EXPECT_FALSE(list->IsRowShown(3)) << "Fold keeps its place";
        EXPECT_EQ(OrderNames(dialog->GetPanelOrder()), expected);

        // Up is the exact reverse: from row 4 it skips hidden row 3 again and swaps with row 2.
        guitest::Click(Up(dialog));
        EXPECT_EQ(TableOrder(main), BuiltInOrder());
        EXPECT_EQ(Selected(list), 2U);

        ClickCell(list, MainDialog::sc_nPanels - 1, kNameColumn);
        EXPECT_TRUE(Up(dialog)->IsEnabled());
        EXPECT_FALSE(Down(dialog)->IsEnabled()) << "the last shown row";
        // About goes from row 21 to 20 and Options from 20 to 21, so the next checks look for the
        // Options row at 21.
        guitest::Click(Up(dialog));
        EXPECT_EQ(main->GetPanels()[20].className, PdPanelName::kAbout);
        EXPECT_EQ(Selected(list), 20U);
        // The check and its lock belong to the panel and not to the row number, so both must
        // arrive with Options at its new row.
        EXPECT_TRUE(list->GetCellCheck(21, kCheckColumn));
        EXPECT_FALSE(list->IsCellEnabled(21, kCheckColumn)) << "Options' lock moves with it";
        guitest::Click(dialog->FindWindow(wxID_CANCEL));
    });
    EXPECT_EQ(TableOrder(main), BuiltInOrder()) << "nothing stored: the built-in order";
}

// Unchecking a row changes the user's flag and the button's visibility but leaves the order alone;
// the second click undoes it.
TEST_F(PanelOrderDialogTest, ChecksShowAndHideButtonsAtOnceButTheOptionsPanelStays) {
    MainDialog* const main = Open();
    ASSERT_NE(main, nullptr);
    Run([&](CustomizePanelOrderDialog* dialog) {
        PdCcListCtrl* const list = List(dialog);
        ASSERT_NE(list, nullptr);
        PdCcBitmapButton* const layout = main->FindPanelEntry(PdPanelName::kLayout)->Button();
        ClickCell(list, 1, kCheckColumn);
        EXPECT_FALSE(list->GetCellCheck(1, kCheckColumn));
        EXPECT_FALSE(layout->IsShown()) << "hidden at once";
        EXPECT_FALSE(main->FindPanelEntry(PdPanelName::kLayout)->bShown);
        EXPECT_EQ(TableOrder(main), BuiltInOrder()) << "the order is not touched";
        ClickCell(list, 1, kCheckColumn);
        EXPECT_TRUE(layout->IsShown());

        std::uint64_t const options = RowOf(list, app, PdPanelName::kOptions);
        // Row 20 is where the built-in order puts Options; a wrong row here would make the click
        // below test some other panel.
        ASSERT_EQ(options, 20U);
        // A click on the locked box must change neither the check nor the button.
        ClickCell(list, options, kCheckColumn);
        EXPECT_TRUE(list->GetCellCheck(options, kCheckColumn));
        EXPECT_TRUE(main->FindPanelEntry(PdPanelName::kOptions)->Button()->IsShown());
        dialog->EndModal(wxID_CANCEL);
    });
}

// The user's and the program's reasons to hide a panel are kept apart. Show All clears only the
// user's, so a button appears only if the program does not hide its panel as well.
TEST_F(PanelOrderDialogTest, ShowAllChecksEveryRowButProgramHiddenPanelsStayHidden) {
    MainDialog* const main = Open();
    ASSERT_NE(main, nullptr);
    // Hidden by the user and by the program (which does so already while no folder is
    // installed).
    main->ShowPanel(PdPanelName::kFold, false, PdPanelShownBy::kUser);
    // With both reasons set, Fold shows the difference: its check comes back after Show All, its
    // button does not.
    main->ShowPanel(PdPanelName::kFold, false, PdPanelShownBy::kProgram);
    EXPECT_FALSE(main->FindPanelEntry(PdPanelName::kFold)->Button()->IsShown());
    Run([&](CustomizePanelOrderDialog* dialog) {
        PdCcListCtrl* const list = List(dialog);
        ASSERT_NE(list, nullptr);
        EXPECT_FALSE(list->GetCellCheck(3, kCheckColumn));
        // Rows 1 and 5 are Layout and Cover, hidden by the user alone, so both buttons must
        // return.
        ClickCell(list, 1, kCheckColumn);
        ClickCell(list, 5, kCheckColumn);
        EXPECT_FALSE(main->FindPanelEntry(PdPanelName::kCover)->Button()->IsShown());

        guitest::Click(Button(dialog, "CUSTOMIZEPANELORDER_BTN_SHOWALL"));
        // Runs over hidden rows too, because Show All also has to check the row of a panel that
        // the program hides.
        for (std::uint64_t row = 0; row < list->GetRowCount(); ++row)
            EXPECT_TRUE(list->GetCellCheck(row, kCheckColumn)) << row;
        EXPECT_TRUE(AllShownByUser(main));
        EXPECT_TRUE(main->FindPanelEntry(PdPanelName::kLayout)->Button()->IsShown());
        EXPECT_TRUE(main->FindPanelEntry(PdPanelName::kCover)->Button()->IsShown());
        EXPECT_FALSE(main->FindPanelEntry(PdPanelName::kFold)->Button()->IsShown());
        dialog->EndModal(wxID_CANCEL);
    });
}

TEST_F(PanelOrderDialogTest, DefaultRestoresTheBuiltInOrderAllShownAndNothingSelected) {
    std::vector<wxString> reversed = BuiltInOrder();
    std::reverse(reversed.begin(), reversed.end());
    // Stored before the main dialog opens, so that it starts in reversed order and Default has
    // something to change.
    StorePanelOrder(reversed, 22);
    MainDialog* const main = Open();
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->ShowPanel(PdPanelName::kLayout, false, PdPanelShownBy::kUser));
    Run([&](CustomizePanelOrderDialog* dialog) {
        PdCcListCtrl* const list = List(dialog);
        ASSERT_NE(list, nullptr);
        // Selects a row first; otherwise the checks for a cleared selection and disabled move
        // buttons would pass without Default doing anything.
        ClickCell(list, 3, kNameColumn);
        EXPECT_TRUE(Up(dialog)->IsEnabled());

        guitest::Click(Button(dialog, "CUSTOMIZEPANELORDER_BTN_DEFAULT"));
        EXPECT_EQ(TableOrder(main), BuiltInOrder());
        EXPECT_EQ(ButtonOrder(main), BuiltInOrder());
        EXPECT_TRUE(AllShownByUser(main));
        EXPECT_EQ(OrderNames(dialog->GetPanelOrder()), BuiltInOrder());
        for (std::uint64_t row = 0; row < list->GetRowCount(); ++row)
            EXPECT_TRUE(list->GetCellCheck(row, kCheckColumn)) << row;
        EXPECT_EQ(Selected(list), TvCcListModel::kNone);
        EXPECT_FALSE(Up(dialog)->IsEnabled());
        EXPECT_FALSE(Down(dialog)->IsEnabled());
        dialog->EndModal(wxID_CANCEL);
    });
}

// Storing fewer entries than before must also delete the surplus ones, or keys of the old order
// would stay in the printer's group.
TEST_F(PanelOrderDialogTest, OkStoresTheOrderAndDropsTheKeysOfALongerStoredOne) {
    Names older = BuiltInOrder();
    // Pads the 22 built-in names with About up to 100 entries, which fills the indexes 22 to 99
    // that OK has to clear.
    older.resize(100, PdPanelName::kAbout);
    StorePanelOrder(older, 100);  // not applied, and longer than any list read back
    MainDialog* const main = Open();
    ASSERT_NE(main, nullptr);
    int const result = Run([&](CustomizePanelOrderDialog* dialog) {
        PdCcListCtrl* const list = List(dialog);
        ASSERT_NE(list, nullptr);
        ClickCell(list, 20, kNameColumn);
        // Twenty clicks are enough to bring row 20 to the top. A hidden row on the way saves one
        // move, and the click left over meets a disabled button.
        for (int i = 0; i < 20; ++i) guitest::Click(Up(dialog));
        EXPECT_EQ(Selected(list), 0U);
        EXPECT_FALSE(Up(dialog)->IsEnabled());
        guitest::Click(dialog->FindWindow(wxID_OK));
    });
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(main->GetPanels().front().className, PdPanelName::kOptions);
    TvSharedPointer<PdConfigFile> const config = app.GetConfig(0);
    // The count must have gone from 100 to 22.
    EXPECT_EQ(config->Read(0L, Key(0), kPdNoConfigIndex, kPdNoConfigIndex), 22);
    EXPECT_EQ(config->Read(wxString(), Key(1), kPdNoConfigIndex, 0, false),
              "VDNCMGFXOXVjMUJoYm1Wcw==");
    // Index 21 is the last of the 22 entries.
    EXPECT_TRUE(config->HasEntry(Key(2), kPdNoConfigIndex, 21));
    // Samples the stale range at both ends, 22 and 99, and at two places between.
    for (unsigned long const index : {22ul, 29ul, 64ul, 99ul}) {
        EXPECT_FALSE(config->HasEntry(Key(1), kPdNoConfigIndex, index)) << index;
        EXPECT_FALSE(config->HasEntry(Key(2), kPdNoConfigIndex, index)) << index;
    }
}

// Three ways out must have the same effect, with and without a stored order: the order and the
// checks are as they were before the dialog opened.
TEST_F(PanelOrderDialogTest, CancelEscapeAndClosingPutTheStoredOrderBack) {
    enum End { kCancel, kEscape, kClose };
    struct Case {
        char const* what;
        bool stored;
        End end;
    };
    Case const cases[] = {
        {"Cancel, an order stored", true, kCancel}, {"Escape, an order stored", true, kEscape},
        {"closed, an order stored", true, kClose},  {"Cancel, nothing stored", false, kCancel},
        {"Escape, nothing stored", false, kEscape},
    };
    Names reversed = BuiltInOrder();
    std::reverse(reversed.begin(), reversed.end());
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.stored) StorePanelOrder(reversed, 22);
        MainDialog* const main = Open();
        ASSERT_NE(main, nullptr);
        Names const before = TableOrder(main);
        EXPECT_EQ(before, c.stored ? reversed : BuiltInOrder());
        int cancelPresses = 0;
        int const result = Run([&](CustomizePanelOrderDialog* dialog) {
            dialog->FindWindow(wxID_CANCEL)->Bind(wxEVT_BUTTON, [&](wxCommandEvent& event) {
                // This handler sits on the button and runs before the dialog's own; without Skip
                // the event would stop here and the dialog would not close.
                event.Skip();
                ++cancelPresses;
            });
            PdCcListCtrl* const list = List(dialog);
            ASSERT_NE(list, nullptr);
            ClickCell(list, 5, kNameColumn);
            // The second click moves the same panel again, because the selection follows it to its
            // new row.
            guitest::Click(Down(dialog));
            guitest::Click(Down(dialog));
            // Hides a panel as well, so that the checks need restoring and not only the order.
            ClickCell(list, 2, kCheckColumn);
            EXPECT_NE(TableOrder(main), before);
            if (c.end == kClose) dialog->Close();
            if (c.end == kCancel) guitest::Click(dialog->FindWindow(wxID_CANCEL));
            if (c.end == kEscape) guitest::PressKey(WXK_ESCAPE);
        });
        EXPECT_EQ(result, wxID_CANCEL);
        EXPECT_EQ(cancelPresses, c.end == kClose ? 0 : 1)
            << "Escape presses Cancel; a close puts the order back by itself, once";
        EXPECT_EQ(TableOrder(main), before);
        EXPECT_EQ(ButtonOrder(main), before);
        EXPECT_TRUE(AllShownByUser(main));
        // Each case needs a main dialog that reads the stored order anew; destruction is deferred,
        // so the idle wait lets it finish first.
        ui.DestroyMainDialog();
        guitest::WaitForIdle();
        // Dropping the count alone is enough for the later cases to start from the built-in order,
        // although the entries themselves remain.
        if (c.stored) app.GetConfig(0)->DeleteEntry(Key(0), kPdNoConfigIndex, kPdNoConfigIndex);
    }
}

// One dialog at a time is guarded by a flag, so the test also checks that the flag is cleared
// after a normal end and after a failed build.
TEST_F(PanelOrderDialogTest, ASecondOpeningWhileOneIsOpenReturnsCancelAndBuildsNothing) {
    MainDialog* const main = Open();
    ASSERT_NE(main, nullptr);
    // Zero means that the queued call has not run yet; wxID_CANCEL is not zero. The pointer is
    // shared so that the number outlives the script if the call runs late.
    auto posted = std::make_shared<int>(0);
    int const first = Run([&, posted](CustomizePanelOrderDialog* dialog) {
        EXPECT_EQ(CountOrderDialogs(), 1);
        EXPECT_EQ(ShowCustomizePanelOrderDialog(&app), wxID_CANCEL);
        // As a request served by the modal loop would ask.
        dialog->CallAfter([posted, this] { *posted = ShowCustomizePanelOrderDialog(&app); });
        // CallAfter only queues the call; waiting lets the event loop run it while the first
        // dialog is still open.
        EXPECT_TRUE(guitest::WaitUntil([posted] { return *posted != 0; }));
        EXPECT_EQ(*posted, wxID_CANCEL);
        EXPECT_EQ(CountOrderDialogs(), 1);
        guitest::Click(dialog->FindWindow(wxID_OK));
    });
    EXPECT_EQ(first, wxID_OK);
    guitest::WaitForIdle();
    EXPECT_EQ(CountOrderDialogs(), 0) << "destroyed by the opener";

    // A build that fails (no shown current panel) clears the flag too.
    main->GetCurrentPanel()->Hide();
    // With no dialog shown the script must not run, so its body is a failure in itself.
    EXPECT_EQ(Run([](CustomizePanelOrderDialog*) { ADD_FAILURE() << "shown"; }), wxID_CANCEL);
    main->GetCurrentEntry()->Panel()->Show();
    // A flag left set by the failed build would make this opening return wxID_CANCEL.
    EXPECT_EQ(Run([](CustomizePanelOrderDialog* dialog) { dialog->EndModal(wxID_OK); }), wxID_OK);
    EXPECT_EQ(ShowCustomizePanelOrderDialog(nullptr), wxID_CANCEL);
    ui.DestroyMainDialog();
    guitest::WaitForIdle();
    EXPECT_EQ(Run([](CustomizePanelOrderDialog*) { ADD_FAILURE() << "shown"; }), wxID_CANCEL)
        << "no main dialog";

    // wxWidgets creates the object through its default constructor, with neither list nor
    // application, so the order must come back empty instead of touching null pointers. It is
    // never shown, so the unique_ptr may delete it directly.
    std::unique_ptr<wxObject> const byName(wxCreateDynamicObject("CustomizePanelOrderDialog"));
    auto const* const dialog = wxDynamicCast(byName.get(), CustomizePanelOrderDialog);
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->IsCreated());
    EXPECT_TRUE(dialog->GetPanelOrder().empty());
}

}  // namespace
