#pragma once
// A window whose contents change while hidden, as a panel does before it is shown, takes the look
// its controls' states call for at once: GTK starts a style transition for every control whose
// state changed since its style was last computed, so the window would fade them in frame by
// frame once it shows. The transitions of what the user does afterwards stay.

class wxWindow;

// From now until the window is shown, its display has settled (no frame painted for a few frame
// intervals) and the user then moves, clicks, scrolls or types, its controls change their look
// without a transition.
void TvCcSettleStyles(wxWindow* window);
