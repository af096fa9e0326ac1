/*
 * Checks the reader of the configuration text on literal texts, without a file. One table varies
 * the text while group and key stay fixed; a second test varies the names themselves. An expected
 * std::nullopt means that the entry is absent, which is distinct from an empty string for an entry
 * without a value.
 */
#include "config/config_store_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// The texts as the application's store writes them or a user may edit them, each with the value
// it gives for entry "Key" of group "/Queue".
TEST(ConfigEntryValue, ReadsTheEntryAsTheStoreDoes) {
    // The text is a std::string and the value an optional, so a row can tell "Key=" with its empty
    // value from a missing key.
    struct Case {
        char const* what;
        std::string text;
        std::optional<std::string> value;
    } const kCases[] = {
        {"the entry of the group", "[Queue]\nKey=abc\n", "abc"},
        {"no such group", "[Other]\nKey=abc\n", std::nullopt},
        {"no such entry", "[Queue]\nKeys=abc\n", std::nullopt},
        {"an entry of another group", "[Queue]\nA=1\n[Other]\nKey=abc\n", std::nullopt},
        {"an entry of the root group", "Key=abc\n[Queue]\n", std::nullopt},
        {"an entry of a group below", "[Queue/Sub]\nKey=abc\n", std::nullopt},
        {"group and entry in other cases", "[qUEUE]\nkEY=abc\n", "abc"},
        {"the last of two", "[Queue]\nKey=abc\nKey=def\n", "def"},
        {"the group given twice", "[Queue]\nKey=abc\n[Other]\n[Queue]\nKey=def\n", "def"},
        {"blanks around the name and before the value", "  [Queue]\n\t Key \t=  abc  \n", "abc  "},
        {"comments", "[Queue] ; the queue\n; Key=x\n# Key=y\nKey=abc\n", "abc"},
        {"Windows line ends", "[Queue]\r\nKey=abc\r\n", "abc"},
        {"old Mac line ends", "[Queue]\rKey=abc\r", "abc"},
        {"no line end at the end", "[Queue]\nKey=abc", "abc"},
        {"a byte order mark", "\xEF\xBB\xBF[Queue]\nKey=abc\n", "abc"},
        {"an empty value", "[Queue]\nKey=\n", ""},
        {"a quoted value with escapes", "[Queue]\nKey=\" a\\tb\\\\c\\\"d\\n\"\n", " a\tb\\c\"d\n"},
        {"an unknown escape dropped", "[Queue]\nKey=a\\qb\n", "ab"},
        {"a header without its end", "[Queue]\n[Other\nKey=abc\n", "abc"},
        {"a line without =", "[Queue]\nKey\nKey=abc\n", "abc"},
        {"the path written with its root and a dot", "[/./Queue]\nKey=abc\n", "abc"},
        {"a path that climbs back", "[Other/../Queue]\nKey=abc\n", "abc"},
    };
    // The wanted path and key are the same for all rows, and `what` names the row that failed.
    for (Case const& c : kCases)
        EXPECT_EQ(PdConfigEntryValue(c.text, "/Queue", "Key"), c.value) << c.what;
}

// Names with characters that the store writes with a "\" before them.
TEST(ConfigEntryValue, TakesEscapedNames) {
    EXPECT_EQ(PdConfigEntryValue("[Q\\+\\ x\\]]\nK\\=y=1\n", "/Q+ x]", "K=y"), "1");
    // The caller's path is compared as given: its part Q\+x keeps the "\", while the header's name
    // has become Q+x.
    EXPECT_EQ(PdConfigEntryValue("[Q\\+x]\nK=1\n", "/Q\\+x", "K"), std::nullopt)
        << "the \\ is no part of the name";
}

}  // namespace
