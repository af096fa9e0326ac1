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
    PdCoreData core = PdCoreDataBuilder()
                          .Set<DtPageSize>(PdPageSize_e::kA4)
                          .Set<DtOrientation>(PdOrientation_e::kPort)
                          .Build();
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
        {"2-up ends 2in1", 1, {V<DtLayout>(PdLayout_e::k2in1)}, {V<DtLayout>(PdLayout_e::kNone)}},
        {"2-up ends 2RepeatReverseTop",
         2,
         {V<DtLayout>(PdLayout_e::k2RepeatReverseTop)},
         {V<DtLayout>(PdLayout_e::kNone)}},
        {"4-up keeps the booklet, without full bleed or scale to fit, zoom 100",
         3,
         {V<DtLayout>(PdLayout_e::kBooklet), V<DtScaleToFit>(PdScaleToFit_e::kTrue),
          V<DtFullBleed>(PdFullBleed_e::kTrue), V<DtZoom>(150)},
         {V<DtLayout>(PdLayout_e::kBooklet), V<DtScaleToFit>(PdScaleToFit_e::kFalse),
          V<DtFullBleed>(PdFullBleed_e::kFalse), V<DtZoom>(100)}},
        {"N-up without booklet keeps scale to fit and zoom",
         3,
         {V<DtScaleToFit>(PdScaleToFit_e::kTrue), V<DtZoom>(150)},
         {V<DtScaleToFit>(PdScaleToFit_e::kTrue), V<DtZoom>(150)}},
        {"gutter off; creep off before the unit goes to single page",
         1,
         {V<DtGutter>(50000), V<DtCreep>(30000),
          V<DtCreepInputUnit>(PdCreepInputUnit_e::kAllSheets)},
         {V<DtGutter>(0), V<DtCreep>(0), V<DtCreepInputUnit>(PdCreepInputUnit_e::kPerSheet)}},
        {"features that need one page per sheet",
         12,
         {V<DtBookletSplitting>(PdBookletSplitting_e::kTrue), V<DtMixedSize>(PdMixedSize_e::kTrue),
          V<DtCollate>(PdCollate_e::kGroup), V<DtCutMarkScope>(PdCutMarkScope_e::kPerPage),
          V<DtTrimLine>(PdTrimLine_e::kBrokenLine), V<DtImposQuality>(PdImposQuality_e::kHigh),
          V<DtBookletBlankInsertion>(PdBookletBlankInsertion_e::kTrue)},
         {V<DtBookletSplitting>(PdBookletSplitting_e::kFalse),
          V<DtMixedSize>(PdMixedSize_e::kFalse), V<DtCollate>(PdCollate_e::kSort),
          V<DtCutMarkScope>(PdCutMarkScope_e::kPerSheet), V<DtTrimLine>(PdTrimLine_e::kOff),
          V<DtImposQuality>(PdImposQuality_e::kNormal),
          V<DtBookletBlankInsertion>(PdBookletBlankInsertion_e::kFalse)}},
        {"none changes none of them",
         0,
         {V<DtCollate>(PdCollate_e::kGroup), V<DtGutter>(50000), V<DtLayout>(PdLayout_e::k2in1)},
         {V<DtCollate>(PdCollate_e::kGroup), V<DtGutter>(50000), V<DtLayout>(PdLayout_e::k2in1)}},
        {"none on adhesive binding: top binding to the left",
         0,
         {V<DtLayout>(PdLayout_e::kAdhBinding), V<DtBinding>(PdBinding_e::kTop),
          V<DtStaple>(PdStaple_e::kNone)},
         {V<DtBinding>(PdBinding_e::kLeft)}},
        {"none on adhesive binding with a right staple: to the right",
         0,
         {V<DtLayout>(PdLayout_e::kAdhBinding), V<DtBinding>(PdBinding_e::kTop),
          V<DtStaple>(PdStaple_e::k1StapleRight)},
         {V<DtBinding>(PdBinding_e::kRight)}},
        {"2-up booklet in portrait: left binding to the top",
         1,
         {V<DtLayout>(PdLayout_e::kBooklet), V<DtBinding>(PdBinding_e::kLeft)},
         {V<DtBinding>(PdBinding_e::kTop)}},
        {"4-up booklet in portrait keeps the left binding",
         3,
         {V<DtLayout>(PdLayout_e::kBooklet), V<DtBinding>(PdBinding_e::kLeft)},
         {V<DtBinding>(PdBinding_e::kLeft)}},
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
    PdCoreData core = Start({V<DtPunch>(PdPunch_e::k2Holes), V<DtBinding>(PdBinding_e::kTop),
                             V<DtFeedDir>(PdFeedDir_e::kLongEdge)});
    PdCoreData const before = core;
    Traits changed;
    PdConstrainedSetExParams params(changed, nullptr, core);
    PdConstrainedSetWrapper<DtNUpCount>(core, PdRuleValue<DtNUpCount>(PdNUpCount_e::k1), params);
    if (unit) {
        EXPECT_EQ(core.Member<DtFeedDir>().Val(), PdFeedDir_e::kAuto);
        EXPECT_EQ(core.Member<DtBinding>().Val(), PdBinding_e::kTop);
    }
    EXPECT_EQ(PdCheckConstrainedChange(before, core, changed, params, 0), "");
}

}  // namespace
