/*
 * Turns a six-digit colour code into a wxColour, two digits each for red, green and blue: 1A2b0G
 * gives 26, 43 and 0.
 */
#include "wxUI/binding/tab_colour.h"

#include <wx/gdicmn.h>

#include <string>

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 0;
}

}  // namespace

wxColour PdTabColourFromCode(char const* code) {
    // With exactly six characters, code[k + 1] reaches index 5 at most.
    if (code == nullptr || std::char_traits<char>::length(code) != 6) return *wxBLACK;
    auto byte = [code](int k) {
        return static_cast<unsigned char>(HexDigit(code[k]) * 16 + HexDigit(code[k + 1]));
    };
    return wxColour(byte(0), byte(2), byte(4));
}
