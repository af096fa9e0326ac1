// The divided-output rule on its own: every other rule body holds to the generic body in the unit
// tests; the chain tests run the same changes through every rule.

#include <gtest/gtest.h>

#include "core/constraints/generic_body_hold.h"
#include "core/constraints/rules/switch_off_test_support.h"
#include "core/constraints/testing/rule_cases.h"

namespace {

using DivideOutputHold = PdHoldOtherRuleBodies<DtDivideOutput>;

// Differs from the single page of the rule, so a reset to 1 can be told from a size that was kept.
constexpr long long sc_nPages = 5;

// A set of installed options in which the stapler model is the one thing chosen.
PdInstallableOptions Stapler(PdStapler_e model) {
    return PdInstallableOptionsBuilder().Set<DtStapler>(model).Build();
}
// The cases hold pointers to these objects, so they live at namespace scope and outlast every
// test. The numbers follow the models 10, 20 and 30, whereas the rule tests them in the order 10,
// 30, 20.
PdInstallableOptions const kNoStapler = Stapler(PdStapler_e::kNone);
PdInstallableOptions const kStapler1 = Stapler(PdStapler_e::kCV_FS10);
PdInstallableOptions const sc_stapler2 = Stapler(PdStapler_e::kCV_FS20);
PdInstallableOptions const sc_stapler3 = Stapler(PdStapler_e::kCV_FS30);

// Starts from a default record and expects kTrue to take back each listed value, for instance
// kGroup to kSort. For kFalse and the value beyond the options these must stay, since the rule
// asks for kTrue exactly.
PD_RULE_TEST(DivideOutputRule, GroupsTakeBackSeparationGroupingAndPosters, DivideOutputHold) {
    PdCheckSwitchOffs<DtDivideOutput>(
        PdCoreDataBuilder().Build(),
        PdTakeBackCases<DtDivideOutput>(
            {{PdVs<DtSeparation>({PdSeparation_e::kTrue}),
              PdV<DtSeparation>(PdSeparation_e::kFalse)},
             {PdVs<DtCollate>({PdCollate_e::kGroup}), PdV<DtCollate>(PdCollate_e::kSort)},
             {PdValuesFrom<DtPosterPrint>(PdPosterPrint_e::kCentral,
                                          PdPosterPrint_e::kCentralDivided),
              PdV<DtPosterPrint>(PdPosterPrint_e::kOff)}},
            {PdDivideOutput_e::kTrue},
            PdOffAndBeyond<DtDivideOutput>(PdDivideOutput_e::kFalse, PdDivideOutput_e::kTrue)),
        unit);
}

// Model 2 is the odd one out: it gets k2StaplesNormal where the other two get k2Staples. Only
// kNone is replaced, so k1StapleLeft survives, and without a matching stapler or without groups
// kNone stays.
PD_RULE_TEST(DivideOutputRule, GroupsAreStapledTwiceByTheInstalledStapler, DivideOutputHold) {
    PdCheckSwitchOffs<DtDivideOutput>(
        PdCoreDataBuilder().Build(),
        {{"stapler model 1", PdDivideOutput_e::kTrue, PdV<DtStaple>(PdStaple_e::kNone),
          PdV<DtStaple>(PdStaple_e::k2Staples), &kStapler1},
         {"stapler model 2", PdDivideOutput_e::kTrue, PdV<DtStaple>(PdStaple_e::kNone),
          PdV<DtStaple>(PdStaple_e::k2StaplesNormal), &sc_stapler2},
         {"stapler model 3", PdDivideOutput_e::kTrue, PdV<DtStaple>(PdStaple_e::kNone),
          PdV<DtStaple>(PdStaple_e::k2Staples), &sc_stapler3},
         {"no stapler installed", PdDivideOutput_e::kTrue, PdV<DtStaple>(PdStaple_e::kNone),
          PdV<DtStaple>(PdStaple_e::kNone), &kNoStapler},
         {"no installed options", PdDivideOutput_e::kTrue, PdV<DtStaple>(PdStaple_e::kNone),
          PdV<DtStaple>(PdStaple_e::kNone)},
         {"a staple chosen stays", PdDivideOutput_e::kTrue, PdV<DtStaple>(PdStaple_e::k1StapleLeft),
          PdV<DtStaple>(PdStaple_e::k1StapleLeft), &kStapler1},
         {"no groups staple nothing", PdDivideOutput_e::kFalse, PdV<DtStaple>(PdStaple_e::kNone),
          PdV<DtStaple>(PdStaple_e::kNone), &sc_stapler2},
         {"beyond the options staples nothing", pd_enum_DivideOutput::kOnePastTheOptions,
          PdV<DtStaple>(PdStaple_e::kNone), PdV<DtStaple>(PdStaple_e::kNone), &sc_stapler2}},
        unit);
}

// The size is reset for everything but kTrue, so a value beyond the options counts as no groups
// and 5 becomes 1. The rule does not look at the present size first, which is why a size of 1 is
// set again. The closing true marks the cases in which the size is itself being set: the reset
// must get through even then. With groups, 5 stays 5.
PD_RULE_TEST(DivideOutputRule, WithoutGroupsOnePagePerGroup, DivideOutputHold) {
    PdCheckSwitchOffs<DtDivideOutput>(
        PdCoreDataBuilder().Build(),
        {{"off: one page, even while the count is set", PdDivideOutput_e::kFalse,
          PdV<DtDivideOutputPages>(sc_nPages), PdV<DtDivideOutputPages>(1), nullptr, true},
         {"beyond the options: one page too", pd_enum_DivideOutput::kOnePastTheOptions,
          PdV<DtDivideOutputPages>(sc_nPages), PdV<DtDivideOutputPages>(1), nullptr, true},
         {"one page being set is set again", PdDivideOutput_e::kFalse, PdV<DtDivideOutputPages>(1),
          PdV<DtDivideOutputPages>(1), nullptr, true},
         {"groups keep their size", PdDivideOutput_e::kTrue, PdV<DtDivideOutputPages>(sc_nPages),
          PdV<DtDivideOutputPages>(sc_nPages)}},
        unit);
}

// The fixed value has to be the one that means no groups, which is also the value that brings the
// size back to one page.
static_assert(PdFixedRuleValue<DtDivideOutput>::sc_value == PdDivideOutput_e::kFalse);

}  // namespace
