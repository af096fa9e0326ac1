// The print previews of the Layout, Fold and Finishing pages in the real main dialog: each
// carries the paper's name and size at its bottom right, whole in every language, and none while
// the window serves a plug-in host, which shows the paper itself.

#include "wxUI/controls/parent_drawn_panel.h"
#include "wxUI/controls/window_helpers.h"
#include "wxUI/panels/main_dialog_fixture.h"
#include "wxUI/panels/panel_names.h"

namespace {

struct Preview {
    wchar_t const* page;
    char const* window;
};

constexpr Preview kPreviews[] = {
    {PdPanelName::kLayout, "LAYOUT_IMG_PREVIEW"},
    {PdPanelName::kFold, "FOLD_IMG_PREVIEW"},
    {PdPanelName::kFinishing, "FINISHING_IMG_PREVIEW"},
};

// Lines break at spaces, and in Japanese also between letters.
wxString Unwrapped(wxString text) {
    text.Replace("\n", "");
    text.Replace(" ", "");
    return text;
}

class PreviewCaptionsTest : public MainDialogTest {
protected:
    PreviewCaptionsTest() {
        // The fold units bring the Fold page.
        PdInstallableOptions& options = app.GetInstallableOptions();
        options.Member<DtMultiFolder>().Set(PdMultiFolder_e::kCV_MF20);
        options.Member<DtSaddleStitcher>().Set(PdSaddleStitcher_e::kCV_SD20);
    }

    // The preview as its page shows it, painted since the last change.
    TvCcParentDrawnPanel* Shown(MainDialog* dialog, Preview const& preview) {
        MainDialog::PanelEntry* const entry = dialog->FindPanelEntry(preview.page);
        if (entry == nullptr || !dialog->SelectPanel(entry)) return nullptr;
        auto* const window = dynamic_cast<TvCcParentDrawnPanel*>(
            TvCcFindWindow(preview.window, entry->Panel(), nullptr));
        if (window == nullptr) return nullptr;
        dialog->Layout();
        window->Refresh();
        EXPECT_TRUE(guitest::WaitForLayout(dialog));
        EXPECT_TRUE(guitest::WaitForPaint(window));
        return window;
    }
};

TEST_F(PreviewCaptionsTest, EachPrintPreviewShowsThePaperWholeInEveryLanguage) {
    MainDialog* const dialog = Open();
    ASSERT_NE(dialog, nullptr);
    app.DispatchCoreDataUpdate({}, kCoreDataFullRefresh, nullptr);
    for (int language = PdLanguage_USEnglish; language <= PdLanguage_Japanese; ++language) {
        app.ChangeLanguage(static_cast<PdLanguage_e>(language));
        wxString const paper = app.GetPageSizeText(&app.GetCoreData(), 0);
        ASSERT_FALSE(paper.empty());
        for (Preview const& preview : kPreviews) {
            SCOPED_TRACE(testing::Message() << preview.window << " in language " << language);
            TvCcParentDrawnPanel* const window = Shown(dialog, preview);
            ASSERT_NE(window, nullptr);
            EXPECT_EQ(window->GetWholeCaption(), paper);
            EXPECT_EQ(Unwrapped(window->GetShownCaption()), Unwrapped(paper));
        }
    }
    app.ChangeLanguage(PdLanguage_USEnglish);
}

TEST_F(PreviewCaptionsTest, NoPrintPreviewShowsThePaperToAPlugInHost) {
    app.SetLaunchFlags(PdLaunchFlags(kLaunchVask));
    ASSERT_TRUE(app.IsVaskMode());
    MainDialog* const dialog = Open();
    ASSERT_NE(dialog, nullptr);
    for (Preview const& preview : kPreviews) {
        SCOPED_TRACE(preview.window);
        TvCcParentDrawnPanel* const window = Shown(dialog, preview);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->GetShownCaption(), "");
    }
}

}  // namespace
