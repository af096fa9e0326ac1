#include "core/constraints/rule_bodies.h"

#include <gtest/gtest.h>

#include "core/model/member_by_name.h"

namespace {

TEST(RuleBodies, EverySettingHasOneKindOfBody) {
    unsigned rules = 0;
    for (auto const& member : PdGetCoreDataMembers()) {
        rules += PdHasRuleBody(member) ? 1u : 0u;
        if (PdIsRuleBodyPending(member)) {
            EXPECT_TRUE(PdHasRuleBody(member)) << member.name;
        }
    }
    EXPECT_EQ(rules, 217u);
    EXPECT_EQ(PdGetCoreDataMembers().size() - rules, 234u);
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
        ASSERT_NE(member, nullptr) << c.setting;
        EXPECT_EQ(PdHasRuleBody(*member), c.hasRules) << c.setting;
    }
}

}  // namespace
