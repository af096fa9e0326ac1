#include "core/constraints/shared_predicates.h"
#include "core/model/testing/value_text.h"

#include <gtest/gtest.h>

#include "core/model/setting_values.h"

namespace {

TEST(SharedPredicates, MediaWeightClasses) {
    for (unsigned w = 0; w <= 12; ++w) {
        const auto weight = PdEnumOfNumber<PdMediaWeightAuto_e>(w);
        EXPECT_EQ(PdIsMidHeavyPaperForFaceDownAndDuplex(weight), (w >= 6 && w <= 10) || w == 12)
            << w;
        EXPECT_EQ(PdIsMediaWeightThick9(weight), w == 10) << w;
    }
}

TEST(SharedPredicates, BindingSideRelevance) {
    struct Case {
        PdStaple_e staple;
        PdPunch_e punch;
        PdFold_e fold;
        bool expected;
    };
    using enum PdStaple_e;
    constexpr PdPunch_e kNoPunch = PdPunch_e::kNone;
    constexpr PdFold_e kNoFold = PdFold_e::kNone;
    const Case cases[] = {
        {k1StapleLeft, kNoPunch, kNoFold, false},
        {k1StapleLeft, kNoPunch, PdFold_e::kZFold, true},
        {kNone, kNoPunch, PdFold_e::kZFold, false},
        {kNone, PdPunch_e::k2Holes, kNoFold, true},
        {k2StaplesNarrow, kNoPunch, kNoFold, true},
        {kNone, kNoPunch, PdFold_e::kCenterFold, false},
        {k2Staples, kNoPunch, kNoFold, true},
        {k1Staple, kNoPunch, PdFold_e::kZFold, true},
        // One beyond the staple's options.
        {PdEnumOfNumber<PdStaple_e>(8), kNoPunch, kNoFold, false},
        {k2Staples, PdPunch_e::kGBCStreampunch, PdFold_e::kCenterFold, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PdIsBindingSideRelevant(c.staple, c.punch, c.fold), c.expected)
            << PdEnumText(c.staple) << " " << PdEnumText(c.punch) << " " << PdEnumText(c.fold);
    }
}

}  // namespace
