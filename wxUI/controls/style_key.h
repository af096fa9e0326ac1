#pragma once
// What a native control's measured size depends on besides its text: the font its style gives
// it in its present state. Sizes measured once can be kept under it and the text.

#include <string>

class wxWindow;
typedef struct _GtkWidget GtkWidget;
typedef struct _PangoFontDescription PangoFontDescription;

// The style's font and state as text; empty for a window without native widget.
std::string TvCcGetStyleKey(const wxWindow* window);

// The font the widget's style gives it, kept with the widget until its style next changes:
// asking the style computes it anew whenever anything around the widget changed, which the
// layouts of a page being shown do again and again. Null when the style has no font.
const PangoFontDescription* TvCcGetStyleFont(GtkWidget* widget);
// Forgets the fonts kept for the widget and the widgets inside it: a font set on it changes
// their styles only when they are next computed.
void TvCcForgetStyleFonts(GtkWidget* widget);
