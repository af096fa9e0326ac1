#pragma once
// Windows of another program the test started (the settings program as a child process), seen
// through the test's own X connection: found by the process that mapped them, driven with real
// input at screen points.

#include <wx/gdicmn.h>

#include <functional>
#include <string>

#include "wxUI/testing/call_site.h"

namespace guitest {

// An X window id; 0 for none.
using ForeignWindow = unsigned long;

// The first mapped top-level window but `except` whose _NET_WM_PID names a process the test
// accepts.
ForeignWindow FindForeignWindow(const std::function<bool(long pid)>& process,
                                ForeignWindow except = 0);
// The parent of a process; 0 when it is gone.
long ParentProcessOf(long pid);
// The window of a child of the process (a program it started), once it is mapped; 0, a failure
// at the caller's line, when none is in time.
ForeignWindow WaitForChildWindow(long parent, CallSite where = {});
// The window's top-left corner on the screen.
wxPoint ForeignOrigin(ForeignWindow window);
// The window's title as the program set it (UTF-8).
std::string ForeignTitle(ForeignWindow window);
// Gives the window the keyboard focus (no window manager does) and waits until it holds it.
[[nodiscard]] bool FocusForeignWindow(ForeignWindow window, CallSite where = {});
// Asks the window to close, as a window manager's close box does.
void CloseForeignWindow(ForeignWindow window);
// Moves the pointer to a point of the screen.
void MoveMouseOnScreen(wxPoint point);
// A click with the left button at a point of the screen.
void ClickOnScreen(wxPoint point);
// Wheel notches at a point of the screen: positive turns up, negative down.
void WheelOnScreen(wxPoint point, int notches);

}  // namespace guitest
