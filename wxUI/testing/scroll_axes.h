#pragma once
// Which ways a window scrolls what it holds, as the GUI checks judge a child that reaches past
// its edge: along a way it scrolls, the user reaches the rest.

class wxWindow;

namespace guitest {

// Whether the window scrolls its children along the direction (wxHORIZONTAL or wxVERTICAL).
bool ScrollsAlong(wxWindow* window, int orientation);

}  // namespace guitest
