#pragma once
// What a user would find wrong in a shown window's layout, read from the toolkit's own sizes: a
// control given less room than its text needs, two controls on top of each other, a control cut
// off by the window or page it lies on, a text left empty, a window outside the display's work
// area. Each finding is a line naming the control by class, label and name.

#include <string>
#include <vector>

class wxWindow;

namespace guitest {

// The findings over the shown windows below the top-level window (itself included).
std::vector<std::string> FindLayoutFaults(wxWindow* top);

}  // namespace guitest
