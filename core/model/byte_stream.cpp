#include "core/model/byte_stream.h"

template <>
bool PdWriteToByteStream<std::string>(std::string const& value, unsigned char* buffer,
                                      unsigned long length, unsigned long& position) {
    for (char c : value) PdWriteToByteStream(c, buffer, length, position);
    return PdWriteToByteStream('\0', buffer, length, position);
}

template <>
std::string PdReadFromByteStream<std::string>(unsigned char const* buffer, unsigned long length,
                                              unsigned long& position,
                                              std::string const& defaultValue) {
    std::string text;
    while (position < length) {
        const char c = PdReadFromByteStream(buffer, length, position, '\0');
        if (c == '\0') return text;
        text.push_back(c);
    }
    return defaultValue;
}

template <>
unsigned long GetUsedBits<unsigned short>(unsigned short n) {
    for (unsigned long bits = 0; bits < 16; ++bits)
        if ((1ul << bits) >= n) return bits;
    return 16;
}
