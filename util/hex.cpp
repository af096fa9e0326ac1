#include "util/hex.h"

#include <array>

namespace {

constexpr char kDigits[] = "0123456789ABCDEF";

// The value of every digit, -1 for any other character: one look-up per character of a long
// text.
constexpr std::array<signed char, 256> kValues = [] {
    std::array<signed char, 256> values{};
    values.fill(-1);
    for (int i = 0; i < 16; ++i) {
        values[static_cast<unsigned char>(kDigits[i])] = static_cast<signed char>(i);
        values[static_cast<unsigned char>("0123456789abcdef"[i])] = static_cast<signed char>(i);
    }
    return values;
}();

int HexValue(char c) { return kValues[static_cast<unsigned char>(c)]; }

void AppendByte(std::string& text, unsigned int byte) {
    text.push_back(kDigits[(byte >> 4) & 0xF]);
    text.push_back(kDigits[byte & 0xF]);
}

}  // namespace

std::string TvConvertToHexString(const unsigned char* data, size_t length) {
    if (data == nullptr) return {};
    // Written in place: a record's blocks run to thousands of bytes.
    std::string text(length * 2, '\0');
    char* out = text.data();
    for (size_t i = 0; i < length; ++i) {
        out[2 * i] = kDigits[data[i] >> 4];
        out[2 * i + 1] = kDigits[data[i] & 0xF];
    }
    return text;
}

std::string TvConvertToHexString(const char* data, size_t length) {
    return TvConvertToHexString(reinterpret_cast<const unsigned char*>(data), length);
}

std::string TvConvertToHexString(unsigned long long value) {
    int bytes = 1;
    while (bytes < 8 && (value >> (8 * bytes)) != 0) ++bytes;
    std::string text;
    for (int i = bytes - 1; i >= 0; --i)
        AppendByte(text, static_cast<unsigned int>(value >> (8 * i)));
    return text;
}

unsigned long long TvConvertFromHexString(const std::string& text, bool* ok) {
    if (ok != nullptr) *ok = !text.empty();
    unsigned long long value = 0;
    for (char c : text) {
        const int digit = HexValue(c);
        if (digit < 0) {
            if (ok != nullptr) *ok = false;
            continue;
        }
        value = (value << 4) | static_cast<unsigned long long>(digit);
    }
    return value;
}

size_t TvConvertFromHexString(const std::string& text, unsigned char* output, size_t size) {
    size_t count = 0;
    int high = -1;
    for (char c : text) {
        const int digit = HexValue(c);
        if (digit < 0) continue;
        if (high < 0) {
            high = digit;
            continue;
        }
        if (output != nullptr && count < size)
            output[count] = static_cast<unsigned char>(high << 4 | digit);
        ++count;
        high = -1;
    }
    return count;
}

bool TvConvertFromHexStringToBuffer(const std::string& text, unsigned char* output, size_t size) {
    if (output == nullptr || size == 0 || text.size() % 2 != 0) return false;
    TvConvertFromHexString(text, output, size);
    return true;
}
