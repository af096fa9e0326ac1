#include "wxUI/controls/parsed_decimal.h"

#include <limits>

#include "util/fixed_point.h"
#include "util/tv_math.h"

namespace {

bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace

TvCcParsedDecimal::Result TvCcParsedDecimal::Parse(const wxString& text) {
    const wxScopedCharBuffer utf8 = text.utf8_str();
    return Parse(std::string_view(utf8.data(), utf8.length()));
}

TvCcParsedDecimal::Result TvCcParsedDecimal::Parse(std::string_view utf8) {
    *this = TvCcParsedDecimal();
    const std::uint64_t limit = TvGetMaxFixedPointDecimals();
    bool separator = false;
    bool digit = false;
    for (const char c : Trimmed(utf8)) {
        if (c == ',' || c == '.') {
            if (separator) break;
            separator = true;
        } else if (c == '-') {
            if (digit || separator) break;
            m_negative = !m_negative;
        } else if (c >= '0' && c <= '9') {
            const auto value = static_cast<std::uint64_t>(c - '0');
            digit = true;
            if (!separator) {
                std::uint64_t shifted = 0;
                if (m_integerDigits == limit || __builtin_mul_overflow(m_integer, 10u, &shifted) ||
                    __builtin_add_overflow(shifted, value, &m_integer)) {
                    m_integer = std::numeric_limits<std::uint64_t>::max();
                    return m_negative ? Result::kIntegerTooSmall : Result::kIntegerTooLarge;
                }
                ++m_integerDigits;
            } else {
                if (m_fractionDigits == limit) return Result::kFractionCut;
                m_fraction = m_fraction * 10 + value;
                ++m_fractionDigits;
            }
        } else {
            break;
        }
    }
    return digit ? Result::kNumber : Result::kNoDigit;
}

std::int64_t TvCcParsedDecimal::Scale(std::uint64_t k) const {
    if (k == 0) return 0;
    constexpr std::uint64_t kAll = std::numeric_limits<std::uint64_t>::max();
    constexpr std::uint64_t kTop = std::uint64_t{1} << 63;
    std::uint64_t whole = TvSaturatingMultiply(m_integer, k);
    const std::uint64_t fraction = TvSaturatingMultiply(m_fraction, k);
    bool saturated = whole == kAll || fraction == kAll;
    if (!saturated && fraction != 0) {
        // Rounded half up: (fraction + 10^n / 2) / 10^n, formed so that the sum cannot wrap.
        const std::uint64_t power = TvIntegerPower(10, m_fractionDigits);
        const std::uint64_t rounded = fraction / power + (fraction % power + power / 2) / power;
        saturated = __builtin_add_overflow(whole, rounded, &whole);
    }
    if (saturated || whole >= kTop) {
        return m_negative ? std::numeric_limits<std::int64_t>::min()
                          : std::numeric_limits<std::int64_t>::max();
    }
    const auto magnitude = static_cast<std::int64_t>(whole);
    return m_negative ? -magnitude : magnitude;
}

int TvCcParsedDecimal::ScaleToInt(std::uint64_t k) const { return TvSaturateToInt(Scale(k)); }
