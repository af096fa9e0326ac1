#pragma once
// What a user finds cut in a shown window's pictures, which the toolkit does not lay out as it
// does texts: a picture button smaller than its picture and label, a drawn preview (its picture
// and caption) larger than its window, and a window cut off by a window around it that does not
// scroll that way. Each finding is a line naming the window by class, label and name.

#include <string>
#include <vector>

class wxWindow;

namespace guitest {

// The findings over the shown windows below the top-level window (itself included).
std::vector<std::string> FindCutPictures(wxWindow* top);

}  // namespace guitest
