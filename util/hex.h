#pragma once
// Hexadecimal text: upper-case digits out, either case in, high nibble first.

#include <cstddef>
#include <string>

// Two digits per byte; a null pointer gives the empty string.
std::string TvConvertToHexString(const unsigned char* data, size_t length);
std::string TvConvertToHexString(const char* data, size_t length);
// The value's significant bytes, most significant first; at least one byte.
std::string TvConvertToHexString(unsigned long long value);

// The value of the text's digits (the last sixteen count). `ok`, when given, is true only for a
// non-empty text made of digits alone.
unsigned long long TvConvertFromHexString(const std::string& text, bool* ok);

// Stores the bytes of the text's digit pairs (other characters skipped, a lone last digit
// ignored) up to `size` bytes; returns how many bytes the text encodes.
size_t TvConvertFromHexString(const std::string& text, unsigned char* output, size_t size);

// As above; false for a null output, a size of 0 or a text of odd length.
[[nodiscard]] bool TvConvertFromHexStringToBuffer(const std::string& text, unsigned char* output,
                                                  size_t size);
