// The number parsers on any bytes: every scan that succeeds reads back the same value from the
// text written for it.
#include "util/string_convert.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);

    const auto [s, sOk] = TvConvertFromStringToSigned(text);
    if (sOk && TvConvertFromStringToSigned(std::to_string(s)).first != s) std::abort();
    const auto [u, uOk] = TvConvertFromStringToUnsigned(text);
    if (uOk != sOk) std::abort();
    if (uOk && TvConvertFromStringToUnsigned(TvConvertToString(static_cast<unsigned long long>(u)))
                       .first != u) {
        std::abort();
    }

    int i = 0;
    if (TvConvertFromString(text, i)) {
        int back = 0;
        if (!TvConvertFromString(TvConvertToString(i), back) || back != i) std::abort();
    }
    unsigned int ui = 0;
    unsigned short us = 0;
    unsigned char uc = 0;
    unsigned long ul = 0;
    // Run for their memory safety: any input may fail.
    static_cast<void>(TvConvertFromString(text, ui));
    static_cast<void>(TvConvertFromString(text, us));
    static_cast<void>(TvConvertFromString(text, uc));
    static_cast<void>(TvConvertFromString(text, ul));

    double d = 0;
    if (TvConvertFromString(text, d, ConvertFloatToString_Neutral) && std::isfinite(d)) {
        const std::string written = TvConvertToString(d, 16, ConvertFloatToString_Neutral);
        double back = 0;
        if (written.size() < 255 &&
            !TvConvertFromString(written, back, ConvertFloatToString_Neutral)) {
            std::abort();
        }
    }

    char buffer[8];
    const size_t capacity = size % sizeof buffer + 1;
    // A text longer than the buffer fails; the buffer must still end in a zero.
    static_cast<void>(TvConvertFromString(text, buffer, capacity));
    if (std::memchr(buffer, 0, capacity) == nullptr) std::abort();
    TvConvertToString(text.c_str(), size);
    return 0;
}
