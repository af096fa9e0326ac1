#pragma once
// The tool bar's navigation arrows drawn by the desktop's icon theme.

class wxBitmapButton;

// Gives the buttons the theme's "previous" and "next" arrows in the buttons' text colour,
// centred on the faces they have (their size stays the layout's), greyed and half transparent
// on their disabled faces.
// A button keeps its faces when the theme has no such icon.
void PdUseThemeNavigationArrows(wxBitmapButton& prev, wxBitmapButton& next);
