#pragma once
// Where a customise dialog goes beside the panel it works on.

#include <wx/gdicmn.h>

// In screen coordinates: left of the panel, tops aligned, when that keeps the dialog's left edge
// on the same side of 0 and, on a display wider than a pixel, in the same display-width band as
// the panel's left edge; else 2 pixels right of the panel's client width.
wxPoint PlaceCustomizeDialog(wxPoint panel, int panelClientWidth, wxSize dialog, int screenWidth);
