// The Cover and Perfect binding panels in the real main dialog: both pages as the user meets
// them, and the Cover page with the post inserter's boxes inside its scrollable area.

#include <gtk/gtk.h>
#include <wx/statbox.h>

#include <string>
#include <vector>

#include "wxUI/binding/field_problem.h"
#include "wxUI/controls/window_helpers.h"
#include "wxUI/panels/cover/cover_panel.h"
#include "wxUI/panels/main_dialog_fixture.h"
#include "wxUI/panels/panel_names.h"
#include "wxUI/panels/testing/cover_panels_fixture.h"

namespace {

class CoverPanelsInMainDialogTest : public MainDialogTest {};

TEST_F(CoverPanelsInMainDialogTest, BothPagesAsTheUserMeetsThemInTwoLanguages) {
    // The binder alone first: the Cover panel keeps perfect binding; then the units that show
    // the slit, the crease and the post inserter's trays take it to its own panel.
    PdInstallableOptions& options = app.GetInstallableOptions();
    options.Member<DtBinder>().Set(PdBinder_e::kCV_PB10);
    options.Member<DtPaperSources>().Set(PdPaperSources_e::kCV_PF20_MB10);
    MainDialog* const dialog = Open();
    ASSERT_NE(dialog, nullptr);
    MainDialog::PanelEntry* const coverEntry = dialog->FindPanelEntry(PdPanelName::kCover);
    MainDialog::PanelEntry* const bindingEntry =
        dialog->FindPanelEntry(PdPanelName::kPerfectBinding);
    ASSERT_NE(coverEntry, nullptr);
    ASSERT_NE(bindingEntry, nullptr);
    auto* const cover = dynamic_cast<CoverPanel*>(coverEntry->Panel());
    ASSERT_NE(cover, nullptr);
    ASSERT_TRUE(guitest::ShowAt(dialog, wxRect(0, 0, 1024, 768)));
    auto const shoot = [&](MainDialog::PanelEntry* entry, std::string const& name) {
        ASSERT_TRUE(dialog->SelectPanel(entry));
        EXPECT_TRUE(entry->initialized);
        dialog->Layout();
        guitest::WaitForIdle();
        guitest::SaveScreenshot(name, dialog);
    };
    shoot(coverEntry, "cover-dialog-en");
    EXPECT_FALSE(cover->IsPerfectBindingHidden());
    app.ChangeLanguage(PdLanguage_German);
    shoot(coverEntry, "cover-dialog-de");

    app.SetInstallableOption<DtTrimUnit>(PdTrimUnit_e::kCV_TU10, 0);
    app.SetInstallableOption<DtCreasingUnit>(PdCreasingUnit_e::kCV_CR10, 0);
    app.SetInstallableOption<DtPostInserter>(PdPostInserter_e::kCV_PI10, 0);
    shoot(coverEntry, "cover-dialog-with-inserter-de");
    EXPECT_TRUE(cover->IsPerfectBindingHidden());
    EXPECT_TRUE(bindingEntry->Button()->IsShown());
    shoot(bindingEntry, "perfect-binding-dialog-de");
    app.ChangeLanguage(PdLanguage_USEnglish);
    shoot(bindingEntry, "perfect-binding-dialog-en");
}

// The window's rectangle as the toolkit drew it, in `within`'s client coordinates: GTK puts a
// group box's inner window below its caption, so wx's screen positions of boxes are off.
wxRect DrawnRect(wxWindow* window, wxWindow* within) {
    GtkAllocation size;
    gtk_widget_get_allocation(window->GetHandle(), &size);
    int x = 0;
    int y = 0;
    gtk_widget_translate_coordinates(window->GetHandle(), within->GetHandle(), 0, 0, &x, &y);
    wxPoint const client = within->ScreenToClient(within->GetScreenPosition());
    return {wxPoint(x, y) + client, wxSize(size.width, size.height)};
}

TEST_F(CoverPanelsInMainDialogTest, WithThePostInserterEveryBoxFitsOrThePageScrollsToIt) {
    PdInstallCoverUnits(app.GetInstallableOptions());
    MainDialog* const dialog = Open();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(guitest::ShowAt(dialog, wxRect(0, 0, 1024, 768)));
    ASSERT_TRUE(PdOpenPanelByClick(dialog, PdPanelName::kCover));
    ASSERT_TRUE(guitest::WaitForLayout(dialog));
    guitest::SaveScreenshot("cover-dialog-with-inserter-en", dialog);
    Base4Panels* const cover = dialog->GetCurrentPanel();
    auto* const page =
        wxDynamicCast(TvCcFindWindow("COVER_PNL_COVER", cover, nullptr), wxScrolledWindow);
    ASSERT_NE(page, nullptr);
    std::vector<wxWindow*> boxes;
    TvCcCollectWindows(page, wxCLASSINFO(wxStaticBox), boxes);
    std::erase_if(boxes, [](wxWindow* box) { return !box->IsShownOnScreen(); });
    ASSERT_FALSE(boxes.empty());
    wxRect const area(wxPoint(0, 0), page->GetVirtualSize());
    wxWindow* lowest = nullptr;
    for (wxWindow* box : boxes) {
        wxRect rect = DrawnRect(box, page);
        rect.SetPosition(page->CalcUnscrolledPosition(rect.GetPosition()));
        EXPECT_TRUE(area.Contains(rect))
            << box->GetName() << " at " << rect.y << " to " << rect.GetBottom() << " in "
            << area.height << " rows of the page's area";
        if (lowest == nullptr || rect.GetBottom() >= DrawnRect(lowest, page).GetBottom())
            lowest = box;
    }
    // Scrolled to its end, the page shows the lowest box whole.
    page->Scroll(-1, area.height);
    ASSERT_TRUE(guitest::WaitForLayout(dialog));
    guitest::SaveScreenshot("cover-dialog-with-inserter-en-scrolled", dialog);
    EXPECT_LE(DrawnRect(lowest, page).GetBottom(), page->GetClientSize().y - 1)
        << lowest->GetName() << " is cut at the bottom of the page";
}

// The range message of a cover's sheet count has its room under the count while it is hidden:
// as it shows and goes, and as a tick of Print (whose rule sets the count to 1) takes it away, the
// rows below the count and the page's scroll position stay where they are. With the post inserter
// the page is taller than its room, and Print shows only in part.
TEST_F(CoverPanelsInMainDialogTest, TheRangeMessageAndATickOfPrintMoveNoRowAndScrollNothing) {
    constexpr PdLanguage_e kLanguages[] = {PdLanguage_USEnglish, PdLanguage_German,
                                           PdLanguage_Japanese, PdLanguage_Korean,
                                           PdLanguage_French};
    constexpr char const* kBelow[] = {"COVER_CH_FRONTCOVERPAPERPROFILEINDEX",
                                      "COVER_CHK_FRONTCOVERPRINTED", "COVER_CHK_FRONTCOVERGLOSSY",
                                      "COVER_CH_BACKCOVERTRAY"};
    PdInstallCoverUnits(app.GetInstallableOptions());
    for (PdLanguage_e const language : kLanguages) {
        SCOPED_TRACE(testing::Message() << "language " << language);
        app.ChangeLanguage(language);
        MainDialog* const dialog = Open();
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(guitest::ShowAt(dialog, wxRect(0, 0, 1024, 768)));
        ASSERT_TRUE(PdOpenPanelByClick(dialog, PdPanelName::kCover));
        Base4Panels* const cover = dialog->GetCurrentPanel();
        auto* const page =
            wxDynamicCast(TvCcFindWindow("COVER_PNL_COVER", cover, nullptr), wxScrolledWindow);
        ASSERT_NE(page, nullptr);
        auto const named = [cover](char const* name) {
            return wxWindow::FindWindowByName(name, cover);
        };
        auto* const tray = dynamic_cast<PdCcChoice*>(named("COVER_CH_FRONTCOVERTRAY"));
        auto* const sheets = dynamic_cast<PdCcSpinCtrl*>(named("COVER_SPIN_FRONTSHEETS"));
        wxWindow* const printed = named("COVER_CHK_FRONTCOVERPRINTED");
        ASSERT_NE(tray, nullptr);
        ASSERT_NE(sheets, nullptr);
        ASSERT_NE(printed, nullptr);
        ASSERT_TRUE(PdPickByKeyboard(tray, 1));
        ASSERT_TRUE(guitest::WaitForLayout(dialog));
        // Where the rows below the count and the page's view stand.
        auto const places = [&] {
            std::vector<int> at;
            for (char const* name : kBelow) at.push_back(named(name)->GetScreenPosition().y);
            int x = 0;
            int y = 0;
            page->GetViewStart(&x, &y);
            at.push_back(y);
            return at;
        };
        // Print's box in view, as a user scrolls to it.
        wxPoint const box(8, printed->GetSize().y / 2);
        guitest::ScrollIntoView(printed, box);
        std::vector<int> const before = places();
        wxStaticText* message = nullptr;
        auto const shown = [&] {
            std::vector<wxWindow*> texts;
            TvCcCollectWindows(page, wxCLASSINFO(wxStaticText), texts);
            message = nullptr;
            for (wxWindow* text : texts)
                if (text->IsShownOnScreen() &&
                    text->GetForegroundColour() == PdCcFieldProblem::GetColour())
                    message = static_cast<wxStaticText*>(text);
            return message != nullptr;
        };
        ASSERT_FALSE(shown());

        PdTypeNumber(sheets, "600");
        ASSERT_TRUE(guitest::WaitUntil(shown));
        ASSERT_TRUE(guitest::WaitForLayout(dialog));
        guitest::SaveScreenshot("cover-range-message-" + std::to_string(language), dialog);
        EXPECT_EQ(places(), before) << "the message shown";
        EXPECT_GE(message->GetScreenRect().GetTop(), sheets->GetScreenRect().GetBottom());
        EXPECT_LE(message->GetScreenRect().GetBottom(), named(kBelow[0])->GetScreenRect().GetTop())
            << "over the next row";

        // Typed past the range again, and Print clicked at once: the message stays as the focus
        // leaves, and goes as the rule sets the count.
        guitest::TypeOver(sheets->GetTextCtrl(), "700");
        guitest::Click(printed, box);
        ASSERT_TRUE(guitest::WaitUntil([&] {
            return app.GetCoreData().Member<DtFrontCoverPrinted>() == PdFrontCoverPrinted_e::kTrue;
        }));
        ASSERT_TRUE(guitest::WaitUntil([&] { return !shown(); }));
        ASSERT_TRUE(guitest::WaitForLayout(dialog));
        guitest::SaveScreenshot("cover-print-ticked-" + std::to_string(language), dialog);
        EXPECT_EQ(sheets->GetTextCtrl()->GetValue(), "1");
        EXPECT_EQ(places(), before) << "Print ticked";
        ui.DestroyMainDialog();
        guitest::WaitForIdle();
    }
    app.ChangeLanguage(PdLanguage_USEnglish);
}

}  // namespace
