/*
 * Sets the N-up count on A4 portrait records and looks at which other settings move with it. Each
 * test builds a record, keeps a copy of it, makes the change through the constrained setter and
 * then compares. The expected values are read only when `unit` is true, because with all the rules
 * active other settings may move further. The consistency check between the copy, the changed
 * record and the list of changes runs in both modes.
 */
#include <gtest/gtest.h>

#include <list>
#include <string>
#include <utility>
#include <vector>

#include "core/constraints/generic_body_hold.h"
#include "core/constraints/testing/case_record.h"
#include "core/constraints/testing/change_checker.h"
#include "core/constraints/testing/record_builder.h"
#include "core/constraints/testing/rule_cases.h"
#include "core/model/core_data_members.h"
#include "core/model/testing/case_value.h"

namespace {

// The rules these cases were worked out against; every other rule body is held to the generic
// body (it stores what it is given and changes nothing else), so the cases keep their meaning as
// the other rules land. The chain tests below run the same changes through every rule.
using NupCountHold = PdHoldOtherRuleBodies<DtNUpCount, DtFeedDir, DtTargetPaperSize>;

using Traits = std::list<PdDataTraitReference>;
using Values = std::vector<PdCaseValue>;

// One change of the N-up count and what it should leave behind.
struct NupCountCase {
    // Added to failure messages through SCOPED_TRACE, so it should tell the cases apart.
    char const* what;
    PdNUpCount_e nup;
    // Laid over the A4 portrait record; a setting not named here keeps that record's value.
    Values start;
    // Names the settings to compare as well as their values. A setting left out is not compared,
    // so a case on adhesive binding can list the binding alone.
    Values expected;
};

// Rules reached here that still run the generic body store what they are given and change
// nothing else; the expectations read only what the N-up rule itself decides.
PD_RULE_TEST(NUpRule, KeepsLayoutFinishingAndBindingInLine, NupCountHold) {
    // The booklet case follows several steps at once: at k4 the layout stays, full bleed and scale
    // to fit go to kFalse, and zoom falls from 150 to 100. Its neighbour has the same count and
    // zoom but no booklet, and keeps both zoom and scale to fit. For the binding, k2 turns a
    // portrait booklet's left side to the top, while k4 leaves it at the left.
    const NupCountCase kCases[] = {
        {"2-up ends 2in1",
         PdNUpCount_e::k2,
         {PdV<DtLayout>(PdLayout_e::k2in1)},
         {PdV<DtLayout>(PdLayout_e::kNone)}},
        {"2-up ends 2RepeatReverseTop",
         PdNUpCount_e::k2Reverse,
         {PdV<DtLayout>(PdLayout_e::k2RepeatReverseTop)},
         {PdV<DtLayout>(PdLayout_e::kNone)}},
        {"4-up keeps the booklet, without full bleed or scale to fit, zoom 100",
         PdNUpCount_e::k4,
         {PdV<DtLayout>(PdLayout_e::kBooklet), PdV<DtScaleToFit>(PdScaleToFit_e::kTrue),
          PdV<DtFullBleed>(PdFullBleed_e::kTrue), PdV<DtZoom>(150)},
         {PdV<DtLayout>(PdLayout_e::kBooklet), PdV<DtScaleToFit>(PdScaleToFit_e::kFalse),
          PdV<DtFullBleed>(PdFullBleed_e::kFalse), PdV<DtZoom>(100)}},
        {"N-up without booklet keeps scale to fit and zoom",
         PdNUpCount_e::k4,
         {PdV<DtScaleToFit>(PdScaleToFit_e::kTrue), PdV<DtZoom>(150)},
         {PdV<DtScaleToFit>(PdScaleToFit_e::kTrue), PdV<DtZoom>(150)}},
        {"gutter off; creep off before the unit goes to single page",
         PdNUpCount_e::k2,
         {PdV<DtGutter>(50000), PdV<DtCreep>(30000),
          PdV<DtCreepInputUnit>(PdCreepInputUnit_e::kAllSheets)},
         {PdV<DtGutter>(0), PdV<DtCreep>(0), PdV<DtCreepInputUnit>(PdCreepInputUnit_e::kPerSheet)}},
        {"features that need one page per sheet",
         PdNUpCount_e::k16Reverse,
         {PdV<DtBookletSplitting>(PdBookletSplitting_e::kTrue),
          PdV<DtMixedSize>(PdMixedSize_e::kTrue), PdV<DtCollate>(PdCollate_e::kGroup),
          PdV<DtCutMarkScope>(PdCutMarkScope_e::kPerPage),
          PdV<DtTrimLine>(PdTrimLine_e::kBrokenLine), PdV<DtImposQuality>(PdImposQuality_e::kHigh),
          PdV<DtBookletBlankInsertion>(PdBookletBlankInsertion_e::kTrue)},
         {PdV<DtBookletSplitting>(PdBookletSplitting_e::kFalse),
          PdV<DtMixedSize>(PdMixedSize_e::kFalse), PdV<DtCollate>(PdCollate_e::kSort),
          PdV<DtCutMarkScope>(PdCutMarkScope_e::kPerSheet), PdV<DtTrimLine>(PdTrimLine_e::kOff),
          PdV<DtImposQuality>(PdImposQuality_e::kNormal),
          PdV<DtBookletBlankInsertion>(PdBookletBlankInsertion_e::kFalse)}},
        {"none changes none of them",
         PdNUpCount_e::k1,
         {PdV<DtCollate>(PdCollate_e::kGroup), PdV<DtGutter>(50000),
          PdV<DtLayout>(PdLayout_e::k2in1)},
         {PdV<DtCollate>(PdCollate_e::kGroup), PdV<DtGutter>(50000),
          PdV<DtLayout>(PdLayout_e::k2in1)}},
        {"none on adhesive binding: top binding to the left",
         PdNUpCount_e::k1,
         {PdV<DtLayout>(PdLayout_e::kAdhBinding), PdV<DtBinding>(PdBinding_e::kTop),
          PdV<DtStaple>(PdStaple_e::kNone)},
         {PdV<DtBinding>(PdBinding_e::kLeft)}},
        {"none on adhesive binding with a right staple: to the right",
         PdNUpCount_e::k1,
         {PdV<DtLayout>(PdLayout_e::kAdhBinding), PdV<DtBinding>(PdBinding_e::kTop),
          PdV<DtStaple>(PdStaple_e::k1StapleRight)},
         {PdV<DtBinding>(PdBinding_e::kRight)}},
        {"2-up booklet in portrait: left binding to the top",
         PdNUpCount_e::k2,
         {PdV<DtLayout>(PdLayout_e::kBooklet), PdV<DtBinding>(PdBinding_e::kLeft)},
         {PdV<DtBinding>(PdBinding_e::kTop)}},
        {"4-up booklet in portrait keeps the left binding",
         PdNUpCount_e::k4,
         {PdV<DtLayout>(PdLayout_e::kBooklet), PdV<DtBinding>(PdBinding_e::kLeft)},
         {PdV<DtBinding>(PdBinding_e::kLeft)}},
    };
    for (const NupCountCase& c : kCases) {
        SCOPED_TRACE(c.what);
        PdCoreData core = PdA4PortraitRecord(c.start);
        // The copy must be taken before the setter runs, as the setter changes `core` in place.
        PdCoreData const before = core;
        // Declared before `params`, which is built on this list, so the list outlives it.
        Traits changed;
        PdConstrainedSetExParams params(changed, nullptr, core);
        PdConstrainedSetWrapper<DtNUpCount>(core, PdRuleValue<DtNUpCount>(c.nup), params);
        if (unit) {
            // Both sides describe the same settings: the left from the changed record, the right
            // from a fresh A4 record with the expected values laid over it. Equal values then give
            // equal text, and a mismatch prints readable settings.
            EXPECT_EQ(PdDescribeCaseValues(core, c.expected),
                      PdDescribeCaseValues(PdA4PortraitRecord(c.expected), c.expected));
        }
        // An empty text means that no inconsistency was found; otherwise the text itself appears
        // in the failure.
        EXPECT_EQ(PdCheckConstrainedChange(before, core, changed, params, 0), "");
    }
}

// The count is set to k1, which the feature steps pass over, so the change of feed must come from
// the binding steps or the checks that follow them. The feed direction keeps its own rules in this
// hold.
PD_RULE_TEST(NUpRule, FixedFeedOfAPunchedJobGoesToAutomaticAgainstATopBinding, NupCountHold) {
    // A4 portrait fed long edge first, no paper profile.
    PdCoreData core =
        PdA4PortraitRecord({PdV<DtPunch>(PdPunch_e::k2Holes), PdV<DtBinding>(PdBinding_e::kTop),
                            PdV<DtFeedDir>(PdFeedDir_e::kLongEdge)});
    PdCoreData const before = core;
    Traits changed;
    PdConstrainedSetExParams params(changed, nullptr, core);
    PdConstrainedSetWrapper<DtNUpCount>(core, PdRuleValue<DtNUpCount>(PdNUpCount_e::k1), params);
    if (unit) {
        // The conflict is settled by giving up the fixed feed direction: long edge becomes
        // automatic, and the top binding must remain.
        EXPECT_EQ(core.Member<DtFeedDir>().Enum(), PdFeedDir_e::kAuto);
        EXPECT_EQ(core.Member<DtBinding>().Enum(), PdBinding_e::kTop);
    }
    EXPECT_EQ(PdCheckConstrainedChange(before, core, changed, params, 0), "");
}

}  // namespace
