#pragma once
// The test's X screen at another size: the displays users meet (1024x768, or one smaller than a
// window's best size) on the larger screen the launcher starts. The screen is back at its first
// size for the next test, as its server resets when the test's connection closes.

#include <wx/gdicmn.h>

#include "wxUI/testing/call_site.h"

namespace guitest {

// Resizes the screen (RandR: a mode of that size on the first output) and waits until the
// toolkit's display has the size; false when the server refused or the toolkit never saw it
// (a failure at the caller's line).
// At most the size the server started with.
[[nodiscard]] bool SetScreenSize(wxSize size, CallSite where = {});

}  // namespace guitest
