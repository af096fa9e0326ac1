#pragma once
// Parsing of PJL job headers into their lines, and the lookup of a SET line's value by key.

#include <string>
#include <vector>

// The universal exit sequence that opens a PJL job header.
inline constexpr char kPjlUel[] = "\x1b%-12345X";

// One line of a parsed PJL header.
struct PjlHeaderLine {
    std::string key;    // the key of a "@PJL SET" line, case kept; empty for any other line
    std::string value;  // its value, trimmed, without one enclosing pair of quotes
    std::string line;   // the whole line without its line end
};

// The lines of a header in their order; keys may repeat.
using PjlPairs = std::vector<PjlHeaderLine>;

// How PjlHeader reads its text.
enum PjlParseMode_e : int {
    // A job header: it starts at a line holding the UEL and ends at the "ENTER LANGUAGE" line;
    // a missing UEL line or language line is added.
    PjlParseJobHeader = 0,
    // Any other value: every line up to an "ENTER LANGUAGE" line, adding nothing.
    PjlParseLines = 1,
};

// Cuts `text` into lines at line feeds (a carriage return ends a line's content). `language`
// names the "ENTER LANGUAGE" line that a job header lacking one gets: 1 "POSTSCRIPT", 2 "PDF",
// 3 "TIFF", 4 "JPEG", 5 "PCL", 6 "PCLXL", 7 "PPML", anything else "(AUTO)".
PjlPairs PjlHeader(std::string const& text, int parseMode, int language);

// The value of the first line whose key equals `key` byte for byte; empty when none does.
std::string GetPjlSetValue(PjlPairs const& lines, std::string const& key);
