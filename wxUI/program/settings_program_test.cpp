// The settings program as a child process on the test's X server: started stand-alone, it shows
// its window, and Escape or the close box end it with exit code 0.

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "app/testing/temp_config_home.h"
#include "wxUI/testing/gui_harness.h"

// Last: Xlib's macros (None, Bool...) clash with names in the headers above.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

extern char** environ;

namespace {

// An X connection of its own: the program's windows are another client's.
class Display {
public:
    Display() : m_display(XOpenDisplay(nullptr)) {}
    ~Display() {
        if (m_display != nullptr) XCloseDisplay(m_display);
    }
    ::Display* Get() const { return m_display; }

    // The mapped top-level window of the process, or 0.
    Window FindWindowOf(pid_t pid) const {
        Atom const pidAtom = XInternAtom(m_display, "_NET_WM_PID", True);
        if (pidAtom == None) return 0;
        Window root = 0;
        Window parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(m_display, DefaultRootWindow(m_display), &root, &parent, &children, &count))
            return 0;
        Window found = 0;
        for (unsigned int k = 0; k < count && found == 0; ++k) {
            XWindowAttributes attributes;
            if (!XGetWindowAttributes(m_display, children[k], &attributes) ||
                attributes.map_state != IsViewable)
                continue;
            Atom type = None;
            int format = 0;
            unsigned long items = 0;
            unsigned long after = 0;
            unsigned char* data = nullptr;
            if (XGetWindowProperty(m_display, children[k], pidAtom, 0, 1, False, XA_CARDINAL, &type,
                                   &format, &items, &after, &data) == Success &&
                data != nullptr && items == 1 &&
                *reinterpret_cast<unsigned long*>(data) == static_cast<unsigned long>(pid))
                found = children[k];
            if (data != nullptr) XFree(data);
        }
        if (children != nullptr) XFree(children);
        return found;
    }

private:
    ::Display* m_display;
};

bool Poll(std::function<bool()> const& done) {
    auto const end = std::chrono::steady_clock::now() + guitest::kTimeout;
    while (std::chrono::steady_clock::now() < end) {
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

class SettingsProgramTest : public ::testing::Test {
protected:
    void TearDown() override {
        if (m_pid <= 0) return;
        kill(m_pid, SIGKILL);
        waitpid(m_pid, nullptr, 0);
    }

    // Starts the program stand-alone and waits for its window.
    Window Start() {
        unsetenv("TAVROPDECONNECTION");
        unsetenv("TAVROVASKCONNECTION");
        char const* const argv[] = {CORVALITH_SETTINGS_UI, nullptr};
        if (posix_spawn(&m_pid, argv[0], nullptr, nullptr, const_cast<char**>(argv), environ) != 0)
            return 0;
        Window window = 0;
        Poll([&] { return (window = m_display.FindWindowOf(m_pid)) != 0; });
        return window;
    }

    // The exit status once the process ended, or -1.
    int ExitStatus() {
        int status = 0;
        bool const ended = Poll([&] { return waitpid(m_pid, &status, WNOHANG) == m_pid; });
        if (!ended) return -1;
        m_pid = 0;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    PdTempConfigHome m_home;
    Display m_display;
    pid_t m_pid = 0;
};

TEST_F(SettingsProgramTest, EscapeEndsTheStandAloneRun) {
    ASSERT_NE(m_display.Get(), nullptr);
    Window const window = Start();
    ASSERT_NE(window, 0u) << "no window";
    ::Display* const display = m_display.Get();
    // No window manager gives the focus: the test does.
    Poll([&] {
        XSetInputFocus(display, window, RevertToParent, CurrentTime);
        XSync(display, False);
        Window focus = 0;
        int revert = 0;
        XGetInputFocus(display, &focus, &revert);
        return focus == window;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    KeyCode const escape = XKeysymToKeycode(display, XK_Escape);
    XTestFakeKeyEvent(display, escape, True, CurrentTime);
    XTestFakeKeyEvent(display, escape, False, CurrentTime);
    XSync(display, False);
    EXPECT_EQ(ExitStatus(), 0);
}

TEST_F(SettingsProgramTest, TheCloseBoxEndsTheStandAloneRun) {
    ASSERT_NE(m_display.Get(), nullptr);
    Window const window = Start();
    ASSERT_NE(window, 0u) << "no window";
    ::Display* const display = m_display.Get();
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XSync(display, False);
    EXPECT_EQ(ExitStatus(), 0);
}

}  // namespace
