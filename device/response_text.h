#pragma once
// Reading a reply body of the printer as UTF-8 text.

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>

class TvHttpInputStream;

// The most bytes a text reply may have.
inline constexpr std::size_t kMaxResponseTextBytes = 4 * 1024 * 1024;

// The code point of the UTF-8 character at text[i] (i inside the text) and its length in
// bytes; 0 when the bytes there are not well-formed UTF-8.
std::size_t Utf8CharacterAt(std::string_view text, std::size_t i, unsigned long& value);
// Well-formed UTF-8: no overlong forms, surrogates or values above U+10FFFF.
bool IsStrictUtf8(std::string_view bytes);

// The body's bytes as text: strictly as UTF-8 when the Content-Type or the "charset" header
// names UTF-8 (invalid bytes give an empty text); otherwise line by line, each line break
// travelling with the line after it, a line that is not UTF-8 read as ISO-8859-1.
std::string DecodeResponseBytes(std::string_view bytes, std::string const& contentType,
                                std::string const& charsetHeader);

// Reads the whole body and decodes it. False without a stream, when the body is cut off or
// fails to arrive before the deadline, or when it is longer than kMaxResponseTextBytes;
// zero bytes are dropped, everything after them kept.
[[nodiscard]] bool ReadResponseText(
    std::string& text, TvHttpInputStream* stream, std::string const& contentType,
    std::string const& charsetHeader,
    std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::time_point::max());
