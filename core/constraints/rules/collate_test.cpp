// The collate rule on its own: every other rule body holds to the generic body in the unit tests;
// the chain tests run the same changes through every rule.

#include <gtest/gtest.h>

#include <list>

#include "core/constraints/generic_body_hold.h"
#include "core/constraints/rules/switch_off_test_support.h"
#include "core/constraints/testing/rule_cases.h"
#include "core/model/setting_values.h"
#include "core/model/testing/case_value.h"

namespace {

using CollateHold = PdHoldOtherRuleBodies<DtCollate>;

constexpr PdCollate_e sc_nGroup = PdCollate_e::kGroup;
constexpr PdCollate_e sc_nSort = PdCollate_e::kSort;

PdInstallableOptions const sc_stapler2 =
    PdInstallableOptionsBuilder().Set<DtStapler>(PdStapler_e::kCV_FS20).Build();
PdInstallableOptions const sc_stapler3 =
    PdInstallableOptionsBuilder().Set<DtStapler>(PdStapler_e::kCV_FS30).Build();

PD_RULE_TEST(CollateRule, GroupingTakesBackWhatNeedsSets, CollateHold) {
    std::vector<PdSwitchOffCase<DtCollate>> cases = {
        // The edge cases first.
        {"group keeps the booklet", sc_nGroup, PdV<DtLayout>(PdLayout_e::kBooklet),
         PdV<DtLayout>(PdLayout_e::kBooklet)},
        {"group ends 2in1", sc_nGroup, PdV<DtLayout>(PdLayout_e::k2in1),
         PdV<DtLayout>(PdLayout_e::kNone)},
        {"group ends 4Forward N-up", sc_nGroup, PdV<DtNUpCount>(PdNUpCount_e::k4),
         PdV<DtNUpCount>(PdNUpCount_e::k1)},
        {"letter fold off with stapler model 3", sc_nGroup, PdV<DtFold>(PdFold_e::kLetterFold),
         PdV<DtFold>(PdFold_e::kNone), &sc_stapler3},
        {"letter fold kept with stapler model 2", sc_nGroup, PdV<DtFold>(PdFold_e::kLetterFold),
         PdV<DtFold>(PdFold_e::kLetterFold), &sc_stapler2},
        {"letter fold kept without installed options", sc_nGroup,
         PdV<DtFold>(PdFold_e::kLetterFold), PdV<DtFold>(PdFold_e::kLetterFold)},
        {"Z-fold kept", sc_nGroup, PdV<DtFold>(PdFold_e::kZFold), PdV<DtFold>(PdFold_e::kZFold),
         &sc_stapler3},
        {"adhesive binding kept", sc_nGroup, PdV<DtLayout>(PdLayout_e::kAdhBinding),
         PdV<DtLayout>(PdLayout_e::kAdhBinding)},
        {"staples kept", sc_nGroup, PdV<DtStaple>(PdStaple_e::k2Staples),
         PdV<DtStaple>(PdStaple_e::k2Staples)},
        {"punch kept", sc_nGroup, PdV<DtPunch>(PdPunch_e::k2Holes),
         PdV<DtPunch>(PdPunch_e::k2Holes)},
        // Every further row.
        {"multi letter fold off", sc_nGroup, PdV<DtFold>(PdFold_e::kMultiLetterFold),
         PdV<DtFold>(PdFold_e::kNone)},
        {"multi centre fold off", sc_nGroup, PdV<DtFold>(PdFold_e::kMultiCenterFold),
         PdV<DtFold>(PdFold_e::kNone)},
        {"centre fold kept", sc_nGroup, PdV<DtFold>(PdFold_e::kCenterFold),
         PdV<DtFold>(PdFold_e::kCenterFold)},
        {"ring binding off", sc_nGroup, PdV<DtRingBinding>(PdRingBinding_e::kTrue),
         PdV<DtRingBinding>(PdRingBinding_e::kFalse)},
        {"divided output off", sc_nGroup, PdV<DtDivideOutput>(PdDivideOutput_e::kTrue),
         PdV<DtDivideOutput>(PdDivideOutput_e::kFalse)},
        {"separation off", sc_nGroup, PdV<DtSeparation>(PdSeparation_e::kTrue),
         PdV<DtSeparation>(PdSeparation_e::kFalse)},
    };
    PdAddSwitchOffs(cases, "layout off", sc_nGroup,
                    PdValuesFrom<DtLayout>(PdLayout_e::k2in1, PdLayout_e::k8Repeat),
                    PdV<DtLayout>(PdLayout_e::kNone));
    PdAddSwitchOffs(cases, "N-up off", sc_nGroup,
                    PdValuesFrom<DtNUpCount>(PdNUpCount_e::k2, PdNUpCount_e::k16Reverse),
                    PdV<DtNUpCount>(PdNUpCount_e::k1));
    PdAddSwitchOffs(
        cases, "front cover off", sc_nGroup,
        PdValuesFrom<DtFrontCoverTray>(PdFrontCoverTray_e::kTray1, PdFrontCoverTray_e::kMBT),
        PdV<DtFrontCoverTray>(PdFrontCoverTray_e::kNone));
    PdAddSwitchOffs(
        cases, "back cover off", sc_nGroup,
        PdValuesFrom<DtBackCoverTray>(PdBackCoverTray_e::kTray1, PdBackCoverTray_e::kMBT),
        PdV<DtBackCoverTray>(PdBackCoverTray_e::kNone));
    PdAddSwitchOffs(
        cases, "perfect binding off", sc_nGroup,
        PdValuesFrom<DtPerfectBindMode>(PdPerfectBindMode_e::kBlank, PdPerfectBindMode_e::k3In1),
        PdV<DtPerfectBindMode>(PdPerfectBindMode_e::kNone));
    PdAddSwitchOffs(
        cases, "poster off", sc_nGroup,
        PdValuesFrom<DtPosterPrint>(PdPosterPrint_e::kCentral, PdPosterPrint_e::kCentralDivided),
        PdV<DtPosterPrint>(PdPosterPrint_e::kOff));
    for (PdCaseOf<DtCollate> const value : PdOffAndBeyond<DtCollate>(sc_nSort, sc_nGroup)) {
        cases.push_back({"sort or unknown keeps 2in1", value, PdV<DtLayout>(PdLayout_e::k2in1),
                         PdV<DtLayout>(PdLayout_e::k2in1)});
        cases.push_back({"sort or unknown keeps N-up", value, PdV<DtNUpCount>(PdNUpCount_e::k2),
                         PdV<DtNUpCount>(PdNUpCount_e::k2)});
        cases.push_back({"sort or unknown keeps the letter fold", value,
                         PdV<DtFold>(PdFold_e::kLetterFold), PdV<DtFold>(PdFold_e::kLetterFold),
                         &sc_stapler3});
        cases.push_back({"sort or unknown keeps the poster", value,
                         PdV<DtPosterPrint>(PdPosterPrint_e::kCentral),
                         PdV<DtPosterPrint>(PdPosterPrint_e::kCentral)});
    }
    PdCheckSwitchOffs<DtCollate>(PdCoreDataBuilder().Build(), cases, unit);
}

// The back cover trays 1 to 5 are tested before the front cover's bypass tray.
PD_RULE_TEST(CollateRule, BackCoverTrayEndsBeforeTheFrontBypassTray, CollateHold) {
    PdCoreData core = PdCoreDataBuilder()
                          .Set<DtFrontCoverTray>(PdFrontCoverTray_e::kMBT)
                          .Set<DtBackCoverTray>(PdBackCoverTray_e::kTray2)
                          .Build();
    PdCoreData const before = core;
    std::list<PdDataTraitReference> changed;
    PdConstrainedSetExParams params(changed, nullptr, core);
    PdConstrainedSetWrapper<DtCollate>(core, PdRuleValue<DtCollate>(sc_nGroup), params);
    EXPECT_EQ(PdCheckConstrainedChange(before, core, changed, params, 0), "");
    if (!unit) return;
    std::vector<PdDataTraitReference> const expected = {
        PdDataTraitReference(core.Member<DtCollate>()),
        PdDataTraitReference(core.Member<DtBackCoverTray>()),
        PdDataTraitReference(core.Member<DtFrontCoverTray>())};
    EXPECT_EQ(std::vector<PdDataTraitReference>(changed.begin(), changed.end()), expected);
}

// Other rules reach collation with one value only.
static_assert(PdFixedRuleValue<DtCollate>::sc_value == sc_nSort);

}  // namespace
