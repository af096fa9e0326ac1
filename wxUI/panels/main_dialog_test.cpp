// The main dialog as the program opens it: its window, panel switching, the tool bar's
// navigation and wheel, and a layout it cannot wire.

#include <gtk/gtk.h>
#include <wx/artprov.h>
#include <wx/dcclient.h>
#include <wx/display.h>
#include <wx/stattext.h>
#include <wx/tokenzr.h>
#include <wx/xrc/xmlres.h>

#include <map>
#include <set>

#include "core/constraints/printer_fonts.h"
#include "wxUI/binding/choice.h"
#include "wxUI/controls/window_helpers.h"
#include "wxUI/panels/main_dialog_fixture.h"
#include "wxUI/panels/panel_names.h"
#include "wxUI/panels/tab_settings/tab_font_choice.h"
#include "wxUI/panels/tool_bar_rules.h"
#include "wxUI/resources/embedded_files.h"
#include "wxUI/resources/layout_lint.h"

namespace {

TEST_F(MainDialogTest, OpensWithTheTwentyTwoPanelButtonsAndTheFirstPanelCurrent) {
    EXPECT_EQ(PdGetMainDialog(&app), nullptr) << "not made yet";
    MainDialog* const dialog = Open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(PdGetMainDialog(&app), dialog);
    // A lookup with no application answers null as well, so callers may pass what they have and
    // test only the result.
    EXPECT_EQ(PdGetMainDialog(nullptr), nullptr);
    EXPECT_EQ(dialog->GetClientSize(), wxSize(MainDialog::kBestWidth, MainDialog::kBestHeight));
    EXPECT_EQ(dialog->GetTitle(), "Corvalith 4080 Printer Driver");
    wxRect const screen = wxDisplay(dialog).GetGeometry();
    wxRect const frame = dialog->GetScreenRect();
    // The gap on the left is compared with the gap on the right. An odd number of spare pixels
    // cannot be halved, so the two may differ by a pixel, and the tolerance of 2 allows for it.
    EXPECT_NEAR(frame.x - screen.x, screen.GetRight() - frame.GetRight(), 2) << "centred";
    EXPECT_NEAR(frame.y - screen.y, screen.GetBottom() - frame.GetBottom(), 2) << "centred";

    std::vector<wxString> labels;
    for (MainDialog::PanelEntry const& entry : dialog->GetPanels()) {
        SCOPED_TRACE(entry.className);
        PdCcBitmapButton* const button = entry.Button();
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->GetSize().x, 77)
            << "widened by 10, and to \"Page Settings\" in bold on one line";
        // As tall as the picture and the tallest label, wrapped to two lines where it must.
        EXPECT_GE(button->GetSize().y, 80);
        // FitToolBarLabels gives every button the same width and makes that width the scroll unit.
        // One button of another size would break the rule that a view start counts buttons.
        EXPECT_EQ(button->GetSize(), dialog->GetPanels().front().Button()->GetSize());
        EXPECT_EQ(button->GetWindowVariant(), wxWINDOW_VARIANT_MINI);
        EXPECT_EQ(button->GetLabel(), app.LocalizeFeature(entry.nLabelId));
        ASSERT_NE(entry.Panel(), nullptr);
        // StandIn answers null for an entry whose panel is not a recording one, and such an entry
        // is skipped. Only the first call is compared, because the panel already selected has
        // further calls behind it.
        if (PdStandInPanel* const standIn = StandIn(&entry)) {
            EXPECT_EQ(standIn->GetCalls().front(), "PreInitialize");
        }
        labels.push_back(button->GetLabel());
    }
    EXPECT_EQ(labels.front(), "General");
    // The label keeps its zero-width space, an invisible place where the word may be broken.
    // GetLabel returns the text as given; the form with its line breaks comes from GetShownLabel.
    EXPECT_EQ(labels[11], wxString::FromUTF8("Manage\u200Bment"));
    EXPECT_EQ(labels.back(), "Version");
    // The current entry is a pointer into the dialog's own list, so this compares addresses and
    // not merely equal contents.
    EXPECT_EQ(dialog->GetCurrentEntry(), &dialog->GetPanels().front());
    EXPECT_EQ(dialog->GetCurrentPanel(), dialog->GetPanels().front().Panel());

    wxWindow* const ok = dialog->FindWindow(wxID_OK);
    wxWindow* const cancel = dialog->FindWindow(wxID_CANCEL);
    ASSERT_NE(ok, nullptr);
    ASSERT_NE(cancel, nullptr);
    EXPECT_TRUE(ok->IsShownOnScreen());
    EXPECT_TRUE(cancel->IsShownOnScreen());
    EXPECT_EQ(ok->GetLabel(), app.LocalizeFeature(993));
    EXPECT_LT(cancel->GetScreenPosition().x, ok->GetScreenPosition().x);
    // Screen coordinates make the two comparable whatever window each is a child of: a plain
    // position is relative to the parent.
    EXPECT_GT(ok->GetScreenPosition().y, dialog->GetClientPanel()->GetScreenRect().GetBottom());
    // FindWindow finds hidden children too, so these two lines show that the windows are present
    // in the layout and merely not shown.
    EXPECT_FALSE(dialog->FindWindow(wxID_HELP)->IsShown());
    EXPECT_FALSE(dialog->FindWindow("MAIN_LINE")->IsShown());

    // 22 buttons of 72 pixels do not fit 756: both navigation buttons, Prev disabled at 0.
    EXPECT_TRUE(dialog->GetPrevButton()->IsShown());
    EXPECT_FALSE(dialog->GetPrevButton()->IsEnabled());
    EXPECT_TRUE(dialog->GetNextButton()->IsEnabled());
    guitest::SaveScreenshot("main-dialog", dialog);
}

// The arrows are the icon theme's, on faces of the layout's size, dark when enabled and greyed
// when disabled: a user knows them at sight.
// The perfect-binding page is offered exactly while a binder is installed: the binder alone,
// without the trim, crease and post-inserter units that its slit, crease and cover trays need,
// offers it in a new window; taking the binder away hides it, and putting it back shows it again.
TEST_F(MainDialogTest, ThePerfectBindingPageIsOfferedWhileABinderIsInstalled) {
    struct Case {
        char const* name;
        PdBinder_e binder;
        bool offered;
    };
    // The order matters: each case starts from the state the one before it left, so the third
    // shows that hiding the page can be undone in the same window.
    Case const kCases[] = {
        {"the binder alone", PdBinder_e::kCV_PB10, true},
        {"no binder", PdBinder_e::kNone, false},
        {"the binder put back", PdBinder_e::kCV_PB10, true},
    };
    // The binder is set before the window is made, so the first case tests what the dialog decides
    // while opening and not its answer to a later change.
    app.GetInstallableOptions().Member<DtBinder>().Set(PdBinder_e::kCV_PB10);
    MainDialog* const dialog = Open();
    ASSERT_NE(dialog, nullptr);
    MainDialog::PanelEntry* const entry = dialog->FindPanelEntry(PdPanelName::kPerfectBinding);
    ASSERT_NE(entry, nullptr);
    ASSERT_NE(entry->Button(), nullptr);
    for (Case const& c : kCases) {
        SCOPED_TRACE(c.name);
        // The first case finds its binder already set and changes nothing. The second and third
        // each differ from the state before them and go through SetInstallableOption.
        if (app.GetInstallableOptions().Member<DtBinder>() != c.binder)
            app.SetInstallableOption<DtBinder>(c.binder, 0);
        guitest::WaitForIdle();
        EXPECT_EQ(entry->Button()->IsShown(), c.offered);
        // The flag and the button must agree: ShownPanelsWithoutControls goes by bHidden alone and
        // never asks the button.
        EXPECT_EQ(entry->bHidden, !c.offered);
    }
}

TEST_F(MainDialogTest, TheNavigationArrowsComeFromTheIconTheme) {
    MainDialog* const dialog = Open();
    ASSERT_NE(dialog, nullptr);
    struct Case {
        PdCcBitmapButton* button;
        wxArtID art;
        wxSize face;
        wxSize disabled;
    };
    // Both faces are 18 by 72 pixels, while the picture for the disabled state is one row shorter,
    // so the two sizes are checked separately.
    Case const kCases[] = {
        {dialog->GetPrevButton(), wxART_GO_BACK, {18, 72}, {18, 71}},
        {dialog->GetNextButton(), wxART_GO_FORWARD, {18, 72}, {18, 71}},
    };
    for (Case const& c : kCases) {
        SCOPED_TRACE(c.art);
        // The reference is fetched from the art provider under the same id, so the test follows
        // whatever theme is installed instead of holding a picture of its own.
        wxImage const arrow =
            wxArtProvider::GetBitmap(c.art, wxART_BUTTON, wxSize(16, 16)).ConvertToImage();
        ASSERT_TRUE(arrow.IsOk()) << "the test display's theme has the arrow";
        wxImage const face = c.button->GetBitmapLabel().ConvertToImage();
        ASSERT_EQ(face.GetSize(), c.face);
        EXPECT_EQ(c.button->GetBitmapDisabled().GetSize(), c.disabled);
        // The arrow is expected in the middle of the face. For a 16 by 16 arrow, left is (18 - 16)
        // / 2 = 1 and top is (72 - 16) / 2 = 28, so its rows 28 to 43 also lie within the 71 rows
        // of the disabled picture.
        int const left = (c.face.x - arrow.GetWidth()) / 2;
        int const top = (c.face.y - arrow.GetHeight()) / 2;
        wxImage const disabled = c.button->GetBitmapDisabled().ConvertToImage();
        int opaque = 0;
        int dark = 0;
        int differing = 0;
        for (int y = 0; y < arrow.GetHeight(); ++y) {
            for (int x = 0; x < arrow.GetWidth(); ++x) {
                // Only fully opaque pixels are compared, since the soft edges are blended and have
                // no fixed colour. An arrow without an alpha channel counts no pixel at all and
                // fails the check on `opaque` below.
                if (!arrow.HasAlpha() || arrow.GetAlpha(x, y) != 255) continue;
                ++opaque;
                // The theme's shape, in the button's text colour.
                EXPECT_EQ(face.GetAlpha(left + x, top + y), 255) << x << "," << y;
                int const red = face.GetRed(left + x, top + y);
                int const green = face.GetGreen(left + x, top + y);
                int const blue = face.GetBlue(left + x, top + y);
                // Dark means an average below 110 over the three channels, a sum under 330: (90,
                // 100, 120) gives 310 and counts, (120, 120, 120) gives 360 and does not.
                if (red + green + blue < 3 * 110) ++dark;
                // A pixel differs when it is no longer fully opaque or its red has changed. Either
                // is enough, so greying by transparency and greying by colour both pass.
                if (disabled.GetAlpha(left + x, top + y) != 255 ||
                    disabled.GetRed(left + x, top + y) != red)
                    ++differing;
            }
        }
        // Without this lower bound an empty arrow would pass the two comparisons below, as 0
        // equals 0.
        EXPECT_GT(opaque, 10) << "the arrow shows";
        EXPECT_EQ(dark, opaque) << "an enabled arrow is dark on the light face";
        EXPECT_EQ(differing, opaque) << "a disabled arrow looks unlike an enabled one";
        EXPECT_EQ(face.GetAlpha(0, 0), 0) << "clear around the arrow";
    }
}

TEST_F(MainDialogTest, TheLayoutDocumentPassesItsLintWithEveryClassOfTheProgram) {
    PdInitSettingsResources();
    // The layout is the last file of its bundle; the test of a layout without a tool bar finds it
    // in the same way. Another file added behind it would be taken for the layout here and there.
    PdEmbeddedFile const& file = PdEmbeddedFiles(PdResourceBundle_e::kDD).back();
    // The string is built from the pointer and the size, so the bytes need no terminating zero.
    std::string const document(reinterpret_cast<char const*>(file.bytes), file.size);
    // Comparing with an empty list, and not just its size, makes a failure print the lint's
    // findings.
    EXPECT_EQ(PdLintLayoutDocument(document), std::vector<std::string>{});
}

TEST_F(MainDialogTest, PanelsAreInitialisedOnceAndRefreshedOnEverySelection) {
    MainDialog* const dialog = Open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->FindPanelEntry(PdPanelName::kGeneric)->initialized)
        << "the first page, shown";
    PdStandInPanel* const care = RecordCallsIn(dialog, PdPanelName::kColorManagement);
    Base4Panels* const tabs = dialog->FindPanelEntry(PdPanelName::kTabsPps)->Panel();
    ASSERT_NE(care, nullptr);
    ASSERT_NE(tabs, nullptr);
    // Opening the window has only prepared this panel; Initialize waits for the first selection.
    EXPECT_EQ(care->GetCalls(), std::vector<std::string>{"PreInitialize"});

    // The count is taken as a base, because opening the window with its first panel may already
    // have dispatched updates.
    int const dispatches = ui.GetFavoriteUpdates();
    PdClickPanelButton(dialog, PdPanelName::kColorManagement);
    // The click is handled by the event loop, so the test waits for the change of panel. It stops
    // here if that never comes, since the checks below would then report only consequences.
    ASSERT_TRUE(guitest::WaitUntil([&] { return dialog->GetCurrentPanel() == care; }));
    EXPECT_EQ(ui.GetFavoriteUpdates(), dispatches + 1)
        << "the refresh dispatch of a first selection";
    EXPECT_FALSE(dialog->FindPanelEntry(PdPanelName::kGeneric)->Panel()->IsShown());
    EXPECT_EQ(care->GetCalls(),
              (std::vector<std::string>{"PreInitialize", "Initialize", "RefreshPanel(true)"}));
    EXPECT_TRUE(dialog->FindPanelEntry(PdPanelName::kColorManagement)->Button()->IsSelected());
    EXPECT_FALSE(dialog->FindPanelEntry(PdPanelName::kGeneric)->Button()->IsSelected());

    PdClickPanelButton(dialog, PdPanelName::kTabsPps);
    ASSERT_TRUE(guitest::WaitUntil([&] { return dialog->GetCurrentPanel() == tabs; }));
    EXPECT_EQ(care->GetCalls().back(), "OnPanelLeave");
    PdClickPanelButton(dialog, PdPanelName::kColorManagement);
    ASSERT_TRUE(guitest::WaitUntil([&] { return dialog->GetCurrentPanel() == care; }));
    // There have been three selections but two dispatches: one for the first showing of colour
    // management, one for the first showing of the tabs panel, and none for the return.
    EXPECT_EQ(ui.GetFavoriteUpdates(), dispatches + 2) << "no dispatch on a later selection";
    // Initialize stands in the list once. RefreshPanel gets true right after it and false on the
    // return, and OnPanelLeave comes between the two visits.
    EXPECT_EQ(care->GetCalls(),
              (std::vector<std::string>{"PreInitialize", "Initialize", "RefreshPanel(true)",
                                        "OnPanelLeave", "RefreshPanel(false)"}));

    std::size_t const calls = care->GetCalls().size();
    EXPECT_TRUE(dialog->SelectPanel(dialog->FindPanelEntry(PdPanelName::kColorManagement)));
    EXPECT_EQ(care->GetCalls().size(), calls) << "selecting the current panel does nothing";
    // An entry that is not one of the dialog's own is refused with false.
    MainDialog::PanelEntry stranger;
    EXPECT_FALSE(dialog->SelectPanelEntry(&stranger));
}

// The shown panels whose controls are not made yet, by class.
std::vector<std::string> ShownPanelsWithoutControls(MainDialog& dialog) {
    std::vector<std::string> empty;
    // Entries taken off the tool bar or hidden are left out, because the idle rounds do not fill
    // them and waiting for them would never end. Panel() is used without a test, so every entry
    // must already have its panel.
    for (MainDialog::PanelEntry const& entry : dialog.GetPanels())
        if (entry.bShown && !entry.bHidden && entry.Panel()->GetChildren().empty())
            empty.push_back(entry.className.ToStdString());
    return empty;
}

// The window opens with the first panel's controls alone; the others' come with their selection
// or, after the first frame, while the program is idle, except those whose button is not shown
// or hidden.
TEST_F(MainDialogTest, PanelsGetTheirControlsWhenSelectedOrWhileIdle) {
    PdInitSettingsResources();
    // The window is made directly and nothing waits before the checks below: a turn of the event
    // loop could already have filled some of the panels that must still be empty.
    ui.CreateMainDialog();
    MainDialog* const dialog = ui.GetMainDialog();
    ASSERT_NE(dialog, nullptr);
    std::vector<MainDialog::PanelEntry> const& entries = dialog->GetPanels();
    EXPECT_FALSE(entries.front().Panel()->GetChildren().empty()) << entries.front().className;
    for (MainDialog::PanelEntry const& entry : entries) {
        if (&entry == &entries.front()) continue;
        EXPECT_TRUE(entry.Panel()->GetChildren().empty()) << entry.className;
    }

    MainDialog::PanelEntry const& last = entries.back();
    // The last panel is selected before any idle round, and its controls are looked for without a
    // wait, so they must be made within the call itself.
    ASSERT_TRUE(dialog->SelectPanelEntry(&last));
    EXPECT_FALSE(last.Panel()->GetChildren().empty()) << "made by the selection";
    Base4Panels* const unshown = dialog->FindPanelEntry(PdPanelName::kTabsPps)->Panel();
    // The button is taken away before the idle rounds start. Done later, the panel might already
    // have its controls and the check on it below would fail.
    dialog->ShowPanel(PdPanelName::kTabsPps, false, PdPanelShownBy::kUser);

    EXPECT_TRUE(guitest::WaitForPaint(dialog));
    EXPECT_TRUE(
        guitest::WaitUntil([dialog] { return ShownPanelsWithoutControls(*dialog).empty(); }));
    // The condition just waited for is compared once more as a list, so that a timeout names the
    // panels still empty.
    EXPECT_EQ(ShownPanelsWithoutControls(*dialog), std::vector<std::string>{})
        << "the idle rounds make the shown panels' controls";
    // Proving that something does not happen needs time for it to happen: the remaining idle work
    // runs out before the unshown and the hidden panels are found empty.
    guitest::WaitForIdle();
    EXPECT_TRUE(unshown->GetChildren().empty()) << "left to its selection";
    for (MainDialog::PanelEntry const& entry : entries) {
        if (!entry.bHidden) continue;
        EXPECT_TRUE(entry.Panel()->GetChildren().empty()) << entry.className;
    }
}

// Panels made while idle leave the keyboard focus out of the hidden panels: the colour
// management panel's notebook gives its first page the focus as it is made.
TEST_F(MainDialogTest, PanelsMadeWhileIdleLeaveTheFocusOutOfHiddenPanels) {
    MainDialog* const dialog = Open();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(
        guitest::WaitUntil([dialog] { return ShownPanelsWithoutControls(*dialog).empty(); }));
    guitest::WaitForIdle();
    // GTK's own record for the window is read: it names the widget that holds the focus within the
    // window even while the window is not the active one. It is null when nothing has the focus.
    GtkWidget* const focused = gtk_window_get_focus(GTK_WINDOW(dialog->GetHandle()));
    for (MainDialog::PanelEntry const& entry : dialog->GetPanels()) {
        // The current panel is on view and may hold the focus.
        if (&entry == dialog->GetCurrentEntry()) continue;
        auto* const panel = static_cast<GtkWidget*>(entry.Panel()->GetHandle());
        // No focus at all is acceptable. The null test comes first because the ancestor test needs
        // a widget; its second argument is the possible ancestor.
        EXPECT_FALSE(focused != nullptr && gtk_widget_is_ancestor(focused, panel))
            << entry.className;
    }
}

// The tab font lists, the same whatever the settings, are filled while idle: a first display
// shapes none of the font names.
TEST_F(MainDialogTest, TheTabFontListsAreFilledWhileIdleBeforeTheirPanelShows) {
    MainDialog* const dialog = Open();
    ASSERT_NE(dialog, nullptr);
    Base4Panels* const tabs = dialog->FindPanelEntry(PdPanelName::kTabSettings)->Panel();
    ASSERT_TRUE(guitest::WaitUntil([tabs] { return !tabs->GetChildren().empty(); }));
    // Controls being there does not mean their lists are filled, so the rest of the idle work is
    // allowed to finish too.
    guitest::WaitForIdle();
    // The panel must still be unseen, otherwise its first display could have filled the lists and
    // the counts would prove nothing about the idle rounds.
    ASSERT_FALSE(tabs->IsShown());
    unsigned fonts = 0;
    // Entries lacking a label or a name are not offered, so they do not count towards the expected
    // length.
    for (TabPreviewFontInfo const& font : GetTabPreviewFonts())
        if (font.label != nullptr && font.name != nullptr) ++fonts;
    int lists = 0;
    for (PdPanelRow const& row : tabs->GetPanelRows()) {
        // Font rows are recognised by the function that binds them, so renaming a control does not
        // drop it from the test.
        if (row.compose != &PdBindTabFontChoice) continue;
        // A control that is not found and one of another class both come out of the cast as null
        // and fail the assertion below.
        auto* const choice = dynamic_cast<PdCcChoice*>(
            TvCcFindWindow(PdPanelRowControlName(*tabs, row), tabs, nullptr));
        ASSERT_NE(choice, nullptr) << PdPanelRowControlName(*tabs, row);
        EXPECT_EQ(choice->GetItemCount(), fonts) << PdPanelRowControlName(*tabs, row);
        ++lists;
    }
    // This also guards the loop: if no row matched, nothing in it would have been checked.
    EXPECT_EQ(lists, 2) << "one font list per tab set";
}

// These rules are plain functions of numbers, so the test needs neither a window nor the fixture.
TEST(ToolBarRules, NavigationButtonsFollowWidthsAndViewStart) {
    struct Case {
        char const* what;
        int V, W, x, u;
        PdNavigationButtonState prev, next;
    };
    // The states read enabled, then shown. The strip is 22 buttons of 72 pixels, 1584 in all; 756
    // less two navigation buttons of 18 leaves 720, or ten buttons. At position 12 the view thus
    // ends at 864 + 720 = 1584 and Next is disabled. With unit 0 taken as 1, position 800 ends at
    // 1520, short of the end, and Next stays enabled.
    Case const cases[] = {
        {"everything fits", 700, 756, 0, 72, {false, false}, {false, false}},
        {"exactly fits", 756, 756, 0, 72, {false, false}, {true, false}},
        {"at the start", 1584, 756, 0, 72, {false, true}, {true, true}},
        {"scrolled", 1584, 756, 3, 72, {true, true}, {true, true}},
        {"at the end", 1584, 756, 12, 72, {true, true}, {false, true}},
        {"unit 0 counts as 1", 1584, 756, 800, 0, {true, true}, {true, true}},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        PdNavigationButtonState const prev = PdPrevButtonState(c.V, c.W, c.x);
        PdNavigationButtonState const next = PdNextButtonState(c.V, c.W, c.x, c.u, 18, 18);
        EXPECT_EQ(prev.enabled, c.prev.enabled);
        EXPECT_EQ(prev.shown, c.prev.shown);
        EXPECT_EQ(next.enabled, c.next.enabled);
        EXPECT_EQ(next.shown, c.next.shown);
    }
    EXPECT_EQ(PdToolsPage(0), 1) << "no button fits wholly";
    // A page is one button less than fits, so one button stays in sight from page to page. The
    // result is kept between 1 and the 22 buttons there are.
    EXPECT_EQ(PdToolsPage(9), 8);
    EXPECT_EQ(PdToolsPage(100), 22);
    // The target is held between the first and the last button: 20 + 8 = 28 becomes 21, and 3 - 8
    // = -5 becomes 0.
    EXPECT_EQ(PdScrolledToolsPosition(20, 8), 21);
    EXPECT_EQ(PdScrolledToolsPosition(3, -8), 0);
}

TEST_F(MainDialogTest, PagingStopsAtTheLastButtonAndTheWheelScrollsTheToolBar) {
    MainDialog* const dialog = Open();
    ASSERT_NE(dialog, nullptr);
    // The expected step comes from the same rule PageTools uses, so the test holds for whatever
    // number of buttons fits.
    long const page = PdToolsPage(dialog->GetToolsScroller()->CountToolsFitting());
    guitest::Click(dialog->GetNextButton());
    EXPECT_EQ(ViewStart(dialog), page);
    EXPECT_TRUE(dialog->GetPrevButton()->IsEnabled());
    // The bound ends the loop even if Next never becomes disabled; the check on Next below then
    // reports it.
    for (int k = 0; k < 6 && dialog->GetNextButton()->IsEnabled(); ++k)
        guitest::Click(dialog->GetNextButton());
    EXPECT_LE(ViewStart(dialog), 21);
    EXPECT_FALSE(dialog->GetNextButton()->IsEnabled());
    // ScrollToolsTo updates the navigation buttons before it returns, so Prev can be checked
    // without a wait.
    dialog->ScrollToolsTo(0);
    EXPECT_FALSE(dialog->GetPrevButton()->IsEnabled());

    // A real notch over a panel button.
    wxWindow* const button = dialog->FindPanelEntry(PdPanelName::kTabsPps)->Button();
    guitest::Wheel(button, guitest::CentreOf(button), -1);
    ASSERT_TRUE(guitest::WaitUntil([&] { return ViewStart(dialog) == 1; }));

    // A notch that another window received while the pointer stood over the tool bar.
    wxWindow* const area = dialog->GetClientPanel();
    // This turn has no toolkit event behind it, so WheelScreenPosition falls back on the position
    // set here. A rotation of -120 with a delta of 120 is one notch, which moves the strip on by
    // one button.
    wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
    wheel.m_wheelRotation = -120;
    wheel.m_wheelDelta = 120;
    wheel.SetEventObject(area);
    // The position must be relative to the window that receives the turn. OnMouseWheel turns it
    // back into a screen point and looks for the window there, which has to belong to the tool bar
    // for the turn to be forwarded.
    wheel.SetPosition(area->ScreenToClient(button->GetScreenRect().GetPosition() + wxPoint(4, 4)));
    // The handler runs within this call and scrolls the strip directly, so the new position can be
    // read at once, unlike after the real notch above.
    area->GetEventHandler()->ProcessEvent(wheel);
    EXPECT_EQ(ViewStart(dialog), 2);

    // Over the panel it stays the panel's.
    wheel.SetPosition(wxPoint(10, 10));
    area->GetEventHandler()->ProcessEvent(wheel);
    EXPECT_EQ(ViewStart(dialog), 2);
}

// The strip shows whole buttons only, so that no label is cut at its edge; a click on the last
// one it shows selects its panel and leaves the strip where it was.
TEST_F(MainDialogTest, TheStripShowsWholeButtonsAndAClickOnTheLastSelectsItsPanel) {
    MainDialog* const dialog = Open();
    ASSERT_NE(dialog, nullptr);
    dialog->ScrollToolsTo(0);
    TvCcToolsScroller* const strip = dialog->GetToolsScroller();
    wxRect const shown = strip->GetScreenRect();
    MainDialog::PanelEntry* last = nullptr;
    for (MainDialog::PanelEntry& entry : dialog->GetPanels()) {
        if (!entry.Button()->IsShown()) continue;
        wxRect const button = entry.Button()->GetScreenRect();
        // An empty intersection means the button is scrolled out of sight, and one equal to the
        // button means it is wholly in view. Anything between, such as 40 of 77 pixels, would show
        // a cut label.
        wxRect const inside = button.Intersect(shown);
        EXPECT_TRUE(inside.IsEmpty() || inside == button) << entry.className << " shown in part";
        // Each whole button replaces the one before it, so the loop ends with the last whole one
        // in the list's order.
        if (inside == button) last = &entry;
    }
    ASSERT_NE(last, nullptr);
    long const before = ViewStart(dialog);
    guitest::Click(last->Button());
    ASSERT_TRUE(guitest::WaitUntil([&] { return dialog->GetCurrentPanel() == last->Panel(); }))
        << last->className;
    EXPECT_EQ(ViewStart(dialog), before) << "the strip stays where it was";
}

// The pieces a label may be broken into: its words, and the parts of a word between zero-width
// spaces, with or without the hyphen a break there shows.
std::set<wxString> UnbreakablePieces(wxString const& label) {
    wxString const zwsp(wchar_t(0x200B));
    std::set<wxString> pieces;
    for (wxString const& word : wxStringTokenize(label, " \t\n")) {
        // The word is kept whole with its zero-width spaces, since a line on which it is not
        // broken still contains them.
        pieces.insert(word);
        // The last argument turns off wxSplit's escape character, so a backslash in a label is
        // ordinary text.
        for (wxString const& part : wxSplit(word, wchar_t(0x200B), 0)) {
            pieces.insert(part);
            // "Manage" and "ment" joined by a zero-width space give the pieces "Manage",
            // "Manage-", "ment" and "ment-", besides the whole word. A part that already ends in a
            // hyphen gets no second one.
            pieces.insert(part.EndsWith("-") ? part : part + "-");
        }
    }
    return pieces;
}

TEST_F(MainDialogTest, ToolBarLabelsBreakOnlyBetweenWordsAndTheButtonsShareOneWidth) {
    struct Case {
        char const* what;
        PdLanguage_e language;
        char const* screenshot;
        char const* title;  // the window's, which follows the language as well
    };
    // English comes last to show that the buttons shrink again after longer languages:
    // FitToolBarLabels starts from the base width each time, not from the width it set before.
    Case const cases[] = {
        {"German", PdLanguage_German, "tool-bar-labels-de", "Corvalith 4080 Druckertreiber"},
        {"French", PdLanguage_French, "tool-bar-labels-fr", "Pilote d'imprimante Corvalith 4080"},
        {"English again", PdLanguage_USEnglish, "tool-bar-labels-en",
         "Corvalith 4080 Printer Driver"},
    };
    MainDialog* const dialog = Open();
    ASSERT_NE(dialog, nullptr);
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        app.ChangeLanguage(c.language);
        guitest::WaitForIdle();
        EXPECT_EQ(dialog->GetTitle(), wxString::FromUTF8(c.title));
        int const width = dialog->GetPanels().front().Button()->GetSize().x;
        int unit = 0;
        dialog->GetToolsScroller()->GetScrollPixelsPerUnit(&unit, nullptr);
        // SetScrollRate gets the fitted width, so positions keep counting buttons after a change
        // of language. An outdated unit would stop the strip in the middle of a button.
        EXPECT_EQ(unit, width) << "the scroll unit is one button";
        for (MainDialog::PanelEntry const& entry : dialog->GetPanels()) {
            PdCcBitmapButton* const button = entry.Button();
            wxString const label = button->GetLabel();
            SCOPED_TRACE(label.utf8_string());
            EXPECT_EQ(button->GetSize(), dialog->GetPanels().front().Button()->GetSize());
            EXPECT_EQ(button->GetSize().x, width);
            EXPECT_GE(button->GetSize().y, 80);
            std::set<wxString> const pieces = UnbreakablePieces(label);
            // The selection is remembered because the loop below sets both weights on every
            // button; it is put back afterwards so that the screenshot shows the right one in
            // bold.
            bool const chosen = button->IsSelected();
            // Plain, and bold as whichever button is chosen shows its label.
            for (bool const bold : {false, true}) {
                button->SetBoldLabel(bold);
                wxClientDC dc(button);
                dc.SetFont(button->GetLabelFont(0));
                // The shown label carries its breaks as newlines, so each piece is one line as
                // drawn, and each must fit the button by itself.
                for (wxString const& line : wxSplit(button->GetShownLabel(), '\n', 0)) {
                    EXPECT_LE(dc.GetTextExtent(line).x, width)
                        << "clipped" << (bold ? " in bold: " : ": ") << line;
                    // Only spaces separate the tokens here, so a word with zero-width spaces in it
                    // stays in one piece and matches its whole form in the set.
                    for (wxString const& token : wxStringTokenize(line, " "))
                        EXPECT_EQ(pieces.count(token), 1u) << "broken inside a word: " << token;
                }
            }
            button->SetBoldLabel(chosen);
        }
        if (c.language == PdLanguage_USEnglish) {
            EXPECT_EQ(width, 77) << "\"Page Settings\" in bold on one line, as its chosen button "
                                    "shows it; no English word needs more";
        }
        EXPECT_TRUE(guitest::WaitForPaint(dialog));
        guitest::SaveScreenshot(c.screenshot, dialog->GetToolsScroller());
    }
}

// The chosen page's button shows its label in bold: on as many lines as the plain label the
// other buttons show, so that a label on one line stays on one line when its page is chosen.
TEST_F(MainDialogTest, AChosenButtonsBoldLabelKeepsTheLinesOfItsPlainOne) {
    MainDialog* const dialog = Open();
    ASSERT_NE(dialog, nullptr);
    for (PdLanguage_e const language : {PdLanguage_USEnglish, PdLanguage_German, PdLanguage_French,
                                        PdLanguage_Japanese, PdLanguage_Korean}) {
        SCOPED_TRACE(testing::Message() << "language " << language);
        app.ChangeLanguage(language);
        guitest::WaitForIdle();
        // By label: its lines.
        std::map<std::string, std::size_t> plain;
        // Every shown button is chosen once and so gives one entry here, while the other map is
        // filled from the rounds in which it is not chosen.
        std::map<std::string, std::size_t> bold;
        auto const lines = [](PdCcBitmapButton* button) {
            return wxSplit(button->GetShownLabel(), '\n', 0).size();
        };
        for (MainDialog::PanelEntry& entry : dialog->GetPanels()) {
            PdCcBitmapButton* const chosen = entry.Button();
            if (chosen == nullptr || !chosen->IsShown()) continue;
            ASSERT_TRUE(dialog->SelectPanel(&entry));
            guitest::WaitForIdle();
            // The label as given is the key, not the shown one, whose line breaks are the very
            // thing being compared.
            bold[chosen->GetLabel().utf8_string()] = lines(chosen);
            for (MainDialog::PanelEntry const& other : dialog->GetPanels())
                if (PdCcBitmapButton* const button = other.Button();
                    button != nullptr && button != chosen && button->IsShown())
                    plain[button->GetLabel().utf8_string()] = lines(button);
        }
        // Whole maps are compared, so a label missing from either side fails too, and the message
        // shows which label has another number of lines.
        EXPECT_EQ(bold, plain);
    }
}

TEST_F(MainDialogTest, ScreenshotsShowEachPanelCurrent) {
    MainDialog* const dialog = Open();
    ASSERT_NE(dialog, nullptr);
    for (MainDialog::PanelEntry& entry : dialog->GetPanels()) {
        ASSERT_TRUE(dialog->SelectPanel(&entry));
        // The entry's distance from the start of the list is its position on the strip: the third
        // entry gives 2, which asks for its button at the left edge. Near the end the strip stops
        // earlier.
        dialog->ScrollToolsTo(static_cast<int>(&entry - dialog->GetPanels().data()));
        EXPECT_TRUE(guitest::WaitForPaint(dialog));
        EXPECT_NE(guitest::SaveScreenshot("main-dialog-" + entry.className.utf8_string(), dialog),
                  "");
    }
}

// A layout without the tool bar: no half-wired window is left to hang the run.
TEST_F(MainDialogTest, ALayoutWithoutItsToolBarEndsTheStartWithAMessage) {
    // wx answers a name from the first document loaded that holds it: the real layout, which an
    // earlier case of the process loaded, steps aside while the case's own stands in for it.
    struct RealLayoutAside {
        // Members are initialised in the order of declaration, so the name must stand before
        // `loaded`, which uses it.
        wxString const file =
            wxString("memory:XRC/") + PdEmbeddedFiles(PdResourceBundle_e::kDD).back().name;
        // The result is kept so that the destructor loads the layout again only if it was loaded
        // before. As a destructor it also runs when an assertion leaves the test early, and later
        // tests find the real layout back.
        bool const loaded = wxXmlResource::Get()->Unload(file);
        ~RealLayoutAside() {
            if (loaded) wxXmlResource::Get()->Load(file);
        }
    } const aside;
    // Declared after `aside`, this is destroyed before it, so the real layout returns only when
    // the test's own resources are gone.
    guitest::MemoryResources resources;
    // The document has the dialog's name and the client panel, so the window itself can be found
    // and it is the tool bar that is missing.
    ASSERT_TRUE(resources.Load(
        "<object class=\"wxDialog\" name=\"MainDialogAsDialog\"><object class=\"wxBoxSizer\">"
        "<object class=\"sizeritem\"><object class=\"wxPanel\" name=\"MAIN_PNL_CLIENT4OTHERS\"/>"
        "</object></object></object>"));
    // The capture spans the creation alone, and the matching GetCapturedStderr ends it, so output
    // of the later checks goes to the terminal as usual.
    testing::internal::CaptureStderr();
    ui.CreateMainDialog();
    std::string const message = testing::internal::GetCapturedStderr();
    EXPECT_NE(message.find("tool bar"), std::string::npos) << message;
    EXPECT_TRUE(ui.HasFailed());
    EXPECT_FALSE(ui.HasMainWindow());
    // With no window to close there would be nothing to end an event loop, so the run must come
    // back at once with the failing exit code 1.
    EXPECT_EQ(ui.RunMainLoop(), 1);
}

}  // namespace
