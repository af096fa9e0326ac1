#pragma once
// The character count of a text: the length that text fields limit.

#include <wx/string.h>

#include <cstdint>

// The number of Unicode characters (code points) of the text; all ones when the text holds a
// value that is no character (a lone surrogate or a value above U+10FFFF).
std::uint64_t TvGetUtf32Length(const wxString& text);
