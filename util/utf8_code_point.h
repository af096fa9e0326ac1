#pragma once
// Decoding UTF-8 one character at a time.

#include <cstddef>

// Whether the byte continues a sequence rather than starting one.
inline bool TvUtf8IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// The length of the sequence a lead byte starts, 0 for a byte that cannot start one.
std::size_t TvUtf8SequenceLength(unsigned char lead);

// The code point of the well-formed UTF-8 sequence at `p` (no overlong form, no surrogate, at most
// U+10FFFF), `p` moved past it; -1 for a byte that starts none, `p` then moved somewhere inside.
// The text must end in a NUL.
long TvNextCodePoint(const unsigned char*& p);
