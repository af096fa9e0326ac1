// The cut-mark rules on their own: every other rule body holds to the generic body in the unit
// tests; the chain tests run the same changes through every rule.

#include <gtest/gtest.h>

#include "core/constraints/generic_body_hold.h"
#include "core/constraints/rules/switch_off_test_support.h"
#include "core/constraints/testing/case_number.h"
#include "core/constraints/testing/rule_cases.h"

namespace {

namespace cutMarks = pd_enum_CutMarks;
namespace marksDuplex = pd_enum_CutMarkDuplex;
namespace numbering = pd_enum_SetNumberingMode;
namespace trimLine = pd_enum_TrimLine;
namespace poster = pd_enum_PosterPrint;

PdCoreData OneSidedJob() { return PdCoreDataBuilder().Set<DtDuplex>(PdDuplex_e::kFalse).Build(); }

// Cut marks "OFF", "CORNER", "CENTER", "CORNERANDCENTER" elsewhere: the same indexes.
static_assert(PdNumberOf(cutMarks::kOff) == 0 && PdNumberOf(cutMarks::kCorner) == 1 &&
              PdNumberOf(cutMarks::kCenter) == 2 && PdNumberOf(cutMarks::kCornerCenter) == 3);

PD_RULE_TEST(CutMarksRule, MarksTakeBackNumberingTrimLineAndPosters,
             PdHoldOtherRuleBodies<DtCutMarks>) {
    std::vector<PdSwitchOffCase> cases = PdTakeBackCases(
        {
            {"SetNumberingMode",
             {numbering::kStampForAllPages, numbering::kStampFor1stPage},
             numbering::kOff},
            {"TrimLine", {trimLine::kSolidLine, trimLine::kBrokenLine}, trimLine::kOff},
            {"PosterPrint", PdValuesFrom(poster::kCentral, poster::kCentralDivided), poster::kOff},
        },
        PdValuesFrom(cutMarks::kCorner, cutMarks::kCornerCenter),
        PdOffAndBeyond(cutMarks::kOff, cutMarks::kCornerCenter));
    cases.push_back({"off: cut marks on both sides", cutMarks::kOff, "CutMarkDuplex",
                     marksDuplex::kOnlyFront, marksDuplex::kBothSides});
    for (PdCaseNumber const marks : PdValuesFrom(cutMarks::kCorner, cutMarks::kOnePastTheOptions)) {
        cases.push_back({"marks, or beyond the options, keep the front side only", marks,
                         "CutMarkDuplex", marksDuplex::kOnlyFront, marksDuplex::kOnlyFront});
    }
    PdCheckSwitchOffs<DtCutMarks>(OneSidedJob(), cases, unit);
}

PD_RULE_TEST(CutMarkDuplexRule, FrontSideOnlyNeedsTwoSidedOutputWithMarks,
             PdHoldOtherRuleBodies<DtCutMarkDuplex>) {
    PdCheckChanges<DtCutMarkDuplex>(
        OneSidedJob(),
        {{"front only: two-sided, with corner marks",
          {},
          marksDuplex::kOnlyFront,
          {{"Duplex", PdDuplex_e::kTrue}, {"CutMarks", cutMarks::kCorner}}},
         {"both sides changes nothing", {}, marksDuplex::kBothSides, {}},
         {"beyond the options changes nothing", {}, marksDuplex::kOnePastTheOptions, {}}},
        unit);
    PdCheckSwitchOffs<DtCutMarkDuplex>(
        PdCoreDataBuilder(OneSidedJob()).Set<DtCutMarks>(cutMarks::kCenter).Build(),
        {{"two-sided", marksDuplex::kOnlyFront, "Duplex", PdDuplex_e::kFalse, PdDuplex_e::kTrue},
         {"two-sided already", marksDuplex::kOnlyFront, "Duplex", PdDuplex_e::kTrue,
          PdDuplex_e::kTrue}},
        unit);
    PdCheckSwitchOffs<DtCutMarkDuplex>(
        PdCoreDataBuilder().Set<DtDuplex>(PdDuplex_e::kTrue).Build(),
        {{"corner marks", marksDuplex::kOnlyFront, "CutMarks", cutMarks::kOff, cutMarks::kCorner},
         {"centre marks stay", marksDuplex::kOnlyFront, "CutMarks", cutMarks::kCenter,
          cutMarks::kCenter},
         {"both sides adds none", marksDuplex::kBothSides, "CutMarks", cutMarks::kOff,
          cutMarks::kOff}},
        unit);
}

static_assert(PdFixedRuleValue<DtCutMarkDuplex>::sc_value == marksDuplex::kBothSides);

}  // namespace
