#pragma once
// Bounded copying of UTF-8 text and its conversion to ISO-8859-1.

#include <cstddef>
#include <string>

// Copies at most size - 1 bytes and zero-fills the rest of the destination, so the result is
// always terminated. Valid UTF-8 is never cut inside a character; text that is not valid UTF-8
// has every byte of 0x80 or above replaced by "?". Returns the destination.
char* TvUtf8Copy(char* destination, const char* source, size_t size);

// Copies at most size - 1 bytes of the text as they are and zero-fills the rest of the
// destination, reading at most size bytes of the source, which need not end within them. A cut
// falls before a UTF-8 character that would not fit whole. A null source gives the empty text.
// Returns the destination.
char* TvUtf8CopyPrefix(char* destination, const char* source, size_t size);

// The text (up to its first NUL) as ISO-8859-1 bytes; the text unchanged when it is not valid
// UTF-8 or holds a character outside ISO-8859-1.
std::string TvUtf8ToLatin1(const std::string& text);
