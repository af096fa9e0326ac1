#include "wxUI/testing/window_description.h"

#include <wx/window.h>

namespace guitest {

std::string DescribeWindow(wxWindow* window) {
    wxString label = window->GetLabel();
    label.Replace("\n", " ");
    if (label.length() > 40) label = label.Left(39) + wxString::FromUTF8("…");
    return wxString(window->GetClassInfo()->GetClassName()).utf8_string() + " \"" +
           label.utf8_string() + "\" (" + window->GetName().utf8_string() + ")";
}

std::string SizeText(wxSize size) { return std::to_string(size.x) + "x" + std::to_string(size.y); }

}  // namespace guitest
