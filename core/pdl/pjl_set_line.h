#pragma once
// The one formatter of "@PJL SET" lines: every line that carries a setting passes through it.

#include <string>

// How PjlSetLine puts the value in double quotes.
enum PjlQuoting_e : int {
    PjlQuoteWhenNeeded = 0,  // when PjlValueNeedsQuotes says so; any unknown value acts alike
    PjlQuoteAlways = 1,
    PjlQuoteNever = 2,
};

// "@PJL SET KEY=VALUE" and CR LF; empty for an empty key. Double quotes and control characters
// (0x00-0x1F, 0x7F) are dropped from the value first, so no value can end its line, its quotes
// or the PJL stream.
std::string PjlSetLine(std::string const& key, std::string const& value, int quoting);
// The same with automatic quoting; empty for a null value.
std::string PjlSetLine(std::string const& key, char const* value);
