// The Tabs per-page panel in the real main dialog, as the user meets it, in English and German.

#include <wx/stattext.h>

#include "wxUI/binding/tab_list_box.h"
#include "wxUI/panels/main_dialog_fixture.h"
#include "wxUI/panels/tabs_pps/tabs_pps_panel.h"

namespace {

PdTabEntry SheetsTab(unsigned short page, unsigned char pageMode, unsigned char insert,
                     unsigned sheets) {
    PdTabEntry entry;
    entry.m_value.m_nPrintType = PdPPSPrintType_e::kTab;
    entry.m_value.m_tabData.m_nPageMode = pageMode;
    entry.m_value.m_tabData.m_nInsertion = insert;
    entry.m_value.m_tabData.SetTabText("Chapter");
    entry.m_ranges.emplace_back(page, page);
    ResizeInsertions(entry, sheets);
    return entry;
}

TEST_F(MainDialogTest, TheTabsPageFitsTheDialogInEnglishAndGerman) {
    auto& field = app.GetCoreData().Member<DtPageSpecificTrays>();
    ASSERT_TRUE(
        PdEncodeFromList({SheetsTab(2, 1, 1, 2), SheetsTab(5, 0, 0, 0), SheetsTab(7, 0, 2, 1)},
                         field.Data(), DtPageSpecificTrays::sc_nSize, nullptr));
    MainDialog* const dialog = Open();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(guitest::ShowAt(dialog, wxRect(0, 0, 1024, 768)));
    MainDialog::PanelEntry* const entry = dialog->FindPanelEntry("TabsPpsPanel");
    ASSERT_TRUE(dialog->SelectPanel(entry));
    auto* const panel = dynamic_cast<TabsPpsPanel*>(entry->Panel());
    ASSERT_NE(panel, nullptr) << "made by its class name";
    ASSERT_NE(panel->GetTabList(), nullptr);
    EXPECT_EQ(panel->GetTabList()->GetItemCount(), 6u);
    panel->GetTabList()->Select(5);
    panel->UpdateControls();
    for (auto [language, name] :
         {std::pair{PdLanguage_USEnglish, "en"}, std::pair{PdLanguage_German, "de"}}) {
        app.ChangeLanguage(language);
        panel->Layout();
        guitest::WaitForPaint(panel);
        guitest::SaveScreenshot(std::string("tabs-pps-main-dialog-") + name, dialog);
        // The page scrolls downwards, never sideways, and no two controls overlap.
        wxRect const page = panel->GetScreenRect();
        int bottom = 0;
        for (char const* control :
             {"TABSPPS_SPIN_CURRENTPAGE", "TABSPPS_CH_PAGEMODE", "TABSPPS_CH_INSERT",
              "TABSPPS_SPIN_INSERTIONS", "TABSPPS_CH_TABTYPE", "TABSPPS_CH_TABPOSITION",
              "TABSPPS_CH_TABTEXTCOLOR", "TABSPPS_TXT_TABTEXT", "TABSPPS_BTN_DELETE"}) {
            wxWindow* const window = wxWindow::FindWindowByName(control, panel);
            ASSERT_NE(window, nullptr) << control;
            wxRect const rect = window->GetScreenRect();
            EXPECT_GE(rect.GetTop(), bottom) << control << " below the one before it";
            EXPECT_LE(rect.GetRight(), page.GetRight()) << control;
            bottom = rect.GetBottom();
        }
    }
}

}  // namespace
