#include "wxUI/program/settings_app.h"

#include <gtest/gtest.h>

#include "app/testing/temp_config_home.h"

namespace {

// The program's application object makes its own traits, which are the toolkit's GUI traits.
TEST(SettingsApp, MakesItsOwnGuiTraits) {
    PdTempConfigHome home;
    ASSERT_TRUE(home.Ok());
    // A new application object makes itself the running one; the test's stays in charge.
    wxAppConsole* const running = wxApp::GetInstance();
    {
        PdSettingsApp app;
        wxAppTraits* const traits = app.GetTraits();
        EXPECT_NE(dynamic_cast<PdSettingsApp::PrinterDriverTraits*>(traits), nullptr);
        EXPECT_NE(dynamic_cast<wxGUIAppTraits*>(traits), nullptr);
        if (traits != nullptr) {
            EXPECT_EQ(traits->GetToolkitVersion(), wxPORT_GTK) << "the GUI toolkit's";
        }
        EXPECT_EQ(app.GetTraits(), traits) << "made once";
    }
    wxApp::SetInstance(running);
}

}  // namespace
