// The settings program started by a plug-in host on the test's X server: the host's show call
// puts up the window, and OK or Escape answer the host, which then ends the program.

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "util/testing/scoped_env.h"
#include "util/testing/temp_dir.h"
#include "util/this_program.h"
#include "wxUI/program/settings_window_fixture.h"
#include "wxUI/testing/foreign_windows.h"
#include "wxUI/testing/gui_harness.h"

extern char** environ;

namespace {

// The example host, the settings program and the PPD folder, found from this test program.
const std::string g_hostProgram = TvPathFromThisProgram(CORVALITH_PLUGIN_HOST);
const std::string g_settingsProgram = TvPathFromThisProgram(CORVALITH_SETTINGS_UI);
const std::string g_ppdFolder = TvPathFromThisProgram(CORVALITH_PPD_FOLDER);

// Where the window has its OK button, from its top-left corner, measured on the same window
// made in this process, its configuration in a folder of its own.
wxPoint MeasureOk() {
    TvTestTempDir const scratch("corvalith-measured");
    TvTestScopedEnv const config("XDG_CONFIG_HOME", scratch.Path() + "/config");
    TvTestScopedEnv const data("XDG_DATA_HOME", scratch.Path() + "/data");
    PdSettingsWindowOnQueue window;
    MainDialog* const dialog = window.Open("");
    wxWindow* const ok = dialog != nullptr ? dialog->FindWindow(wxID_OK) : nullptr;
    if (ok == nullptr) return wxDefaultPosition;
    guitest::ForeignWindow const own =
        guitest::FindForeignWindow([](long pid) { return pid == getpid(); });
    return ok->GetScreenRect().GetPosition() - guitest::ForeignOrigin(own) + guitest::CentreOf(ok);
}

class PluginHostWindow : public ::testing::Test {
protected:
    void TearDown() override {
        if (m_pid > 0) {
            kill(m_pid, SIGINT);
            waitpid(m_pid, nullptr, 0);
        }
    }

    // Starts the host with the show call and waits for the program's window.
    guitest::ForeignWindow Show() {
        char const* const argv[] = {g_hostProgram.c_str(), "--model",
                                    "ORVANE QUIRA Corvalith V4080", "show", nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, m_output.c_str(),
                                         O_WRONLY | O_TRUNC, 0600);
        bool const started =
            posix_spawn(&m_pid, argv[0], &actions, nullptr, const_cast<char**>(argv), environ) == 0;
        posix_spawn_file_actions_destroy(&actions);
        return started ? guitest::WaitForChildWindow(m_pid) : 0;
    }

    // What the host printed once it ended; empty when it did not end in time.
    std::string HostOutput() {
        int status = 0;
        if (!guitest::WaitUntil([&] { return waitpid(m_pid, &status, WNOHANG) == m_pid; }))
            return {};
        m_pid = 0;
        std::ifstream in(m_output);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    TvTestScopedEnv m_program{"CORVALITH_SETTINGS_PROGRAM", g_settingsProgram};
    TvTestScopedEnv m_ppds{"CORVALITH_PPD_DIR", g_ppdFolder};
    TvTestTempDir const m_outputFolder{"corvalith-plugin-host"};
    std::string const m_output = m_outputFolder.Write("output", "");
    pid_t m_pid = 0;
};

TEST_F(PluginHostWindow, OkAnswersTheHostWithTheSettings) {
    wxPoint const ok = MeasureOk();
    ASSERT_NE(ok, wxDefaultPosition) << "the window made here has no OK button";
    guitest::ForeignWindow const window = Show();
    ASSERT_NE(window, 0u) << "the host's show call put up no window";
    guitest::ClickOnScreen(guitest::ForeignOrigin(window) + ok);
    std::string const output = HostOutput();
    EXPECT_NE(output.find("ShowPluginAndGetChangedSettings: answer=YES result=01\n"),
              std::string::npos)
        << output;
    EXPECT_NE(output.find("uiFinished: cancel=NO\nsettings: "), std::string::npos) << output;
    EXPECT_NE(output.find("application: exit 0\n"), std::string::npos) << output;
}

TEST_F(PluginHostWindow, EscapeAnswersTheHostWithCancel) {
    guitest::ForeignWindow const window = Show();
    ASSERT_NE(window, 0u) << "the host's show call put up no window";
    ASSERT_TRUE(guitest::FocusForeignWindow(window));
    guitest::PressKey(WXK_ESCAPE);
    std::string const output = HostOutput();
    EXPECT_NE(output.find("uiFinished: cancel=YES\n"), std::string::npos) << output;
    EXPECT_NE(output.find("application: exit 0\n"), std::string::npos) << output;
}

}  // namespace
