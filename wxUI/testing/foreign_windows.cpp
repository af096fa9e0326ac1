/*
 * Finds windows of other processes over GDK's own X connection and drives them with focus
 * requests, client messages and XTest input. The search walks the root window's direct children
 * and reads each candidate's process id from a window property, which the waiting variant matches
 * against /proc to find a program's child. Window ids come from that search, with 0 for none, and
 * the other calls take them as given. Input goes to a screen point, whichever window lies there,
 * so callers turn a window's position into screen coordinates first. Waits run through the
 * harness's WaitUntil, so a time-out there is a fatal failure of the case.
 */
#include "wxUI/testing/foreign_windows.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "wxUI/testing/gui_harness.h"

// Last: Xlib's macros (None, Bool...) clash with names in the headers above.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <gdk/gdkx.h>

namespace guitest {
namespace {

::Display* XDisplay() { return gdk_x11_get_default_xdisplay(); }

// The window's one CARDINAL property, or -1.
long CardinalProperty(Window window, Atom property) {
    Atom type = None;
    int format = 0;
    unsigned long items = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    long value = -1;
    // Xlib hands back 32-bit items as an array of unsigned long, 8 bytes each on 64-bit Linux,
    // hence the cast. A missing property, or one of another type, gives no items and leaves -1.
    if (XGetWindowProperty(XDisplay(), window, property, 0, 1, False, XA_CARDINAL, &type, &format,
                           &items, &after, &data) == Success &&
        data != nullptr && items == 1)
        value = static_cast<long>(*reinterpret_cast<unsigned long*>(data));
    if (data != nullptr) XFree(data);
    return value;
}

}  // namespace

ForeignWindow FindForeignWindow(const std::function<bool(long pid)>& process,
                                ForeignWindow except) {
    ::Display* const display = XDisplay();
    // True asks only for an existing atom: None means no client has ever named it, so no window
    // can carry it.
    Atom const pidAtom = XInternAtom(display, "_NET_WM_PID", True);
    if (pidAtom == None) return 0;
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
        return 0;
    Window found = 0;
    // XQueryTree lists children from the bottom of the stacking order up, so the lowest match
    // wins.
    for (unsigned int k = 0; k < count && found == 0; ++k) {
        XWindowAttributes attributes;
        if (children[k] == except || !XGetWindowAttributes(display, children[k], &attributes) ||
            attributes.map_state != IsViewable)
            continue;
        long const pid = CardinalProperty(children[k], pidAtom);
        if (pid > 0 && process(pid)) found = children[k];
    }
    if (children != nullptr) XFree(children);
    return found;
}

long ParentProcessOf(long pid) {
    // For "412 (my prog) S 398 ...", the text after the last parenthesis gives state "S" and
    // parent 398.
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line)) return 0;
    // The name in parentheses may hold spaces: the fields go on after its closing one.
    std::istringstream rest(line.substr(line.rfind(')') + 1));
    std::string state;
    long parent = 0;
    rest >> state >> parent;
    return parent;
}

ForeignWindow WaitForChildWindow(long parent, CallSite where) {
    ForeignWindow window = 0;
    // A whole program starting, under the sanitizers on a busy machine: longer than one step.
    // No window by then: a failure, and the caller gets 0.
    (void)WaitUntil(
        [&] {
            // A poll that finds nothing sets 0 again, so a wait that gives up leaves 0 to return.
            window = FindForeignWindow([&](long pid) { return ParentProcessOf(pid) == parent; });
            return window != 0;
        },
        "a window of a child of process " + std::to_string(parent), std::chrono::seconds(120),
        where);
    return window;
}

wxPoint ForeignOrigin(ForeignWindow window) {
    ::Display* const display = XDisplay();
    int x = 0;
    int y = 0;
    Window child = 0;
    XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child);
    return wxPoint(x, y);
}

std::string ForeignTitle(ForeignWindow window) {
    ::Display* const display = XDisplay();
    Atom type = None;
    int format = 0;
    unsigned long items = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    std::string title;
    // The length counts 32-bit units: at most 4096 bytes of title are read. A title of another
    // type than UTF8_STRING comes back empty.
    if (XGetWindowProperty(display, window, XInternAtom(display, "_NET_WM_NAME", False), 0, 1024,
                           False, XInternAtom(display, "UTF8_STRING", False), &type, &format,
                           &items, &after, &data) == Success &&
        data != nullptr)
        title.assign(reinterpret_cast<char const*>(data), items);
    if (data != nullptr) XFree(data);
    return title;
}

bool FocusForeignWindow(ForeignWindow window, CallSite where) {
    ::Display* const display = XDisplay();
    return WaitUntil(
        [&] {
            // Asked again at each poll, until the server names this window as the focus. X answers
            // with an error when the window is not viewable, so it must be mapped already.
            XSetInputFocus(display, window, RevertToParent, CurrentTime);
            XSync(display, False);
            Window focus = 0;
            int revert = 0;
            XGetInputFocus(display, &focus, &revert);
            return focus == window;
        },
        "the keyboard focus on another program's window " + std::to_string(window), kTimeout,
        where);
}

void CloseForeignWindow(ForeignWindow window) {
    ::Display* const display = XDisplay();
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With no event mask the message goes to the client that created the window. That program
    // decides when to close, so a return from here does not mean the window is gone.
    XSendEvent(display, window, False, NoEventMask, &event);
    XSync(display, False);
}

void MoveMouseOnScreen(wxPoint point) {
    ::Display* const display = XDisplay();
    XTestFakeMotionEvent(display, DefaultScreen(display), point.x, point.y, CurrentTime);
    // XSync waits for the server and WaitForIdle for this program's own events; neither waits for
    // the other program to react.
    XSync(display, False);
    WaitForIdle();
}

void ClickOnScreen(wxPoint point) {
    MoveMouseOnScreen(point);
    ::Display* const display = XDisplay();
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XSync(display, False);
    WaitForIdle();
}

void WheelOnScreen(wxPoint point, int notches) {
    MoveMouseOnScreen(point);
    ::Display* const display = XDisplay();
    // X reports the wheel as buttons, 4 for up and 5 for down, with one press and release per
    // notch: -3 clicks button 5 three times. With 0 notches only the pointer moves.
    unsigned int const button = notches > 0 ? 4 : 5;
    for (int i = 0; i < std::abs(notches); ++i) {
        XTestFakeButtonEvent(display, button, True, CurrentTime);
        XTestFakeButtonEvent(display, button, False, CurrentTime);
    }
    XSync(display, False);
    WaitForIdle();
}

}  // namespace guitest
