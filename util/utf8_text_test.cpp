#include "util/utf8_text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

std::string Copy(const char* source, size_t size) {
    char destination[16];
    std::memset(destination, 'x', sizeof destination);
    EXPECT_EQ(TvUtf8Copy(destination, source, size), destination);
    // Everything after the copied bytes up to the size is zero.
    const size_t copied = std::strlen(destination);
    for (size_t i = copied; i < size; ++i) EXPECT_EQ(destination[i], '\0') << i;
    EXPECT_EQ(destination[size], 'x');
    return std::string(destination, copied);
}

}  // namespace

TEST(Utf8Copy, NeverCutsACharacter) {
    struct Case {
        const char* source;
        size_t size;
        const char* expected;
    } const kCases[] = {
        {"a\xC3\xA9", 3, "a"},
        {"a\xC3\xA9", 4, "a\xC3\xA9"},
        {"a\xC3\xA9", 10, "a\xC3\xA9"},
        {"\xE2\x82\xAC\xE2\x82\xAC", 6, "\xE2\x82\xAC"},
        {"\xF0\x9F\x98\x80", 4, ""},
        {"\xF0\x9F\x98\x80", 5, "\xF0\x9F\x98\x80"},
        {"abcdef", 4, "abc"},
        {"", 4, ""},
        {"abc", 1, ""},
        // Structure alone decides: an overlong three-byte form is copied as it is.
        {"\xE0\x80\xAF", 5, "\xE0\x80\xAF"},
    };
    for (const auto& c : kCases) EXPECT_EQ(Copy(c.source, c.size), c.expected) << c.source;
}

TEST(Utf8Copy, InvalidTextGetsQuestionMarks) {
    struct Case {
        const char* source;
        size_t size;
        const char* expected;
    } const kCases[] = {
        {"a\xFF"
         "b",
         10, "a?b"},
        {"\xC3\xA9\xC0", 10, "???"},
        {"\xC3\xA9\xC3", 10, "???"},  // cut short at the end
        {"\x80"
         "abc",
         3, "?a"},
        {"\xF5\x80\x80\x80", 10, "????"},
    };
    for (const auto& c : kCases) EXPECT_EQ(Copy(c.source, c.size), c.expected) << c.source;
}

TEST(Utf8Copy, NullArgumentsClearTheDestination) {
    char destination[4] = {'x', 'x', 'x', 'x'};
    TvUtf8Copy(destination, nullptr, 3);
    EXPECT_EQ(std::string(destination, 4), std::string("\0\0\0x", 4));
    EXPECT_EQ(TvUtf8Copy(nullptr, "abc", 3), nullptr);
    destination[0] = 'y';
    TvUtf8Copy(destination, "abc", 0);
    EXPECT_EQ(destination[0], 'y');
}

TEST(Utf8CopyPrefix, CutsBeforeACharacterAndReadsNoFurtherThanTheSize) {
    struct Case {
        std::string source;  // its bytes alone, without a terminator behind them
        size_t size;
        std::string expected;
    } const kCases[] = {
        {"abc", 4, "abc"},
        {"abcd", 4, "abc"},
        {"a\xC3\xA9", 3, "a"},
        {"a\xC3\xA9", 4, "a\xC3\xA9"},
        {"\xE2\x82\xAC\xE2\x82\xAC", 6, "\xE2\x82\xAC"},
        {"\xF0\x9F\x98\x80", 4, ""},
        {"ab\xF0\x9F\x98\x80", 6, "ab"},
        {"a\xFF\xFE", 4, "a\xFF\xFE"},        // bytes that are not UTF-8 are kept as they are
        {"\x80\x80\x80\x80\x80", 5, "\x80"},  // no lead byte: at most three are given up
        {"abc", 1, ""},
    };
    for (const auto& c : kCases) {
        // The source ends exactly at its last byte, so a read beyond it shows under ASan.
        std::vector<char> source(c.source.begin(), c.source.end());
        if (source.size() < c.size) source.push_back('\0');
        char destination[16];
        std::memset(destination, 'x', sizeof destination);
        EXPECT_EQ(TvUtf8CopyPrefix(destination, source.data(), c.size), destination);
        EXPECT_EQ(std::string(destination), c.expected) << c.source;
        for (size_t i = c.expected.size(); i < c.size; ++i) EXPECT_EQ(destination[i], '\0') << i;
        EXPECT_EQ(destination[c.size], 'x');
    }
}

TEST(Utf8CopyPrefix, NullSourceIsTheEmptyText) {
    char destination[4] = {'x', 'x', 'x', 'x'};
    TvUtf8CopyPrefix(destination, nullptr, 3);
    EXPECT_EQ(std::string(destination, 4), std::string("\0\0\0x", 4));
    EXPECT_EQ(TvUtf8CopyPrefix(nullptr, "abc", 3), nullptr);
}

TEST(Utf8ToLatin1, ConvertsOnlyWhenEveryCharacterFits) {
    struct Case {
        std::string text;
        std::string expected;
    } const kCases[] = {
        {"abc", "abc"},
        {"", ""},
        {"Gr\xC3\xBC\xC3\x9F"
         "e",
         "Gr\xFC\xDF"
         "e"},
        {"\xC2\x80\xC3\xBF", "\x80\xFF"},
        {"\xE2\x82\xAC"
         "5",
         "\xE2\x82\xAC"
         "5"},                             // the euro sign has no place: unchanged
        {"\xC3\xA9\xFF", "\xC3\xA9\xFF"},  // not UTF-8: unchanged
        {"\xC1\x81", "\xC1\x81"},          // overlong "A": unchanged
        {"\xE0\x81\x81", "\xE0\x81\x81"},
        {"\xC3", "\xC3"},
        {std::string("\xC3\xA9\0\xE2\x82\xAC", 6), "\xE9"},  // converted up to the NUL
    };
    for (const auto& c : kCases) EXPECT_EQ(TvUtf8ToLatin1(c.text), c.expected) << c.text;
}
