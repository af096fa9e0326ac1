// The user of tests/settings_window_cups_test.sh: corvalith-print --settings starts the settings
// program on the script's queue, and this test works its window as a user does, with real input
// at the places the same window, made in this process for the same queue, has its controls. OK
// hands the changed record to the front-end, which prints; the script checks the printed job.
//
//   CORVALITH_TEST_PRINT  corvalith-print
//   CORVALITH_TEST_QUEUE  the queue (CUPS_SERVER names the script's cupsd)
//   CORVALITH_TEST_JOB    the file to print

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "app/testing/temp_config_home.h"
#include "wxUI/program/settings_window_fixture.h"
#include "wxUI/testing/foreign_windows.h"
#include "wxUI/testing/gui_harness.h"

extern char** environ;

namespace {

std::string Environment(char const* name) {
    char const* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// Where the window has its controls, from its top-left corner.
struct WindowPlaces {
    wxPoint ok;
};

// The places in the window this process makes for the queue, which the settings program makes
// alike: the same layouts, fonts, theme and printer. Its configuration goes to a folder of its
// own, so the program starts as if this window had never been.
WindowPlaces MeasureWindow(std::string const& queue) {
    PdTempConfigHome const scratch;
    PdSettingsWindowOnQueue window;
    MainDialog* const dialog = window.Open(queue);
    if (dialog == nullptr) return {};
    guitest::ForeignWindow const own =
        guitest::FindForeignWindow([](long pid) { return pid == getpid(); });
    wxPoint const origin = guitest::ForeignOrigin(own);
    auto place = [&](wxWindow* control) {
        return control != nullptr
                   ? control->GetScreenRect().GetPosition() - origin + guitest::CentreOf(control)
                   : wxPoint();
    };
    return WindowPlaces{place(dialog->FindWindow(wxID_OK))};
}

class FrontEnd {
public:
    FrontEnd(std::string const& queue, std::string const& job) : m_output(MakeOutputFile()) {
        std::string const print = Environment("CORVALITH_TEST_PRINT");
        char const* const argv[] = {print.c_str(), "-d",        queue.c_str(),
                                    "--settings",  job.c_str(), nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, m_output.c_str(),
                                         O_WRONLY | O_TRUNC, 0600);
        if (posix_spawn(&m_pid, argv[0], &actions, nullptr, const_cast<char**>(argv), environ) != 0)
            m_pid = 0;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~FrontEnd() {
        if (m_pid > 0) {
            kill(m_pid, SIGINT);
            waitpid(m_pid, nullptr, 0);
        }
        unlink(m_output.c_str());
    }
    FrontEnd(FrontEnd const&) = delete;
    FrontEnd& operator=(FrontEnd const&) = delete;

    bool Started() const { return m_pid > 0; }
    // The settings program's window, once it is mapped; 0 when it never is.
    guitest::ForeignWindow WaitForSettingsWindow() const {
        guitest::ForeignWindow window = 0;
        guitest::WaitUntil([&] {
            window = guitest::FindForeignWindow(
                [&](long pid) { return guitest::ParentProcessOf(pid) == m_pid; });
            return window != 0;
        });
        return window;
    }
    // The exit status once it ended (-1 when it did not in time) and what it wrote.
    int Wait() {
        int status = 0;
        if (!guitest::WaitUntil([&] { return waitpid(m_pid, &status, WNOHANG) == m_pid; }))
            return -1;
        m_pid = 0;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string Output() const {
        std::ifstream in(m_output);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

private:
    static std::string MakeOutputFile() {
        char name[] = "/tmp/corvalith-front-end-XXXXXX";
        int const fd = mkstemp(name);
        if (fd >= 0) close(fd);
        return name;
    }

    std::string m_output;
    pid_t m_pid = 0;
};

TEST(SettingsWindowRoad, OkHandsTheChangedRecordToTheFrontEndWhichPrintsIt) {
    std::string const queue = Environment("CORVALITH_TEST_QUEUE");
    ASSERT_FALSE(queue.empty()) << "run by tests/settings_window_cups_test.sh";
    WindowPlaces const places = MeasureWindow(queue);
    ASSERT_NE(places.ok, wxPoint()) << "no OK button in the window made here";

    FrontEnd front(queue, Environment("CORVALITH_TEST_JOB"));
    ASSERT_TRUE(front.Started());
    guitest::ForeignWindow const window = front.WaitForSettingsWindow();
    ASSERT_NE(window, 0u) << "the settings program showed no window";
    EXPECT_EQ(guitest::ForeignTitle(window), queue) << "the window is the queue's";
    ASSERT_TRUE(guitest::FocusForeignWindow(window));
    wxPoint const origin = guitest::ForeignOrigin(window);

    guitest::ClickOnScreen(origin + places.ok);
    ASSERT_EQ(front.Wait(), 0) << front.Output();
    // The script takes the job's number from here.
    std::printf("front-end: %s", front.Output().c_str());
    EXPECT_NE(front.Output().find("request id is " + queue + "-"), std::string::npos);
}

}  // namespace
