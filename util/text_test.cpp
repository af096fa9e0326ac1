/*
 * Runs the text helpers over table rows and single calls: trimming, lowering an identifier,
 * comparing without case and searching raw bytes. The inputs sit at the edges: null pointers,
 * empty text, zero bytes inside the data and bytes above 0x7F.
 */
#include "util/text.h"

#include <gtest/gtest.h>

TEST(Text, Trim) {
    struct Case {
        const char* text;
        const char* left;
        const char* right;
        const char* both;
    } const kCases[] = {
        {" \tx \n", "x \n", " \tx", "x"},
        {"   ", "", "", ""},
        {"", "", "", ""},
        {"\v\f\ra b\r", "a b\r", "\v\f\ra b", "a b"},
        {"\xA0x", "\xA0x", "\xA0x", "\xA0x"},  // only C white space
    };
    for (const auto& c : kCases) {
        // Each call gets its own copy, so no trim sees what another did to the text.
        std::string l = c.text, r = c.text, b = c.text;
        EXPECT_EQ(TvTrimLeft(l), c.left);
        EXPECT_EQ(TvTrimRight(r), c.right);
        std::string& same = TvTrim(b);
        // TvTrim must hand back its own argument, not a copy.
        EXPECT_EQ(&same, &b);
        EXPECT_EQ(b, c.both);
    }
}

TEST(Text, IdentifierToLower) {
    EXPECT_EQ(TvIdentifierToLower("Media-Type 2", static_cast<size_t>(-1)), "mediatype2");
    EXPECT_EQ(TvIdentifierToLower("Media-Type 2", 5), "media");
    // Both bytes of the two-byte UTF-8 letter drop out, while the underscore stays.
    EXPECT_EQ(TvIdentifierToLower("A_b\xC3\xA9Z", static_cast<size_t>(-1)), "a_bz");
    EXPECT_EQ(TvIdentifierToLower("ab\0cd", 5), "ab");
    EXPECT_EQ(TvIdentifierToLower(nullptr, 5), "");
}

TEST(Text, CompareNoCase) {
    EXPECT_EQ(TvCompareNoCase("abc", "ABC"), 0);
    EXPECT_EQ(TvCompareNoCase(nullptr, ""), -1);
    EXPECT_EQ(TvCompareNoCase("", nullptr), 1);
    EXPECT_EQ(TvCompareNoCase(nullptr, nullptr), 0);
    EXPECT_LT(TvCompareNoCase("abc", "ABD"), 0);
    EXPECT_GT(TvCompareNoCase("abcd", "ABC"), 0);
    EXPECT_LT(TvCompareNoCase("ab", "abc"), 0);
    EXPECT_GT(TvCompareNoCase("\xE9", "a"), 0);  // bytes compare unsigned
}

TEST(Text, FindBytes) {
    const char data[] = {'x', '\0', 'a', 'b', 'a', 'b', 'c'};
    // The match begun at offset 2 breaks at its third byte, so the search must go on to offset 4.
    EXPECT_EQ(TvFindBytes(data, sizeof data, "abc", 3), data + 4);
    EXPECT_EQ(TvFindBytes(data, sizeof data, "\0a", 2), data + 1);
    EXPECT_EQ(TvFindBytes(data, sizeof data, "abd", 3), nullptr);
    EXPECT_EQ(TvFindBytes(data, 2, "abc", 3), nullptr);
    // An empty needle finds nothing, unlike with strstr.
    EXPECT_EQ(TvFindBytes(data, sizeof data, "a", 0), nullptr);
    EXPECT_EQ(TvFindBytes(nullptr, 4, "a", 1), nullptr);
    EXPECT_EQ(TvFindBytes(data, sizeof data, nullptr, 1), nullptr);
}
