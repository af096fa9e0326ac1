// The Paper panel in the real main dialog at 1024 x 768, as the user meets it in English and in
// German: every list and button inside the panel's area, and the tray table as high as the room
// lets it show its rows.

#include <wx/button.h>

#include <cstring>

#include "wxUI/binding/list_ctrl.h"
#include "wxUI/panels/main_dialog_fixture.h"
#include "wxUI/panels/panel_names.h"
#include "wxUI/panels/paper/paper_panel.h"

namespace {

class PaperInMainDialogTest : public MainDialogTest {
protected:
    // The tray table shows every row whole from the top, or took all the room the page has:
    // the profile list is left at its least height.
    static void ExpectTrayRowsShown(PaperPanel* panel) {
        PdCcListCtrl* const trays = panel->GetTrayList();
        PdCcListCtrl* const profiles = panel->GetProfileList();
        // A row out of the view has no rectangle.
        wxRect last;
        bool const whole = trays->GetTopRow() == 0 &&
                           trays->GetCellRect(trays->GetRowCount() - 1, 0, last) &&
                           last.GetBottom() < trays->GetClientSize().y;
        EXPECT_TRUE(whole || profiles->GetSize().y <= profiles->GetMinSize().y)
            << trays->GetRowCount() << " rows in " << trays->GetClientSize().y << " pixels";
        EXPECT_GE(trays->GetRowsAreaHeight(), 3 * trays->GetRowHeight(0)) << "three rows at least";
    }
};

TEST_F(PaperInMainDialogTest, ThePageFitsInTwoLanguages) {
    PdInstallableOptions& options = app.GetInstallableOptions();
    options.Member<DtPaperSources>().Set(PdPaperSources_e::kCV_PF20);
    options.Member<DtPostInserter>().Set(PdPostInserter_e::kCV_PI10);
    for (int const number : {3, 12}) {
        auto const index = static_cast<unsigned short>(number);
        PdPaperProfileData profile;
        profile.m_nIndex = index;
        std::strncpy(profile.m_szName, index == 3 ? "Coated 120" : "Recycled", 20);
        profile.m_nPageSize = PdEnumOfNumber<PdPageSize_e>(26);
        profile.m_nWidth = 210000;
        profile.m_nHeight = 297000;
        app.GetPaperProfiles().push_back(profile);
    }
    MainDialog* const dialog = Open();
    ASSERT_NE(dialog, nullptr);
    MainDialog::PanelEntry* const entry = dialog->FindPanelEntry(PdPanelName::kPaper);
    auto* const panel = dynamic_cast<PaperPanel*>(entry->Panel());
    ASSERT_NE(panel, nullptr) << "made by its class name";
    ASSERT_TRUE(guitest::ShowAt(dialog, wxRect(0, 0, 1024, 768)));
    ASSERT_TRUE(dialog->SelectPanel(entry));
    for (auto const& [language, name] : {std::pair{PdLanguage_USEnglish, "paper-dialog-en"},
                                         std::pair{PdLanguage_German, "paper-dialog-de"}}) {
        SCOPED_TRACE(name);
        app.ChangeLanguage(language);
        dialog->Layout();
        guitest::WaitForIdle();
        wxRect const area = panel->GetScreenRect();
        for (char const* window :
             {"PAPER_LIST_TRAYSETTINGS", "PAPER_LIST_PAPERPROFILES", "PAPER_BTN_GATHER",
              "PAPER_BTN_SELECT", "PAPER_BTN_REGISTERASCUSTOM", "PAPER_CH_INPUTSLOT",
              "PAPER_CH_MAINPAPERPROFILEINDEX"}) {
            wxWindow* const found = wxWindow::FindWindowByName(window, panel);
            ASSERT_NE(found, nullptr) << window;
            EXPECT_TRUE(area.Contains(found->GetScreenRect())) << window;
        }
        for (char const* button : {"PAPER_BTN_SELECT", "PAPER_BTN_REGISTERASCUSTOM"}) {
            auto* const found = dynamic_cast<wxButton*>(wxWindow::FindWindowByName(button, panel));
            EXPECT_GE(found->GetSize().x, found->GetBestSize().x) << button << " shows its text";
        }
        EXPECT_GT(panel->GetProfileList()->GetSize().y, panel->GetTrayList()->GetHeaderHeight() * 2)
            << "the profiles keep rows of their own";
        ExpectTrayRowsShown(panel);
        guitest::SaveScreenshot(name, dialog);
    }
    app.ChangeLanguage(PdLanguage_USEnglish);
}

// The main unit's three trays: the table shows them whole, its horizontal bar below the last.
TEST_F(PaperInMainDialogTest, TheMainUnitsTraysShowWholeAboveTheTablesBar) {
    MainDialog* const dialog = Open();
    ASSERT_NE(dialog, nullptr);
    MainDialog::PanelEntry* const entry = dialog->FindPanelEntry(PdPanelName::kPaper);
    auto* const panel = dynamic_cast<PaperPanel*>(entry->Panel());
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(guitest::ShowAt(dialog, wxRect(0, 0, 1024, 768)));
    ASSERT_TRUE(dialog->SelectPanel(entry));
    guitest::WaitForIdle();
    ASSERT_EQ(panel->GetTrayList()->GetRowCount(), 3u);
    ExpectTrayRowsShown(panel);
    wxRect last;
    ASSERT_TRUE(panel->GetTrayList()->GetCellRect(2, 0, last));
    EXPECT_LT(last.GetBottom(), panel->GetTrayList()->GetClientSize().y) << "the last tray whole";
    EXPECT_TRUE(panel->GetScreenRect().Contains(panel->GetTrayList()->GetScreenRect()));
}

}  // namespace
