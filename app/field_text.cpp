#include "app/field_text.h"

#include <cstring>

namespace {

constexpr wchar_t kReplacement = 0xFFFD;

// The length of the valid sequence at `text` (0 when there is none) and its code point.
std::size_t DecodeOne(unsigned char const* text, std::size_t left, char32_t& code) {
    unsigned char const lead = text[0];
    if (lead < 0x80) {
        code = lead;
        return 1;
    }
    std::size_t length = 0;
    char32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        minimum = 0x80;
        code = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        minimum = 0x800;
        code = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        minimum = 0x10000;
        code = lead & 0x07;
    } else {
        return 0;
    }
    if (length > left) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if ((text[k] & 0xC0) != 0x80) return 0;
        code = (code << 6) | (text[k] & 0x3F);
    }
    if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return length;
}

}  // namespace

wxString PdFieldText(char const* field, std::size_t size) {
    wxString text;
    if (field == nullptr) return text;
    auto const* bytes = reinterpret_cast<unsigned char const*>(field);
    std::size_t const length = strnlen(field, size);
    for (std::size_t at = 0; at < length;) {
        char32_t code = 0;
        std::size_t const step = DecodeOne(bytes + at, length - at, code);
        if (step == 0) {
            text += kReplacement;
            ++at;
            continue;
        }
        text += wxUniChar(static_cast<unsigned>(code));
        at += step;
    }
    return text;
}
