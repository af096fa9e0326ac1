#pragma once
// The window's word on the kept choices that the installed options no longer allowed: one line
// for each, "<Setting>: <old> was changed to <new>: the installed options do not allow it.", in
// the application's language.

#include <wx/string.h>

class PrinterDriverApp;

// The lines of the last merge's fit, one a line; empty when it changed no choice.
wxString PdInstalledOptionsNotice(PrinterDriverApp const& app);
