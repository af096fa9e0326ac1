#include "util/utf8_text.h"

#include <cstring>

#include "util/utf8_code_point.h"

namespace {

// The structure of UTF-8 only: overlong three- and four-byte forms, surrogates and values above
// U+10FFFF with the right structure pass.
bool IsValidUTF8(const char* text) {
    if (text == nullptr) return false;
    const auto* p = reinterpret_cast<const unsigned char*>(text);
    while (*p != 0) {
        const size_t length = TvUtf8SequenceLength(*p++);
        if (length == 0) return false;
        for (size_t i = 1; i < length; ++i) {
            if (!TvUtf8IsContinuation(*p++)) return false;
        }
    }
    return true;
}

}  // namespace

char* TvUtf8Copy(char* destination, const char* source, size_t size) {
    if (source == nullptr || destination == nullptr || size == 0) {
        if (destination != nullptr) std::memset(destination, 0, size);
        return destination;
    }
    const size_t limit = size - 1;
    size_t i = 0;
    if (IsValidUTF8(source)) {
        while (source[i] != '\0') {
            const size_t length = TvUtf8SequenceLength(static_cast<unsigned char>(source[i]));
            if (i + length > limit) break;
            std::memcpy(destination + i, source + i, length);
            i += length;
        }
    } else {
        for (; i < limit && source[i] != '\0'; ++i) {
            destination[i] = static_cast<unsigned char>(source[i]) >= 0x80 ? '?' : source[i];
        }
    }
    std::memset(destination + i, 0, size - i);
    return destination;
}

char* TvUtf8CopyPrefix(char* destination, const char* source, size_t size) {
    if (destination == nullptr || size == 0) return destination;
    size_t length = source != nullptr ? strnlen(source, size) : 0;
    if (length == size) {
        // The byte behind the kept part tells whether the cut splits a character; a character
        // has at most three continuation bytes.
        length = size - 1;
        for (int k = 0; k < 3 && length > 0 &&
                        TvUtf8IsContinuation(static_cast<unsigned char>(source[length]));
             ++k)
            --length;
    }
    if (length != 0) std::memcpy(destination, source, length);
    std::memset(destination + length, 0, size - length);
    return destination;
}

std::string TvUtf8ToLatin1(const std::string& text) {
    std::string latin1;
    const auto* p = reinterpret_cast<const unsigned char*>(text.c_str());
    while (*p != 0) {
        const long value = TvNextCodePoint(p);
        if (value < 0 || value > 0xFF) return text;
        latin1.push_back(static_cast<char>(value));
    }
    return latin1;
}
