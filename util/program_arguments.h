#pragma once
// The command line of a program that takes no arguments.

#include <optional>

// --help or -h alone prints the help text on standard output (status 0); any other argument is
// wrong use, told in one line on standard error (status 2). The status to exit with at once, or
// nothing when the program runs.
[[nodiscard]] std::optional<int> TvTakeNoArguments(int argc, char const* const* argv,
                                                   char const* help);
