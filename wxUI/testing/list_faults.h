#pragma once
// What a user would find wrong in the owner-drawn lists below a shown window: a column title or a
// cell text the list shortens because its column lacks the room, and columns wider than the list
// with no horizontal scroll bar to reach them. Each finding is a line naming the list and the
// text.

#include <string>
#include <vector>

class wxWindow;

namespace guitest {

// Every shown list below `top`, every shown column and every shown row, on screen or not.
std::vector<std::string> FindCutListColumns(wxWindow* top);

}  // namespace guitest
