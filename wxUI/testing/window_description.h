#pragma once
// How the GUI checks name a window and a size in their findings.

#include <wx/gdicmn.h>

#include <string>

class wxWindow;

namespace guitest {

// The window's class, label (one line, shortened) and name.
std::string DescribeWindow(wxWindow* window);
// Every window shown inside `root`, one line each: its class, label, name, place in `root`, size,
// whether it is enabled and the text or choice it shows (a list's cells too). Two pages with the
// same description look the same to every layout check.
std::string DescribeShownWindows(wxWindow* root);
// "<width>x<height>".
std::string SizeText(wxSize size);

}  // namespace guitest
