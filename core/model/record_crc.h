#pragma once
// Feeders of a running CRC-32 (reflected, polynomial 0xEDB88320). Each takes the running value,
// updates it in place and inverts on entry and exit, so updates compose: from 0 the value is the
// standard CRC-32 of everything fed. Integers are fed big-endian, so a checksum is the same on
// every processor.

#include <array>
#include <concepts>

#include "core/features/feature_types.h"
#include "util/byte_order.h"

// The 256 entries of the table-driven update.
extern std::array<unsigned int, 256> const pCRCtable;

// Feeds `length` bytes (at least 1).
void crc32(unsigned& crc, unsigned char const* data, unsigned long length);

// Feeds the value big-endian as one block of its own width (1, 1, 2, 4 or 8 bytes).
template <typename T>
void crc32ex(unsigned& crc, T const& value) {
    const T stored = TvHostToNetwork(value);
    crc32(crc, reinterpret_cast<unsigned char const*>(&stored), sizeof stored);
}

void crc32(unsigned& crc, char const& value);
void crc32(unsigned& crc, unsigned char const& value);
// Feeds the value as a variable-width big-endian integer: 2 bytes up to 0xFFFF, 8 bytes above
// 0xFFFFFFFF, else 4.
void crc32(unsigned& crc, unsigned long long const& value);
// An integer widened to 64 bits, then fed as the variable-width integer.
template <std::integral T>
void crc32(unsigned& crc, T const& value) {
    crc32(crc, static_cast<unsigned long long>(value));
}

// The value as the variable-width integer (2 or 4 bytes).
void PdCalcCrcHtoN(unsigned& crc, unsigned value);
// The letters, digits and underscores of the text, lowered, then a zero byte; nothing for null.
void PdCalcCrcLowerCase(unsigned& crc, char const* text);
// `length` bytes one by one; nothing for null data or length 0.
void PdCalcCrcBytes(unsigned& crc, char const* data, unsigned long length);
// A definition's share of the schema checksum. Enumerated: the option count as the
// variable-width integer, then each option's name through PdCalcCrcLowerCase.
void PdCalcCrcHtoN(unsigned& crc, PdEnumFeature const& feature);
// Numeric: the unit factor as the variable-width integer; range and default are not fed.
void PdCalcCrcHtoN(unsigned& crc, PdRangeFeature<int> const& feature);
void PdCalcCrcHtoN(unsigned& crc, PdRangeFeature<unsigned int> const& feature);
// Text: nothing.
void PdCalcCrcHtoN(unsigned& crc, PdStringFeature const& feature);
