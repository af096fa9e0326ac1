// The Finishing panel in the real main dialog: its button follows the finishing settings.

#include <wx/statbox.h>

#include <algorithm>

#include "wxUI/controls/window_helpers.h"
#include "wxUI/panels/finishing/finishing_panel.h"
#include "wxUI/panels/main_dialog_fixture.h"
#include "wxUI/panels/panel_names.h"

namespace {

class FinishingInMainDialogTest : public MainDialogTest {
protected:
    // The bottom of the page's lowest shown control in its scrolled area. A group box stretches
    // to the area's end whatever it holds, so boxes are left out.
    static int LowestShownControl(wxScrolledWindow* page) {
        std::vector<wxWindow*> windows;
        TvCcCollectWindows(page, nullptr, windows);
        int lowest = 0;
        for (wxWindow* window : windows)
            if (window->IsShownOnScreen() && wxDynamicCast(window, wxStaticBox) == nullptr) {
                // Screen coordinates link controls of different parents. CalcUnscrolledPosition
                // then adds the scroll offset back, so the result compares with the virtual size
                // wherever the page is scrolled to. With no shown control the result stays 0.
                wxPoint const bottom =
                    page->ScreenToClient(window->GetScreenRect().GetBottomLeft());
                lowest = std::max(lowest, page->CalcUnscrolledPosition(bottom).y);
            }
        return lowest;
    }
};

TEST_F(FinishingInMainDialogTest, TheButtonLeavesTheBarOnlyWhileTheFinishingSettingsAreHidden) {
    struct Case {
        unsigned int flags;
        bool shown;
    };
    // Each from a shown button: a value change alone leaves it; 2048 hides unless 512 or 256.
    Case const kCases[] = {
        {kCoreDataValueChanged, true},
        {kCoreDataHidden | kCoreDataValueChanged, false},
        {kCoreDataHidden | kCoreDataOptionsShown, true},
        {kCoreDataHidden | kCoreDataShown, true},
        {kCoreDataEnabled | kCoreDataShown, true},
    };
    MainDialog* const dialog = Open();
    ASSERT_NE(dialog, nullptr);
    MainDialog::PanelEntry* const entry = dialog->FindPanelEntry(PdPanelName::kFinishing);
    auto* const panel = dynamic_cast<FinishingPanel*>(entry->Panel());
    ASSERT_NE(panel, nullptr) << "made by its class name";
    for (Case const& c : kCases) {
        SCOPED_TRACE(c.flags);
        // Each case starts from a shown button. Without this the button hidden by the second case
        // would still be hidden when the third begins, and the value change alone could not prove
        // that it leaves a shown button as it is.
        panel->OnFinishingFeaturesUpdate(PdUpdateFlags(kCoreDataShown));
        ASSERT_TRUE(entry->Button()->IsShown());
        panel->OnFinishingFeaturesUpdate(
            PdUpdateFlags(static_cast<CoreDataUpdateFlags_e>(c.flags)));
        EXPECT_EQ(entry->Button()->IsShown(), c.shown);
    }
}

TEST_F(FinishingInMainDialogTest, ThePageWithEveryFinisherScrollsAndSqueezesNothingIn3Languages) {
    PdInstallableOptions& options = app.GetInstallableOptions();
    // Written before Open(), so the dialog is built with these units in place; the next test adds
    // its units to a dialog that is already open.
    options.Member<DtStapler>().Set(PdStapler_e::kCV_FS30);
    options.Member<DtSaddleStitcher>().Set(PdSaddleStitcher_e::kCV_SD20);
    options.Member<DtPunchUnit>().Set(PdPunchUnit_e::kCV_PK10_4H);
    options.Member<DtStacker>().Set(PdStacker_e::kCV_LS20);
    MainDialog* const dialog = Open();
    ASSERT_NE(dialog, nullptr);
    MainDialog::PanelEntry* const entry = dialog->FindPanelEntry(PdPanelName::kFinishing);
    Base4Panels* const panel = entry->Panel();
    ASSERT_TRUE(guitest::ShowAt(dialog, wxRect(0, 0, 1024, 768)));
    ASSERT_TRUE(dialog->SelectPanel(entry));
    // Selecting the entry is what initialises the panel, so the rows are bound from here on.
    EXPECT_TRUE(entry->initialized);
    auto* const page =
        dynamic_cast<wxScrolledWindow*>(wxWindow::FindWindowByName("FINISHING_PNL_PAGE", panel));
    ASSERT_NE(page, nullptr);
    for (auto const& [language, name] : {std::pair{PdLanguage_USEnglish, "finishing-dialog-en"},
                                         std::pair{PdLanguage_German, "finishing-dialog-de"},
                                         std::pair{PdLanguage_Japanese, "finishing-dialog-ja"}}) {
        SCOPED_TRACE(name);
        // The language changes while the page is open. Texts of another length move the rows,
        // hence the new layout and the wait for idle before anything is measured.
        app.ChangeLanguage(language);
        dialog->Layout();
        guitest::WaitForIdle();
        for (char const* picture : {"FINISHING_IMG_PREVIEW", "FINISHING_IMG_COLLATE"})
            EXPECT_TRUE(guitest::WaitForLayout(wxWindow::FindWindowByName(picture, panel)));
        guitest::SaveScreenshot(name, dialog);
        EXPECT_GT(page->GetVirtualSize().y, page->GetClientSize().y) << "taller than its room";
        // A vertical scroll bar takes its width from the client area but not from the window's own
        // size, so a narrower client area shows that the bar is there.
        EXPECT_LT(page->GetClientSize().x, page->GetSize().x) << "its scroll bar shows";
        std::vector<std::string> clipped;
        // The names of squeezed windows are collected rather than counted, so that a failure
        // prints which rows lack room.
        PdCollectClippedWindows(page, page->GetScreenRect(), "FINISHING_", clipped, true);
        EXPECT_EQ(clipped, std::vector<std::string>{}) << "every row has its room";
    }
    app.ChangeLanguage(PdLanguage_USEnglish);
}

TEST_F(FinishingInMainDialogTest, ThePageScrollsToItsLastShownRowWithAndWithoutAFinisher) {
    // Room for the group box's bottom edge and the page's margin under the last row.
    constexpr int kBoxBorder = 12;
    MainDialog* const dialog = Open();
    ASSERT_NE(dialog, nullptr);
    MainDialog::PanelEntry* const entry = dialog->FindPanelEntry(PdPanelName::kFinishing);
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(guitest::ShowAt(dialog, wxRect(0, 0, 1024, 768)));
    ASSERT_TRUE(dialog->SelectPanel(entry));
    auto* const page = dynamic_cast<wxScrolledWindow*>(
        wxWindow::FindWindowByName("FINISHING_PNL_PAGE", entry->Panel()));
    ASSERT_NE(page, nullptr);
    // The order matters: the units are added to the open dialog and not taken out again, so the
    // round without a finisher has to run first.
    for (bool const finisher : {false, true}) {
        SCOPED_TRACE(finisher ? "with a finisher" : "default accessories");
        if (finisher) {
            app.SetInstallableOption<DtStapler>(static_cast<unsigned char>(PdStapler_e::kCV_FS30),
                                                2);
            app.SetInstallableOption<DtSaddleStitcher>(
                static_cast<unsigned char>(PdSaddleStitcher_e::kCV_SD20), 2);
            app.SetInstallableOption<DtPunchUnit>(
                static_cast<unsigned char>(PdPunchUnit_e::kCV_PK10_4H), 2);
        }
        for (auto const& [language, name] :
             {std::pair{PdLanguage_Korean, "ko"}, std::pair{PdLanguage_USEnglish, "en"}}) {
            SCOPED_TRACE(name);
            app.ChangeLanguage(language);
            dialog->Layout();
            guitest::WaitForIdle();
            // Looked up in the page whether shown or not: without a finisher the choice still
            // exists and is merely off the screen.
            wxWindow* const staple = TvCcFindWindow("FINISHING_CH_STAPLE", page, nullptr);
            ASSERT_NE(staple, nullptr);
            EXPECT_EQ(staple->IsShownOnScreen(), finisher) << "the finisher's rows come and go";
            int const lowest = LowestShownControl(page);
            // The virtual height is at least the client height. With a lowest control at 600 and a
            // client height of 500 the end must lie between 600 and 612; with a lowest control at
            // 300 it may be up to 500, as nothing scrolls then.
            int const end = page->GetVirtualSize().y;
            EXPECT_GE(end, lowest) << "every shown row can be scrolled to";
            EXPECT_LE(end, std::max(page->GetClientSize().y, lowest + kBoxBorder))
                << "no blank room to scroll into under the last shown row";
        }
    }
    app.ChangeLanguage(PdLanguage_USEnglish);
}

}  // namespace
