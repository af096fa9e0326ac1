// The Layout panel in the real main dialog, as the user meets it: every shown row of the page
// inside the page in English and German, in millimetres and inches.

#include "wxUI/panels/layout/layout_panel.h"
#include "wxUI/panels/main_dialog_fixture.h"
#include "wxUI/panels/panel_names.h"

namespace {

class LayoutInMainDialogTest : public MainDialogTest {};

TEST_F(LayoutInMainDialogTest, ThePageFitsInTwoLanguagesAndBothUnits) {
    MainDialog* const dialog = Open();
    ASSERT_NE(dialog, nullptr);
    MainDialog::PanelEntry* const entry = dialog->FindPanelEntry(PdPanelName::kLayout);
    auto* const panel = dynamic_cast<LayoutPanel*>(entry->Panel());
    ASSERT_NE(panel, nullptr) << "made by its class name";
    ASSERT_TRUE(guitest::ShowAt(dialog, wxRect(0, 0, 1024, 768)));
    ASSERT_TRUE(dialog->SelectPanel(entry));
    EXPECT_TRUE(entry->initialized);
    // A booklet shows the gutter, creep and booklet rows.
    app.SetValueWithUndo<DtDuplex>(PdDuplex_e::kTrue);
    app.SetValueWithUndo<DtLayout>(PdLayout_e::kBooklet);
    struct Look {
        PdLanguage_e language;
        PdMeasureUnit_e unit;
        char const* name;
    };
    Look const kLooks[] = {
        {PdLanguage_USEnglish, PdMeasureUnit_e::kMetric, "layout-dialog-en-mm"},
        {PdLanguage_USEnglish, PdMeasureUnit_e::kImperial, "layout-dialog-en-inch"},
        {PdLanguage_German, PdMeasureUnit_e::kMetric, "layout-dialog-de-mm"},
    };
    for (Look const& look : kLooks) {
        SCOPED_TRACE(look.name);
        app.ChangeLanguage(look.language);
        app.SetMeasureUnit(look.unit);
        dialog->Layout();
        guitest::WaitForIdle();
        EXPECT_TRUE(
            guitest::WaitForLayout(wxWindow::FindWindowByName("LAYOUT_IMG_PREVIEW", panel)));
        std::vector<std::string> clipped;
        PdCollectClippedWindows(panel, panel->GetScreenRect(), "LAYOUT_", clipped);
        EXPECT_EQ(clipped, std::vector<std::string>{});
        guitest::SaveScreenshot(look.name, dialog);
    }
    app.ChangeLanguage(PdLanguage_USEnglish);
    app.SetMeasureUnit(PdMeasureUnit_e::kMetric);
}

}  // namespace
