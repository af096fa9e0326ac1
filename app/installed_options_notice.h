#pragma once
// The window's word on the kept choices that the installed options no longer allowed: "The
// installed options do not allow these kept settings:", then one line for each,
// "<Setting>: <old> was changed to <new>.", in the application's language.

#include <wx/string.h>

class PrinterDriverApp;

// The lines of the last merge's fit, one a line; empty when it changed no choice.
wxString PdInstalledOptionsNotice(PrinterDriverApp const& app);
