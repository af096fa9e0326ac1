#include "core/constraints/shared_predicates.h"

#include <gtest/gtest.h>

#include "core/model/setting_values.h"

namespace {

TEST(SharedPredicates, MediaWeightClasses) {
    for (unsigned w = 0; w <= 12; ++w) {
        const auto weight = static_cast<PdMediaWeightAuto_e>(w);
        EXPECT_EQ(PdIsMidHeavyPaperForFaceDownAndDuplex(weight), (w >= 6 && w <= 10) || w == 12)
            << w;
        EXPECT_EQ(PdIsMediaWeightThick9(weight), w == 10) << w;
    }
}

TEST(SharedPredicates, BindingSideRelevance) {
    struct Case {
        unsigned staple, punch, fold;
        bool expected;
    };
    const Case cases[] = {
        {1, 0, 0, false}, {1, 0, 2, true}, {0, 0, 2, false}, {0, 1, 0, true},  {7, 0, 0, true},
        {0, 0, 1, false}, {4, 0, 0, true}, {3, 0, 2, true},  {8, 0, 0, false}, {4, 4, 1, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PdIsBindingSideRelevant(PdEnumOfNumber<PdStaple_e>(c.staple),
                                          static_cast<PdPunch_e>(c.punch),
                                          PdEnumOfNumber<PdFold_e>(c.fold)),
                  c.expected)
            << c.staple << " " << c.punch << " " << c.fold;
    }
}

}  // namespace
