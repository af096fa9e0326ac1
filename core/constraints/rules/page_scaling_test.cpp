// The rules of fitting to the paper and of full bleed on their own: every other rule body holds
// to the generic body in the unit tests; the chain tests run the same changes through every rule.

#include <gtest/gtest.h>

#include "core/constraints/generic_body_hold.h"
#include "core/constraints/rules/switch_off_test_support.h"
#include "core/constraints/testing/case_number.h"
#include "core/constraints/testing/rule_cases.h"

namespace {

namespace layout = pd_enum_Layout;
namespace nup = pd_enum_NUpCount;
namespace trimLine = pd_enum_TrimLine;

constexpr long long kPage_scaling_nOn = 1;
static_assert(kPage_scaling_nOn == PdNumberOf(PdScaleToFit_e::kTrue) &&
              kPage_scaling_nOn == PdNumberOf(PdFullBleed_e::kTrue));

PdCoreData PageScalingWithLayout(PdCaseNumber value) {
    return PdCoreDataBuilder()
        .Set<DtLayout>(PdValueOfNumber<DtLayout>(static_cast<unsigned int>(value)))
        .Build();
}

// What either way of scaling does to N-up: out of a booklet, kept with any other layout.
template <typename Dt>
void CheckNUpCases(bool unit) {
    std::vector<PdCaseNumber> const nUps = PdValuesFrom(nup::k2, nup::k16Reverse);
    PdCheckSwitchOffs<Dt>(PageScalingWithLayout(layout::kBooklet),
                          PdTakeBackCases({{"NUpCount", nUps, nup::k1}}, {kPage_scaling_nOn},
                                          PdOffAndBeyond(0, kPage_scaling_nOn)),
                          unit);
    for (PdCaseNumber const other : {layout::kNone, layout::k2in1, layout::k8Repeat}) {
        PdCheckSwitchOffs<Dt>(
            PageScalingWithLayout(other),
            PdTakeBackCases({{"NUpCount", nUps, nup::k2}}, {}, {kPage_scaling_nOn}), unit);
    }
}

PD_RULE_TEST(ScaleToFitRule, FitToPaperTakesBackFullBleedBookletNUpAndTrimLines,
             PdHoldOtherRuleBodies<DtScaleToFit>) {
    PdCheckSwitchOffs<DtScaleToFit>(
        PdCoreDataBuilder().Build(),
        PdTakeBackCases(
            {{"FullBleed", {PdFullBleed_e::kTrue}, PdFullBleed_e::kFalse},
             {"TrimLine", {trimLine::kSolidLine, trimLine::kBrokenLine}, trimLine::kOff}},
            {kPage_scaling_nOn}, PdOffAndBeyond(0, kPage_scaling_nOn)),
        unit);
    CheckNUpCases<DtScaleToFit>(unit);
}

PD_RULE_TEST(FullBleedRule, FullBleedTakesBackFitToPaperAndBookletNUp,
             PdHoldOtherRuleBodies<DtFullBleed>) {
    PdCheckSwitchOffs<DtFullBleed>(
        PdCoreDataBuilder().Build(),
        PdTakeBackCases({{"ScaleToFit", {PdScaleToFit_e::kTrue}, PdScaleToFit_e::kFalse}},
                        {kPage_scaling_nOn}, PdOffAndBeyond(0, kPage_scaling_nOn)),
        unit);
    PdCheckSwitchOffs<DtFullBleed>(PdCoreDataBuilder().Build(),
                                   {{"a trim line stays", kPage_scaling_nOn, "TrimLine",
                                     trimLine::kSolidLine, trimLine::kSolidLine}},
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
