// The cut-mark rules on their own: every other rule body holds to the generic body in the unit
// tests; the chain tests run the same changes through every rule.

#include <gtest/gtest.h>

#include "core/constraints/generic_body_hold.h"
#include "core/constraints/rules/switch_off_test_support.h"
#include "core/constraints/testing/rule_cases.h"
#include "core/model/testing/case_value.h"

namespace {

// One-sided on purpose: the switch to two-sided output that kOnlyFront brings then shows up as a
// change.
PdCoreData OneSidedJob() { return PdCoreDataBuilder().Set<DtDuplex>(PdDuplex_e::kFalse).Build(); }

// Cut marks "OFF", "CORNER", "CENTER", "CORNERANDCENTER" elsewhere: the same indexes.
static_assert(PdNumberOf(PdCutMarks_e::kOff) == 0 && PdNumberOf(PdCutMarks_e::kCorner) == 1 &&
              PdNumberOf(PdCutMarks_e::kCenter) == 2 &&
              PdNumberOf(PdCutMarks_e::kCornerCenter) == 3);

// Crosses the cut-mark values with the options they exclude, then adds the cases for the front
// side only by hand, because there it is kOff, not the marks, that makes the change.
PD_RULE_TEST(CutMarksRule, MarksTakeBackNumberingTrimLineAndPosters,
             PdHoldOtherRuleBodies<DtCutMarks>) {
    // The marks 1 to 3 must turn each listed value into the kOff of its option, for example
    // kBrokenLine into PdTrimLine_e::kOff. The last argument supplies the values without marks,
    // kOff and the one beyond kCornerCenter, for which no row takes these options back.
    std::vector<PdSwitchOffCase<DtCutMarks>> cases = PdTakeBackCases<DtCutMarks>(
        {
            {PdVs<DtSetNumberingMode>(
                 {PdSetNumberingMode_e::kStampForAllPages, PdSetNumberingMode_e::kStampFor1stPage}),
             PdV<DtSetNumberingMode>(PdSetNumberingMode_e::kOff)},
            {PdVs<DtTrimLine>({PdTrimLine_e::kSolidLine, PdTrimLine_e::kBrokenLine}),
             PdV<DtTrimLine>(PdTrimLine_e::kOff)},
            {PdValuesFrom<DtPosterPrint>(PdPosterPrint_e::kCentral,
                                         PdPosterPrint_e::kCentralDivided),
             PdV<DtPosterPrint>(PdPosterPrint_e::kOff)},
        },
        PdCasesFrom<DtCutMarks>(PdCutMarks_e::kCorner, PdCutMarks_e::kCornerCenter),
        PdOffAndBeyond<DtCutMarks>(PdCutMarks_e::kOff, PdCutMarks_e::kCornerCenter));
    cases.push_back({"off: cut marks on both sides", PdCutMarks_e::kOff,
                     PdV<DtCutMarkDuplex>(PdCutMarkDuplex_e::kOnlyFront),
                     PdV<DtCutMarkDuplex>(PdCutMarkDuplex_e::kBothSides)});
    // The range starts at 1, past kOff, and takes in the value beyond the options. None of these
    // has a row for DtCutMarkDuplex, so the value before and the value after are the same.
    for (PdCutMarks_e const marks :
         PdEnumRange(PdCutMarks_e::kCorner, pd_enum_CutMarks::kOnePastTheOptions)) {
        cases.push_back({"marks, or beyond the options, keep the front side only", marks,
                         PdV<DtCutMarkDuplex>(PdCutMarkDuplex_e::kOnlyFront),
                         PdV<DtCutMarkDuplex>(PdCutMarkDuplex_e::kOnlyFront)});
    }
    PdCheckSwitchOffs<DtCutMarks>(OneSidedJob(), cases, unit);
}

// The first check lets both changes happen together; the next two start with one half already in
// place, so that each change is seen by itself.
PD_RULE_TEST(CutMarkDuplexRule, FrontSideOnlyNeedsTwoSidedOutputWithMarks,
             PdHoldOtherRuleBodies<DtCutMarkDuplex>) {
    // The start is one-sided and has no marks, so kOnlyFront has to bring kTrue for duplex and
    // kCorner for the marks. The empty lists stand for no change at all.
    PdCheckChanges<DtCutMarkDuplex>(
        OneSidedJob(),
        {{"front only: two-sided, with corner marks",
          {},
          PdCutMarkDuplex_e::kOnlyFront,
          {PdV<DtDuplex>(PdDuplex_e::kTrue), PdV<DtCutMarks>(PdCutMarks_e::kCorner)}},
         {"both sides changes nothing", {}, PdCutMarkDuplex_e::kBothSides, {}},
         {"beyond the options changes nothing", {}, pd_enum_CutMarkDuplex::kOnePastTheOptions, {}}},
        unit);
    // With centre marks in the start the marks need no change, which leaves duplex as the one
    // thing to follow: kFalse becomes kTrue, and kTrue stays.
    PdCheckSwitchOffs<DtCutMarkDuplex>(
        PdCoreDataBuilder(OneSidedJob()).Set<DtCutMarks>(PdCutMarks_e::kCenter).Build(),
        {{"two-sided", PdCutMarkDuplex_e::kOnlyFront, PdV<DtDuplex>(PdDuplex_e::kFalse),
          PdV<DtDuplex>(PdDuplex_e::kTrue)},
         {"two-sided already", PdCutMarkDuplex_e::kOnlyFront, PdV<DtDuplex>(PdDuplex_e::kTrue),
          PdV<DtDuplex>(PdDuplex_e::kTrue)}},
        unit);
    // Here the output is two-sided from the start and the marks vary: kOff becomes kCorner,
    // kCenter stays, and kBothSides leaves kOff alone.
    PdCheckSwitchOffs<DtCutMarkDuplex>(
        PdCoreDataBuilder().Set<DtDuplex>(PdDuplex_e::kTrue).Build(),
        {{"corner marks", PdCutMarkDuplex_e::kOnlyFront, PdV<DtCutMarks>(PdCutMarks_e::kOff),
          PdV<DtCutMarks>(PdCutMarks_e::kCorner)},
         {"centre marks stay", PdCutMarkDuplex_e::kOnlyFront,
          PdV<DtCutMarks>(PdCutMarks_e::kCenter), PdV<DtCutMarks>(PdCutMarks_e::kCenter)},
         {"both sides adds none", PdCutMarkDuplex_e::kBothSides,
          PdV<DtCutMarks>(PdCutMarks_e::kOff), PdV<DtCutMarks>(PdCutMarks_e::kOff)}},
        unit);
}

// The fixed value has to be the one for which CutMarkDuplexRules returns without a change.
static_assert(PdFixedRuleValue<DtCutMarkDuplex>::sc_value == PdCutMarkDuplex_e::kBothSides);

}  // namespace
