// The settings program as a child process on the test's X server: started stand-alone, it shows
// its window, and Escape or the close box end it with exit code 0.

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/testing/config_folders.h"
#include "pde/settings_protocol.h"
#include "util/process_test_support.h"
#include "util/testing/temp_dir.h"
#include "util/this_program.h"
#include "wxUI/panels/test_starter.h"
#include "wxUI/testing/foreign_windows.h"
#include "wxUI/testing/gui_harness.h"

extern char** environ;

namespace {

// The settings program, beside this test program.
const std::string g_settingsProgram = TvPathFromThisProgram(CORVALITH_SETTINGS_UI);

class SettingsProgramTest : public ::testing::Test {
protected:
    void TearDown() override {
        if (m_pid <= 0) return;
        kill(m_pid, SIGKILL);
        waitpid(m_pid, nullptr, 0);
    }

    // Starts the program (stand-alone unless the environment names a starter) and waits for its
    // window.
    guitest::ForeignWindow Start() {
        char const* const argv[] = {g_settingsProgram.c_str(), nullptr};
        if (posix_spawn(&m_pid, argv[0], nullptr, nullptr, const_cast<char**>(argv), environ) != 0)
            return 0;
        guitest::ForeignWindow window = 0;
        EXPECT_TRUE(guitest::WaitUntil([&] {
            return (window = guitest::FindForeignWindow([&](long pid) { return pid == m_pid; })) !=
                   0;
        }));
        return window;
    }

    // The exit status once the process ended, or -1.
    int ExitStatus() {
        int status = 0;
        bool const ended =
            guitest::WaitUntil([&] { return waitpid(m_pid, &status, WNOHANG) == m_pid; });
        if (!ended) return -1;
        m_pid = 0;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    pid_t m_pid = 0;
};

// Started by a print dialog: the program takes the dialog's data, serves the connection in its
// loop, and ends when the connection dies.
TEST_F(SettingsProgramTest, APrintDialogsRunEndsWithItsConnection) {
    namespace S = PdeServerProtocol;
    std::atomic<int> asked{0};
    auto answer = [&asked](TvRpcValue value) {
        return [&asked, value](TvRpcConnection&, TvRpcValue const&) {
            ++asked;
            return std::optional<TvRpcValue>(value);
        };
    };
    TvRpcMethods methods;
    for (char const* method : {S::setDelegate, S::getPrinterId, S::getPlatformData, S::getCoreData,
                               S::getUserName, S::setCoreData})
        methods[method] = answer(TvRpcValue());
    methods[S::getPdeWindowLevel] = answer(TvRpcValue(std::int64_t{0}));
    methods[S::isAppActive] = answer(TvRpcValue(true));
    auto starter = std::make_unique<PdTestStarter>("TAVROPDE-window-program", methods);
    TvTestScopedEnv const connection(kPdePdeConnectionVariable, "TAVROPDE-window-program");
    ASSERT_NE(Start(), 0u) << "no window";
    EXPECT_GE(asked.load(), 4) << "the dialog's printer, data and record were asked for";
    starter.reset();
    EXPECT_EQ(ExitStatus(), 0);
}

TEST_F(SettingsProgramTest, EscapeEndsTheStandAloneRun) {
    guitest::ForeignWindow const window = Start();
    ASSERT_NE(window, 0u) << "no window";
    ASSERT_TRUE(guitest::FocusForeignWindow(window));
    guitest::PressKey(WXK_ESCAPE);
    EXPECT_EQ(ExitStatus(), 0);
}

TEST_F(SettingsProgramTest, TheCloseBoxEndsTheStandAloneRun) {
    guitest::ForeignWindow const window = Start();
    ASSERT_NE(window, 0u) << "no window";
    guitest::CloseForeignWindow(window);
    EXPECT_EQ(ExitStatus(), 0);
}

// The print dialog's extension tells a window that never came from a cancelled one by this
// status, and says that there was no display.
TEST(SettingsProgramExit, WithoutADisplayItEndsWithTheNoDisplayStatus) {
    constexpr int kNoDisplayStatus = 4;
    TvTestTempDir const dir;
    ASSERT_FALSE(dir.Path().empty());
    struct Case {
        char const* what;
        std::string environment;
    };
    Case const cases[] = {
        {"none named", "-u DISPLAY -u WAYLAND_DISPLAY"},
        {"a Wayland display that does not open",
         "-u DISPLAY WAYLAND_DISPLAY='" + dir.Path() + "/no-wayland'"},
    };
    for (Case const& c : cases) {
        std::string output;
        EXPECT_EQ(
            TvTestRunCapturing("env " + c.environment + " '" + g_settingsProgram + "'", output),
            kNoDisplayStatus)
            << c.what << ": " << output;
    }
}

}  // namespace
