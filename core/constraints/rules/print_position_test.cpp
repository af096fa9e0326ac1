// The print-position and image-shift rules on their own: every other rule body holds to the
// generic body in the unit tests; the chain tests run the same changes through every rule.

#include <gtest/gtest.h>

#include "core/constraints/generic_body_hold.h"
#include "core/constraints/rules/switch_off_test_support.h"
#include "core/constraints/testing/rule_cases.h"
#include "core/model/testing/case_value.h"

namespace {

PdCoreData const& PrintPositionStart() {
    static PdCoreData const start = PdCoreDataBuilder().Build();
    return start;
}

PD_RULE_TEST(PrintPositionRule, AnImageAtAnEdgeTakesBackLayoutAndMarks,
             PdHoldOtherRuleBodies<DtPrintPosition>) {
    PdCheckChanges<DtPrintPosition>(
        PrintPositionStart(),
        {{"left ends the booklet",
          {PdV<DtLayout>(PdLayout_e::kBooklet)},
          PdPrintPosition_e::kLeft,
          {PdV<DtLayout>(PdLayout_e::kNone)}},
         {"right ends both marks and stays right",
          {PdV<DtJobInfo>(PdJobInfo_e::kLeft),
           PdV<DtColorPatch>(PdColorPatch_e::kControllerDefault)},
          PdPrintPosition_e::kRight,
          {PdV<DtJobInfo>(PdJobInfo_e::kOff), PdV<DtColorPatch>(PdColorPatch_e::kOff)}},
         {"middle changes nothing",
          {PdV<DtLayout>(PdLayout_e::kBooklet), PdV<DtJobInfo>(PdJobInfo_e::kLeft),
           PdV<DtColorPatch>(PdColorPatch_e::kTop)},
          PdPrintPosition_e::kMiddle,
          {}}},
        unit);
    std::vector<PdSwitchOffCase<DtPrintPosition>> cases;
    for (PdPrintPosition_e const edge : {PdPrintPosition_e::kLeft, PdPrintPosition_e::kRight}) {
        PdAddSwitchOffs(cases, "layout off", edge,
                        PdValuesFrom<DtLayout>(PdLayout_e::kAdhBinding, PdLayout_e::k8Repeat),
                        PdV<DtLayout>(PdLayout_e::kNone));
        PdAddSwitchOffs(
            cases, "job information off", edge,
            PdValuesFrom<DtJobInfo>(PdJobInfo_e::kLeft, PdJobInfo_e::kControllerDefault),
            PdV<DtJobInfo>(PdJobInfo_e::kOff));
        PdAddSwitchOffs(
            cases, "colour patch off", edge,
            PdValuesFrom<DtColorPatch>(PdColorPatch_e::kLeft, PdColorPatch_e::kControllerDefault),
            PdV<DtColorPatch>(PdColorPatch_e::kOff));
    }
    for (PdCaseOf<DtPrintPosition> const value :
         PdOffAndBeyond<DtPrintPosition>(PdPrintPosition_e::kMiddle, PdPrintPosition_e::kRight)) {
        cases.push_back({"middle or unknown keeps the layout", value,
                         PdV<DtLayout>(PdLayout_e::k2in1), PdV<DtLayout>(PdLayout_e::k2in1)});
        cases.push_back({"middle or unknown keeps the mark", value,
                         PdV<DtJobInfo>(PdJobInfo_e::kLeft), PdV<DtJobInfo>(PdJobInfo_e::kLeft)});
        cases.push_back({"middle or unknown keeps the patch", value,
                         PdV<DtColorPatch>(PdColorPatch_e::kRight),
                         PdV<DtColorPatch>(PdColorPatch_e::kRight)});
    }
    PdCheckSwitchOffs<DtPrintPosition>(PrintPositionStart(), cases, unit);
}

// No shift takes shift distance Distance back to 0, also while it is being set; a shift keeps it.
template <typename Distance>
void AddDistanceCases(std::vector<PdSwitchOffCase<DtImageShiftType>>& cases) {
    for (long long const from : {5LL, -5LL, 2147483647LL}) {
        PdCaseValue const at = PdV<Distance>(from);
        cases.push_back({"no shift: back to 0, also while being set", PdImageShiftType_e::kOff, at,
                         PdV<Distance>(0), nullptr, true});
        cases.push_back({"a shift keeps it", PdImageShiftType_e::kAllEqual, at, at});
        cases.push_back({"front and back keep it", PdImageShiftType_e::kSeparateFrontBack, at, at});
    }
}

PD_RULE_TEST(ImageShiftTypeRule, FrontAndBackNeedDuplexAndNoShiftClearsTheDistances,
             PdHoldOtherRuleBodies<DtImageShiftType>) {
    PdCheckChanges<DtImageShiftType>(PrintPositionStart(),
                                     {{"only the horizontal shift is set",
                                       {PdV<DtHorizontalShift>(5)},
                                       PdImageShiftType_e::kOff,
                                       {PdV<DtHorizontalShift>(0)}},
                                      {"one shift for all changes nothing",
                                       {PdV<DtHorizontalShift>(5), PdV<DtVerticalShiftBack>(-5),
                                        PdV<DtDuplex>(PdDuplex_e::kFalse)},
                                       PdImageShiftType_e::kAllEqual,
                                       {}}},
                                     unit);
    std::vector<PdSwitchOffCase<DtImageShiftType>> cases = {
        {"front and back: duplex", PdImageShiftType_e::kSeparateFrontBack,
         PdV<DtDuplex>(PdDuplex_e::kFalse), PdV<DtDuplex>(PdDuplex_e::kTrue)},
        {"all equal keeps simplex", PdImageShiftType_e::kAllEqual,
         PdV<DtDuplex>(PdDuplex_e::kFalse), PdV<DtDuplex>(PdDuplex_e::kFalse)},
        {"unknown keeps simplex", pd_enum_ImageShiftType::kOnePastTheOptions,
         PdV<DtDuplex>(PdDuplex_e::kFalse), PdV<DtDuplex>(PdDuplex_e::kFalse)},
        {"no shift keeps simplex", PdImageShiftType_e::kOff, PdV<DtDuplex>(PdDuplex_e::kFalse),
         PdV<DtDuplex>(PdDuplex_e::kFalse)},
    };
    AddDistanceCases<DtHorizontalShiftBack>(cases);
    AddDistanceCases<DtVerticalShiftBack>(cases);
    AddDistanceCases<DtHorizontalShift>(cases);
    AddDistanceCases<DtVerticalShift>(cases);
    PdCheckSwitchOffs<DtImageShiftType>(PrintPositionStart(), cases, unit);
}

}  // namespace
