#pragma once
// Keeping a top-level window on screen after it was placed by a rule that knows nothing of the
// display's size (beside a panel, say).

#include <wx/gdicmn.h>

class wxWindow;

// The window's top-left corner moved just far enough that the window lies inside the area; a
// window larger than the area keeps its top-left corner in it.
wxPoint TvCcClampIntoArea(const wxRect& window, const wxRect& area);
// The work area of the display that holds most of the window (the first display when none does).
wxRect TvCcGetWorkArea(wxWindow* window);
// Moves the window into the work area of the display that holds most of it (the first display
// when none does); false when it was inside already or is null.
bool TvCcKeepInWorkArea(wxWindow* window);
// Shrinks the window to the work area of its display where it is larger, then moves it inside;
// false when it fitted already or is null.
bool TvCcFitIntoWorkArea(wxWindow* window);
