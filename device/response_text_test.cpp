#include "device/response_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ResponseText, StrictUtf8) {
    struct Case {
        std::string bytes;
        bool valid;
    };
    Case const kCases[] = {
        {"", true},
        {"plain", true},
        {"\xC3\xA9\xE6\x97\xA5\xF0\x9F\x98\x80", true},
        {"\xC3", false},
        {"\xC0\xAF", false},          // overlong
        {"\xE0\x80\xAF", false},      // overlong
        {"\xED\xA0\x80", false},      // surrogate
        {"\xF4\x90\x80\x80", false},  // above U+10FFFF
        {"\xFF", false},
    };
    for (Case const& c : kCases) EXPECT_EQ(IsStrictUtf8(c.bytes), c.valid) << c.bytes;
}

TEST(ResponseText, CharacterSetChoice) {
    struct Case {
        char const* name;
        std::string bytes;
        std::string contentType;
        std::string charset;
        std::string text;
    };
    Case const kCases[] = {
        {"declared UTF-8", "caf\xC3\xA9", "text/xml; charset=UTF-8", "", "caf\xC3\xA9"},
        {"declared utf8 in the charset header", "caf\xC3\xA9", "text/xml", "Utf8", "caf\xC3\xA9"},
        {"declared UTF-8 but not: nothing", "caf\xE9", "text/xml; charset=utf-8", "", ""},
        {"undeclared UTF-8 stays", "caf\xC3\xA9\r\nx", "text/xml", "", "caf\xC3\xA9\r\nx"},
        {"undeclared Latin-1 line by line", "ok \xC3\xA9\r\ncaf\xE9\nend", "text/plain", "",
         "ok \xC3\xA9\r\ncaf\xC3\xA9\nend"},
        {"a line break travels with the line after it", "\xE9\r\n\xC3\xA9", "", "",
         "\xC3\xA9\r\n\xC3\xA9"},
        {"empty", "", "", "", ""},
    };
    for (Case const& c : kCases) {
        EXPECT_EQ(DecodeResponseBytes(c.bytes, c.contentType, c.charset), c.text) << c.name;
    }
}

}  // namespace
