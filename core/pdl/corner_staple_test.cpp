/*
 * Checks the corner chosen for the single staple against a table that pairs the left, right and
 * top bindings with three outputs. A left or right binding must give its own edge whatever the
 * output is; for the top binding JobPjl expects the right corner and the other two the left one.
 */
#include "core/pdl/corner_staple.h"

#include <gtest/gtest.h>

#include "core/model/setting_values.h"

TEST(CornerStaple, BindingEdgeAndTheTopBindingOfEachOutput) {
    using O = PdCornerStapleOutput_e;
    struct Case {
        PdBinding_e binding;
        O output;
        PdStaple_e expected;
    };
    constexpr Case kCases[] = {
        {PdBinding_e::kLeft, O::JobPjl, PdStaple_e::k1StapleLeft},
        {PdBinding_e::kRight, O::JobPjl, PdStaple_e::k1StapleRight},
        {PdBinding_e::kTop, O::JobPjl, PdStaple_e::k1StapleRight},
        {PdBinding_e::kLeft, O::PerPagePjl, PdStaple_e::k1StapleLeft},
        {PdBinding_e::kRight, O::PerPagePjl, PdStaple_e::k1StapleRight},
        {PdBinding_e::kTop, O::PerPagePjl, PdStaple_e::k1StapleLeft},
        {PdBinding_e::kLeft, O::Ppd, PdStaple_e::k1StapleLeft},
        {PdBinding_e::kRight, O::Ppd, PdStaple_e::k1StapleRight},
        {PdBinding_e::kTop, O::Ppd, PdStaple_e::k1StapleLeft},
    };
    // The failure message gives binding and output as numbers, because the nine cases share one
    // EXPECT line.
    for (Case const& c : kCases) {
        EXPECT_EQ(PdCornerStaple(c.binding, c.output), c.expected)
            << PdNumberOf(c.binding) << " " << static_cast<int>(c.output);
    }
}
