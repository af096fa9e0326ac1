// The print-position and image-shift rules on their own: every other rule body holds to the
// generic body in the unit tests; the chain tests run the same changes through every rule.

#include <gtest/gtest.h>

#include "core/constraints/generic_body_hold.h"
#include "core/constraints/rules/switch_off_test_support.h"
#include "core/constraints/testing/case_number.h"
#include "core/constraints/testing/rule_cases.h"

namespace {

namespace position = pd_enum_PrintPosition;
namespace layout = pd_enum_Layout;
namespace mark = pd_enum_JobInfo;
namespace shift = pd_enum_ImageShiftType;

PdCoreData const& PrintPositionStart() {
    static PdCoreData const start = PdCoreDataBuilder().Build();
    return start;
}

PD_RULE_TEST(PrintPositionRule, AnImageAtAnEdgeTakesBackLayoutAndMarks,
             PdHoldOtherRuleBodies<DtPrintPosition>) {
    PdCheckChanges<DtPrintPosition>(
        PrintPositionStart(),
        {{"left ends the booklet",
          {{"Layout", layout::kBooklet}},
          position::kLeft,
          {{"Layout", layout::kNone}}},
         {"right ends both marks and stays right",
          {{"JobInfo", mark::kLeft}, {"ColorPatch", PdColorPatch_e::kControllerDefault}},
          position::kRight,
          {{"JobInfo", mark::kOff}, {"ColorPatch", PdColorPatch_e::kOff}}},
         {"middle changes nothing",
          {{"Layout", layout::kBooklet}, {"JobInfo", mark::kLeft}, {"ColorPatch", mark::kTop}},
          position::kMiddle,
          {}}},
        unit);
    std::vector<PdSwitchOffCase> cases;
    for (PdCaseNumber const edge : {position::kLeft, position::kRight}) {
        PdAddSwitchOffs(cases, "layout off", edge, "Layout",
                        PdValuesFrom(layout::kAdhBinding, layout::k8Repeat), layout::kNone);
        PdAddSwitchOffs(cases, "job information off", edge, "JobInfo",
                        PdValuesFrom(mark::kLeft, mark::kControllerDefault), mark::kOff);
        PdAddSwitchOffs(cases, "colour patch off", edge, "ColorPatch",
                        PdValuesFrom(mark::kLeft, mark::kControllerDefault), mark::kOff);
    }
    for (PdCaseNumber const value : PdOffAndBeyond(position::kMiddle, position::kRight)) {
        cases.push_back(
            {"middle or unknown keeps the layout", value, "Layout", layout::k2in1, layout::k2in1});
        cases.push_back(
            {"middle or unknown keeps the mark", value, "JobInfo", mark::kLeft, mark::kLeft});
        cases.push_back(
            {"middle or unknown keeps the patch", value, "ColorPatch", mark::kRight, mark::kRight});
    }
    PdCheckSwitchOffs<DtPrintPosition>(PrintPositionStart(), cases, unit);
}

PD_RULE_TEST(ImageShiftTypeRule, FrontAndBackNeedDuplexAndNoShiftClearsTheDistances,
             PdHoldOtherRuleBodies<DtImageShiftType>) {
    PdCheckChanges<DtImageShiftType>(
        PrintPositionStart(),
        {{"only the horizontal shift is set",
          {{"HorizontalShift", 5}},
          shift::kOff,
          {{"HorizontalShift", 0}}},
         {"one shift for all changes nothing",
          {{"HorizontalShift", 5}, {"VerticalShiftBack", -5}, {"Duplex", PdDuplex_e::kFalse}},
          shift::kAllEqual,
          {}}},
        unit);
    std::vector<PdSwitchOffCase> cases = {
        {"front and back: duplex", shift::kSeparateFrontBack, "Duplex", PdDuplex_e::kFalse,
         PdDuplex_e::kTrue},
        {"all equal keeps simplex", shift::kAllEqual, "Duplex", PdDuplex_e::kFalse,
         PdDuplex_e::kFalse},
        {"unknown keeps simplex", shift::kOnePastTheOptions, "Duplex", PdDuplex_e::kFalse,
         PdDuplex_e::kFalse},
        {"no shift keeps simplex", shift::kOff, "Duplex", PdDuplex_e::kFalse, PdDuplex_e::kFalse},
    };
    for (char const* distance :
         {"HorizontalShiftBack", "VerticalShiftBack", "HorizontalShift", "VerticalShift"}) {
        for (PdCaseNumber const from : {5LL, -5LL, 2147483647LL}) {
            cases.push_back({"no shift: back to 0, also while being set", shift::kOff, distance,
                             from, 0, nullptr, true});
            cases.push_back({"a shift keeps it", shift::kAllEqual, distance, from, from});
            cases.push_back(
                {"front and back keep it", shift::kSeparateFrontBack, distance, from, from});
        }
    }
    PdCheckSwitchOffs<DtImageShiftType>(PrintPositionStart(), cases, unit);
}

}  // namespace
