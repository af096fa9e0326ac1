// The divided-output rule on its own: every other rule body holds to the generic body in the unit
// tests; the chain tests run the same changes through every rule.

#include <gtest/gtest.h>

#include "core/constraints/generic_body_hold.h"
#include "core/constraints/rules/switch_off_test_support.h"
#include "core/constraints/testing/rule_cases.h"

namespace {

using DivideOutputHold = PdHoldOtherRuleBodies<DtDivideOutput>;

namespace divide = pd_enum_DivideOutput;
namespace staple = pd_enum_Staple;
namespace stapler = pd_enum_Stapler;
namespace poster = pd_enum_PosterPrint;

constexpr long long sc_nPages = 5;

PdInstallableOptions Stapler(PdStapler_e model) {
    return PdInstallableOptionsBuilder().Set<DtStapler>(model).Build();
}
PdInstallableOptions const kNoStapler = Stapler(stapler::kNone);
PdInstallableOptions const kStapler1 = Stapler(stapler::kCV_FS10);
PdInstallableOptions const sc_stapler2 = Stapler(stapler::kCV_FS20);
PdInstallableOptions const sc_stapler3 = Stapler(stapler::kCV_FS30);

PD_RULE_TEST(DivideOutputRule, GroupsTakeBackSeparationGroupingAndPosters, DivideOutputHold) {
    PdCheckSwitchOffs<DtDivideOutput>(
        PdCoreDataBuilder().Build(),
        PdTakeBackCases({{"Separation", {PdSeparation_e::kTrue}, PdSeparation_e::kFalse},
                         {"Collate", {PdCollate_e::kGroup}, PdCollate_e::kSort},
                         {"PosterPrint", PdValuesFrom(poster::kCentral, poster::kCentralDivided),
                          poster::kOff}},
                        {divide::kTrue}, PdOffAndBeyond(divide::kFalse, divide::kTrue)),
        unit);
}

PD_RULE_TEST(DivideOutputRule, GroupsAreStapledTwiceByTheInstalledStapler, DivideOutputHold) {
    PdCheckSwitchOffs<DtDivideOutput>(
        PdCoreDataBuilder().Build(),
        {{"stapler model 1", divide::kTrue, "Staple", staple::kNone, staple::k2Staples, &kStapler1},
         {"stapler model 2", divide::kTrue, "Staple", staple::kNone, staple::k2StaplesNormal,
          &sc_stapler2},
         {"stapler model 3", divide::kTrue, "Staple", staple::kNone, staple::k2Staples,
          &sc_stapler3},
         {"no stapler installed", divide::kTrue, "Staple", staple::kNone, staple::kNone,
          &kNoStapler},
         {"no installed options", divide::kTrue, "Staple", staple::kNone, staple::kNone},
         {"a staple chosen stays", divide::kTrue, "Staple", staple::k1StapleLeft,
          staple::k1StapleLeft, &kStapler1},
         {"no groups staple nothing", divide::kFalse, "Staple", staple::kNone, staple::kNone,
          &sc_stapler2},
         {"beyond the options staples nothing", divide::kOnePastTheOptions, "Staple", staple::kNone,
          staple::kNone, &sc_stapler2}},
        unit);
}

PD_RULE_TEST(DivideOutputRule, WithoutGroupsOnePagePerGroup, DivideOutputHold) {
    PdCheckSwitchOffs<DtDivideOutput>(
        PdCoreDataBuilder().Build(),
        {{"off: one page, even while the count is set", divide::kFalse, "DivideOutputPages",
          sc_nPages, 1, nullptr, true},
         {"beyond the options: one page too", divide::kOnePastTheOptions, "DivideOutputPages",
          sc_nPages, 1, nullptr, true},
         {"one page being set is set again", divide::kFalse, "DivideOutputPages", 1, 1, nullptr,
          true},
         {"groups keep their size", divide::kTrue, "DivideOutputPages", sc_nPages, sc_nPages}},
        unit);
}

static_assert(PdFixedRuleValue<DtDivideOutput>::sc_value == divide::kFalse);

}  // namespace
