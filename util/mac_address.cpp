#include "util/mac_address.h"

#include "util/hex.h"

#include <cstdio>

namespace {

constexpr size_t kMaxDigits = 12;

// A group must be one hexadecimal number below limit.
bool ReadHex(const std::string& digits, unsigned long long limit, unsigned long long* value) {
    // Longer texts could wrap around the 64-bit value and pass for a small number.
    if (digits.size() > kMaxDigits) return false;
    bool ok = false;
    *value = TvConvertFromHexString(digits, &ok);
    return ok && *value < limit;
}

}  // namespace

void TvParseMacAddress(const std::string& text, TvMacAddress& mac) {
    mac.fill(0);
    if (text.empty()) return;
    if (text.find_first_of(":-") == std::string::npos) {
        unsigned long long value;
        if (!ReadHex(text, TvPower(256, 6), &value)) return;
        for (int i = 5; i >= 0; --i, value >>= 8) mac[static_cast<size_t>(i)] = value & 0xFF;
        return;
    }
    TvMacAddress result{};
    size_t position = 0;
    size_t groups = 0;
    bool endedAtEnd = false;
    while (groups < 6 && position < text.size()) {
        const size_t separator = text.find_first_of(":-", position);
        const size_t end = separator == std::string::npos ? text.size() : separator;
        unsigned long long value;
        if (!ReadHex(text.substr(position, end - position), 256, &value)) return;
        result[groups++] = static_cast<unsigned char>(value);
        endedAtEnd = separator == std::string::npos;
        position = end + 1;
    }
    if (groups == 6 && endedAtEnd) mac = result;
}

std::string TvMacAddressToString(const TvMacAddress& mac) {
    char text[18];
    std::snprintf(text, sizeof text, "%02X:%02X:%02X:%02X:%02X:%02X", mac[0], mac[1], mac[2],
                  mac[3], mac[4], mac[5]);
    return text;
}

bool TvIsMacAddressSet(const TvMacAddress& mac) {
    for (unsigned char byte : mac) {
        if (byte != 0) return true;
    }
    return false;
}

unsigned long TvPower(unsigned long base, unsigned long exponent) {
    if (exponent == 0) return 1;
    if (exponent == 1) return base;
    return base * TvPower(base, exponent - 1);
}
