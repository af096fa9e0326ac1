#pragma once
// What a native control's measured size depends on besides its text: the font its style gives
// it in its present state. Sizes measured once can be kept under it and the text.

#include <string>

class wxWindow;

// The style's font and state as text; empty for a window without native widget.
std::string TvCcGetStyleKey(const wxWindow* window);
