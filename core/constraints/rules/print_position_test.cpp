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
    std::vector<PdSwitchOffCase> cases;
    for (PdCaseNumber const edge : {PdPrintPosition_e::kLeft, PdPrintPosition_e::kRight}) {
        PdAddSwitchOffs(cases, "layout off", edge, "Layout",
                        PdValuesFrom(PdLayout_e::kAdhBinding, PdLayout_e::k8Repeat),
                        PdLayout_e::kNone);
        PdAddSwitchOffs(cases, "job information off", edge, "JobInfo",
                        PdValuesFrom(PdJobInfo_e::kLeft, PdJobInfo_e::kControllerDefault),
                        PdJobInfo_e::kOff);
        PdAddSwitchOffs(cases, "colour patch off", edge, "ColorPatch",
                        PdValuesFrom(PdJobInfo_e::kLeft, PdJobInfo_e::kControllerDefault),
                        PdJobInfo_e::kOff);
    }
    for (PdCaseNumber const value :
         PdOffAndBeyond(PdPrintPosition_e::kMiddle, PdPrintPosition_e::kRight)) {
        cases.push_back({"middle or unknown keeps the layout", value, "Layout", PdLayout_e::k2in1,
                         PdLayout_e::k2in1});
        cases.push_back({"middle or unknown keeps the mark", value, "JobInfo", PdJobInfo_e::kLeft,
                         PdJobInfo_e::kLeft});
        cases.push_back({"middle or unknown keeps the patch", value, "ColorPatch",
                         PdJobInfo_e::kRight, PdJobInfo_e::kRight});
    }
    PdCheckSwitchOffs<DtPrintPosition>(PrintPositionStart(), cases, unit);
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
    std::vector<PdSwitchOffCase> cases = {
        {"front and back: duplex", PdImageShiftType_e::kSeparateFrontBack, "Duplex",
         PdDuplex_e::kFalse, PdDuplex_e::kTrue},
        {"all equal keeps simplex", PdImageShiftType_e::kAllEqual, "Duplex", PdDuplex_e::kFalse,
         PdDuplex_e::kFalse},
        {"unknown keeps simplex", pd_enum_ImageShiftType::kOnePastTheOptions, "Duplex",
         PdDuplex_e::kFalse, PdDuplex_e::kFalse},
        {"no shift keeps simplex", PdImageShiftType_e::kOff, "Duplex", PdDuplex_e::kFalse,
         PdDuplex_e::kFalse},
    };
    for (char const* distance :
         {"HorizontalShiftBack", "VerticalShiftBack", "HorizontalShift", "VerticalShift"}) {
        for (PdCaseNumber const from : {5LL, -5LL, 2147483647LL}) {
            cases.push_back({"no shift: back to 0, also while being set", PdImageShiftType_e::kOff,
                             distance, from, 0, nullptr, true});
            cases.push_back(
                {"a shift keeps it", PdImageShiftType_e::kAllEqual, distance, from, from});
            cases.push_back({"front and back keep it", PdImageShiftType_e::kSeparateFrontBack,
                             distance, from, from});
        }
    }
    PdCheckSwitchOffs<DtImageShiftType>(PrintPositionStart(), cases, unit);
}

}  // namespace
