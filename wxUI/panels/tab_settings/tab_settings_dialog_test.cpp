// The Tab settings panel in the real main dialog, as the user meets it: both tab sets' pages
// scroll downwards and cut nothing at the sides, in English, German and Japanese.

#include <wx/scrolwin.h>

#include "core/model/tray_lists.h"
#include "wxUI/binding/notebook.h"
#include "wxUI/binding/panels.h"
#include "wxUI/panels/main_dialog_fixture.h"
#include "wxUI/panels/panel_names.h"
#include "wxUI/panels/tab_settings/tab_settings_panel.h"

namespace {

// One language of the test run; the name ends the test's name and goes into the screenshot names.
struct Look {
    PdLanguage_e language;
    char const* name;
};

// GoogleTest finds this overload through the argument's namespace and prints the short name in its
// messages instead of the struct's bytes.
void PrintTo(Look const& look, std::ostream* out) { *out << look.name; }

class TabSettingsInMainDialogTest : public MainDialogTest,
                                    public ::testing::WithParamInterface<Look> {
protected:
    // Two sets of three tabs of tab set 1 in the per-page list, so that its choices have items.
    void StoreTwoTabSets() {
        // Three tabs to a set and six pages with one tab each make the two sets: pages 1 to 3 and
        // pages 4 to 6.
        app.GetCoreData().Member<DtTab1NumOfTabs>().SetVal(3);
        PdTrayRanges_t list;
        for (unsigned short page = 1; page <= 6; ++page) {
            PdRangeOf<PdTrayData> entry;
            entry.m_value.m_nPrintType = PdPPSPrintType_e::kTab;
            entry.m_value.m_tabData.SetTabText("Chapter");
            entry.m_ranges.emplace_back(page, page);
            list.push_back(entry);
        }
        auto& member = app.GetCoreData().Member<DtPageSpecificTrays>();
        ASSERT_TRUE(PdEncodeFromList(list, member.Data(), DtPageSpecificTrays::kSize, nullptr));
    }
};

TEST_P(TabSettingsInMainDialogTest, BothTabSetsFitSideways) {
    Look const& look = GetParam();
    // The record and the language are set before the dialog opens, so that the panel is built with
    // both already in place.
    StoreTwoTabSets();
    app.ChangeLanguage(look.language);
    MainDialog* const dialog = Open();
    ASSERT_NE(dialog, nullptr);
    MainDialog::PanelEntry* const entry = dialog->FindPanelEntry(PdPanelName::kTabSettings);
    ASSERT_NE(entry, nullptr);
    auto* const panel = dynamic_cast<TabSettingsPanel*>(entry->Panel());
    ASSERT_NE(panel, nullptr) << "made by its class name";
    ASSERT_TRUE(guitest::ShowAt(dialog, wxRect(0, 0, 1024, 768)));
    ASSERT_TRUE(dialog->SelectPanel(entry));
    EXPECT_TRUE(entry->initialized);
    auto* const notebook = dynamic_cast<PdCcNotebook*>(
        wxWindow::FindWindowByName("TABSETTINGS_NTB_TABSETTING", panel));
    ASSERT_NE(notebook, nullptr);
    for (std::size_t page = 0; page < notebook->GetPageCount(); ++page) {
        SCOPED_TRACE("tab set " + std::to_string(page + 1));
        notebook->SetSelection(page);
        dialog->Layout();
        // The sizes below are read only once the page is selected, laid out and idle; before that
        // they could still come from an earlier layout.
        guitest::WaitForIdle();
        TabSettingsPanel::TabSet const& set = panel->GetTabSet(static_cast<unsigned>(page));
        EXPECT_TRUE(guitest::WaitForLayout(set.previewGeneric));
        auto* const scrolled = dynamic_cast<wxScrolledWindow*>(notebook->GetPage(page));
        ASSERT_NE(scrolled, nullptr);
        // The content may be as wide as the visible area but no wider: 700 in 700 passes, 701 in
        // 700 fails.
        EXPECT_LE(scrolled->GetVirtualSize().x, scrolled->GetClientSize().x)
            << "nothing beyond the right edge";
        std::vector<std::string> clipped;
        PdCollectClippedWindows(panel, panel->GetScreenRect(), "TABSETTINGS_", clipped);
        // Comparing with an empty list, rather than asking whether it is empty, makes a failure
        // print the names of the clipped windows.
        EXPECT_EQ(clipped, std::vector<std::string>{});
        // The first page in German gives "tab-settings-dialog-tab1-de"; the second picture adds
        // "-scrolled".
        std::string const name =
            std::string("tab-settings-dialog-tab") + std::to_string(page + 1) + "-" + look.name;
        guitest::SaveScreenshot(name, dialog);
        // The rows and the magnified tab below the first view.
        scrolled->Scroll(0, scrolled->GetVirtualSize().y);
        guitest::WaitForIdle();
        EXPECT_TRUE(guitest::WaitForPaint(set.previewOrientationAndPosition));
        guitest::SaveScreenshot(name + "-scrolled", dialog);
    }
}

// German has the longest labels.
INSTANTIATE_TEST_SUITE_P(Languages, TabSettingsInMainDialogTest,
                         ::testing::Values(Look{PdLanguage_USEnglish, "en"},
                                           Look{PdLanguage_German, "de"},
                                           Look{PdLanguage_Japanese, "ja"}),
                         [](::testing::TestParamInfo<Look> const& param) {
                             // The tests end in "en", "de" or "ja" instead of a running index.
                             return std::string(param.param.name);
                         });

}  // namespace
