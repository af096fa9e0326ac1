// The separation rule on its own: every other rule body holds to the generic body in the unit
// tests; the chain tests run the same changes through every rule.

#include <gtest/gtest.h>

#include "core/constraints/generic_body_hold.h"
#include "core/constraints/rules/switch_off_test_support.h"
#include "core/constraints/testing/rule_cases.h"

namespace {

using SeparationHold = PdHoldOtherRuleBodies<DtSeparation>;

constexpr PdSeparation_e kSeparation_nOn = PdSeparation_e::kTrue;
constexpr PdSeparation_e kSeparation_nOff = PdSeparation_e::kFalse;

// A one-sided colour job, so that only the row under test acts.
PdCoreData ColorJob() {
    // The rule moves both kAuto and kGrayScale to kColor and turns duplex off, so any other start
    // would add changes to every case.
    return PdCoreDataBuilder()
        .Set<DtColorMode>(PdColorMode_e::kColor)
        .Set<DtDuplex>(PdDuplex_e::kFalse)
        .Build();
}

PD_RULE_TEST(SeparationRule, EdgeCases, SeparationHold) {
    // The first list of a case is laid over the colour job, then separation is set, and the second
    // list names what must change. Grey scale therefore ends in kColor, unless "ColorMode" is
    // named as being set: then the rule may not touch it and it stays grey. The last case turns
    // separation off with kAuto, duplex and a booklet present, and all three must survive.
    PdCheckChanges<DtSeparation>(
        ColorJob(),
        {{"grey scale becomes colour",
          {PdV<DtColorMode>(PdColorMode_e::kGrayScale)},
          kSeparation_nOn,
          {PdV<DtColorMode>(PdColorMode_e::kColor)}},
         {"colour stays", {}, kSeparation_nOn, {}},
         {"Z-fold ends",
          {PdV<DtFold>(PdFold_e::kZFold)},
          kSeparation_nOn,
          {PdV<DtFold>(PdFold_e::kNone)}},
         {"a colour mode being set stays as it was set",
          {PdV<DtColorMode>(PdColorMode_e::kGrayScale)},
          kSeparation_nOn,
          {},
          {nullptr, {"ColorMode"}}},
         {"off changes nothing else",
          {PdV<DtSeparation>(kSeparation_nOn), PdV<DtColorMode>(PdColorMode_e::kAuto),
           PdV<DtDuplex>(PdDuplex_e::kTrue), PdV<DtLayout>(PdLayout_e::kBooklet)},
          kSeparation_nOff,
          {}}},
        unit);
}

PD_RULE_TEST(SeparationRule, TakesBackWhatSeparatedOutputCannotHave, SeparationHold) {
    // The common rows come first; the three added below belong to separation.
    std::vector<PdTakeBack> rows = PdOneSheetPerPageTakeBacks();
    rows.push_back({PdVs<DtRingBinding>({PdRingBinding_e::kTrue}),
                    PdV<DtRingBinding>(PdRingBinding_e::kFalse)});
    // Two old values share one result here: kAuto and kGrayScale both have to end in kColor.
    rows.push_back({PdVs<DtColorMode>({PdColorMode_e::kAuto, PdColorMode_e::kGrayScale}),
                    PdV<DtColorMode>(PdColorMode_e::kColor)});
    rows.push_back({PdVs<DtUseCieColor>({PdUseCieColor_e::kTrue}),
                    PdV<DtUseCieColor>(PdUseCieColor_e::kFalse)});
    PdCheckSwitchOffs<DtSeparation>(
        ColorJob(),
        PdTakeBackCases<DtSeparation>(
            rows, {kSeparation_nOn},
            PdOffAndBeyond<DtSeparation>(kSeparation_nOff, kSeparation_nOn)),
        unit);
}

// Checked at compile time, so another fixed value for separation stops the build before a test can
// run.
static_assert(PdFixedRuleValue<DtSeparation>::sc_value == PdSeparation_e::kFalse);

}  // namespace
