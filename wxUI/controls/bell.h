#pragma once
// The system bell with which controls refuse input. Every beep of the program goes through here,
// so that tests can count them.

#include <cstddef>

// Rings the bell (wxBell) and counts the ring.
void TvCcBell();

// Rings since the program started.
std::size_t TvCcBellCount();
