/*
 * Checks the kind of rule body reported for each setting against the index list and the expected
 * totals, then for a handful of settings found by name.
 */
#include "core/constraints/rule_bodies.h"

#include <gtest/gtest.h>

#include "core/constraints/generic_body_hold.h"
#include "core/model/core_data_members.h"
#include "core/model/member_by_name.h"

namespace {

// rule_bodies.def names each setting once, in record order; every body is written, and only the
// extension's build leaves the two printed-side bodies out.
TEST(RuleBodies, EverySettingHasOneKindOfBody) {
    std::span<std::size_t const> const indexes = PdRuleBodyIndexes();
    // Strictly rising indexes prove both the order and that no setting is listed twice.
    for (std::size_t i = 1; i < indexes.size(); ++i) {
        EXPECT_LT(indexes[i - 1], indexes[i])
            << PdGetCoreDataMembers()[indexes[i] - kPdFirstMemberIndex].name;
    }
    std::size_t rules = 0;
    std::size_t leftOut = 0;
    for (auto const& member : PdGetCoreDataMembers()) {
        rules += PdHasRuleBody(member) ? 1u : 0u;
        if (PdIsRuleBodyLeftOut(member)) {
            ++leftOut;
            // A left-out body still counts as a rule body, so both questions must answer true for
            // it.
            EXPECT_TRUE(PdHasRuleBody(member)) << member.name;
        }
    }
    EXPECT_EQ(rules, indexes.size());
    // Adding or removing a line in rule_bodies.def changes this total, so the two have to move
    // together.
    EXPECT_EQ(rules, 217u);
#ifdef PD_WITHOUT_PRINTED_SIDE_RULES
    EXPECT_EQ(leftOut, 2u);
#else
    EXPECT_EQ(leftOut, 0u);
#endif
}

TEST(RuleBodies, SettingsWithAndWithoutRules) {
    struct Case {
        char const* setting;
        bool hasRules;
    };
    const Case cases[] = {
        {"Staple", true},          {"PageSize", true},
        {"FeedDir", true},         {"SlitPositionTop", true},
        {"Tab1FontName", true},    {"NumCopies", false},
        {"PageSizeName", false},   {"TargetPaperSizeType", false},
        {"ToneCurveImage", false}, {"CoreDataLoadedFromPdUi", false},
    };
    for (auto const& c : cases) {
        PdCoreDataMember const* member = PdFindCoreDataMember(c.setting);
        // ASSERT ends the test on an unknown name, since the next line dereferences the pointer.
        ASSERT_NE(member, nullptr) << c.setting;
        EXPECT_EQ(PdHasRuleBody(*member), c.hasRules) << c.setting;
    }
}

}  // namespace
