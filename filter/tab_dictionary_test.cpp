/*
 * Checks the array writer, the face choice and the line-end replacement on small inputs, then runs
 * MakeTabDictionary on the default record, without and with tab sheets. The last test encodes its
 * own tray list into the record, so it covers the way from stored settings to finished PostScript
 * code.
 */
#include "filter/tab_dictionary.h"

#include <gtest/gtest.h>

#include "core/model/defaults.h"
#include "core/model/tray_lists.h"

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

// Each case passes its own styles as the preset, as ReadTabSetup does; this matters only in the
// last case, where no font is given and the bold flag comes back with a null name.
TEST(TabDictionaryTest, FontFaceAndEmulatedStyles) {
    TabSettingsFont const* arial = FindTabSettingsFont("ArialMT");
    TabSettingsFont const* clarendon = FindTabSettingsFont("Clarendon");
    ASSERT_NE(arial, nullptr);
    ASSERT_NE(clarendon, nullptr);
    // Names are matched by exact case.
    EXPECT_EQ(FindTabSettingsFont("arialmt"), nullptr);
    EXPECT_EQ(FindTabSettingsFont(nullptr), nullptr);
    std::size_t count = 0;
    GetTabSettingsFontList(count);
    // Must change with each font added to or taken from the table.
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

// The first three calls are those of TabTextLines, in its order: the first leaves LF CR before the
// b, the second makes that one LF, and no lone CR is left for the third.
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

// Tab image shift is off by default, as the last test relies on, so the empty result comes from
// the lack of tab sheets.
TEST(TabDictionaryTest, NoTabSheetsGiveNoDictionary) {
    EXPECT_EQ(MakeTabDictionary(PdGetCoreDefaults(), false), "");
}

}  // namespace

namespace {

// Builds a one-page entry. Tab type and insertion keep their defaults, which the last test expects
// as 0 in TABsets and TABinsertflags.
PdRangeOf<PdTrayData> TabSheet(unsigned short page, unsigned char color, unsigned char position,
                               char const* text) {
    PdRangeOf<PdTrayData> entry;
    entry.m_value.m_nPrintType = PdPPSPrintType_e::kTab;
    entry.m_value.m_tabData.m_nTextColor = color;
    entry.m_value.m_tabData.m_nTabPosition = position;
    entry.m_value.m_tabData.SetTabText(text);
    entry.m_ranges.push_back({page, page});
    return entry;
}

TEST(TabDictionaryTest, TabSheetsOfTheJob) {
    PdCoreData record = PdGetCoreDefaults();
    PdTrayRanges_t const list = {TabSheet(2, 0, 0, "A\r\n"), TabSheet(4, 4, 2, "Tab A\n2")};
    // The list is encoded straight into the record's own storage, with its size as the limit.
    auto& trays = record.Member<DtPageSpecificTrays>();
    ASSERT_TRUE(
        PdEncodeFromList(list, const_cast<unsigned char*>(trays.Val()), sizeof(trays), nullptr));
    // In the definitions' units: -5 mm, 10 points, 1.2 lines.
    record.Member<DtTab1TextPosition>().SetVal(-50000);
    record.Member<DtTab1FontSize>().SetVal(100);
    record.Member<DtTab1LineSpacing>().SetVal(12);
    record.Member<DtTab2PageSize>().SetVal(7);

    std::string const code = MakeTabDictionary(record, false);
    // Each piece is looked for anywhere in the code. The first sheet's trailing CR LF must give an
    // empty second line, and the second sheet's position 2 must come out as 1.
    for (char const* entry : {
             "\r\nuserdict /TavroTABdict known not { userdict /TavroTABdict 100 dict put } if "
             "TavroTABdict begin\r\n",
             "/TABsets_textpos [ -14.1732 ",
             "/TABsets_fontsize [ 10.0000 ",
             "/TABsets_linespace [ 12.0000 ",
             "/TABsets_width [ ",
             " 0.0000 ] def\r\n",
             "/TABsets_pagesize [ /",
             " / ] def\r\n",
             "/TABpagenumbers [ 2 4 ] def\r\n",
             "/TABinsertflags [ 0 0 ] def\r\n",
             "/TABposnumbers [ 0 1 ] def\r\n",
             "/TABsets [ 0 0 ] def\r\n",
             "/TABcolors [ <000000><FF0000> ] def\r\n",
             "/TABtexts [ [<41> <>] [<5461622041> <32>] ] def\r\nend\r\n",
         })
        EXPECT_NE(code.find(entry), std::string::npos) << entry << "\n" << code;

    // The tab sheets are still in the record, so the shift alone empties the result.
    record.Member<DtTabImageShift>().SetVal(1);
    EXPECT_EQ(MakeTabDictionary(record, false), "") << "tab image shift on";
}

}  // namespace
