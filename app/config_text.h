#pragma once
// The texts in which the application keeps a record's authentication settings per printer.

#include <string>

// A one-byte value in decimal.
std::string ConvertToConfigText(unsigned char value);
// `length` bytes as upper-case hexadecimal, two digits a byte.
std::string ConvertToConfigText(unsigned char const* bytes, unsigned long length);
// The text up to its terminator; empty for null.
std::string ConvertToConfigText(char const* text);
