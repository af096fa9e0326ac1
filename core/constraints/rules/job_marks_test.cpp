// The rules of the job information, the colour patch and the cut-mark scope on their own: every
// other rule body holds to the generic body in the unit tests; the chain tests run the same
// changes through every rule.

#include <gtest/gtest.h>

#include "core/constraints/generic_body_hold.h"
#include "core/constraints/rules/switch_off_test_support.h"
#include "core/constraints/testing/rule_cases.h"
#include "core/model/testing/case_value.h"

namespace {

// Built once, on the first call, and handed out by constant reference, so both uses of
// CheckMarkRule start from the same record. The builder sets nothing here; a case adds the values
// it depends on.
PdCoreData const& JobMarksStart() {
    static PdCoreData const start = PdCoreDataBuilder().Build();
    return start;
}

// The rule of mark Dt, whose partner at the sheet's edges is Other.
template <typename Dt, typename Other>
void CheckMarkRule(bool unit) {
    using Mark = PdEnum_t<Dt>;
    // A case gives a label, the values put on the start record, the mark's new value and the
    // changes expected. An empty last list stands for no change beside the mark itself: with the
    // partner at the bottom, choosing the top leaves it, because MarkRules asks for the partner at
    // the very edge chosen.
    PdCheckChanges<Dt>(
        JobMarksStart(),
        {{"at the top: the other mark at the top ends",
          {PdV<Other>(PdEnum_t<Other>::kTop)},
          Mark::kTop,
          {PdV<Other>(PdEnum_t<Other>::kOff)}},
         {"at the top: the other mark at the bottom stays",
          {PdV<Other>(PdEnum_t<Other>::kBottom)},
          Mark::kTop,
          {}},
         {"controller default beside controller default: both stay, left image to the middle",
          {PdV<Other>(PdEnum_t<Other>::kControllerDefault),
           PdV<DtPrintPosition>(PdPrintPosition_e::kLeft)},
          Mark::kControllerDefault,
          {PdV<DtPrintPosition>(PdPrintPosition_e::kMiddle)}},
         {"controller default: right image to the middle",
          {PdV<DtPrintPosition>(PdPrintPosition_e::kRight)},
          Mark::kControllerDefault,
          {PdV<DtPrintPosition>(PdPrintPosition_e::kMiddle)}},
         {"none changes nothing",
          {PdV<Other>(PdEnum_t<Other>::kLeft), PdV<DtPrintPosition>(PdPrintPosition_e::kLeft),
           PdV<Dt>(PdEnum_t<Dt>::kLeft)},
          Mark::kOff,
          {}}},
        unit);
    // The other mark at the place of Dt's `at`.
    auto const otherAt = [](Mark at) { return PdV<Other>(PdSiblingValue<PdEnum_t<Other>>(at)); };
    PdCaseValue const otherOff = PdV<Other>(PdEnum_t<Other>::kOff);
    PdCaseValue const otherAtController = PdV<Other>(PdEnum_t<Other>::kControllerDefault);
    PdCaseValue const otherLeft = PdV<Other>(PdEnum_t<Other>::kLeft);
    std::vector<PdSwitchOffCase<Dt>> cases;
    // Each of the four edges gives five cases: one with the partner at the same edge, which ends,
    // three with it at another edge and one with it at the controller's place. The last four
    // expect the starting value back, so a rule that cleared the partner without comparing edges
    // would fail.
    for (Mark const edge : {Mark::kLeft, Mark::kTop, Mark::kRight, Mark::kBottom}) {
        cases.push_back({"the same edge: the other ends", edge, otherAt(edge), otherOff});
        for (Mark const elsewhere : {Mark::kLeft, Mark::kTop, Mark::kRight, Mark::kBottom}) {
            // The equal pair is the case pushed above, with the opposite result.
            if (elsewhere == edge) continue;
            cases.push_back(
                {"another edge: the other stays", edge, otherAt(elsewhere), otherAt(elsewhere)});
        }
        cases.push_back(
            {"the controller's place stays", edge, otherAtController, otherAtController});
    }
    // The image moves for the controller's place as well as for the four edges, because MarkRules
    // walks kMarkPlaces for the image and kMarkEdges for the partner.
    for (Mark const at : PdEnumRange(Mark::kLeft, Mark::kControllerDefault)) {
        for (PdPrintPosition_e const side : {PdPrintPosition_e::kLeft, PdPrintPosition_e::kRight}) {
            cases.push_back({"the image to the middle", at, PdV<DtPrintPosition>(side),
                             PdV<DtPrintPosition>(PdPrintPosition_e::kMiddle)});
        }
    }
    // Off and numbers past the last option match no edge or place that MarkRules walks, so the
    // image and the partner both keep the left position they start with.
    for (PdCaseOf<Dt> const value : PdOffAndBeyond<Dt>(Mark::kOff, Mark::kControllerDefault)) {
        cases.push_back({"none or unknown: the image stays", value,
                         PdV<DtPrintPosition>(PdPrintPosition_e::kLeft),
                         PdV<DtPrintPosition>(PdPrintPosition_e::kLeft)});
        cases.push_back({"none or unknown: the other stays", value, otherLeft, otherLeft});
    }
    PdCheckSwitchOffs<Dt>(JobMarksStart(), cases, unit);
}

PD_RULE_TEST(JobInfoRule, AMarkAtAnEdgeTakesItFromTheColourPatch,
             PdHoldOtherRuleBodies<DtJobInfo>) {
    CheckMarkRule<DtJobInfo, DtColorPatch>(unit);
}

PD_RULE_TEST(ColorPatchRule, APatchAtAnEdgeTakesItFromTheJobInformation,
             PdHoldOtherRuleBodies<DtColorPatch>) {
    CheckMarkRule<DtColorPatch, DtJobInfo>(unit);
}

PD_RULE_TEST(CutMarkScopeRule, MarksPerPageEndNUp, PdHoldOtherRuleBodies<DtCutMarkScope>) {
    std::vector<PdSwitchOffCase<DtCutMarkScope>> cases = {
        {"per page ends 2Forward", PdCutMarkScope_e::kPerPage, PdV<DtNUpCount>(PdNUpCount_e::k2),
         PdV<DtNUpCount>(PdNUpCount_e::k1)},
        {"per sheet keeps 2Forward", PdCutMarkScope_e::kPerSheet, PdV<DtNUpCount>(PdNUpCount_e::k2),
         PdV<DtNUpCount>(PdNUpCount_e::k2)},
        {"unknown keeps 2Forward", pd_enum_CutMarkScope::kOnePastTheOptions,
         PdV<DtNUpCount>(PdNUpCount_e::k2), PdV<DtNUpCount>(PdNUpCount_e::k2)},
    };
    // The cases written out above cover 2-up in detail; this adds the values from 2-up to reversed
    // 16-up, all expected to fall to one page per sheet.
    PdAddSwitchOffs(cases, "per page ends N-up", PdCutMarkScope_e::kPerPage,
                    PdValuesFrom<DtNUpCount>(PdNUpCount_e::k2, PdNUpCount_e::k16Reverse),
                    PdV<DtNUpCount>(PdNUpCount_e::k1));
    // The start holds marks per sheet, so that choosing marks per page really changes the scope
    // and the rule has something to react to.
    PdCheckSwitchOffs<DtCutMarkScope>(
        PdCoreDataBuilder().Set<DtCutMarkScope>(PdCutMarkScope_e::kPerSheet).Build(), cases, unit);
}

// Other rules reach these settings with one value only.
static_assert(PdFixedRuleValue<DtJobInfo>::sc_value == PdJobInfo_e::kOff);
static_assert(PdFixedRuleValue<DtColorPatch>::sc_value == PdColorPatch_e::kOff);
static_assert(PdFixedRuleValue<DtCutMarkScope>::sc_value == PdCutMarkScope_e::kPerSheet);
// The middle is also the position that MarkRules moves a left or right image to.
static_assert(PdFixedRuleValue<DtPrintPosition>::sc_value == PdPrintPosition_e::kMiddle);
static_assert(PdFixedRuleValue<DtImageShiftType>::sc_value == PdImageShiftType_e::kAllEqual);

}  // namespace
