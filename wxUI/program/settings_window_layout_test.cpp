// Every page of the settings window in every language, as a user meets it on a 1024x768
// display: nothing clipped, overlapping, cut off or left empty, the window inside the display;
// each page's picture is kept as <page>-<language>.png (see `make screenshots`). The walk takes
// whatever panels the window has, so a new one is checked without a change here.

#include <wx/tokenzr.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/testing/temp_config_home.h"
#include "core/features/localization.h"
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

// The page's short name: its help page's, "general" for "general.htm".
std::string PageName(MainDialog::PanelEntry const& entry) {
    return wxString(entry.szHelpPage).BeforeLast('.').utf8_string();
}

// Faults the check finds today, each to be mended where it is said: a listed fault the check no
// longer finds fails the walk too, so that the list cannot go stale. `languages` lists codes, or
// is empty for all nine.
struct KnownFault {
    char const* page;
    char const* languages;
    char const* finding;  // a part of the finding's line
};

KnownFault const kKnownFaults[] = {
    // The tab preview's choices, narrower than their items in these languages.
    {"tabsettings", "de fr it", "(TABSETTINGS_CH_TAB1CURRENTSET): its choice cut"},
    {"tabsettings", "de fr it", "(TABSETTINGS_CH_TAB1CURRENTTAB): its choice cut"},
    // The font style row's check boxes leave the Spanish size unit no room.
    {"tabsettings", "es", "(TABSETTINGS_LBL_TAB1FONTSIZEUNIT): clipped"},
    // The font size's unit beside its spin field, squeezed out.
    {"colormode", "fr it es", "(COLOR_LBL_JOBCHARSIZEUNIT): clipped"},
    {"colormode", "fr it es", "(COLOR_LBL_JOBCHARSIZEUNIT): off"},
};

bool Lists(char const* languages, std::string const& code) {
    if (*languages == '\0') return true;
    for (wxString const& listed : wxStringTokenize(languages, " "))
        if (listed.utf8_string() == code) return true;
    return false;
}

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
    std::vector<KnownFault const*> expected;
    for (KnownFault const& known : kKnownFaults)
        if (Lists(known.languages, language.code)) expected.push_back(&known);
    std::vector<MainDialog::PanelEntry>& panels = dialog->GetPanels();
    for (MainDialog::PanelEntry& entry : panels) {
        // The pages a user can open here: a queue without a folder or binder hides their pages,
        // whose controls the rules hide as well.
        if (entry.Button() == nullptr || !entry.Button()->IsShown()) continue;
        std::string const page = PageName(entry);
        SCOPED_TRACE(page + "-" + language.code);
        ASSERT_NE(entry.Panel(), nullptr);
        ASSERT_TRUE(dialog->SelectPanel(&entry));
        dialog->ScrollToolsTo(static_cast<int>(&entry - panels.data()));
        ASSERT_TRUE(guitest::WaitForPaint(dialog));
        std::string unexpected;
        for (std::string const& finding : guitest::FindLayoutFaults(dialog)) {
            auto const known = std::find_if(expected.begin(), expected.end(), [&](auto* k) {
                return k->page == page && finding.find(k->finding) != std::string::npos;
            });
            if (known == expected.end())
                unexpected += "\n  " + finding;
            else
                expected.erase(known);
        }
        EXPECT_EQ(unexpected, "");
        EXPECT_NE(guitest::SaveScreenshot(page + "-" + language.code, dialog), "");
    }
    for (KnownFault const* known : expected)
        ADD_FAILURE() << "no longer found, take it off the list: " << known->page << " "
                      << known->finding;
}

// On a display smaller than its best size the window takes the display's work area, its OK and
// Cancel on it; on one large enough it keeps its best size, centred.
TEST_F(SettingsWindowOnADisplay, LiesInsideTheWorkAreaWithOkAndCancelOnIt) {
    struct Case {
        wxSize screen;
        wxSize window;
    };
    Case const cases[] = {
        {wxSize(1024, 768), wxSize(MainDialog::sc_nBestWidth, MainDialog::sc_nBestHeight)},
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
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, SettingsWindowLayout, ::testing::ValuesIn(kLanguages),
                         [](::testing::TestParamInfo<Language> const& param) {
                             std::string name = param.param.code;
                             name.erase(std::remove(name.begin(), name.end(), '-'), name.end());
                             return name;
                         });

}  // namespace
