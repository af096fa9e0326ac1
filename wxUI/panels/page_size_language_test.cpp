// The paper-size choices of the panels in a plug-in call without a queue, where the application
// names the page sizes itself in the user's language: a language change renames them all.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/printer_driver_app.h"
#include "wxUI/binding/choice.h"
#include "wxUI/panels/panel_names.h"
#include "wxUI/panels/testing/panel_fixture.h"

namespace {

struct SizeChoice {
    wchar_t const* panel;
    char const* choice;
};
constexpr SizeChoice kSizeChoices[] = {
    {PdPanelName::kMarks, "MARKS_CH_TRIMLINESIZE"},
    {PdPanelName::kLayout, "LAYOUT_CH_TARGETPAPERSIZE"},
    {PdPanelName::kPerfectBinding, "PERFECTBINDING_CH_PERFECTBINDPAPERSIZE"},
    {PdPanelName::kTabSettings, "TABSETTINGS_CH_TAB1PAGESIZE"},
};

int g_nSizeRefreshes = 0;

void CountSizeRefresh(PdUpdateFlags flags, PrinterDriverApp*) {
    if (flags.IsSet(kCoreDataRefreshOnly)) ++g_nSizeRefreshes;
}

class PageSizeLanguageTest : public PdPanelTest<Base4Panels> {
protected:
    // How often a change to German and back has the paper sizes' controls rebuilt.
    int RefreshesOfALanguageChange() {
        g_nSizeRefreshes = 0;
        app.ChangeLanguage(PdLanguage_German);
        app.ChangeLanguage(PdLanguage_USEnglish);
        guitest::WaitForIdle();
        return g_nSizeRefreshes;
    }

    // Every panel of the table made and shown once on a new host.
    void OpenAll() {
        Close();
        m_host = new PdPanelTestHost(&app, wxRect(0, 0, 1024, 768));
        for (SizeChoice const& c : kSizeChoices) {
            ASSERT_NE(m_host->CreatePanel(c.panel), nullptr) << wxString(c.panel);
            ASSERT_TRUE(m_host->SelectPanel(c.panel)) << wxString(c.panel);
        }
        guitest::WaitForIdle();
    }
    // Each choice's items, in the table's order.
    std::vector<std::vector<std::string>> Items() const {
        std::vector<std::vector<std::string>> items;
        for (SizeChoice const& c : kSizeChoices) {
            auto* const choice = dynamic_cast<PdCcChoice*>(
                wxWindow::FindWindowByName(c.choice, m_host->FindPanelEntry(c.panel)->panel.get()));
            EXPECT_NE(choice, nullptr) << c.choice;
            std::vector<std::string> texts;
            for (unsigned k = 0; choice != nullptr && k < choice->GetCount(); ++k)
                texts.push_back(choice->GetString(k).utf8_string());
            items.push_back(texts);
        }
        return items;
    }
};

TEST_F(PageSizeLanguageTest, APlugInCallWithoutAQueueRenamesEveryPaperSizeChoice) {
    app.SetLaunchFlags(PdLaunchFlags(kLaunchVask));
    app.GetPrinterId() = "";
    PrinterDriverApp* const self = &app;
    app.AddSecondaryCoreDataListener(Record().Member<DtTrimLineSize>(),
                                     MakeSecondaryCoreDataStaticListener(CountSizeRefresh, self));
    int const withoutPanels = RefreshesOfALanguageChange();
    EXPECT_GT(withoutPanels, 0) << "the application renames its papers itself";
    ASSERT_NO_FATAL_FAILURE(OpenAll());
    EXPECT_EQ(RefreshesOfALanguageChange(), withoutPanels) << "no panel adds a rebuild of its own";

    std::vector<std::vector<std::string>> const english = Items();
    app.ChangeLanguage(PdLanguage_German);
    guitest::WaitForIdle();
    std::vector<std::vector<std::string>> const changed = Items();
    // The oracle: the same panels made in German.
    ASSERT_NO_FATAL_FAILURE(OpenAll());
    std::vector<std::vector<std::string>> const german = Items();
    app.ChangeLanguage(PdLanguage_USEnglish);
    for (std::size_t k = 0; k < std::size(kSizeChoices); ++k) {
        SCOPED_TRACE(kSizeChoices[k].choice);
        EXPECT_NE(german[k], english[k]) << "a paper has another name in German";
        EXPECT_EQ(changed[k], german[k]);
    }
}

}  // namespace
