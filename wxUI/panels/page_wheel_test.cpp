// Every page of the main dialog at 1024x768 with the finishers installed, as a user scrolls it
// with the wheel: a page taller than its room scrolls and shows its bar, and a wheel turn over a
// control without the focus scrolls the page and changes no setting.

#include <wx/choice.h>
#include <wx/slider.h>

#include "wxUI/binding/list_ctrl.h"
#include "wxUI/controls/spin_ctrl.h"
#include "wxUI/controls/window_helpers.h"
#include "wxUI/panels/main_dialog_fixture.h"
#include "wxUI/panels/panel_names.h"
#include "wxUI/panels/paper/paper_panel.h"
#include "wxUI/testing/foreign_windows.h"

namespace {

// Gathers what the wheel tests share: the installed finishers, the search for pages that overflow
// and the search for controls that could swallow a turn. The tests take an unchanged number of
// undo steps as the sign that no setting changed.
class PageWheelTest : public MainDialogTest {
protected:
    // Sets the options directly on the application; each test calls it before Open, so the dialog
    // is opened with the finishers already there.
    void InstallFinishers() {
        PdInstallableOptions& options = app.GetInstallableOptions();
        options.Member<DtStapler>().Set(PdStapler_e::kCV_FS30);
        options.Member<DtSaddleStitcher>().Set(PdSaddleStitcher_e::kCV_SD20);
        options.Member<DtPunchUnit>().Set(PdPunchUnit_e::kCV_PK10_4H);
        options.Member<DtStacker>().Set(PdStacker_e::kCV_LS20);
        options.Member<DtPostInserter>().Set(PdPostInserter_e::kCV_PI10);
        options.Member<DtPaperSources>().Set(PdPaperSources_e::kCV_PF20_MB10);
    }

    // The scrolled pages of a panel that have more to show than their room.
    static std::vector<wxScrolledWindow*> LongPages(wxWindow* panel) {
        std::vector<wxWindow*> windows;
        // The class filter is what permits the static_cast in the loop below.
        TvCcCollectWindows(panel, wxCLASSINFO(wxScrolledWindow), windows);
        std::vector<wxScrolledWindow*> pages;
        // Only height counts: a page 900 high in a client area of 600 is long, one of exactly 600
        // is not.
        for (wxWindow* window : windows)
            if (window->IsShownOnScreen() && window->GetVirtualSize().y > window->GetClientSize().y)
                pages.push_back(static_cast<wxScrolledWindow*>(window));
        return pages;
    }

    // The controls a wheel turn would change, shown and enabled on the page.
    static std::vector<wxWindow*> WheelTakers(wxWindow* page) {
        std::vector<wxWindow*> all;
        TvCcCollectWindows(page, nullptr, all);
        std::vector<wxWindow*> takers;
        // Controls without width or height are left out, because the tests aim the pointer by a
        // control's position and size.
        for (wxWindow* window : all)
            if ((wxDynamicCast(window, wxChoice) != nullptr ||
                 wxDynamicCast(window, wxSlider) != nullptr ||
                 dynamic_cast<TvCcSpinCtrl*>(window) != nullptr) &&
                window->IsShownOnScreen() && window->IsEnabled() && window->GetSize().x > 0 &&
                window->GetSize().y > 0)
                takers.push_back(window);
        return takers;
    }
};

TEST_F(PageWheelTest, ALongPageScrollsUnderTheWheelAndNoControlOnItChanges) {
    InstallFinishers();
    MainDialog* const dialog = Open();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(guitest::ShowAt(dialog, wxRect(0, 0, 1024, 768)));
    int scrolledPages = 0;
    for (MainDialog::PanelEntry& entry : dialog->GetPanels()) {
        // A panel without a visible button cannot be reached by the user, so it is skipped.
        if (entry.Button() == nullptr || !entry.Button()->IsShown()) continue;
        SCOPED_TRACE(entry.className.utf8_string());
        ASSERT_TRUE(dialog->SelectPanel(&entry));
        guitest::WaitForIdle();
        for (wxScrolledWindow* page : LongPages(entry.Panel())) {
            SCOPED_TRACE(page->GetName().utf8_string());
            ++scrolledPages;
            // A vertical scroll bar takes its width from the client area, which makes that
            // narrower than the window.
            EXPECT_LT(page->GetClientSize().x, page->GetSize().x) << "its scroll bar shows";
            for (wxWindow* control : WheelTakers(page)) {
                SCOPED_TRACE(control->GetName().utf8_string());
                // The focus goes to the panel's button before each turn, so the control under the
                // pointer does not have it.
                entry.Button()->SetFocus();
                // This may scroll the page itself, so it has to come before top is read.
                guitest::ScrollIntoView(control, guitest::CentreOf(control));
                int const top = page->GetViewStart().y;
                std::size_t const steps = app.GetUndoSteps().size();
                // Turns towards where there is room: down from the very top, up from anywhere
                // else. A long page can therefore move in either case.
                guitest::Wheel(control, guitest::CentreOf(control), top > 0 ? 1 : -1);
                EXPECT_TRUE(guitest::WaitUntil([&] { return page->GetViewStart().y != top; }))
                    << "the page scrolled";
                EXPECT_EQ(app.GetUndoSteps().size(), steps) << "no setting changed";
            }
        }
    }
    // Without this the test would pass with its loops never entered.
    EXPECT_GT(scrolledPages, 0) << "some page is taller than the window";
}

TEST_F(PageWheelTest, TurnsOverALongPageScrollItToItsEndAndNeverTheToolBar) {
    InstallFinishers();
    MainDialog* const dialog = Open();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(guitest::ShowAt(dialog, wxRect(0, 0, 1024, 768)));
    int walked = 0;
    for (wchar_t const* name :
         {PdPanelName::kLayout, PdPanelName::kFinishing, PdPanelName::kTabsPps}) {
        SCOPED_TRACE(name);
        MainDialog::PanelEntry* const entry = dialog->FindPanelEntry(name);
        if (entry == nullptr || entry->Button() == nullptr || !entry->Button()->IsShown()) continue;
        ASSERT_TRUE(dialog->SelectPanel(entry));
        guitest::WaitForIdle();
        for (wxScrolledWindow* page : LongPages(entry->Panel())) {
            SCOPED_TRACE(page->GetName().utf8_string());
            std::vector<wxWindow*> const takers = WheelTakers(page);
            if (takers.empty()) continue;
            ++walked;
            entry->Button()->SetFocus();
            // Starts from the top, so that the walk below covers the page's whole range.
            page->Scroll(0, 0);
            guitest::WaitForIdle();
            // Near the top of the view, in the column of the lowest control: the controls below
            // pass under the pointer as the page scrolls.
            wxRect const view = page->GetScreenRect();
            wxRect const lowest = takers.back()->GetScreenRect();
            // For a control at x 400 with width 100 and a view starting at y 80, the pointer rests
            // at (450, 92). It stays there while the page moves beneath it.
            wxPoint const pointer(lowest.x + lowest.width / 2, view.y + 12);
            guitest::MoveMouseOnScreen(pointer);
            long const tools = ViewStart(dialog);
            std::size_t const steps = app.GetUndoSteps().size();
            // The largest view start: with a range of 90 and a thumb of 60 the page ends at 30.
            int const end = page->GetScrollRange(wxVERTICAL) - page->GetScrollThumb(wxVERTICAL);
            // The limit of 200 turns bounds the walk; a page still short of its end by then fails
            // the check after the loop.
            for (int turn = 0; turn < 200 && page->GetViewStart().y < end; ++turn) {
                SCOPED_TRACE(turn);
                int const top = page->GetViewStart().y;
                guitest::WheelOnScreen(pointer, -1);
                EXPECT_EQ(ViewStart(dialog), tools) << "the tool bar stays";
                // Stops the test at the first turn that does not move the page, for instance
                // because a control under the pointer took it.
                ASSERT_TRUE(guitest::WaitUntil([&] { return page->GetViewStart().y > top; }))
                    << "the page scrolled on from " << top << " of " << end;
                EXPECT_EQ(app.GetUndoSteps().size(), steps) << "no setting changed";
            }
            EXPECT_EQ(page->GetViewStart().y, end) << "the page reached its end";
        }
    }
    EXPECT_GT(walked, 0) << "some long page has controls";
}

// The Paper page's tray table, focused by a click: the wheel moves its rows under the pointer,
// and neither its selection nor a setting changes.
TEST_F(PageWheelTest, TheFocusedTrayTableScrollsItsRowsAndChangesNothing) {
    InstallFinishers();
    MainDialog* const dialog = Open();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(guitest::ShowAt(dialog, wxRect(0, 0, 1024, 768)));
    MainDialog::PanelEntry* const entry = dialog->FindPanelEntry(PdPanelName::kPaper);
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(dialog->SelectPanel(entry));
    guitest::WaitForIdle();
    auto* const paper = dynamic_cast<PaperPanel*>(entry->Panel());
    ASSERT_NE(paper, nullptr);
    PdCcListCtrl* const trays = paper->GetTrayList();
    ASSERT_NE(trays, nullptr);
    // The middle of the first row: a header of 24 and a row height of 20 give y 34.
    wxPoint const row(30, trays->GetHeaderHeight() + trays->GetRowHeight(0) / 2);
    guitest::Click(trays, row);
    // The case needs the table to have the focus, so the selection and undo steps are recorded
    // only after it has arrived.
    ASSERT_TRUE(guitest::WaitUntil([&] { return trays->HasFocus(); }));
    // The focus row is appended to the selected rows, so a move of either makes the lists differ.
    auto const selection = [&] {
        std::vector<std::uint64_t> rows;
        trays->GetRows(rows, TvCcListModel::kSelectedRows);
        rows.push_back(trays->GetFocusRow());
        return rows;
    };
    std::vector<std::uint64_t> const chosen = selection();
    std::size_t const steps = app.GetUndoSteps().size();
    // When all rows fit there is nothing to scroll, and only the unchanged selection and settings
    // are checked.
    bool const scrolls = trays->GetScrollThumb(wxVERTICAL) < trays->GetScrollRange(wxVERTICAL);
    // Two turns down and two up, which should end at the first row again.
    for (int notches : {-1, -1, 1, 1}) {
        SCOPED_TRACE(notches);
        std::uint64_t const top = trays->GetTopRow();
        guitest::Wheel(trays, row, notches);
        guitest::WaitForIdle();
        // Movement is demanded only of a downward turn that starts at the first row; a later one
        // may already find the table at its end.
        if (scrolls && notches < 0 && top == 0) {
            EXPECT_GT(trays->GetTopRow(), 0u) << "the rows scrolled";
        }
        EXPECT_EQ(selection(), chosen) << "the selection stays";
        EXPECT_EQ(app.GetUndoSteps().size(), steps) << "no setting changed";
    }
    EXPECT_EQ(trays->GetTopRow(), 0u) << "and scrolled back";
}

}  // namespace
