// The crease side's rule: in the unit tests every other rule body holds to the generic body, so
// each case shows what this rule decides; the chain tests run them through every rule.

#include <gtest/gtest.h>

#include "core/constraints/generic_body_hold.h"
#include "core/constraints/rules/crease_test_support.h"
#include "core/constraints/testing/rule_cases.h"
#include "core/model/setting_values.h"
#include "core/model/testing/case_value.h"

namespace {

using CreaseSideHold = PdHoldOtherRuleBodies<DtCreaseSide>;

struct SideRowCase {
    char const* what;
    PdCreaseSide_e value;
    PdValues with;
    PdCaseValue from, to;
};

PD_RULE_TEST(CreaseSideRule, TheSideFollowsTheFoldDirection, CreaseSideHold) {
    PdAllowEverySizeAndMedium const allowed;
    auto const folded = [](PdFold_e f, PdFoldDirection_e d) {
        return PdValues{PdV<DtFold>(f), PdV<DtFoldDirection>(d)};
    };
    auto const creased = [](PdFold_e f, PdFoldDirection_e d, PdCrease_e c) {
        return PdValues{PdV<DtFold>(f), PdV<DtFoldDirection>(d), PdV<DtCrease>(c)};
    };
    SideRowCase const cases[] = {
        // The front side switching creasing on, and a back side with a fold inside, first.
        {"the front side switches creasing on",
         PdCreaseSide_e::kFront,
         {},
         PdV<DtCrease>(PdCrease_e::kOff),
         PdV<DtCrease>(PdCrease_e::k1Piece)},
        {"back, multi letter fold inside, two creases: creasing off", PdCreaseSide_e::kBack,
         creased(PdFold_e::kMultiLetterFold, PdFoldDirection_e::kInside, PdCrease_e::k2Pieces),
         PdV<DtCrease>(PdCrease_e::k2Pieces), PdV<DtCrease>(PdCrease_e::kOff)},
        {"back, multi centre fold inside, one crease: outside", PdCreaseSide_e::kBack,
         creased(PdFold_e::kMultiCenterFold, PdFoldDirection_e::kInside, PdCrease_e::k1Piece),
         PdV<DtFoldDirection>(PdFoldDirection_e::kInside),
         PdV<DtFoldDirection>(PdFoldDirection_e::kOutside)},
        // Every further row.
        {"front, multi centre fold inside: one crease", PdCreaseSide_e::kFront,
         folded(PdFold_e::kMultiCenterFold, PdFoldDirection_e::kInside),
         PdV<DtCrease>(PdCrease_e::kOff), PdV<DtCrease>(PdCrease_e::k1Piece)},
        // The first row switches creasing on before the two-crease row can find it off.
        {"front, multi letter fold inside: one crease first", PdCreaseSide_e::kFront,
         folded(PdFold_e::kMultiLetterFold, PdFoldDirection_e::kInside),
         PdV<DtCrease>(PdCrease_e::kOff), PdV<DtCrease>(PdCrease_e::k1Piece)},
        {"front, multi centre fold outside, one crease: the fold goes", PdCreaseSide_e::kFront,
         creased(PdFold_e::kMultiCenterFold, PdFoldDirection_e::kOutside, PdCrease_e::k1Piece),
         PdV<DtFold>(PdFold_e::kMultiCenterFold), PdV<DtFold>(PdFold_e::kNone)},
        {"front, multi letter fold outside, two creases: the fold goes", PdCreaseSide_e::kFront,
         creased(PdFold_e::kMultiLetterFold, PdFoldDirection_e::kOutside, PdCrease_e::k2Pieces),
         PdV<DtFold>(PdFold_e::kMultiLetterFold), PdV<DtFold>(PdFold_e::kNone)},
        {"back, multi centre fold outside: the direction stays", PdCreaseSide_e::kBack,
         creased(PdFold_e::kMultiCenterFold, PdFoldDirection_e::kOutside, PdCrease_e::k1Piece),
         PdV<DtFoldDirection>(PdFoldDirection_e::kOutside),
         PdV<DtFoldDirection>(PdFoldDirection_e::kOutside)},
        {"back, multi centre fold, two creases: the direction stays", PdCreaseSide_e::kBack,
         creased(PdFold_e::kMultiCenterFold, PdFoldDirection_e::kInside, PdCrease_e::k2Pieces),
         PdV<DtFoldDirection>(PdFoldDirection_e::kInside),
         PdV<DtFoldDirection>(PdFoldDirection_e::kInside)},
        {"back, multi letter fold outside: creasing stays", PdCreaseSide_e::kBack,
         creased(PdFold_e::kMultiLetterFold, PdFoldDirection_e::kOutside, PdCrease_e::k2Pieces),
         PdV<DtCrease>(PdCrease_e::k2Pieces), PdV<DtCrease>(PdCrease_e::k2Pieces)},
        {"back leaves creasing off",
         PdCreaseSide_e::kBack,
         {},
         PdV<DtCrease>(PdCrease_e::kOff),
         PdV<DtCrease>(PdCrease_e::kOff)},
        // Bad input: a side beyond the options matches no row.
        {"side 2 leaves creasing off",
         PdEnumOfNumber<PdCreaseSide_e>(2),
         {},
         PdV<DtCrease>(PdCrease_e::kOff),
         PdV<DtCrease>(PdCrease_e::kOff)},
        {"side 255 leaves the fold", PdEnumOfNumber<PdCreaseSide_e>(255),
         creased(PdFold_e::kMultiLetterFold, PdFoldDirection_e::kOutside, PdCrease_e::k2Pieces),
         PdV<DtFold>(PdFold_e::kMultiLetterFold), PdV<DtFold>(PdFold_e::kMultiLetterFold)},
    };
    for (SideRowCase const& c : cases) {
        SCOPED_TRACE(c.what);
        PdCoreData const start =
            PdWithValues(PdWith(PdA4Job()
                                    .Set<DtCreaseSide>(c.value == PdCreaseSide_e::kFront
                                                           ? PdCreaseSide_e::kBack
                                                           : PdCreaseSide_e::kFront)
                                    .Build(),
                                c.with),
                         {c.from});
        PdCheckRowCaseOrChain<DtCreaseSide>(unit, start, c.value, c.from, c.to, nullptr);
    }
}

// With creasing off the front side switches it on: D1 sets one crease before the rows that test
// creasing off, which then find it on; with the crease count being set they fire.
PD_RULE_TEST(CreaseSideRule, LaterRowsSeeWhatTheFirstSwitchedOn, CreaseSideHold) {
    PdAllowEverySizeAndMedium const allowed;
    PdCoreData const start = PdWith(PdA4Job().Set<DtCreaseSide>(PdCreaseSide_e::kBack).Build(),
                                    {PdV<DtFold>(PdFold_e::kMultiCenterFold),
                                     PdV<DtFoldDirection>(PdFoldDirection_e::kOutside)});
    for (bool const bCreaseOnStack : {false, true}) {
        SCOPED_TRACE(bCreaseOnStack ? "crease count being set" : "crease count free");
        PdRuleRunInputs inputs;
        if (bCreaseOnStack) inputs.beingSet = {&PdGetCoreDataMember<DtCrease>()};
        for (PdRulePath const path : kRulePaths) {
            PdCoreData const after =
                PdRunOnPath<DtCreaseSide>(path, start, PdCreaseSide_e::kFront, inputs);
            if (unit) {
                // D1 switches on, so D4 (creasing off) does not fire but D5 (one crease) does.
                PdValues const expected =
                    bCreaseOnStack
                        ? PdValues{PdV<DtCrease>(PdCrease_e::kOff), PdV<DtFold>(PdFold_e::kNone)}
                        : PdValues{PdV<DtCrease>(PdCrease_e::k1Piece),
                                   PdV<DtFold>(PdFold_e::kNone)};
                EXPECT_EQ(PdDescribeDifferences(PdWith(after, expected), after), "");
            }
        }
    }
}

}  // namespace
