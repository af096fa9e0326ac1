// The Tabs per-page panel in the real main dialog, as the user meets it, in English and German.

#include <wx/stattext.h>

#include <algorithm>
#include <string>
#include <utility>

#include "wxUI/binding/tab_list_box.h"
#include "wxUI/panels/main_dialog_fixture.h"
#include "wxUI/panels/panel_names.h"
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

// The dialog on a 1024x768 screen's room at the Tabs per-page page; null, with a failure,
// without the page.
TabsPpsPanel* ShowTabsPage(MainDialog* dialog) {
    if (dialog == nullptr || !guitest::ShowAt(dialog, wxRect(0, 0, 1024, 768))) {
        ADD_FAILURE() << "the dialog does not show";
        return nullptr;
    }
    MainDialog::PanelEntry* const entry = dialog->FindPanelEntry(PdPanelName::kTabsPps);
    if (entry == nullptr || !dialog->SelectPanel(entry)) {
        ADD_FAILURE() << "no Tabs per-page page";
        return nullptr;
    }
    auto* const panel = dynamic_cast<TabsPpsPanel*>(entry->Panel());
    EXPECT_NE(panel, nullptr) << "made by its class name";
    return panel;
}

TEST_F(MainDialogTest, TheTabsPageFitsTheDialogInEnglishAndGerman) {
    auto& field = app.GetCoreData().Member<DtPageSpecificTrays>();
    ASSERT_TRUE(
        PdEncodeFromList({SheetsTab(2, 1, 1, 2), SheetsTab(5, 0, 0, 0), SheetsTab(7, 0, 2, 1)},
                         field.Data(), DtPageSpecificTrays::kSize, nullptr));
    MainDialog* const dialog = Open();
    TabsPpsPanel* const panel = ShowTabsPage(dialog);
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->GetTabList(), nullptr);
    EXPECT_EQ(panel->GetTabList()->GetItemCount(), 6u);
    panel->GetTabList()->Select(5);
    panel->UpdateControls();
    for (auto [language, name] :
         {std::pair{PdLanguage_USEnglish, "en"}, std::pair{PdLanguage_German, "de"}}) {
        app.ChangeLanguage(language);
        panel->Layout();
        EXPECT_TRUE(guitest::WaitForLayout(panel));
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

// The tab list shows its rows on the page without a dark frame: neither its own edge nor the
// pixels just around it are ink, with rows, a selection and the keyboard focus in it.
TEST_F(MainDialogTest, TheTabListHasNoDarkFrameInEnglishAndGerman) {
    auto& field = app.GetCoreData().Member<DtPageSpecificTrays>();
    ASSERT_TRUE(PdEncodeFromList({SheetsTab(2, 1, 1, 2), SheetsTab(5, 0, 0, 0)}, field.Data(),
                                 DtPageSpecificTrays::kSize, nullptr));
    MainDialog* const dialog = Open();
    TabsPpsPanel* const panel = ShowTabsPage(dialog);
    ASSERT_NE(panel, nullptr);
    PdCcTabListBox* const list = panel->GetTabList();
    ASSERT_NE(list, nullptr);
    for (auto [language, name] :
         {std::pair{PdLanguage_USEnglish, "en"}, std::pair{PdLanguage_German, "de"}}) {
        SCOPED_TRACE(name);
        app.ChangeLanguage(language);
        panel->Layout();
        guitest::Click(list, wxPoint(list->GetClientSize().x / 2, PdCcTabListBox::kRowHeight / 2));
        ASSERT_TRUE(guitest::WaitUntil([list] { return list->HasFocus(); }));
        ASSERT_TRUE(guitest::WaitForLayout(list));
        // Two pixels around the list and its outermost pixel, one band per side.
        wxRect const outer = list->GetScreenRect().Inflate(2);
        wxImage const image = guitest::CaptureScreen(outer);
        ASSERT_TRUE(image.IsOk());
        struct Side {
            char const* name;
            wxRect band;
        };
        Side const sides[] = {
            {"top", {0, 0, outer.width, 3}},
            {"bottom", {0, outer.height - 3, outer.width, 3}},
            {"left", {0, 0, 3, outer.height}},
            {"right", {outer.width - 3, 0, 3, outer.height}},
        };
        for (Side const& side : sides) {
            int const ink = guitest::CountPixels(image, side.band, guitest::IsInk);
            // A frame line fills a band's length; the rows' lines cross it at most.
            EXPECT_LT(ink, std::max(side.band.width, side.band.height) / 2) << side.name;
        }
        guitest::SaveScreenshot(std::string("tabs-pps-list-") + name, dialog);
    }
}

}  // namespace
