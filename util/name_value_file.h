#pragma once
// Configuration files of Name=Value lines, one a line.

#include <functional>
#include <string_view>

// Calls take(name, value) for each line with a "=", in file order (a CR before the line feed
// is dropped; the value is everything after the first "="). False when the file cannot be read.
bool TvReadNameValueFile(char const* path,
                         std::function<void(std::string_view, std::string_view)> const& take);
