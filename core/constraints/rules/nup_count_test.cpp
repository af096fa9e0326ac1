#include <gtest/gtest.h>

#include <list>
#include <string>
#include <utility>
#include <vector>

#include "core/constraints/generic_body_hold.h"
#include "core/constraints/testing/change_checker.h"
#include "core/constraints/testing/record_builder.h"
#include "core/constraints/testing/rule_cases.h"
#include "core/model/core_data_members.h"

namespace {

// The rules these cases were worked out against; every other rule body is held to the generic
// body (it stores what it is given and changes nothing else), so the cases keep their meaning as
// the other rules land. The chain tests below run the same changes through every rule.
using Hold = PdHoldOtherRuleBodies<DtNUpCount, DtFeedDir, DtTargetPaperSize>;

using Traits = std::list<PdDataTraitReference>;
using Values = std::vector<std::pair<PdCoreDataMember const*, long long>>;

template <typename Dt>
std::pair<PdCoreDataMember const*, long long> V(long long value) {
    return {&PdGetCoreDataMember<Dt>(), value};
}

PdCoreData Start(Values const& values) {
    PdCoreData core = PdCoreDataBuilder().Set<DtPageSize>(1).Set<DtOrientation>(0).Build();
    for (auto const& [member, value] : values) PdSetMemberNumber(core, *member, value);
    return core;
}

std::string Describe(PdCoreData const& core, Values const& values) {
    std::string text;
    for (auto const& [member, value] : values) {
        text += std::string(member->name) + "=" + std::to_string(PdGetMemberNumber(core, *member)) +
                " ";
    }
    return text;
}

struct Case {
    char const* what;
    unsigned int nup;
    Values start;
    Values expected;
};

// Rules reached here that still run the generic body store what they are given and change
// nothing else; the expectations read only what the N-up rule itself decides.
PD_RULE_TEST(NUpRule, KeepsLayoutFinishingAndBindingInLine, Hold) {
    const Case kCases[] = {
        {"2-up ends 2in1", 1, {V<DtLayout>(3)}, {V<DtLayout>(0)}},
        {"2-up ends 2RepeatReverseTop", 2, {V<DtLayout>(9)}, {V<DtLayout>(0)}},
        {"4-up keeps the booklet, without full bleed or scale to fit, zoom 100",
         3,
         {V<DtLayout>(2), V<DtScaleToFit>(1), V<DtFullBleed>(1), V<DtZoom>(150)},
         {V<DtLayout>(2), V<DtScaleToFit>(0), V<DtFullBleed>(0), V<DtZoom>(100)}},
        {"N-up without booklet keeps scale to fit and zoom",
         3,
         {V<DtScaleToFit>(1), V<DtZoom>(150)},
         {V<DtScaleToFit>(1), V<DtZoom>(150)}},
        {"gutter off; creep off before the unit goes to single page",
         1,
         {V<DtGutter>(50000), V<DtCreep>(30000), V<DtCreepInputUnit>(1)},
         {V<DtGutter>(0), V<DtCreep>(0), V<DtCreepInputUnit>(0)}},
        {"features that need one page per sheet",
         12,
         {V<DtBookletSplitting>(1), V<DtMixedSize>(1), V<DtCollate>(1), V<DtCutMarkScope>(0),
          V<DtTrimLine>(2), V<DtImposQuality>(1), V<DtBookletBlankInsertion>(1)},
         {V<DtBookletSplitting>(0), V<DtMixedSize>(0), V<DtCollate>(0), V<DtCutMarkScope>(1),
          V<DtTrimLine>(0), V<DtImposQuality>(0), V<DtBookletBlankInsertion>(0)}},
        {"none changes none of them",
         0,
         {V<DtCollate>(1), V<DtGutter>(50000), V<DtLayout>(3)},
         {V<DtCollate>(1), V<DtGutter>(50000), V<DtLayout>(3)}},
        {"none on adhesive binding: top binding to the left",
         0,
         {V<DtLayout>(1), V<DtBinding>(2), V<DtStaple>(0)},
         {V<DtBinding>(0)}},
        {"none on adhesive binding with a right staple: to the right",
         0,
         {V<DtLayout>(1), V<DtBinding>(2), V<DtStaple>(2)},
         {V<DtBinding>(1)}},
        {"2-up booklet in portrait: left binding to the top",
         1,
         {V<DtLayout>(2), V<DtBinding>(0)},
         {V<DtBinding>(2)}},
        {"4-up booklet in portrait keeps the left binding",
         3,
         {V<DtLayout>(2), V<DtBinding>(0)},
         {V<DtBinding>(0)}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        PdCoreData core = Start(c.start);
        PdCoreData const before = core;
        Traits changed;
        PdConstrainedSetExParams params(changed, nullptr, core);
        PdConstrainedSetWrapper<DtNUpCount>(core, PdRuleValue<DtNUpCount>(c.nup), params);
        if (unit) {
            EXPECT_EQ(Describe(core, c.expected), Describe(Start(c.expected), c.expected));
        }
        EXPECT_EQ(PdCheckConstrainedChange(before, core, changed, params, 0), "");
    }
}

PD_RULE_TEST(NUpRule, FixedFeedOfAPunchedJobGoesToAutomaticAgainstATopBinding, Hold) {
    // A4 portrait fed long edge first, no paper profile.
    PdCoreData core = Start({V<DtPunch>(1), V<DtBinding>(2), V<DtFeedDir>(1)});
    PdCoreData const before = core;
    Traits changed;
    PdConstrainedSetExParams params(changed, nullptr, core);
    PdConstrainedSetWrapper<DtNUpCount>(core, PdRuleValue<DtNUpCount>(0), params);
    if (unit) {
        EXPECT_EQ(core.Member<DtFeedDir>().Val(), 0);
        EXPECT_EQ(core.Member<DtBinding>().Val(), 2);
    }
    EXPECT_EQ(PdCheckConstrainedChange(before, core, changed, params, 0), "");
}

}  // namespace
