#pragma once
// The tool bar's navigation arrows drawn by the desktop's icon theme.

class wxBitmapButton;

// Gives the buttons the theme's "previous" and "next" arrows, centred on the faces they have
// (their size stays the layout's), with the toolkit's disabled look for their disabled faces.
// A button keeps its faces when the theme has no such icon.
void PdUseThemeNavigationArrows(wxBitmapButton& prev, wxBitmapButton& next);
