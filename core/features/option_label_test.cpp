#include "core/features/option_label.h"

#include <gtest/gtest.h>

#include "core/features/feature_definitions.h"

namespace {

TEST(OptionLabel, TheOptionElseTheDefaultElseNone) {
    PdEnumFeature const& staple = gc_dfStaple;
    ASSERT_GT(staple.optionCount, 2u);
    EXPECT_EQ(PdGetOptionLabelId(staple, 1), staple.options[1].labelId);
    EXPECT_EQ(PdGetOptionLabelId(staple, staple.optionCount - 1),
              staple.options[staple.optionCount - 1].labelId);
    unsigned long const byDefault = staple.options[staple.defaultOption].labelId;
    EXPECT_EQ(PdGetOptionLabelId(staple, staple.optionCount), byDefault);
    EXPECT_EQ(PdGetOptionLabelId(staple, static_cast<unsigned long>(-1)), byDefault);

    PdEnumFeature const empty{};
    EXPECT_EQ(PdGetOptionLabelId(empty, 0), static_cast<unsigned long>(-1));
    PdEnumFeature broken{};
    broken.optionCount = 2;
    broken.defaultOption = 5;
    broken.options[0].labelId = 7;
    EXPECT_EQ(PdGetOptionLabelId(broken, 0), 7u);
    EXPECT_EQ(PdGetOptionLabelId(broken, 3), static_cast<unsigned long>(-1));
}

}  // namespace

namespace {

TEST(OptionLabel, TheKeywordIsTheFirstOutputCode) {
    PdEnumFeature const& tone = gc_dfToneCurveTextGraphics;
    EXPECT_STREQ(PdGetOptionKeyword(tone, 0), tone.options[0].entries.pjl);
    EXPECT_STREQ(PdGetOptionKeyword(gc_dfStaple, 1), gc_dfStaple.options[1].entries.ppd);
    EXPECT_EQ(PdGetOptionKeyword(tone, tone.optionCount), nullptr);
    EXPECT_EQ(PdGetOptionKeyword(gc_dfRotate180, 0), gc_dfRotate180.options[0].entries.ppd);
}

}  // namespace
