// The hexadecimal parsers on any bytes: stores stay inside the given size and the bytes written
// are the text's digit pairs.
#include "util/hex.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The text's hexadecimal digits in upper case.
std::string UpperDigits(const std::string& text) {
    std::string digits;
    for (char c : text) {
        if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F')) digits.push_back(c);
        if (c >= 'a' && c <= 'f') digits.push_back(static_cast<char>(c - 'a' + 'A'));
    }
    return digits;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    bool ok = false;
    TvConvertFromHexString(text, &ok);

    const size_t count = TvConvertFromHexString(text, nullptr, 0);
    std::vector<unsigned char> bytes(count);
    if (TvConvertFromHexString(text, bytes.data(), bytes.size()) != count) std::abort();
    const std::string digits = UpperDigits(text);
    if (digits.size() / 2 != count) std::abort();
    if (TvConvertToHexString(bytes.data(), bytes.size()) != digits.substr(0, count * 2)) {
        std::abort();
    }

    std::vector<unsigned char> small(size % 5 + 1);
    // Run for its memory safety: a buffer too small fails.
    static_cast<void>(TvConvertFromHexStringToBuffer(text, small.data(), small.size()));
    return 0;
}
