/*
 * Decodes a UTF-8 field of fixed size, putting U+FFFD in place of bytes that do not decode, so the
 * readable rest survives. A null field gives an empty text.
 */
#include "app/field_text.h"

#include <cstring>
#include <string>

#include "util/utf8_code_point.h"

wxString PdFieldText(char const* field, std::size_t size) {
    wxString text;
    if (field == nullptr) return text;
    // A copy, so that decoding stops at its NUL however the field ends.
    std::string const bytes(field, strnlen(field, size));
    auto const* at = reinterpret_cast<unsigned char const*>(bytes.c_str());
    while (*at != 0) {
        unsigned char const* const start = at;
        long const code = TvNextCodePoint(at);
        if (code < 0) {
            text += wxUniChar(0xFFFD);
            // Steps one byte past the start, wherever decoding stopped, so a valid character
            // behind it is kept.
            at = start + 1;
            continue;
        }
        text += wxUniChar(static_cast<unsigned>(code));
    }
    return text;
}
