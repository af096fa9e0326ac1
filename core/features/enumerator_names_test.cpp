#include "core/features/enumerator_names.h"

#include <gtest/gtest.h>

#include "core/features/feature_definitions.h"

TEST(EnumeratorNameTest, MakesOneIdentifierOfEveryOptionName) {
    struct Case {
        char const* option;
        char const* enumerator;
    };
    constexpr Case kCases[] = {
        {"1StapleLeft", "k1StapleLeft"},
        {"None", "kNone"},
        {"none", "kNone"},
        {"CV_PK10_2H", "kCV_PK10_2H"},
        {"A4 (Rotated)", "kA4Rotated"},
        {"2-up", "k2Up"},
        {"Plus+", "kPlusPlus"},
        {"50%", "k50Percent"},
        {"1.5", "k1_5"},
        {"End.", "kEnd"},
        {"", "kOption"},
        {"()", "kOption"},
        {nullptr, "kOption"},
    };
    for (Case const& c : kCases) {
        EXPECT_EQ(PdEnumeratorName(c.option), c.enumerator) << (c.option ? c.option : "null");
    }
}

TEST(EnumeratorNameTest, TellsCollidingOptionsApartByIndex) {
    constexpr PdEnumFeature kFeature{PdPdlLanguages::NoLanguage(),
                                     PdNoLabelId,
                                     3,
                                     0,
                                     {{0, "Off", {}}, {0, "off", {}}, {0, "On", {}}}};
    EXPECT_EQ(PdEnumeratorNames(kFeature), (std::vector<std::string>{"kOff", "kOff_1", "kOn"}));
}

TEST(EnumeratorNameTest, NamesEveryOptionOfADefinitionInOrder) {
    EXPECT_EQ(
        PdEnumeratorNames(gc_dfStaple),
        (std::vector<std::string>{"kNone", "k1StapleLeft", "k1StapleRight", "k1Staple", "k2Staples",
                                  "k2StaplesWide", "k2StaplesNormal", "k2StaplesNarrow"}));
}
