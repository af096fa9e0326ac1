// The Options page of the settings window at 1024x768 with every accessory that has a list
// installed, in each language: the Device page's lists start in one column, the paper source
// unit's (the widest) too, none below its best size.

#include <algorithm>
#include <climits>
#include <string>

#include "wxUI/panels/main_dialog_fixture.h"
#include "wxUI/panels/options/options_rows.h"
#include "wxUI/panels/panel_names.h"
#include "wxUI/program/settings_window_fixture.h"
#include "wxUI/testing/screen_size.h"

namespace {

// The lists lie in boxes and outside them: each box insets its rows by a few pixels.
constexpr int kBoxInset = 4;

class SettingsWindowOptionsColumns : public PdSettingsQueueFixture<> {
protected:
    // An accessory of each of the page's lists, the paper source unit's longest among them (the
    // rules may replace some).
    void InstallEveryListedAccessory() {
        PrinterDriverApp& app = m_window.app;
        app.SetInstallableOption<DtStapler>(PdStapler_e::kCV_FS30, 2);
        app.SetInstallableOption<DtSaddleStitcher>(PdSaddleStitcher_e::kCV_SD20, 2);
        app.SetInstallableOption<DtPunchUnit>(PdPunchUnit_e::kCV_PK20_4H, 2);
        app.SetInstallableOption<DtStacker>(PdStacker_e::kCV_LS20, 2);
        app.SetInstallableOption<DtMultiFolder>(PdMultiFolder_e::kCV_MF20, 2);
        app.SetInstallableOption<DtRingBinder>(PdRingBinder_e::kCV_RB10, 2);
        app.SetInstallableOption<DtPaperSources>(PdPaperSources_e::kCV_LU20_MB10, 2);
        guitest::WaitForIdle();
    }

    PdSettingsWindowOnQueue m_window;
};

TEST_F(SettingsWindowOptionsColumns, TheDevicePagesListsStartInOneColumnInEveryLanguage) {
    ASSERT_TRUE(guitest::SetScreenSize(wxSize(1024, 768)));
    for (int language = PdLanguage_USEnglish; language <= PdLanguage_Japanese; ++language) {
        SCOPED_TRACE(language);
        m_window.app.ChangeLanguage(static_cast<PdLanguage_e>(language));
        MainDialog* const dialog = m_window.Open(kQueue);
        ASSERT_NE(dialog, nullptr);
        InstallEveryListedAccessory();
        ASSERT_TRUE(PdOpenPanelByClick(dialog, PdPanelName::kOptions));
        Base4Panels* const options = dialog->FindPanelEntry(PdPanelName::kOptions)->Panel();
        wxWindow* const device = options->FindWindow("OPTIONS_PNL_DEVICE");
        ASSERT_NE(device, nullptr);
        int left = INT_MAX;
        int right = INT_MIN;
        int shown = 0;
        for (PdOptionsRow const& row : PdOptionsRows()) {
            auto* const choice =
                dynamic_cast<wxChoice*>(options->FindWindow(PdOptionsRowControlName(row)));
            if (choice == nullptr || !choice->IsShown() || !device->IsDescendant(choice)) continue;
            int const x = device->ScreenToClient(choice->GetScreenPosition()).x;
            left = std::min(left, x);
            right = std::max(right, x);
            ++shown;
            EXPECT_GE(choice->GetSize().x, choice->GetBestSize().x) << row.name;
        }
        EXPECT_EQ(shown, 7);
        EXPECT_LE(right - left, kBoxInset) << "the lists start from x " << left << " to " << right;
        if (language == PdLanguage_German) {
            wxWindow* const sources =
                options->FindWindow(PdOptionsRowControlName(*PdFindOptionsRow("PAPERSOURCES")));
            guitest::ScrollIntoView(sources, guitest::CentreOf(sources));
            EXPECT_TRUE(guitest::WaitForPaint(dialog));
            guitest::SaveScreenshot("options-columns-de", dialog);
        }
        m_window.Close();
    }
}

}  // namespace
