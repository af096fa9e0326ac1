#pragma once
// A panel order: the panels' class names in tool-bar order with the user's shown flag each, as
// the panel-order dialog hands it to the main dialog and as the printer's group stores it.

#include <wx/string.h>

#include <deque>

struct PanelOrderEntry {
    wxString name;
    bool shown = true;
};

using PanelOrderList = std::deque<PanelOrderEntry>;
