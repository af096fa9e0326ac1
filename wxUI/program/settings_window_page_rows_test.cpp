// The Page settings list in the settings window at 1024x768, filled as a user fills it: rows added
// by a double click on the list's own last row, each row's type stepped by the arrow key in its
// cell until the rows hold every type; no column title or cell text cut, nothing off the page.

#include <gtk/gtk.h>
#include <wx/timer.h>

#include <set>
#include <string>

#include "wxUI/controls/list_editor.h"
#include "wxUI/panels/main_dialog_fixture.h"
#include "wxUI/panels/panel_names.h"
#include "wxUI/panels/trays_pps/trays_pps_panel.h"
#include "wxUI/program/settings_window_fixture.h"
#include "wxUI/testing/layout_check.h"
#include "wxUI/testing/list_faults.h"
#include "wxUI/testing/screen_size.h"

namespace {

struct RowsLanguage {
    PdLanguage_e language;
    char const* code;
};

void PrintTo(RowsLanguage const& language, std::ostream* out) { *out << language.code; }

// The print types a page row can take.
constexpr std::uint64_t kPageRowTypes = 5;
// How often a test looks whether the menu it opened is up, in milliseconds.
constexpr int kMenuPoll = 50;

class SettingsWindowPageRows
    : public PdSettingsQueueFixture<::testing::TestWithParam<RowsLanguage>> {
protected:
    // A double click on the list's own last row opens its types as a menu, in which the arrow
    // key goes to the type's place and Return picks it, which adds the row.
    static bool AddRow(TvCcListCtrl* list, long column, int place) {
        std::uint64_t const rows = list->GetRowCount();
        wxRect cell;
        if (!list->GetCellRect(rows, static_cast<std::uint64_t>(column), cell)) return false;
        // The menu runs its own loop until it closes: the keys go in from a timer once the menu
        // holds the input.
        wxTimer keys;
        keys.Bind(wxEVT_TIMER, [&keys, place](wxTimerEvent&) {
            if (!GTK_IS_MENU(gtk_grab_get_current())) return;
            keys.Stop();
            for (int step = 0; step <= place; ++step) guitest::PressKey(WXK_DOWN);
            guitest::PressKey(WXK_RETURN);
        });
        keys.Start(kMenuPoll);
        guitest::DoubleClick(list, cell.GetPosition() + cell.GetSize() / 2);
        return guitest::WaitUntil([&] { return list->GetRowCount() == rows + 1; });
    }

    PdSettingsWindowOnQueue m_window;
};

TEST_P(SettingsWindowPageRows, RowsOfEveryTypeShowWhole) {
    RowsLanguage const language = GetParam();
    ASSERT_TRUE(guitest::SetScreenSize(wxSize(1024, 768)));
    m_window.app.ChangeLanguage(language.language);
    MainDialog* const dialog = m_window.Open(kQueue);
    ASSERT_NE(dialog, nullptr);
    MainDialog::PanelEntry* const entry = dialog->FindPanelEntry(PdPanelName::kTraysPps);
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(PdOpenPanelByClick(dialog, PdPanelName::kTraysPps));
    auto* const panel = dynamic_cast<TraysPpsPanel*>(entry->Panel());
    ASSERT_NE(panel, nullptr);
    TvCcListCtrl* const list = panel->GetPageList();
    long const type = panel->GetColumn(kPpsColumnType);
    // The blank sheet before the first page is offered once: it comes last, so that the menu
    // still lists every type at its place for the rows before.
    std::set<wxString> types;
    for (int const place : {0, 2, 3, 4, 1}) {
        SCOPED_TRACE(place);
        ASSERT_TRUE(AddRow(list, type, place));
        types.insert(list->GetCellText(list->GetRowCount() - 1, static_cast<std::uint64_t>(type)));
    }
    EXPECT_EQ(types.size(), kPageRowTypes) << "a row of each type";
    ASSERT_EQ(list->GetRowCount(), kPageRowTypes);
    ASSERT_TRUE(guitest::WaitForPaint(dialog));
    std::string faults;
    for (auto const& found :
         {guitest::FindLayoutFaults(dialog), guitest::FindCutListColumns(dialog)})
        for (std::string const& finding : found) faults += "\n  " + finding;
    EXPECT_EQ(faults, "");
    guitest::SaveScreenshot(std::string("page-rows-") + language.code, dialog);
}

INSTANTIATE_TEST_SUITE_P(Languages, SettingsWindowPageRows,
                         ::testing::Values(RowsLanguage{PdLanguage_German, "de"},
                                           RowsLanguage{PdLanguage_Japanese, "ja"}),
                         [](::testing::TestParamInfo<RowsLanguage> const& param) {
                             return std::string(param.param.code);
                         });

}  // namespace
