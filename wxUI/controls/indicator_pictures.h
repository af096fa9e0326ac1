#pragma once
// The marks of checked and mixed check boxes and radio buttons. The theme draws them from its
// SVGs recoloured to each control's colour, and GTK renders those SVGs again for every style it
// computes: most of a new panel's style work. Through the icon theme the same SVGs are rendered
// once per colour and size.

// From now on, while the desktop's theme is one whose marks are known (Adwaita), check boxes and
// radio buttons of this program take their marks through the icon theme: the theme's own
// pictures, in the theme's colours, pixel for pixel. Other themes keep their own drawing.
void TvCcDrawIndicatorsOnce();
