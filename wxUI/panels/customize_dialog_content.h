#pragma once
// The content of a customise dialog: its layout panel, filling the dialog.

#include <wx/dialog.h>
#include <wx/panel.h>

// Loads the layout's panel into the dialog, sizes the dialog to it and lets the panel's events
// go on to the dialog; null when the layout has no such panel.
wxPanel* LoadCustomizeDialogContent(wxDialog& dialog, wxString const& layoutName);
