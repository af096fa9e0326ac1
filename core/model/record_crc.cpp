/*
 * Computes a running CRC-32 and feeds it integers, text and feature definitions. The overloads
 * reduce their input to bytes and pass them to the table-driven block update, except the text
 * feeder, which steps the register itself while filtering characters. The order, width and
 * filtering of what is fed all decide the checksum, so changing any of them changes the result for
 * the same definitions.
 */
#include "core/model/record_crc.h"

#include <array>

#include "util/ascii.h"

namespace {

constexpr std::array<unsigned int, 256> MakeTable() {
    std::array<unsigned int, 256> table{};
    for (unsigned int n = 0; n < 256; ++n) {
        unsigned int c = n;
        // Entry n is the register after shifting out the eight bits of n. For n = 128 seven shifts
        // leave 1, and the eighth yields 0xEDB88320.
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

}  // namespace

// Built at compile time: constant data in the program, nothing computed at start-up.
constexpr std::array<unsigned int, 256> pCRCtable = MakeTable();

void crc32(unsigned& crc, unsigned char const* data, unsigned long length) {
    // Needed because the loop tests its count after the body: a length of 0 would enter at case 0,
    // read eight bytes and wrap the round count.
    if (length == 0) return;
    unsigned int c = ~crc;
#define PD_CRC_STEP c = (c >> 8) ^ pCRCtable[(c ^ *data++) & 0xFF]
    // Eight steps per round; the first round enters part-way for the remainder.
    unsigned long rounds = (length + 7) / 8;
    // For length 10 there are (10 + 7) / 8 = 2 rounds: the first enters at case 2 for two steps,
    // the second runs all eight.
    switch (length % 8) {
        case 0:
            do {
                PD_CRC_STEP;
                [[fallthrough]];
                case 7:
                    PD_CRC_STEP;
                    [[fallthrough]];
                case 6:
                    PD_CRC_STEP;
                    [[fallthrough]];
                case 5:
                    PD_CRC_STEP;
                    [[fallthrough]];
                case 4:
                    PD_CRC_STEP;
                    [[fallthrough]];
                case 3:
                    PD_CRC_STEP;
                    [[fallthrough]];
                case 2:
                    PD_CRC_STEP;
                    [[fallthrough]];
                case 1:
                    PD_CRC_STEP;
            } while (--rounds > 0);
    }
#undef PD_CRC_STEP
    crc = ~c;
}

// The two byte overloads win over the integral template, which would widen a character and feed it
// as two bytes.
void crc32(unsigned& crc, char const& value) { crc32ex(crc, value); }

void crc32(unsigned& crc, unsigned char const& value) { crc32ex(crc, value); }

void crc32(unsigned& crc, unsigned long long const& value) {
    // The width depends on the value, not its type: 5 is fed as 00 05 and 0x10000 as 00 01 00 00.
    if (value <= 0xFFFF) {
        crc32ex(crc, static_cast<unsigned short>(value));
    } else if (value > 0xFFFFFFFFull) {
        crc32ex(crc, value);
    } else {
        crc32ex(crc, static_cast<unsigned int>(value));
    }
}

void PdCalcCrcHtoN(unsigned& crc, unsigned value) { crc32(crc, value); }

// The schema checksum feeds every name and option name at start-up: no copy, one table step
// per kept character.
void PdCalcCrcLowerCase(unsigned& crc, char const* text) {
    if (!text) return;
    unsigned int c = ~crc;
    for (; *text != '\0'; ++text) {
        if (!ascii::IsIdentifierChar(*text)) continue;
        c = (c >> 8) ^ pCRCtable[(c ^ ascii::ToLower(static_cast<unsigned char>(*text))) & 0xFF];
    }
    // The closing zero byte marks where a text ends, so "ab" then "c" feeds other bytes than "a"
    // then "bc".
    c = (c >> 8) ^ pCRCtable[c & 0xFF];
    crc = ~c;
}

void PdCalcCrcBytes(unsigned& crc, char const* data, unsigned long length) {
    if (!data || length == 0) return;
    crc32(crc, reinterpret_cast<unsigned char const*>(data), length);
}

void PdCalcCrcHtoN(unsigned& crc, PdEnumFeature const& feature) {
    PdCalcCrcHtoN(crc, feature.optionCount);
    // The loop stays within the options array, while the count fed above is the unclamped one.
    const unsigned count = feature.optionCount < PdEnumFeature::MaxOptions
                               ? feature.optionCount
                               : PdEnumFeature::MaxOptions;
    for (unsigned i = 0; i < count; ++i) PdCalcCrcLowerCase(crc, feature.options[i].name);
}

void PdCalcCrcHtoN(unsigned& crc, PdRangeFeature<int> const& feature) {
    PdCalcCrcHtoN(crc, feature.unitFactor);
}

void PdCalcCrcHtoN(unsigned& crc, PdRangeFeature<unsigned int> const& feature) {
    PdCalcCrcHtoN(crc, feature.unitFactor);
}

void PdCalcCrcHtoN(unsigned&, PdStringFeature const&) {}
