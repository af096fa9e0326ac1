#include "wxUI/controls/wheel_gesture.h"

#include <gtk/gtk.h>

#include <wx/event.h>

#include <cmath>
#include <cstdlib>
#include <utility>

namespace {

std::function<std::chrono::milliseconds()>& TestClock() {
    static std::function<std::chrono::milliseconds()> s_clock;
    return s_clock;
}

std::chrono::milliseconds TimeOf(wxMouseEvent const& event) {
    if (TestClock()) return TestClock()();
    return std::chrono::milliseconds(event.GetTimestamp());
}

// Where the pointer was on the screen when the wheel turned. The toolkit's event says it
// exactly; the window's place may already have moved with the page it scrolled.
wxPoint PointerOf(wxMouseEvent const& event) {
    if (GdkEvent* const current = gtk_get_current_event()) {
        gdouble x = 0;
        gdouble y = 0;
        bool const known = gdk_event_get_event_type(current) == GDK_SCROLL &&
                           gdk_event_get_root_coords(current, &x, &y);
        gdk_event_free(current);
        if (known)
            return wxPoint(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)));
    }
    auto* const window = wxDynamicCast(event.GetEventObject(), wxWindow);
    return window != nullptr ? window->ClientToScreen(event.GetPosition()) : event.GetPosition();
}

bool Near(wxPoint a, wxPoint b) {
    return std::abs(a.x - b.x) <= kTvCcWheelPointerSlack &&
           std::abs(a.y - b.y) <= kTvCcWheelPointerSlack;
}

}  // namespace

wxWindow* TvCcWheelGesture::BeganOver(wxMouseEvent const& event, wxWindow* control) {
    std::chrono::milliseconds const time = TimeOf(event);
    wxPoint const pointer = PointerOf(event);
    // A clock that went back (the server's time stamps wrap) starts a gesture too.
    std::chrono::milliseconds const pause = time - m_time;
    bool const goesOn = m_started && pause.count() >= 0 && pause <= kTvCcWheelGesturePause &&
                        Near(pointer, m_pointer);
    if (!goesOn) {
        m_control = control;
        // Measured from the gesture's start, so that a slow drift ends it too.
        m_pointer = pointer;
    }
    m_started = true;
    m_time = time;
    return m_control.get();
}

TvCcScopedWheelClockForTesting::TvCcScopedWheelClockForTesting(
    std::function<std::chrono::milliseconds()> now) {
    TestClock() = std::move(now);
}

TvCcScopedWheelClockForTesting::~TvCcScopedWheelClockForTesting() { TestClock() = nullptr; }
