// The Fold panel in the real main dialog: its button follows the fold page's settings, and the
// page as the user meets it in two languages and both units, and in every language at the
// dialog's own size.

#include <wx/scrolwin.h>

#include "wxUI/panels/fold/fold_panel.h"
#include "wxUI/panels/main_dialog_fixture.h"
#include "wxUI/panels/panel_names.h"
#include "wxUI/testing/layout_check.h"
#include "wxUI/testing/picture_faults.h"

namespace {

class FoldInMainDialogTest : public MainDialogTest {
protected:
    void InstallFoldUnits(bool installed) {
        PdInstallableOptions& options = app.GetInstallableOptions();
        options.Member<DtMultiFolder>().Set(installed ? PdMultiFolder_e::kCV_MF20
                                                      : PdMultiFolder_e::kNone);
        options.Member<DtSaddleStitcher>().Set(installed ? PdSaddleStitcher_e::kCV_SD20
                                                         : PdSaddleStitcher_e::kNone);
        options.Member<DtSquareFoldUnit>().Set(installed ? PdSquareFoldUnit_e::kCV_SF10
                                                         : PdSquareFoldUnit_e::kNone);
        options.Member<DtTrimUnit>().Set(installed ? PdTrimUnit_e::kCV_TU10 : PdTrimUnit_e::kNone);
        options.Member<DtCreasingUnit>().Set(installed ? PdCreasingUnit_e::kCV_CR10
                                                       : PdCreasingUnit_e::kNone);
    }
};

TEST_F(FoldInMainDialogTest, TheButtonLeavesOnAHideAndOtherwiseFollowsTheFoldKind) {
    struct Case {
        bool foldShown;  // the UI state shows the fold kind
        unsigned int flags;
        bool shown;
    };
    // Each from a shown button: a value change alone leaves it; 2048 hides unless 512 or 256
    // come with it; anything else asks whether the fold kind is shown.
    Case const kCases[] = {
        {true, kCoreDataValueChanged, true},
        {true, kCoreDataValueChanged | kCoreDataHidden, false},
        {true, kCoreDataValueChanged | kCoreDataShown, true},
        {true, kCoreDataDisabled, true},
        {true, kCoreDataHidden | kCoreDataOptionsShown, true},
        {false, kCoreDataValueChanged, true},
        {false, kCoreDataValueChanged | kCoreDataShown, false},
        {false, kCoreDataDisabled, false},
    };
    MainDialog* const dialog = Open();
    ASSERT_NE(dialog, nullptr);
    MainDialog::PanelEntry* const entry = dialog->FindPanelEntry(PdPanelName::kFold);
    auto* const panel = dynamic_cast<FoldPanel*>(entry->Panel());
    ASSERT_NE(panel, nullptr) << "made by its class name";
    for (Case const& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.flags << (c.foldShown ? " fold shown" : ""));
        InstallFoldUnits(c.foldShown);
        app.DispatchCoreDataUpdate({}, kCoreDataFullRefresh, nullptr);
        dialog->ShowPanel(PdPanelName::kFold, true, PdPanelShownBy::kProgram);
        ASSERT_TRUE(entry->Button()->IsShown());
        panel->UpdatePanelVisibility(PdUpdateFlags(static_cast<CoreDataUpdateFlags_e>(c.flags)));
        EXPECT_EQ(entry->Button()->IsShown(), c.shown);
    }
    // Through the dispatch: the units go, the fold page's settings hide and take the button.
    for (bool const installed : {false, true, false}) {
        InstallFoldUnits(installed);
        app.DispatchCoreDataUpdate({}, kCoreDataFullRefresh, nullptr);
        EXPECT_EQ(entry->Button()->IsShown(), installed);
    }
}

TEST_F(FoldInMainDialogTest, ThePageScrollsDownwardsButNeverSidewaysInEitherLanguageAndUnit) {
    InstallFoldUnits(true);
    MainDialog* const dialog = Open();
    ASSERT_NE(dialog, nullptr);
    MainDialog::PanelEntry* const entry = dialog->FindPanelEntry(PdPanelName::kFold);
    Base4Panels* const panel = entry->Panel();
    ASSERT_TRUE(guitest::ShowAt(dialog, wxRect(0, 0, 1024, 768)));
    app.DispatchCoreDataUpdate({}, kCoreDataFullRefresh, nullptr);
    ASSERT_TRUE(dialog->SelectPanel(entry));
    EXPECT_TRUE(entry->initialized);
    wxScrolledWindow* scrolled = nullptr;
    for (wxWindow* child : panel->GetChildren())
        if (auto* window = dynamic_cast<wxScrolledWindow*>(child)) scrolled = window;
    ASSERT_NE(scrolled, nullptr);
    struct Case {
        PdLanguage_e language;
        PdMeasureUnit_e unit;
        char const* screenshot;
    };
    Case const kCases[] = {
        {PdLanguage_USEnglish, PdMeasureUnit_e::kMetric, "fold-dialog-en-mm"},
        {PdLanguage_German, PdMeasureUnit_e::kImperial, "fold-dialog-de-inch"},
    };
    for (Case const& c : kCases) {
        SCOPED_TRACE(c.screenshot);
        app.ChangeLanguage(c.language);
        app.SetMeasureUnit(c.unit);
        dialog->Layout();
        panel->Layout();
        scrolled->FitInside();
        guitest::WaitForIdle();
        wxSize const page = scrolled->GetVirtualSize();
        wxSize const view = scrolled->GetClientSize();
        EXPECT_LE(page.x, view.x) << "nothing cut at the right";
        EXPECT_GT(page.y, view.y) << "the page is taller than the dialog";
        EXPECT_TRUE(guitest::WaitForPaint(wxWindow::FindWindowByName("FOLD_IMG_PREVIEW", panel)));
        guitest::SaveScreenshot(c.screenshot, dialog);
    }
    app.ChangeLanguage(PdLanguage_USEnglish);
}

// The rows the fold units bring are wider in French, Italian and Spanish than the dialog's page
// leaves beside the preview: the preview keeps its pictures whole, below the rows there.
TEST_F(FoldInMainDialogTest, ThePreviewAndTheRowsStayWholeInEveryLanguage) {
    InstallFoldUnits(true);
    MainDialog* const dialog = Open();
    ASSERT_NE(dialog, nullptr);
    MainDialog::PanelEntry* const entry = dialog->FindPanelEntry(PdPanelName::kFold);
    app.DispatchCoreDataUpdate({}, kCoreDataFullRefresh, nullptr);
    ASSERT_TRUE(dialog->SelectPanel(entry));
    Base4Panels* const panel = entry->Panel();
    for (int language = PdLanguage_USEnglish; language <= PdLanguage_Japanese; ++language) {
        SCOPED_TRACE(language);
        app.ChangeLanguage(static_cast<PdLanguage_e>(language));
        dialog->Layout();
        ASSERT_TRUE(guitest::WaitForLayout(dialog));
        EXPECT_EQ(guitest::FindLayoutFaults(panel), std::vector<std::string>());
        EXPECT_EQ(guitest::FindCutPictures(panel), std::vector<std::string>());
    }
    app.ChangeLanguage(PdLanguage_USEnglish);
}

}  // namespace
