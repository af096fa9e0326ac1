// The separation rule on its own: every other rule body holds to the generic body in the unit
// tests; the chain tests run the same changes through every rule.

#include <gtest/gtest.h>

#include "core/constraints/generic_body_hold.h"
#include "core/constraints/rules/switch_off_test_support.h"
#include "core/constraints/testing/rule_cases.h"

namespace {

using SeparationHold = PdHoldOtherRuleBodies<DtSeparation>;

constexpr PdCaseNumber kSeparation_nOn = PdSeparation_e::kTrue;
constexpr PdCaseNumber kSeparation_nOff = PdSeparation_e::kFalse;

// A one-sided colour job, so that only the row under test acts.
PdCoreData ColorJob() {
    return PdCoreDataBuilder()
        .Set<DtColorMode>(PdColorMode_e::kColor)
        .Set<DtDuplex>(PdDuplex_e::kFalse)
        .Build();
}

PD_RULE_TEST(SeparationRule, EdgeCases, SeparationHold) {
    PdCheckChanges<DtSeparation>(ColorJob(),
                                 {{"grey scale becomes colour",
                                   {{"ColorMode", PdColorMode_e::kGrayScale}},
                                   kSeparation_nOn,
                                   {{"ColorMode", PdColorMode_e::kColor}}},
                                  {"colour stays", {}, kSeparation_nOn, {}},
                                  {"Z-fold ends",
                                   {{"Fold", PdFold_e::kZFold}},
                                   kSeparation_nOn,
                                   {{"Fold", PdFold_e::kNone}}},
                                  {"a colour mode being set stays as it was set",
                                   {{"ColorMode", PdColorMode_e::kGrayScale}},
                                   kSeparation_nOn,
                                   {},
                                   {nullptr, {"ColorMode"}}},
                                  {"off changes nothing else",
                                   {{"Separation", kSeparation_nOn},
                                    {"ColorMode", PdColorMode_e::kAuto},
                                    {"Duplex", PdDuplex_e::kTrue},
                                    {"Layout", PdLayout_e::kBooklet}},
                                   kSeparation_nOff,
                                   {}}},
                                 unit);
}

PD_RULE_TEST(SeparationRule, TakesBackWhatSeparatedOutputCannotHave, SeparationHold) {
    std::vector<PdTakeBack> rows = PdOneSheetPerPageTakeBacks();
    rows.push_back({"RingBinding", {PdRingBinding_e::kTrue}, PdRingBinding_e::kFalse});
    rows.push_back(
        {"ColorMode", {PdColorMode_e::kAuto, PdColorMode_e::kGrayScale}, PdColorMode_e::kColor});
    rows.push_back({"UseCieColor", {PdUseCieColor_e::kTrue}, PdUseCieColor_e::kFalse});
    PdCheckSwitchOffs<DtSeparation>(
        ColorJob(),
        PdTakeBackCases(rows, {kSeparation_nOn}, PdOffAndBeyond(kSeparation_nOff, kSeparation_nOn)),
        unit);
}

static_assert(PdFixedRuleValue<DtSeparation>::sc_value == PdSeparation_e::kFalse);

}  // namespace
