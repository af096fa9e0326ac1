#include "util/text.h"

#include "util/ascii.h"

#include <algorithm>

std::string& TvTrimLeft(std::string& text) {
    text.erase(text.begin(), std::find_if_not(text.begin(), text.end(), ascii::IsSpace));
    return text;
}

std::string& TvTrimRight(std::string& text) {
    text.erase(std::find_if_not(text.rbegin(), text.rend(), ascii::IsSpace).base(), text.end());
    return text;
}

std::string& TvTrim(std::string& text) { return TvTrimLeft(TvTrimRight(text)); }

std::string TvIdentifierToLower(const char* text, size_t length) {
    std::string result;
    TvAppendIdentifierToLower(result, text, length);
    return result;
}

void TvAppendIdentifierToLower(std::string& out, const char* text, size_t length) {
    if (text == nullptr) return;
    for (size_t i = 0; i < length && text[i] != '\0'; ++i) {
        if (ascii::IsIdentifierChar(text[i]))
            out.push_back(static_cast<char>(ascii::ToLower(static_cast<unsigned char>(text[i]))));
    }
}

int TvCompareNoCase(const char* a, const char* b) {
    if (a == nullptr || b == nullptr) return a == b ? 0 : (a == nullptr ? -1 : 1);
    for (;; ++a, ++b) {
        const int x = ascii::ToLower(static_cast<unsigned char>(*a));
        const int y = ascii::ToLower(static_cast<unsigned char>(*b));
        if (x != y || x == 0) return x - y;
    }
}

const char* TvFindBytes(const char* data, size_t dataLength, const char* pattern,
                        size_t patternLength) {
    if (data == nullptr || pattern == nullptr || dataLength == 0 || patternLength == 0 ||
        dataLength < patternLength) {
        return nullptr;
    }
    const char* end = data + dataLength;
    const char* found = std::search(data, end, pattern, pattern + patternLength);
    return found == end ? nullptr : found;
}
