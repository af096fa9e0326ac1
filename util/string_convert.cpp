#include "util/string_convert.h"

#include "util/ascii.h"

#include <locale.h>
#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace {

template <typename T>
std::string IntegerText(T value) {
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

struct DecimalScan {
    bool converted = false;
    bool negative = false;
    bool overflow = false;
    unsigned long long magnitude = 0;
};

// White space, an optional sign and at least one digit; digits beyond 64 bits set the overflow.
DecimalScan ScanDecimal(const char* p) {
    DecimalScan scan;
    while (ascii::IsSpace(*p)) ++p;
    if (*p == '+' || *p == '-') scan.negative = *p++ == '-';
    for (; ascii::IsDigit(*p); ++p) {
        scan.converted = true;
        const unsigned digit = static_cast<unsigned>(*p - '0');
        if (scan.magnitude > (ULLONG_MAX - digit) / 10) {
            scan.overflow = true;
        } else {
            scan.magnitude = scan.magnitude * 10 + digit;
        }
    }
    return scan;
}

template <typename T>
bool NarrowUnsigned(const std::string& text, T& value) {
    const auto [scanned, ok] = TvConvertFromStringToUnsigned(text);
    if (!ok) return false;
    value = scanned > std::numeric_limits<T>::max() ? std::numeric_limits<T>::max()
                                                    : static_cast<T>(scanned);
    return true;
}

// The "C" locale, so that numbers read the same under any process locale.
locale_t CLocale() {
    static const locale_t s_locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    return s_locale;
}

}  // namespace

std::string TvConvertToString(int value) { return IntegerText(value); }
std::string TvConvertToString(signed char value) { return IntegerText(static_cast<int>(value)); }
std::string TvConvertToString(unsigned int value) { return IntegerText(value); }
std::string TvConvertToString(unsigned char value) {
    return IntegerText(static_cast<unsigned int>(value));
}
std::string TvConvertToString(unsigned short value) {
    return IntegerText(static_cast<unsigned int>(value));
}
std::string TvConvertToString(unsigned long long value) { return IntegerText(value); }
std::string TvConvertToString(unsigned long value) { return IntegerText(value); }

std::string TvConvertToString(double value, unsigned char precision, ConvertFloatToString_e) {
    constexpr size_t kMaxText = 255;
    // The largest double in fixed notation with 16 decimals fits with room to spare.
    char buffer[400];
    const int decimals = std::min<int>(precision, 16);
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    const size_t length = static_cast<size_t>(result.ptr - buffer);
    return std::string(buffer, std::min(length, kMaxText));
}

std::string TvConvertToString(const char* text, size_t length) {
    if (text == nullptr || length == 0) return std::string();
    if (length == static_cast<size_t>(-1)) return std::string(text);
    const void* nul = std::memchr(text, 0, length);
    return std::string(text,
                       nul ? static_cast<size_t>(static_cast<const char*>(nul) - text) : length);
}

std::pair<long long, bool> TvConvertFromStringToSigned(const std::string& text) {
    const DecimalScan scan = ScanDecimal(text.c_str());
    if (!scan.converted) return {0, false};
    constexpr unsigned long long kMaxPositive = LLONG_MAX;
    if (scan.negative) {
        if (scan.overflow || scan.magnitude > kMaxPositive + 1) return {LLONG_MIN, true};
        return {static_cast<long long>(0 - scan.magnitude), true};
    }
    if (scan.overflow || scan.magnitude > kMaxPositive) return {LLONG_MAX, true};
    return {static_cast<long long>(scan.magnitude), true};
}

std::pair<unsigned long long, bool> TvConvertFromStringToUnsigned(const std::string& text) {
    const DecimalScan scan = ScanDecimal(text.c_str());
    if (!scan.converted) return {0, false};
    if (scan.overflow) return {ULLONG_MAX, true};
    return {scan.negative ? 0 - scan.magnitude : scan.magnitude, true};
}

bool TvConvertFromString(const std::string& text, int& value) {
    const auto [scanned, ok] = TvConvertFromStringToSigned(text);
    if (!ok) return false;
    value = static_cast<int>(std::clamp<long long>(scanned, INT_MIN, INT_MAX));
    return true;
}

bool TvConvertFromString(const std::string& text, unsigned int& value) {
    return NarrowUnsigned(text, value);
}

bool TvConvertFromString(const std::string& text, unsigned short& value) {
    return NarrowUnsigned(text, value);
}

bool TvConvertFromString(const std::string& text, unsigned char& value) {
    return NarrowUnsigned(text, value);
}

bool TvConvertFromString(const std::string& text, unsigned long& value) {
    return NarrowUnsigned(text, value);
}

bool TvConvertFromString(const std::string& text, double& value, ConvertFloatToString_e) {
    const char* start = text.c_str();
    char* end = nullptr;
    const double parsed = strtod_l(start, &end, CLocale());
    if (*end != '\0') return false;
    value = parsed;
    return true;
}

bool TvConvertFromString(const std::string& text, char* buffer, size_t size) {
    if (buffer == nullptr || size == 0) return false;
    const size_t copied = std::min(size - 1, text.size());
    std::memcpy(buffer, text.data(), copied);
    buffer[copied] = '\0';
    return true;
}
