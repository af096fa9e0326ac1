// The rules of fitting to the paper and of full bleed on their own: every other rule body holds
// to the generic body in the unit tests; the chain tests run the same changes through every rule.

#include <gtest/gtest.h>

#include "core/constraints/generic_body_hold.h"
#include "core/constraints/rules/switch_off_test_support.h"
#include "core/constraints/testing/rule_cases.h"
#include "core/model/testing/case_value.h"

namespace {

PdCoreData PageScalingWithLayout(PdLayout_e value) {
    return PdCoreDataBuilder().Set<DtLayout>(value).Build();
}

// What either way of scaling does to N-up: out of a booklet, kept with any other layout.
template <typename Dt>
void CheckNUpCases(bool unit) {
    std::vector<PdCaseValue> const nUps =
        PdValuesFrom<DtNUpCount>(PdNUpCount_e::k2, PdNUpCount_e::k16Reverse);
    PdCheckSwitchOffs<Dt>(
        PageScalingWithLayout(PdLayout_e::kBooklet),
        PdTakeBackCases<Dt>({{nUps, PdV<DtNUpCount>(PdNUpCount_e::k1)}}, {PdEnum_t<Dt>::kTrue},
                            PdOffAndBeyond<Dt>(PdEnum_t<Dt>::kFalse, PdEnum_t<Dt>::kTrue)),
        unit);
    for (PdLayout_e const other : {PdLayout_e::kNone, PdLayout_e::k2in1, PdLayout_e::k8Repeat}) {
        PdCheckSwitchOffs<Dt>(PageScalingWithLayout(other),
                              PdTakeBackCases<Dt>({{nUps, PdV<DtNUpCount>(PdNUpCount_e::k2)}}, {},
                                                  {PdEnum_t<Dt>::kTrue}),
                              unit);
    }
}

PD_RULE_TEST(ScaleToFitRule, FitToPaperTakesBackFullBleedBookletNUpAndTrimLines,
             PdHoldOtherRuleBodies<DtScaleToFit>) {
    PdCheckSwitchOffs<DtScaleToFit>(
        PdCoreDataBuilder().Build(),
        PdTakeBackCases<DtScaleToFit>(
            {{PdVs<DtFullBleed>({PdFullBleed_e::kTrue}), PdV<DtFullBleed>(PdFullBleed_e::kFalse)},
             {PdVs<DtTrimLine>({PdTrimLine_e::kSolidLine, PdTrimLine_e::kBrokenLine}),
              PdV<DtTrimLine>(PdTrimLine_e::kOff)}},
            {PdScaleToFit_e::kTrue},
            PdOffAndBeyond<DtScaleToFit>(PdScaleToFit_e::kFalse, PdScaleToFit_e::kTrue)),
        unit);
    CheckNUpCases<DtScaleToFit>(unit);
}

PD_RULE_TEST(FullBleedRule, FullBleedTakesBackFitToPaperAndBookletNUp,
             PdHoldOtherRuleBodies<DtFullBleed>) {
    PdCheckSwitchOffs<DtFullBleed>(
        PdCoreDataBuilder().Build(),
        PdTakeBackCases<DtFullBleed>(
            {{PdVs<DtScaleToFit>({PdScaleToFit_e::kTrue}),
              PdV<DtScaleToFit>(PdScaleToFit_e::kFalse)}},
            {PdFullBleed_e::kTrue},
            PdOffAndBeyond<DtFullBleed>(PdFullBleed_e::kFalse, PdFullBleed_e::kTrue)),
        unit);
    PdCheckSwitchOffs<DtFullBleed>(
        PdCoreDataBuilder().Build(),
        {{"a trim line stays", PdFullBleed_e::kTrue, PdV<DtTrimLine>(PdTrimLine_e::kSolidLine),
          PdV<DtTrimLine>(PdTrimLine_e::kSolidLine)}},
        unit);
    CheckNUpCases<DtFullBleed>(unit);
}

// Fitting to the paper and full bleed: choosing one ends the other, whichever is chosen.
TEST(PageScalingChain, EachEndsTheOther) {
    PdHoldOtherRuleBodies<DtScaleToFit, DtFullBleed> const hold;
    PdCoreData const fitted = PdCoreDataBuilder().Set<DtScaleToFit>(PdScaleToFit_e::kTrue).Build();
    PdCoreData const bled = PdRunFinishingChange<DtFullBleed>(fitted, PdFullBleed_e::kTrue);
    EXPECT_EQ(PdDescribeDifferences(fitted, bled), "ScaleToFit FullBleed");
    PdCoreData const fittedAgain = PdRunFinishingChange<DtScaleToFit>(bled, PdScaleToFit_e::kTrue);
    EXPECT_EQ(PdDescribeDifferences(fitted, fittedAgain), "");
}

static_assert(PdFixedRuleValue<DtScaleToFit>::sc_value == PdScaleToFit_e::kFalse);
static_assert(PdFixedRuleValue<DtFullBleed>::sc_value == PdFullBleed_e::kFalse);

}  // namespace
