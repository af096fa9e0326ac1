/*
 * Checks the value-word functions by number, concentrating on the ends of each table and the
 * values just past them. ExpectWords runs the single-argument converters over value and word
 * pairs; the media colour has its own case table because its result also depends on the name and a
 * flag.
 */
#include "core/pdl/pjl_value_words.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

struct WordCase {
    int value;
    char const* word;
};

// Takes a std::function so that any converter from int to string can be passed by name.
void ExpectWords(std::function<std::string(int)> const& convert,
                 std::initializer_list<WordCase> cases) {
    for (auto const& c : cases) {
        // Adds the input value to a failure message, which would otherwise show just the two
        // words.
        SCOPED_TRACE(c.value);
        EXPECT_EQ(convert(c.value), c.word);
    }
}

TEST(PjlValueWords, TablesAndFallbacks) {
    // Types 0, 1, 5 and 7 have no word of their own; 5 matters because it lies between two that
    // do.
    ExpectWords(PjlCustomFieldTypeWord, {{0, "STRING"},
                                         {1, "STRING"},
                                         {2, "NUMERIC"},
                                         {3, "TOGGLE"},
                                         {4, "DATEANDTIME1"},
                                         {5, "STRING"},
                                         {6, "STATICSELECT"},
                                         {7, "STRING"}});
    // 9 is the last tray word, so 10 and -1 test both bounds of the table.
    ExpectWords(PjlTrayWord, {{0, "AUTO"},
                              {1, "TRAY1"},
                              {5, "TRAY5"},
                              {6, "MANUALFEED"},
                              {7, "PITRAY1"},
                              {8, "PITRAY2"},
                              {9, "PBTRAY"},
                              {10, "AUTO"},
                              {-1, "AUTO"}});
    ExpectWords(PjlMediaTypeWord, {{0, "NOSET"},
                                   {1, "PAPER"},
                                   {4, "COATEDGLOSSYLASER"},
                                   {8, "ENVELOPE"},
                                   {9, "NOSET"},
                                   {-3, "NOSET"}});
    ExpectWords(PjlMediaWeightWord,
                {{0, "NOSET"}, {1, "NORMAL"}, {2, "THICK"}, {10, "THICK9"}, {11, "NOSET"}});
    // 2 and -1 show that being non-zero is not enough for "ON".
    ExpectWords(PjlOnOffWord, {{1, "ON"}, {0, "OFF"}, {2, "OFF"}, {-1, "OFF"}});
    ExpectWords(PjlFeedDirWord, {{0, "AUTO"}, {1, "LEF"}, {2, "SEF"}, {3, "AUTO"}});
}

TEST(PjlValueWords, MediaColorSendsNamelessUserColorAsNoSet) {
    struct Case {
        char const* name;
        int color;
        char const* customName;
        bool keepUserDefine;
        char const* word;
    };
    // The rows for colour 13 cover an empty, a filled and a null name. Only the empty name without
    // the keep flag gives "NOSET"; colour 14 gives it for another reason, being past the table.
    const Case kCases[] = {
        {"listed colour", 3, "", false, "GOLDENROD"},
        {"last listed colour", 12, nullptr, false, "OTHER"},
        {"past the table", 14, nullptr, false, "NOSET"},
        {"user colour without name", 13, "", false, "NOSET"},
        {"user colour without name kept", 13, "", true, "USERDEFINE"},
        {"user colour with name", 13, "Mint", false, "USERDEFINE"},
        {"user colour, no name given", 13, nullptr, false, "USERDEFINE"},
        {"user colour, no name given, kept", 13, nullptr, true, "USERDEFINE"},
    };
    for (auto const& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PjlMediaColorWord(c.color, c.customName, c.keepUserDefine), c.word);
    }
}

TEST(PjlValueWords, PaperSizeWordsComeFromTheDefinitions) {
    // 26 is answered before the lookup, while 27 and -1 reach "CUSTOM" because the definitions
    // hold no usable code for them.
    ExpectWords(
        PjlPageSizeWord,
        {{0, "A3"}, {1, "A4"}, {4, "JISB4"}, {26, "CUSTOM"}, {27, "CUSTOM"}, {-1, "CUSTOM"}});
    // The first target size, Auto, has the code AUTO; the second has none.
    ExpectWords(PjlTargetPaperSizeWord,
                {{28, "AUTO"}, {0, "AUTO"}, {1, "CUSTOM"}, {29, "CUSTOM"}, {-1, "CUSTOM"}});
}

}  // namespace
