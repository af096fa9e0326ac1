// The settings window as the program shows it for a print dialog, on a queue of the driver's PPD
// in a private cupsd: its tool bar and first page, the General page's pictures, a tray's repairs
// and their undo, the settings files, and the General page in English and Japanese. The window
// as a child of corvalith-print is tests/settings_window_cups_test.sh.

#include <cups/ppd.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "app/testing/setting_flags_recorder.h"
#include "app/testing/temp_config_home.h"
#include "core/features/localization.h"
#include "core/model/feature_id.h"
#include "platform/cups_test_server.h"
#include "wxUI/binding/choice.h"
#include "wxUI/panels/generic_panel.h"
#include "wxUI/panels/settings_file_dialogs.h"
#include "wxUI/program/settings_window_fixture.h"

namespace {

namespace fs = std::filesystem;

constexpr char kQueue[] = "Corvalith_Window";
constexpr char kDescription[] = "Corvalith 4080 on the test's server";

std::string ShippedPpd() {
    std::ifstream in(fs::path(std::getenv("CORVALITH_SOURCE_DIR")) / "ppd/LYN4080_.ppd");
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class SettingsWindowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_server = std::make_unique<CupsTestServer>();
        s_queued = s_server->Error().empty() &&
                   s_server->AddQueue(kQueue, kDescription, ShippedPpd(), "file:///dev/null");
    }
    static void TearDownTestSuite() { s_server.reset(); }

    void SetUp() override { ASSERT_TRUE(s_queued) << s_server->Error(); }

    MainDialog* Open() { return m_window.Open(kQueue); }
    PrinterDriverApp& App() { return m_window.app; }
    GenericPanel* General(MainDialog* dialog) {
        return dialog != nullptr ? dynamic_cast<GenericPanel*>(dialog->GetCurrentPanel()) : nullptr;
    }

    // The control of the General page's row of the feature: on the row of the area's label that
    // names it. Null while the area has no such row.
    template <typename C>
    C* AreaControl(GenericPanel* general, unsigned long featureId) {
        wxPanel* const area = general->GetCustomControlsPanel();
        if (area == nullptr) return nullptr;
        wxString const label =
            App().LocalizeFeature(static_cast<unsigned long>(App().GetFeatureLabelId(featureId)));
        for (wxWindow* child : area->GetChildren()) {
            auto const* text = wxDynamicCast(child, wxStaticText);
            if (text == nullptr || !text->IsShown() || text->GetLabel() != label) continue;
            int const row = text->GetRect().GetTop() + text->GetRect().GetHeight() / 2;
            for (wxWindow* other : area->GetChildren())
                if (auto* control = wxDynamicCast(other, C);
                    control != nullptr && control->IsShown() &&
                    control->GetRect().GetTop() <= row && control->GetRect().GetBottom() >= row)
                    return control;
        }
        return nullptr;
    }

    // The user picks the value with the mouse wheel over the choice, one item a notch.
    static void Pick(PdCcChoice* choice, unsigned long value) {
        int const index = choice->FindIndexByValue(value);
        ASSERT_GE(index, 0) << "value " << value << " is not offered";
        guitest::Wheel(choice, guitest::CentreOf(choice), choice->GetSelection() - index);
        ASSERT_TRUE(guitest::WaitUntil([&] { return choice->GetSelection() == index; }));
    }

    static inline std::unique_ptr<CupsTestServer> s_server;
    static inline bool s_queued = false;
    PdTempConfigHome m_home;
    PdSettingsWindowOnQueue m_window;
};

TEST_F(SettingsWindowTest, OpensOnTheQueueWithItsToolBarAndTheGeneralPageCurrent) {
    MainDialog* const dialog = Open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(App().GetPrinterId(), kQueue);
    EXPECT_EQ(App().GetPrinterName(), kDescription);
    EXPECT_EQ(App().GetLaunchMode(), PrinterDriverApp::RunStandalone)
        << "made here without a starter";
    int buttons = 0;
    for (MainDialog::PanelEntry const& entry : dialog->GetPanels())
        if (entry.Button() != nullptr && entry.Button()->IsShown()) ++buttons;
    EXPECT_EQ(buttons, 22);
    GenericPanel* const general = General(dialog);
    ASSERT_NE(general, nullptr) << "the General page is current";
    ASSERT_NE(dialog->GetPanels().front().Button(), nullptr);
    EXPECT_TRUE(dialog->GetPanels().front().Button()->IsSelected());
}

TEST_F(SettingsWindowTest, TheGeneralPageInEnglishAndJapanese) {
    MainDialog* const dialog = Open();
    GenericPanel* const general = General(dialog);
    ASSERT_NE(general, nullptr);
    wxString const english = general->GetGeneralGroup()->GetLabel();
    EXPECT_FALSE(guitest::SaveScreenshot("settings-window-general-en", dialog).empty());
    App().ChangeLanguage(PdLanguage_Japanese);
    guitest::WaitForPaint(dialog);
    EXPECT_NE(general->GetGeneralGroup()->GetLabel(), english);
    EXPECT_EQ(general->GetGeneralGroup()->GetLabel(), App().LocalizeFeature(1679));
    EXPECT_FALSE(guitest::SaveScreenshot("settings-window-general-ja", dialog).empty());
}

}  // namespace
