#pragma once
// The number in a spin control's text: an optional run of minus signs, integer digits and, after
// the first "." or ",", fraction digits; everything from the first other character on is
// ignored. Read into 64-bit parts without overflow and scaled to a position with saturation.

#include <wx/string.h>

#include <cstdint>
#include <string_view>

class TvCcParsedDecimal {
public:
    enum class Result : int {
        kNumber = 0,
        kNoDigit = 1,
        // More integer digits than the limit, or beyond 64 bits: the largest (smallest) number.
        kIntegerTooLarge = 2,
        kIntegerTooSmall = 3,
        // The fraction digits after the limit (TvGetMaxFixedPointDecimals) are dropped.
        kFractionCut = 4,
    };

    // Trims white space at both ends and reads the text; replaces what was read before.
    Result Parse(const wxString& text);
    Result Parse(std::string_view utf8);

    // The number times k, fractions rounded half up, saturated to 64 bits; 0 for k = 0.
    std::int64_t Scale(std::uint64_t k) const;
    // Scale(k) clamped to the int range.
    int ScaleToInt(std::uint64_t k) const;

    std::uint64_t GetIntegerPart() const { return m_integer; }
    std::uint64_t GetFraction() const { return m_fraction; }
    std::uint64_t GetIntegerDigits() const { return m_integerDigits; }
    std::uint64_t GetFractionDigits() const { return m_fractionDigits; }
    bool IsNegative() const { return m_negative; }

private:
    std::uint64_t m_integer = 0;
    // The fraction digits read as an integer.
    std::uint64_t m_fraction = 0;
    std::uint64_t m_integerDigits = 0;
    std::uint64_t m_fractionDigits = 0;
    bool m_negative = false;
};
