// Every page of the settings window in every language, as a user meets it on a 1024x768
// display: nothing clipped, overlapping, cut off or left empty, the window inside the display;
// each page's picture is kept as <page>-<language>.png (see `make screenshots`). The walk takes
// whatever panels the window has, so a new one is checked without a change here.

#include <algorithm>
#include <string>
#include <vector>

#include "app/testing/temp_config_home.h"
#include "core/features/localization.h"
#include "wxUI/panels/customize_general_panel_dialog.h"
#include "wxUI/panels/customize_panel_order_dialog.h"
#include "wxUI/program/settings_window_fixture.h"
#include "wxUI/testing/layout_check.h"
#include "wxUI/testing/screen_size.h"

namespace {

struct Language {
    PdLanguage_e language;
    char const* code;
};

void PrintTo(Language const& language, std::ostream* out) { *out << language.code; }

Language const kLanguages[] = {
    {PdLanguage_USEnglish, "en"}, {PdLanguage_French, "fr"},
    {PdLanguage_Italian, "it"},   {PdLanguage_German, "de"},
    {PdLanguage_Spanish, "es"},   {PdLanguage_SimplifiedChinese, "zh-cn"},
    {PdLanguage_Korean, "ko"},    {PdLanguage_TraditionalChinese, "zh-tw"},
    {PdLanguage_Japanese, "ja"},
};

class SettingsWindowLayout : public PdSettingsQueueFixture<::testing::TestWithParam<Language>> {
protected:
    PdTempConfigHome m_home;
    PdSettingsWindowOnQueue m_window;
};

class SettingsWindowOnADisplay : public PdSettingsQueueFixture<> {
protected:
    PdTempConfigHome m_home;
};

TEST_P(SettingsWindowLayout, EveryPageFitsAt1024x768) {
    Language const language = GetParam();
    ASSERT_TRUE(guitest::SetScreenSize(wxSize(1024, 768)));
    // The language a user chose before: the window opens in it.
    m_window.app.ChangeLanguage(language.language);
    MainDialog* const dialog = m_window.Open(kQueue);
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(m_window.app.GetLanguage(), language.language);
    std::vector<MainDialog::PanelEntry>& panels = dialog->GetPanels();
    for (MainDialog::PanelEntry& entry : panels) {
        // The pages a user can open here: a queue without a folder or binder hides their pages,
        // whose controls the rules hide as well.
        if (entry.Button() == nullptr || !entry.Button()->IsShown()) continue;
        std::string const page = PdPageName(entry);
        SCOPED_TRACE(page + "-" + language.code);
        ASSERT_NE(entry.Panel(), nullptr);
        ASSERT_TRUE(dialog->SelectPanel(&entry));
        dialog->ScrollToolsTo(static_cast<int>(&entry - panels.data()));
        ASSERT_TRUE(guitest::WaitForPaint(dialog));
        std::string faults;
        for (std::string const& finding : guitest::FindLayoutFaults(dialog))
            faults += "\n  " + finding;
        EXPECT_EQ(faults, "");
        EXPECT_NE(guitest::SaveScreenshot(page + "-" + language.code, dialog), "");
    }
}

// On a display smaller than its best size the window takes the display's work area, its OK and
// Cancel on it; on one large enough it keeps its best size, centred.
TEST_F(SettingsWindowOnADisplay, LiesInsideTheWorkAreaWithOkAndCancelOnIt) {
    struct Case {
        wxSize screen;
        wxSize window;
    };
    wxSize const best(MainDialog::sc_nBestWidth, MainDialog::sc_nBestHeight);
    Case const cases[] = {
        {wxSize(1920, 1080), best},
        {wxSize(1024, 768), best},
        {wxSize(640, 480), wxSize(640, 480)},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.screen.x);
        ASSERT_TRUE(guitest::SetScreenSize(c.screen));
        PdSettingsWindowOnQueue window;
        MainDialog* const dialog = window.Open(kQueue);
        ASSERT_NE(dialog, nullptr);
        wxRect const screen(c.screen);
        wxRect const frame = dialog->GetScreenRect();
        EXPECT_EQ(frame.GetSize(), c.window);
        EXPECT_TRUE(screen.Contains(frame)) << frame.x << "," << frame.y;
        EXPECT_NEAR(frame.x, screen.GetRight() - frame.GetRight(), 1) << "centred";
        for (int id : {wxID_OK, wxID_CANCEL}) {
            wxWindow* const button = dialog->FindWindow(id);
            ASSERT_NE(button, nullptr);
            EXPECT_TRUE(button->IsShownOnScreen());
            EXPECT_TRUE(screen.Contains(button->GetScreenRect())) << button->GetLabel();
        }
        guitest::SaveScreenshot("settings-window-" + std::to_string(c.screen.x), dialog);
        // The customise dialogs, placed beside the page by their own rule, stay on the display.
        auto const insideTheScreen = [&](wxDialog* shown) {
            EXPECT_TRUE(guitest::WaitUntil([shown] { return shown->IsShownOnScreen(); }));
            EXPECT_TRUE(screen.Contains(shown->GetScreenRect()))
                << shown->GetTitle() << " at " << shown->GetScreenRect().x << ","
                << shown->GetScreenRect().y;
            shown->EndModal(wxID_CANCEL);
        };
        {
            guitest::ModalScript const hook(insideTheScreen);
            EXPECT_EQ(ShowCustomizePanelOrderDialog(&window.app), wxID_CANCEL);
        }
        {
            guitest::ModalScript const hook(insideTheScreen);
            EXPECT_EQ(ShowCustomizeGeneralPanelDialog(&window.app), wxID_CANCEL);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, SettingsWindowLayout, ::testing::ValuesIn(kLanguages),
                         [](::testing::TestParamInfo<Language> const& param) {
                             std::string name = param.param.code;
                             name.erase(std::remove(name.begin(), name.end(), '-'), name.end());
                             return name;
                         });

}  // namespace
