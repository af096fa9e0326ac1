#include "filter/tab_dictionary.h"

#include <gtest/gtest.h>

#include "core/model/defaults.h"

namespace {

TEST(TabDictionaryTest, ArrayEntry) {
    struct Case {
        char const* key;
        char const* first;
        char const* second;
        char const* entry;
    } const kCases[] = {
        {"TABsets_tabs", "5", "10", "/TABsets_tabs [ 5 10 ] def\r\n"},
        {"TABtexts", "[<41> <>]", "", "/TABtexts [ [<41> <>] ] def\r\n"},
        {"K", "", "", "/K [ ] def\r\n"},
        {"", "5", "10", ""},
    };
    for (auto const& c : kCases)
        EXPECT_EQ(WritePsArrayEntry(c.key, c.first, c.second), c.entry) << c.key;
}

TEST(TabDictionaryTest, FontFaceAndEmulatedStyles) {
    TabSettingsFont const* arial = FindTabSettingsFont("ArialMT");
    TabSettingsFont const* clarendon = FindTabSettingsFont("Clarendon");
    ASSERT_NE(arial, nullptr);
    ASSERT_NE(clarendon, nullptr);
    EXPECT_EQ(FindTabSettingsFont("arialmt"), nullptr);
    EXPECT_EQ(FindTabSettingsFont(nullptr), nullptr);
    std::size_t count = 0;
    GetTabSettingsFontList(count);
    EXPECT_EQ(count, 62u);
    struct Case {
        bool bold;
        TabSettingsFont const* font;
        bool italic;
        char const* name;
        bool emulateBold;
        bool emulateItalic;
    } const kCases[] = {
        {true, arial, true, "Arial-BoldItalicMT", false, false},
        {true, arial, false, "Arial-BoldMT", false, false},
        {false, arial, true, "Arial-ItalicMT", false, false},
        {false, arial, false, "ArialMT", false, false},
        {true, clarendon, true, "Clarendon", true, true},
        {false, clarendon, true, "Clarendon", false, true},
        {true, nullptr, false, nullptr, true, false},
    };
    for (auto const& c : kCases) {
        TabFontFace const face =
            SelectTabFontFace(c.bold, c.font, c.italic, {nullptr, c.bold, c.italic});
        EXPECT_STREQ(face.name, c.name);
        EXPECT_EQ(face.emulateBold, c.emulateBold) << (c.name ? c.name : "none");
        EXPECT_EQ(face.emulateItalic, c.emulateItalic) << (c.name ? c.name : "none");
    }
}

TEST(TabDictionaryTest, ReplaceAllSearchesFromTheStartAgain) {
    std::string text = "a\r\n\rb\n\r";
    ReplaceAll("\r\n", text, "\n");
    ReplaceAll("\n\r", text, "\n");
    ReplaceAll("\r", text, "\n");
    EXPECT_EQ(text, "a\nb\n");
    std::string nested = "aaab";
    ReplaceAll("ab", nested, "b");
    EXPECT_EQ(nested, "b");
}

TEST(TabDictionaryTest, NoTabSheetsGiveNoDictionary) {
    EXPECT_EQ(MakeTabDictionary(PdGetCoreDefaults(), false), "");
}

}  // namespace
