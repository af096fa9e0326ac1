#pragma once
// The text of a tab as the magnified tab preview draws it.

#include <wx/string.h>

#include <string>
#include <vector>

// The lines of a tab text: carriage returns separate (a run of them as one), empty pieces are
// dropped, and a text that ends in a carriage return gets one empty line at the end. Returns
// the number of lines.
std::size_t SplitTabTextLines(const wxString& text, std::vector<wxString>& lines);

// The UTF-8 tab text as a printer font shows it. For a Latin font it goes to ISO 8859-1, and a
// text that does not convert shows its bytes as ISO 8859-1 characters; for a Japanese font it
// stays Unicode up to a NUL, a byte that is no UTF-8 shown as U+FFFD.
wxString TabTextForFont(const std::string& utf8, bool latin);
