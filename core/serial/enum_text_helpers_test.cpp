#include "core/serial/enum_text_helpers.h"

#include <gtest/gtest.h>

#include <string>

#include "core/features/feature_definitions.h"

namespace {

TEST(MakeEnumOptionsDescription, ListsTheLowerCasedOptionNames) {
    EXPECT_EQ(MakeEnumOptionsDescription(gc_dfCollate), ":sort:group");
    EXPECT_EQ(MakeEnumOptionsDescription(gc_dfPaperProfileIndexTray1), "");

    PdEnumFeature odd;
    odd.optionCount = 4;
    odd.options[0].name = "A-b.C";
    odd.options[1].name = "-.-";
    odd.options[2].name = nullptr;
    odd.options[3].name = "Z_9\xC3\xA9";
    EXPECT_EQ(MakeEnumOptionsDescription(odd), ":abc:::z_9");
    odd.optionCount = 3;
    EXPECT_EQ(MakeEnumOptionsDescription(odd), ":abc::");
}

TEST(TranslateLegacyFeatureValue, RenamesTheOldStitchOptionsOnly) {
    struct Case {
        char const* setting;
        char const* option;
        bool lower;
        char const* expected;
    };
    const Case cases[] = {
        {"Stitch", "False", false, "None"},
        {"STITCH", "true", false, "2Positions"},
        {"stitch", "false", true, "none"},
        {"stitch", "TRUE", true, "2positions"},
        {"Stitch", "4Positions", false, "4Positions"},
        {"Staple", "False", false, "False"},
        {"Staple", "False", true, "false"},
        {"Staple", "Top-Left", true, "topleft"},
    };
    for (Case const& c : cases)
        EXPECT_EQ(TranslateLegacyFeatureValue(c.setting, c.option, c.lower), c.expected)
            << c.setting << "=" << c.option;
}

TEST(ParseEnumFeatureValue, TakesAnExactOptionNameOrAnEscapedIndex) {
    const std::string escape = ".#*_\"//";
    struct Case {
        std::string value;
        unsigned expected;
    };
    const Case cases[] = {
        {"Group", 1},
        {"Sort", 0},
        {"group", 0},
        {"Group ", 0},
        {"Group\r", 0},
        {escape + "7", 7},
        {escape + "12abc", 12},
        {escape + " 3", 3},
        {escape + "x", 0},
        {escape, 0},
        {escape + "-1", 4294967295u},
        {".#*_\"/7", 0},
    };
    for (Case const& c : cases)
        EXPECT_EQ(ParseEnumFeatureValue(gc_dfCollate, c.value), c.expected) << c.value;

    PdEnumFeature withDefault = gc_dfCollate;
    withDefault.defaultOption = 1;
    EXPECT_EQ(ParseEnumFeatureValue(withDefault, "Unknown"), 1u);
    EXPECT_EQ(ParseEnumFeatureValue(gc_dfPaperProfileIndexTray1, "None"),
              gc_dfPaperProfileIndexTray1.defaultOption);
    EXPECT_EQ(ParseEnumFeatureValue(gc_dfPaperProfileIndexTray1, escape + "4"), 4u);
}

TEST(HasCustomMediaColorName, LooksForACompletePairOfThatName) {
    struct Case {
        char const* text;
        bool expected;
    };
    const Case cases[] = {
        {"MainPaperProfileCustomMediaColorName=Blue\n", true},
        {"Duplex=True\nMainPaperProfileCustomMediaColorName=\nZoom=100\n", true},
        {"Duplex=True\nMainPaperProfileCustomMediaColorName=Blue", false},
        {"mainpaperprofilecustommediacolorname=Blue\n", false},
        {"Note\nMainPaperProfileCustomMediaColorName=Blue\n", false},
        {"Duplex=A=B\nMainPaperProfileCustomMediaColorName=x\n", true},
        {"", false},
        {"no separator at all", false},
    };
    for (Case const& c : cases) EXPECT_EQ(HasCustomMediaColorName(c.text), c.expected) << c.text;
}

}  // namespace
