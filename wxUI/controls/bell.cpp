/*
 * Steps an atomic counter before each beep; nothing resets it.
 */
#include "wxUI/controls/bell.h"

#include <wx/utils.h>

#include <atomic>

namespace {
std::atomic<std::size_t> s_rings{0};
}

void TvCcBell() {
    ++s_rings;
    wxBell();
}

std::size_t TvCcBellCount() { return s_rings; }
