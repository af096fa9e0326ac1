#pragma once
// Successive wheel events are one gesture while each comes within a short pause of the one before
// and the pointer stays where it was. A control that slides under a still pointer because the
// gesture scrolls its page was never pointed at: the gesture stays with the window it began over.

#include <wx/gdicmn.h>
#include <wx/weakref.h>
#include <wx/window.h>

#include <chrono>
#include <functional>

class wxMouseEvent;

// The longest pause between two wheel events of one gesture: a hand turning a wheel notch by
// notch pauses far less, one coming back to it after reading the page pauses longer.
inline constexpr std::chrono::milliseconds kTvCcWheelGesturePause{500};
// How far the pointer may drift, in pixels, while the hand on the mouse turns its wheel.
inline constexpr int kTvCcWheelPointerSlack = 3;

class TvCcWheelGesture {
public:
    // Follows a wheel event over the control that would take it (nullptr for none); returns the
    // control the gesture began over (nullptr for none, or when it is gone).
    wxWindow* BeganOver(wxMouseEvent const& event, wxWindow* control);

private:
    bool m_started = false;
    std::chrono::milliseconds m_time{};
    wxPoint m_pointer;
    wxWeakRef<wxWindow> m_control;
};

// Times wheel events by the given clock instead of their own time stamps, for its lifetime
// (tests: a gesture's pause never depends on how fast the machine runs).
class TvCcScopedWheelClockForTesting {
public:
    explicit TvCcScopedWheelClockForTesting(std::function<std::chrono::milliseconds()> now);
    ~TvCcScopedWheelClockForTesting();
    TvCcScopedWheelClockForTesting(TvCcScopedWheelClockForTesting const&) = delete;
    TvCcScopedWheelClockForTesting& operator=(TvCcScopedWheelClockForTesting const&) = delete;
};
