// The Finishing panel in the real main dialog: its button follows the finishing settings.

#include "wxUI/panels/finishing/finishing_panel.h"
#include "wxUI/panels/main_dialog_fixture.h"

namespace {

class FinishingInMainDialogTest : public MainDialogTest {};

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
    MainDialog::PanelEntry* const entry = dialog->FindPanelEntry("FinishingPanel");
    auto* const panel = dynamic_cast<FinishingPanel*>(entry->Panel());
    ASSERT_NE(panel, nullptr) << "made by its class name";
    for (Case const& c : kCases) {
        SCOPED_TRACE(c.flags);
        panel->OnFinishingFeaturesUpdate(PdUpdateFlags(kCoreDataShown));
        ASSERT_TRUE(entry->Button()->IsShown());
        panel->OnFinishingFeaturesUpdate(
            PdUpdateFlags(static_cast<CoreDataUpdateFlags_e>(c.flags)));
        EXPECT_EQ(entry->Button()->IsShown(), c.shown);
    }
}

TEST_F(FinishingInMainDialogTest, ThePageWithEveryFinisherScrollsAndSqueezesNothingIn3Languages) {
    PdInstallableOptions& options = app.GetInstallableOptions();
    options.Member<DtStapler>().Set(PdStapler_e::kCV_FS30);
    options.Member<DtSaddleStitcher>().Set(PdSaddleStitcher_e::kCV_SD20);
    options.Member<DtPunchUnit>().Set(PdPunchUnit_e::kCV_PK10_2H3H);
    options.Member<DtStacker>().Set(PdStacker_e::kCV_LS20);
    MainDialog* const dialog = Open();
    ASSERT_NE(dialog, nullptr);
    MainDialog::PanelEntry* const entry = dialog->FindPanelEntry("FinishingPanel");
    Base4Panels* const panel = entry->Panel();
    ASSERT_TRUE(guitest::ShowAt(dialog, wxRect(0, 0, 1024, 768)));
    ASSERT_TRUE(dialog->SelectPanel(entry));
    EXPECT_TRUE(entry->initialized);
    auto* const page =
        dynamic_cast<wxScrolledWindow*>(wxWindow::FindWindowByName("FINISHING_PNL_PAGE", panel));
    ASSERT_NE(page, nullptr);
    for (auto const& [language, name] : {std::pair{PdLanguage_USEnglish, "finishing-dialog-en"},
                                         std::pair{PdLanguage_German, "finishing-dialog-de"},
                                         std::pair{PdLanguage_Japanese, "finishing-dialog-ja"}}) {
        SCOPED_TRACE(name);
        app.ChangeLanguage(language);
        dialog->Layout();
        guitest::WaitForIdle();
        for (char const* picture : {"FINISHING_IMG_PREVIEW", "FINISHING_IMG_COLLATE"})
            EXPECT_TRUE(guitest::WaitForPaint(wxWindow::FindWindowByName(picture, panel)));
        guitest::SaveScreenshot(name, dialog);
        EXPECT_GT(page->GetVirtualSize().y, page->GetClientSize().y) << "taller than its room";
        EXPECT_LT(page->GetClientSize().x, page->GetSize().x) << "its scroll bar shows";
        std::vector<std::string> clipped;
        PdCollectClippedWindows(page, page->GetScreenRect(), "FINISHING_", clipped, true);
        EXPECT_EQ(clipped, std::vector<std::string>{}) << "every row has its room";
    }
    app.ChangeLanguage(PdLanguage_USEnglish);
}

}  // namespace
