#pragma once
// Base64 with the standard alphabet, "=" padding and no line breaks.

#include <cstddef>
#include <string>

std::string TvBase64Encode(const unsigned char* data, size_t length);
std::string TvBase64Encode(const std::string& bytes);

// Decodes into at most `size` bytes of `output`; with a null output nothing is stored and the
// count measures the decoded length. Characters outside the alphabet are skipped. `written`, when
// given, counts the bytes produced (bytes beyond `size` are dropped and not counted). A failed
// decoding may already have stored bytes.
[[nodiscard]] bool TvBase64Decode(const std::string& text, unsigned char* output, size_t size,
                                  size_t* written);

// Decodes text that carries a NUL-free string; the result ends at the first NUL byte.
[[nodiscard]] bool TvBase64Decode(const std::string& text, std::string& result);
