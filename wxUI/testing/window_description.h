#pragma once
// How the GUI checks name a window and a size in their findings.

#include <wx/gdicmn.h>

#include <string>

class wxWindow;

namespace guitest {

// The window's class, label (one line, shortened) and name.
std::string DescribeWindow(wxWindow* window);
// "<width>x<height>".
std::string SizeText(wxSize size);

}  // namespace guitest
