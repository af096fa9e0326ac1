#include "device/response_text.h"

#include "util/http_stream.h"

#include <algorithm>
#include <cctype>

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
    auto const lead = static_cast<unsigned char>(text[i]);
    std::size_t length;
    if (lead < 0x80) {
        value = lead;
        return 1;
    }
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        value = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        value = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        value = lead & 0x07;
    } else {
        return 0;
    }
    if (text.size() - i < length) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        auto const next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xC0) != 0x80) return 0;
        value = (value << 6) | (next & 0x3F);
    }
    bool const overlong = (length == 3 && value < 0x800) || (length == 4 && value < 0x10000);
    if (overlong || (value >= 0xD800 && value <= 0xDFFF) || value > 0x10FFFF) return 0;
    return length;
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
