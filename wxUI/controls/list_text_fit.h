#pragma once
// Shortening a line of text with an ellipsis so that it fits a width, in time that depends on
// how much of it fits rather than on its whole length.

#include <wx/string.h>

#include <functional>

// U+2026, which ends a shortened text.
inline constexpr wchar_t kTvCcEllipsis = L'\u2026';

// The text when it fits the width; else its longest start, at least one character, that fits
// followed by the ellipsis; else (not even one character and the ellipsis fit) the empty text.
// `measure` answers the width of a text; widths are taken to grow with the text.
wxString TvCcFitTextWithEllipsis(const wxString& text, int width,
                                 const std::function<int(const wxString&)>& measure);
