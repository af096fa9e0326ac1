#include "util/hex.h"

namespace {

constexpr char kDigits[] = "0123456789ABCDEF";

// The digit's value, or -1 for any other character.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

void AppendByte(std::string& text, unsigned int byte) {
    text.push_back(kDigits[(byte >> 4) & 0xF]);
    text.push_back(kDigits[byte & 0xF]);
}

}  // namespace

std::string TvConvertToHexString(const unsigned char* data, size_t length) {
    std::string text;
    if (data == nullptr) return text;
    text.reserve(length * 2);
    for (size_t i = 0; i < length; ++i) AppendByte(text, data[i]);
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
