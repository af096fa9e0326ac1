#include "core/pdl/corner_staple.h"

#include <gtest/gtest.h>

#include "core/model/setting_values.h"

TEST(CornerStaple, BindingEdgeAndTheTopBindingOfEachOutput) {
    using B = PdBinding_e;
    using O = PdCornerStapleOutput_e;
    struct Case {
        B binding;
        O output;
        PdStaple_e expected;
    };
    constexpr Case kCases[] = {
        {B::kLeft, O::JobPjl, PdStaple_e::k1StapleLeft},
        {B::kRight, O::JobPjl, PdStaple_e::k1StapleRight},
        {B::kTop, O::JobPjl, PdStaple_e::k1StapleRight},
        {B::kLeft, O::PerPagePjl, PdStaple_e::k1StapleLeft},
        {B::kRight, O::PerPagePjl, PdStaple_e::k1StapleRight},
        {B::kTop, O::PerPagePjl, PdStaple_e::k1StapleLeft},
        {B::kLeft, O::Ppd, PdStaple_e::k1StapleLeft},
        {B::kRight, O::Ppd, PdStaple_e::k1StapleRight},
        {B::kTop, O::Ppd, PdStaple_e::k1StapleLeft},
    };
    for (Case const& c : kCases) {
        EXPECT_EQ(PdCornerStaple(c.binding, c.output), c.expected)
            << PdNumberOf(c.binding) << " " << static_cast<int>(c.output);
    }
}
