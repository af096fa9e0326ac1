#pragma once
// The colour of a tab's text from its colour code, as the tab pages and their previews draw it.

#include <wx/colour.h>

// A colour from six hexadecimal digits (a digit outside 0-9, A-F, a-f counts as 0); black for a
// text of another length.
wxColour PdTabColourFromCode(char const* code);
