/*
 * Turns a byte, a byte block or a C string into text through the shared string converters.
 */
#include "app/config_text.h"

#include "util/hex.h"
#include "util/string_convert.h"

std::string ConvertToConfigText(unsigned char value) { return TvConvertToString(value); }

std::string ConvertToConfigText(unsigned char const* bytes, unsigned long length) {
    return TvConvertToHexString(bytes, length);
}

std::string ConvertToConfigText(char const* text) {
    // Minus one becomes the largest size_t, so the length sets no practical limit on the text.
    return TvConvertToString(text, static_cast<std::size_t>(-1));
}
