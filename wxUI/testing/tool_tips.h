#pragma once
// The tooltip a user sees: the text of the tooltip window GTK itself maps once the pointer has
// rested on a widget, read from the window's labels.

#include <string>

#include "wxUI/testing/call_site.h"

class wxWindow;

namespace guitest {

// The text of the tooltip window shown now, its labels joined by new lines; empty when none is.
std::string ShownToolTip();

// Moves the real pointer onto the window's centre and waits until GTK shows a tooltip; its text,
// or empty when none showed in time, a failure at the caller's line. The pointer stays there.
std::string HoverToolTip(wxWindow* window, CallSite where = {});

}  // namespace guitest
