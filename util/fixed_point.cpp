#include "util/fixed_point.h"

#include <charconv>
#include <iterator>
#include <limits>
#include <system_error>
#include <utility>

namespace {

// Decimal digits of the number (1 for 0).
std::uint64_t DigitCount(std::uint64_t n) {
    std::uint64_t digits = 1;
    while (n >= 10) {
        n /= 10;
        ++digits;
    }
    return digits;
}

std::uint64_t Magnitude(std::int64_t n) {
    // Formed unsigned so that the most negative value has a magnitude too.
    return n < 0 ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
}

// The magnitude divided by the divisor with `decimals` decimals, "-" first when negative.
std::string ScaledText(std::uint64_t magnitude, std::uint64_t divisor, std::uint64_t decimals,
                       bool negative) {
    // 20 integer digits, the point and at most 30 decimals.
    char buffer[64];
    char* first = buffer;
    if (negative) *first++ = '-';
    std::to_chars_result written;
    if (decimals == 0) {
        // (magnitude + divisor / 2) / divisor without the sum wrapping.
        const std::uint64_t half = divisor / 2;
        const std::uint64_t remainder = magnitude % divisor;
        const std::uint64_t rounded = magnitude / divisor + (remainder >= divisor - half ? 1 : 0);
        written = std::to_chars(first, std::end(buffer), rounded);
    } else {
        const double quotient = static_cast<double>(magnitude) / static_cast<double>(divisor);
        written = std::to_chars(first, std::end(buffer), quotient, std::chars_format::fixed,
                                static_cast<int>(decimals));
    }
    if (written.ec != std::errc()) return std::string();
    return std::string(buffer, written.ptr);
}

}  // namespace

unsigned long TvGetMaxFixedPointDecimals() {
    static const unsigned long s_limit = [] {
        char buffer[64];
        const auto written =
            std::to_chars(buffer, std::end(buffer), std::numeric_limits<unsigned long>::max());
        const auto length = written.ptr - buffer;
        if (written.ec != std::errc() || length < 1 || length > 31) return 30UL;
        return static_cast<unsigned long>(length - 1);
    }();
    return s_limit;
}

std::string& TvFormatFixedPoint(std::string& result, std::int64_t value, std::int64_t multiplier,
                                std::uint64_t divisor, std::uint64_t minDecimals,
                                std::uint64_t maxDecimals) {
    if (divisor == 0) divisor = 1;
    if (multiplier == 0) multiplier = 1;
    if (maxDecimals == std::numeric_limits<std::uint64_t>::max()) {
        maxDecimals = DigitCount(divisor > 1 ? divisor - 1 : 1);
    } else if (maxDecimals < minDecimals) {
        minDecimals = maxDecimals;
    }
    const std::uint64_t limit = TvGetMaxFixedPointDecimals();
    if (minDecimals > limit) minDecimals = limit;
    if (maxDecimals > limit) maxDecimals = limit;

    const bool negative = (value < 0) != (multiplier < 0);
    std::uint64_t magnitude = 0;
    if (__builtin_mul_overflow(Magnitude(value), Magnitude(multiplier), &magnitude)) {
        magnitude = std::numeric_limits<std::uint64_t>::max();
    }

    result = ScaledText(magnitude, divisor, minDecimals, negative);
    for (std::uint64_t decimals = minDecimals + 1; decimals <= maxDecimals; ++decimals) {
        std::string text = ScaledText(magnitude, divisor, decimals, negative);
        if (!text.empty() && text.back() != '0') result = std::move(text);
    }
    return result;
}
