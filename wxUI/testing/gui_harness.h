#pragma once
// Helpers of the GUI tests. A GUI test program (corvalith_gui_test in wxUI/CorvalithGui.cmake)
// runs each test on a private Xvfb with real wxGTK windows: tests wait for conditions (never for
// a time), drive the windows with real X input (XTest) and read back the pixels the X server
// holds.

#include <gtest/gtest.h>
#include <wx/colour.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/modalhook.h>
#include <wx/panel.h>
#include <wx/toplevel.h>

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "wxUI/testing/call_site.h"

namespace guitest {

// Starts wx (a wx assert or a GTK critical or warning fails the running test), runs every test
// and shuts wx down. A fatal failure ends its case (wxUI/testing/case_end.h): where it happens, in
// a helper as in the test body, or inside the toolkit's dispatch (a handler, a modal dialog's
// script) as soon as control is back where the case can end.
int RunAllTests(int argc, char** argv);

// ---------------------------------------------------------------------------------------------
// Waiting
//
// A wait that gives up is a fatal failure of the running case, reported at the caller's line
// and naming what it waited for: the case ends there and runs into no further wait. A wait
// returns false only where its failure cannot end the case at once (inside the toolkit's
// dispatch, or while the case unwinds); after a failure so held, every wait returns false at
// once, saying nothing more.

// How long a wait goes on for a condition that does not come. A test waits for its condition,
// and this bound only ends a test whose condition never comes: far above what the sanitizer
// build takes on a machine with every core kept busy, and far below the time a GUI case may
// take in ctest (wxUI/CorvalithGui.cmake), so that the case's output names what it waited for.
constexpr std::chrono::milliseconds kTimeout{90000};

// Processes everything the X server has sent so far, pending wx events and idle events.
void WaitForIdle();

// Pumps events until the predicate holds or the timeout runs out, and says whether it held;
// no failure of its own: for a condition the caller brings about anew when it does not come.
[[nodiscard]] bool CameWithin(const std::function<bool()>& predicate,
                              std::chrono::milliseconds timeout);

// Pumps events until the predicate holds; when the timeout runs out first, fails the case
// fatally, saying that it gave up waiting for `what` (for the condition at the caller's line).
[[nodiscard]] bool WaitUntil(const std::function<bool()>& predicate, std::string_view what,
                             std::chrono::milliseconds timeout = kTimeout, CallSite where = {});
[[nodiscard]] bool WaitUntil(const std::function<bool()>& predicate,
                             std::chrono::milliseconds timeout = kTimeout, CallSite where = {});

// Waits until the window's top-level window has painted a new frame, so that every redraw
// queued before the call is on the screen; false at once, with no failure, for a window with no
// top-level window on the screen.
[[nodiscard]] bool WaitForPaint(wxWindow* window, CallSite where = {});

// Waits until the window's top-level window has painted a frame in which none of its windows
// changed size: the toolkit's allocations and wx's layouts have come to agree, and every redraw
// queued before the call is on the screen.
[[nodiscard]] bool WaitForLayout(wxWindow* window, CallSite where = {});

// While one lives, the theme's style transitions are off for the whole process: a changed style
// takes its end value at once. With them, a colour or a size read follows the frame clock: GTK
// drops and re-adds a button's "text-button" class as it takes a new label, and its padding then
// runs back over 200 ms, so that the button measures narrower when the clock has moved meanwhile.
class NoStyleTransitions {
public:
    NoStyleTransitions();
    ~NoStyleTransitions();
    NoStyleTransitions(const NoStyleTransitions&) = delete;
    NoStyleTransitions& operator=(const NoStyleTransitions&) = delete;

private:
    int m_before;  // the setting's value before, a gboolean
};

// ---------------------------------------------------------------------------------------------
// Windows

// Shows a top-level window with the given screen rectangle (no window manager moves it) and
// waits until it is mapped, holds the keyboard focus and has settled its layout (WaitForLayout).
[[nodiscard]] bool ShowAt(wxTopLevelWindow* window, const wxRect& screenRect, CallSite where = {});
// Waits until the shown window is mapped, then gives it the keyboard focus as a window manager
// gives it to a window that opens, and waits until it holds it.
[[nodiscard]] bool Activate(wxTopLevelWindow* window, CallSite where = {});

// A frame at a fixed place with a panel filling it, shown before and destroyed after each test.
// Windows still send events while the frame goes (a focused field its kill-focus): handlers
// bound in a test must not reach the test function's locals by reference.
class FrameTest : public ::testing::Test {
protected:
    static constexpr int kLeft = 40;
    static constexpr int kTop = 40;

    void SetUp() override;
    void TearDown() override;

    wxFrame* Frame() const { return m_frame; }
    wxPanel* Panel() const { return m_panel; }

private:
    wxFrame* m_frame = nullptr;
    wxPanel* m_panel = nullptr;
};

// Runs a script inside the next modal dialog's own event loop, while it lives, once the dialog
// holds the keyboard focus (none runs here to give it: clicks into its fields would focus
// nothing). The script must end the dialog's modal run. A fatal failure ends the script there
// and the dialog's run as its Cancel does; the case ends at its next wait.
class ModalScript : public wxModalDialogHook {
public:
    explicit ModalScript(std::function<void(wxDialog*)> script) : m_script(std::move(script)) {
        Register();
    }
    ~ModalScript() override { Unregister(); }

protected:
    int Enter(wxDialog* dialog) override;
    void Exit(wxDialog*) override {}

private:
    std::function<void(wxDialog*)> m_script;
};

// ---------------------------------------------------------------------------------------------
// Real input (XTest). Points are in the window's client coordinates; each call returns after
// the toolkit has handled the input. A click or double click first activates its top-level
// window, as a click-to-focus window manager does. Their waits (the focus, a settled layout)
// fail at the caller's line.

wxPoint CentreOf(wxWindow* window);
// Scrolls the pages around the window until the point is in their view, as a user scrolls to a
// control before pointing at it.
void ScrollIntoView(wxWindow* window, wxPoint point, CallSite where = {});
// The pointer goes to the point, its page scrolled to it first.
void MoveMouse(wxWindow* window, wxPoint point, CallSite where = {});
// The pointer goes to the screen's corner, off every test window, wherever an earlier test left
// it: a pointer over a control gives it the hover look and its window the pointer's events.
void MovePointerAway();
void Click(wxWindow* window, wxPoint point, int button = wxMOUSE_BTN_LEFT, CallSite where = {});
// At the centre.
void Click(wxWindow* window, CallSite where = {});
void DoubleClick(wxWindow* window, wxPoint point, CallSite where = {});
// Waits until a press would make no double click with the last click of Click or DoubleClick:
// the X server's clock has passed that click by the toolkit's double-click time.
[[nodiscard]] bool WaitPastDoubleClick(wxWindow* window, CallSite where = {});
// A key press and release; modifiers are wxMOD_* bits.
void PressKey(int keycode, int modifiers = wxMOD_NONE);
// Types UTF-8 text character by character; a character the keyboard map lacks (full-width
// forms, emoji) goes through a spare key code mapped to it for the press.
void TypeText(const char* text);
// Wheel notches over the point: positive turns up, negative down.
void Wheel(wxWindow* window, wxPoint point, int notches, CallSite where = {});

// ---------------------------------------------------------------------------------------------
// Resources

// A test picture: a flat colour, a frame in a darker shade and a dark mark in the top-left
// quarter, so that scaling, turns and mirrors show.
wxImage MakeTestImage(wxSize size, const wxColour& colour);

// XRC resources and files in the memory file system, loaded into the global wxXmlResource
// and removed again with this object.
class MemoryResources {
public:
    MemoryResources();
    ~MemoryResources();
    MemoryResources(const MemoryResources&) = delete;
    MemoryResources& operator=(const MemoryResources&) = delete;

    // Stores the bytes as a file; returns its location for XRC ("memory:...").
    wxString AddFile(const wxString& name, const std::string& bytes);
    // Stores the image as a PNG file; returns its location.
    wxString AddPng(const wxString& name, const wxImage& image);
    // Loads XRC objects (the content of a <resource> element).
    [[nodiscard]] bool Load(const wxString& objects);

private:
    wxString m_prefix;
    std::vector<wxString> m_files;
    std::vector<wxString> m_resources;
};

// ---------------------------------------------------------------------------------------------
// Pixels

// The pixels of the window's on-screen rectangle as the X server holds them (after a paint).
wxImage CaptureWindow(wxWindow* window);
// The pixels of a rectangle of the screen as the X server holds them (any client's windows).
wxImage CaptureScreen(const wxRect& rect);

// Writes the window's pixels as <name>.png into $CORVALITH_SCREENSHOT_DIR, else into the build's
// test-artifact folder; returns the path, or an empty string when nothing was written.
std::string SaveScreenshot(const std::string& name, wxWindow* window);

// Colours within a tolerance on each channel (anti-aliasing, theme shading).
bool ColourNear(const wxColour& a, const wxColour& b, int tolerance = 24);
wxColour PixelAt(const wxImage& image, int x, int y);
// Pixels within the area (clipped to the image) that pass the test.
int CountPixels(const wxImage& image, const wxRect& area,
                const std::function<bool(const wxColour&)>& test);
// Text or a mark: clearly darker than a light background.
bool IsInk(const wxColour& colour);

}  // namespace guitest
