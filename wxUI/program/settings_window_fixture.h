#pragma once
// The settings program's window made in the test's process: the application prepared for a CUPS
// queue as the program's start-up prepares it for a print dialog that sends the default record,
// the program's wx UI, the embedded layouts, and the main dialog shown as the program shows it.

#include <gtest/gtest.h>
#include <wx/stattext.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "app/printer_driver_app.h"
#include "core/model/defaults.h"
#include "platform/cups_test_server.h"
#include "wxUI/panels/general/generic_panel.h"
#include "wxUI/panels/main_dialog.h"
#include "wxUI/panels/settings_resources.h"
#include "wxUI/panels/settings_ui.h"
#include "wxUI/testing/gui_harness.h"

// The page's short name: its help page's, "general" for "general.htm".
inline std::string PdPageName(MainDialog::PanelEntry const& entry) {
    return wxString(entry.szHelpPage).BeforeLast('.').utf8_string();
}

class PdSettingsWindowOnQueue {
public:
    PdSettingsWindowOnQueue() { ui.SetApp(&app); }
    ~PdSettingsWindowOnQueue() {
        Close();
        ui.SetApp(nullptr);
    }
    PdSettingsWindowOnQueue(PdSettingsWindowOnQueue const&) = delete;
    PdSettingsWindowOnQueue& operator=(PdSettingsWindowOnQueue const&) = delete;

    // The window on the queue, shown and painted; null when it could not be made.
    MainDialog* Open(std::string const& queue) {
        app.InitForPrinter(queue, PdGetCoreDefaults(), nullptr);
        PdInitSettingsResources();
        ui.CreateMainDialog();
        MainDialog* const dialog = ui.GetMainDialog();
        if (dialog == nullptr || !guitest::WaitUntil([&] { return dialog->IsShownOnScreen(); }))
            return nullptr;
        EXPECT_TRUE(guitest::WaitForPaint(dialog));
        return dialog;
    }

    // The window gone, as a user closes it; the next Open makes a new one.
    void Close() {
        ui.DestroyMainDialog();
        guitest::WaitForIdle();
    }

    // The General page while it is the current page; null otherwise.
    GenericPanel* General() {
        MainDialog* const dialog = ui.GetMainDialog();
        return dialog != nullptr ? dynamic_cast<GenericPanel*>(dialog->GetCurrentPanel()) : nullptr;
    }

    // The control of the General page's row of the feature: on the row of the user area's label
    // that names it. Null while the page or the row is missing.
    template <typename C>
    C* AreaControl(unsigned long featureId) {
        GenericPanel* const general = General();
        wxPanel* const area = general != nullptr ? general->GetCustomControlsPanel() : nullptr;
        if (area == nullptr) return nullptr;
        wxString const label =
            app.LocalizeFeature(static_cast<unsigned long>(app.GetFeatureLabelId(featureId)));
        for (wxWindow* child : area->GetChildren()) {
            auto const* text = wxDynamicCast(child, wxStaticText);
            // A label the area wrapped reads as one line.
            wxString shown = text != nullptr ? text->GetLabel() : wxString();
            shown.Replace("\n", " ");
            if (text == nullptr || !text->IsShown() || shown != label) continue;
            int const row = text->GetRect().GetTop() + text->GetRect().GetHeight() / 2;
            for (wxWindow* other : area->GetChildren())
                if (auto* control = wxDynamicCast(other, C);
                    control != nullptr && control->IsShown() &&
                    control->GetRect().GetTop() <= row && control->GetRect().GetBottom() >= row)
                    return control;
        }
        return nullptr;
    }

    PdSettingsUi ui;
    PrinterDriverApp app{ui};
};

// A private cupsd with a queue of the driver's shipped PPD whose device is a file, made once for
// the test suite; Base is the GoogleTest fixture (a parameterised one, say).
template <typename Base = ::testing::Test>
class PdSettingsQueueFixture : public Base {
public:
    static constexpr char kQueue[] = "Corvalith_Window";
    static constexpr char kDescription[] = "Corvalith 4080 on the test's server";

    static void SetUpTestSuite() {
        std::ifstream in(std::filesystem::path(std::getenv("CORVALITH_SOURCE_DIR")) /
                         "ppd/LYN4080_.ppd");
        std::string const ppd(std::istreambuf_iterator<char>(in), {});
        s_server = std::make_unique<CupsTestServer>();
        s_queued = s_server->Error().empty() &&
                   s_server->AddQueue(kQueue, kDescription, ppd, "file:///dev/null");
    }
    static void TearDownTestSuite() { s_server.reset(); }

    void SetUp() override { ASSERT_TRUE(s_queued) << s_server->Error(); }

protected:
    static inline std::unique_ptr<CupsTestServer> s_server;
    static inline bool s_queued = false;
};
