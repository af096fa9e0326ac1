#pragma once
// A wheel turn over a control that does not hold the keyboard focus scrolls the page the control
// lies on and never changes the control: a user scrolling a long page passes choices, spin
// fields and sliders by. With the focus the control takes the wheel as the toolkit's own does,
// unless the turn goes on a gesture that began elsewhere: a page scrolled under a still pointer
// brings a focused control there unasked.

// Holds the rule for every window of the process while at least one guard lives: a window that
// wants it owns one, so the controls of a process without such a window (a test's) take the
// wheel as the toolkit's own do, whatever ran before.
class TvCcWheelGuard {
public:
    TvCcWheelGuard();
    ~TvCcWheelGuard();
    TvCcWheelGuard(TvCcWheelGuard const&) = delete;
    TvCcWheelGuard& operator=(TvCcWheelGuard const&) = delete;
};
