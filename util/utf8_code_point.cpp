#include "util/utf8_code_point.h"

std::size_t TvUtf8SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead < 0xC2) return 0;
    if (lead < 0xE0) return 2;
    if (lead < 0xF0) return 3;
    if (lead < 0xF5) return 4;
    return 0;
}

long TvNextCodePoint(const unsigned char*& p) {
    const std::size_t length = TvUtf8SequenceLength(*p);
    if (length == 0) return -1;
    static const unsigned char kLeadMask[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    static const long kMinimum[] = {0, 0, 0x80, 0x800, 0x10000};
    long value = *p++ & kLeadMask[length];
    for (std::size_t i = 1; i < length; ++i, ++p) {
        if ((*p & 0xC0) != 0x80) return -1;
        value = (value << 6) | (*p & 0x3F);
    }
    if (value < kMinimum[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        return -1;
    }
    return value;
}
