#include "device/response_text.h"

#include "util/http_stream.h"
#include "util/utf8_code_point.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace {

bool MentionsUtf8(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text.find("utf8") != std::string::npos || text.find("utf-8") != std::string::npos;
}

void AppendLatin1(std::string& text, std::string_view bytes) {
    for (char const c : bytes) {
        auto const u = static_cast<unsigned char>(c);
        if (u < 0x80) {
            text += c;
        } else {
            text += static_cast<char>(0xC0 | (u >> 6));
            text += static_cast<char>(0x80 | (u & 0x3F));
        }
    }
}

bool IsLineBreak(char c) { return c == '\r' || c == '\n'; }

}  // namespace

std::size_t Utf8CharacterAt(std::string_view text, std::size_t i, unsigned long& value) {
    // The view need not end in a NUL: the character's bytes are read from a copy that does.
    unsigned char bytes[5] = {};
    std::memcpy(bytes, text.data() + i, std::min<std::size_t>(4, text.size() - i));
    unsigned char const* at = bytes;
    long const code = TvNextCodePoint(at);
    if (code < 0) return 0;
    value = static_cast<unsigned long>(code);
    return static_cast<std::size_t>(at - bytes);
}

bool IsStrictUtf8(std::string_view bytes) {
    std::size_t i = 0;
    unsigned long value = 0;
    while (i < bytes.size()) {
        std::size_t const length = Utf8CharacterAt(bytes, i, value);
        if (length == 0) return false;
        i += length;
    }
    return true;
}

std::string DecodeResponseBytes(std::string_view bytes, std::string const& contentType,
                                std::string const& charsetHeader) {
    if (MentionsUtf8(contentType) || MentionsUtf8(charsetHeader)) {
        return IsStrictUtf8(bytes) ? std::string(bytes) : std::string();
    }
    std::string text;
    std::size_t position = 0;
    while (position < bytes.size()) {
        std::size_t end = position + 1;
        while (end < bytes.size() && !IsLineBreak(bytes[end])) ++end;
        std::string_view const run = bytes.substr(position, end - position);
        if (IsStrictUtf8(run)) {
            text.append(run);
        } else {
            AppendLatin1(text, run);
        }
        position = end;
    }
    return text;
}

bool ReadResponseText(std::string& text, TvHttpInputStream* stream, std::string const& contentType,
                      std::string const& charsetHeader,
                      std::chrono::steady_clock::time_point deadline) {
    text.clear();
    if (stream == nullptr) return false;
    std::string bytes;
    char buffer[4096];
    for (;;) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::size_t const count = stream->Read(buffer, sizeof buffer);
        if (count == 0) {
            if (stream->GetLastError() != TvHttpInputStream::kEof) return false;
            break;
        }
        std::string_view const piece(buffer, count);
        for (char const c : piece) {
            if (c != '\0') bytes += c;
        }
        if (bytes.size() > kMaxResponseTextBytes) return false;
    }
    text = DecodeResponseBytes(bytes, contentType, charsetHeader);
    return true;
}
