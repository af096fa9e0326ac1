#include <gtest/gtest.h>

#include <list>
#include <string>
#include <utility>
#include <vector>

#include "core/constraints/generic_body_hold.h"
#include "core/constraints/testing/case_number.h"
#include "core/constraints/testing/change_checker.h"
#include "core/constraints/testing/record_builder.h"
#include "core/constraints/testing/rule_cases.h"
#include "core/model/core_data_members.h"

namespace {

// The rules these cases were worked out against; every other rule body is held to the generic
// body (it stores what it is given and changes nothing else), so the cases keep their meaning as
// the other rules land. The chain tests below run the same changes through every rule.
using NupCountHold = PdHoldOtherRuleBodies<DtNUpCount, DtFeedDir, DtTargetPaperSize>;

using Traits = std::list<PdDataTraitReference>;
using Values = std::vector<std::pair<PdCoreDataMember const*, PdCaseNumber>>;

template <typename Dt>
std::pair<PdCoreDataMember const*, PdCaseNumber> NupCountV(PdCaseNumber value) {
    return {&PdGetCoreDataMember<Dt>(), value};
}

PdCoreData NupCountStart(Values const& values) {
    PdCoreData core = PdCoreDataBuilder()
                          .Set<DtPageSize>(PdPageSize_e::kA4)
                          .Set<DtOrientation>(PdOrientation_e::kPort)
                          .Build();
    for (auto const& [member, value] : values) PdSetMemberNumber(core, *member, value);
    return core;
}

std::string NupCountDescribe(PdCoreData const& core, Values const& values) {
    std::string text;
    for (auto const& [member, value] : values) {
        text += std::string(member->name) + "=" + std::to_string(PdGetMemberNumber(core, *member)) +
                " ";
    }
    return text;
}

struct NupCountCase {
    char const* what;
    unsigned int nup;
    Values start;
    Values expected;
};

// Rules reached here that still run the generic body store what they are given and change
// nothing else; the expectations read only what the N-up rule itself decides.
PD_RULE_TEST(NUpRule, KeepsLayoutFinishingAndBindingInLine, NupCountHold) {
    const NupCountCase kCases[] = {
        {"2-up ends 2in1",
         1,
         {NupCountV<DtLayout>(PdLayout_e::k2in1)},
         {NupCountV<DtLayout>(PdLayout_e::kNone)}},
        {"2-up ends 2RepeatReverseTop",
         2,
         {NupCountV<DtLayout>(PdLayout_e::k2RepeatReverseTop)},
         {NupCountV<DtLayout>(PdLayout_e::kNone)}},
        {"4-up keeps the booklet, without full bleed or scale to fit, zoom 100",
         3,
         {NupCountV<DtLayout>(PdLayout_e::kBooklet), NupCountV<DtScaleToFit>(PdScaleToFit_e::kTrue),
          NupCountV<DtFullBleed>(PdFullBleed_e::kTrue), NupCountV<DtZoom>(150)},
         {NupCountV<DtLayout>(PdLayout_e::kBooklet),
          NupCountV<DtScaleToFit>(PdScaleToFit_e::kFalse),
          NupCountV<DtFullBleed>(PdFullBleed_e::kFalse), NupCountV<DtZoom>(100)}},
        {"N-up without booklet keeps scale to fit and zoom",
         3,
         {NupCountV<DtScaleToFit>(PdScaleToFit_e::kTrue), NupCountV<DtZoom>(150)},
         {NupCountV<DtScaleToFit>(PdScaleToFit_e::kTrue), NupCountV<DtZoom>(150)}},
        {"gutter off; creep off before the unit goes to single page",
         1,
         {NupCountV<DtGutter>(50000), NupCountV<DtCreep>(30000),
          NupCountV<DtCreepInputUnit>(PdCreepInputUnit_e::kAllSheets)},
         {NupCountV<DtGutter>(0), NupCountV<DtCreep>(0),
          NupCountV<DtCreepInputUnit>(PdCreepInputUnit_e::kPerSheet)}},
        {"features that need one page per sheet",
         12,
         {NupCountV<DtBookletSplitting>(PdBookletSplitting_e::kTrue),
          NupCountV<DtMixedSize>(PdMixedSize_e::kTrue), NupCountV<DtCollate>(PdCollate_e::kGroup),
          NupCountV<DtCutMarkScope>(PdCutMarkScope_e::kPerPage),
          NupCountV<DtTrimLine>(PdTrimLine_e::kBrokenLine),
          NupCountV<DtImposQuality>(PdImposQuality_e::kHigh),
          NupCountV<DtBookletBlankInsertion>(PdBookletBlankInsertion_e::kTrue)},
         {NupCountV<DtBookletSplitting>(PdBookletSplitting_e::kFalse),
          NupCountV<DtMixedSize>(PdMixedSize_e::kFalse), NupCountV<DtCollate>(PdCollate_e::kSort),
          NupCountV<DtCutMarkScope>(PdCutMarkScope_e::kPerSheet),
          NupCountV<DtTrimLine>(PdTrimLine_e::kOff),
          NupCountV<DtImposQuality>(PdImposQuality_e::kNormal),
          NupCountV<DtBookletBlankInsertion>(PdBookletBlankInsertion_e::kFalse)}},
        {"none changes none of them",
         0,
         {NupCountV<DtCollate>(PdCollate_e::kGroup), NupCountV<DtGutter>(50000),
          NupCountV<DtLayout>(PdLayout_e::k2in1)},
         {NupCountV<DtCollate>(PdCollate_e::kGroup), NupCountV<DtGutter>(50000),
          NupCountV<DtLayout>(PdLayout_e::k2in1)}},
        {"none on adhesive binding: top binding to the left",
         0,
         {NupCountV<DtLayout>(PdLayout_e::kAdhBinding), NupCountV<DtBinding>(PdBinding_e::kTop),
          NupCountV<DtStaple>(PdStaple_e::kNone)},
         {NupCountV<DtBinding>(PdBinding_e::kLeft)}},
        {"none on adhesive binding with a right staple: to the right",
         0,
         {NupCountV<DtLayout>(PdLayout_e::kAdhBinding), NupCountV<DtBinding>(PdBinding_e::kTop),
          NupCountV<DtStaple>(PdStaple_e::k1StapleRight)},
         {NupCountV<DtBinding>(PdBinding_e::kRight)}},
        {"2-up booklet in portrait: left binding to the top",
         1,
         {NupCountV<DtLayout>(PdLayout_e::kBooklet), NupCountV<DtBinding>(PdBinding_e::kLeft)},
         {NupCountV<DtBinding>(PdBinding_e::kTop)}},
        {"4-up booklet in portrait keeps the left binding",
         3,
         {NupCountV<DtLayout>(PdLayout_e::kBooklet), NupCountV<DtBinding>(PdBinding_e::kLeft)},
         {NupCountV<DtBinding>(PdBinding_e::kLeft)}},
    };
    for (const NupCountCase& c : kCases) {
        SCOPED_TRACE(c.what);
        PdCoreData core = NupCountStart(c.start);
        PdCoreData const before = core;
        Traits changed;
        PdConstrainedSetExParams params(changed, nullptr, core);
        PdConstrainedSetWrapper<DtNUpCount>(core, PdRuleValue<DtNUpCount>(c.nup), params);
        if (unit) {
            EXPECT_EQ(NupCountDescribe(core, c.expected),
                      NupCountDescribe(NupCountStart(c.expected), c.expected));
        }
        EXPECT_EQ(PdCheckConstrainedChange(before, core, changed, params, 0), "");
    }
}

PD_RULE_TEST(NUpRule, FixedFeedOfAPunchedJobGoesToAutomaticAgainstATopBinding, NupCountHold) {
    // A4 portrait fed long edge first, no paper profile.
    PdCoreData core = NupCountStart({NupCountV<DtPunch>(PdPunch_e::k2Holes),
                                     NupCountV<DtBinding>(PdBinding_e::kTop),
                                     NupCountV<DtFeedDir>(PdFeedDir_e::kLongEdge)});
    PdCoreData const before = core;
    Traits changed;
    PdConstrainedSetExParams params(changed, nullptr, core);
    PdConstrainedSetWrapper<DtNUpCount>(core, PdRuleValue<DtNUpCount>(PdNUpCount_e::k1), params);
    if (unit) {
        EXPECT_EQ(core.Member<DtFeedDir>().Enum(), PdFeedDir_e::kAuto);
        EXPECT_EQ(core.Member<DtBinding>().Enum(), PdBinding_e::kTop);
    }
    EXPECT_EQ(PdCheckConstrainedChange(before, core, changed, params, 0), "");
}

}  // namespace
