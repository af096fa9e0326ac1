#pragma once
// Configuration files of lines, most of them Name=Value lines.

#include <cstdio>
#include <functional>
#include <string_view>

// Calls take(line) for each line in file order, without its line feed and a CR before it, until
// take returns false. False when the file cannot be read. Each buffer the lines are read
// through is cleared before it is given back: a configuration line may hold a password or a key.
[[nodiscard]] bool TvReadFileLines(char const* path,
                                   std::function<bool(std::string_view)> const& take);
// The same for a file already open, which it closes.
void TvReadOpenFileLines(std::FILE* file, std::function<bool(std::string_view)> const& take);

// Calls take(name, value) for each line with a "=", in file order (a CR before the line feed
// is dropped; the value is everything after the first "="). False when the file cannot be read.
[[nodiscard]] bool TvReadNameValueFile(
    char const* path, std::function<void(std::string_view, std::string_view)> const& take);
