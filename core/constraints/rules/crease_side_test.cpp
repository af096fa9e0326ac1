// The crease side's rule: in the unit tests every other rule body holds to the generic body, so
// each case shows what this rule decides; the chain tests run them through every rule.

#include <gtest/gtest.h>

#include "core/constraints/generic_body_hold.h"
#include "core/constraints/rules/crease_test_support.h"
#include "core/constraints/testing/case_number.h"
#include "core/constraints/testing/rule_cases.h"
#include "core/model/setting_values.h"

namespace {

using CreaseSideHold = PdHoldOtherRuleBodies<DtCreaseSide>;

namespace crease = pd_enum_Crease;
namespace dir = pd_enum_FoldDirection;
namespace fold = pd_enum_Fold;
namespace side = pd_enum_CreaseSide;

struct SideRowCase {
    char const* what;
    PdCreaseSide_e value;
    PdValues with;
    char const* target;
    PdCaseNumber from, to;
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
        // The Part's edge cases first.
        {"the front side switches creasing on",
         side::kFront,
         {},
         "Crease",
         crease::kOff,
         crease::k1Piece},
        {"back, multi letter fold inside, two creases: creasing off", side::kBack,
         creased(fold::kMultiLetterFold, dir::kInside, crease::k2Pieces), "Crease",
         crease::k2Pieces, crease::kOff},
        {"back, multi centre fold inside, one crease: outside", side::kBack,
         creased(fold::kMultiCenterFold, dir::kInside, crease::k1Piece), "FoldDirection",
         dir::kInside, dir::kOutside},
        // Every further row.
        {"front, multi centre fold inside: one crease", side::kFront,
         folded(fold::kMultiCenterFold, dir::kInside), "Crease", crease::kOff, crease::k1Piece},
        // The first row switches creasing on before the two-crease row can find it off.
        {"front, multi letter fold inside: one crease first", side::kFront,
         folded(fold::kMultiLetterFold, dir::kInside), "Crease", crease::kOff, crease::k1Piece},
        {"front, multi centre fold outside, one crease: the fold goes", side::kFront,
         creased(fold::kMultiCenterFold, dir::kOutside, crease::k1Piece), "Fold",
         fold::kMultiCenterFold, fold::kNone},
        {"front, multi letter fold outside, two creases: the fold goes", side::kFront,
         creased(fold::kMultiLetterFold, dir::kOutside, crease::k2Pieces), "Fold",
         fold::kMultiLetterFold, fold::kNone},
        {"back, multi centre fold outside: the direction stays", side::kBack,
         creased(fold::kMultiCenterFold, dir::kOutside, crease::k1Piece), "FoldDirection",
         dir::kOutside, dir::kOutside},
        {"back, multi centre fold, two creases: the direction stays", side::kBack,
         creased(fold::kMultiCenterFold, dir::kInside, crease::k2Pieces), "FoldDirection",
         dir::kInside, dir::kInside},
        {"back, multi letter fold outside: creasing stays", side::kBack,
         creased(fold::kMultiLetterFold, dir::kOutside, crease::k2Pieces), "Crease",
         crease::k2Pieces, crease::k2Pieces},
        {"back leaves creasing off", side::kBack, {}, "Crease", crease::kOff, crease::kOff},
        // Bad input: a side beyond the options matches no row.
        {"side 2 leaves creasing off",
         PdEnumOfNumber<PdCreaseSide_e>(2),
         {},
         "Crease",
         crease::kOff,
         crease::kOff},
        {"side 255 leaves the fold", PdEnumOfNumber<PdCreaseSide_e>(255),
         creased(fold::kMultiLetterFold, dir::kOutside, crease::k2Pieces), "Fold",
         fold::kMultiLetterFold, fold::kMultiLetterFold},
    };
    for (SideRowCase const& c : cases) {
        SCOPED_TRACE(c.what);
        PdCoreData const start = PdWithValues(
            PdWith(PdA4Job()
                       .Set<DtCreaseSide>(c.value == side::kFront ? side::kBack : side::kFront)
                       .Build(),
                   c.with),
            {{c.target, c.from}});
        PdCheckRowCaseOrChain<DtCreaseSide>(unit, start, c.value, c.target, c.from, c.to, nullptr);
    }
}

// With creasing off the front side switches it on: D1 sets one crease before the rows that test
// creasing off, which then find it on; with the crease count being set they fire.
PD_RULE_TEST(CreaseSideRule, LaterRowsSeeWhatTheFirstSwitchedOn, CreaseSideHold) {
    PdAllowEverySizeAndMedium const allowed;
    PdCoreData const start =
        PdWith(PdA4Job().Set<DtCreaseSide>(side::kBack).Build(),
               {PdV<DtFold>(fold::kMultiCenterFold), PdV<DtFoldDirection>(dir::kOutside)});
    for (bool const bCreaseOnStack : {false, true}) {
        SCOPED_TRACE(bCreaseOnStack ? "crease count being set" : "crease count free");
        PdRuleRunInputs inputs;
        if (bCreaseOnStack) inputs.beingSet = {&PdGetCoreDataMember<DtCrease>()};
        for (PdRulePath const path : kRulePaths) {
            PdCoreData const after = PdRunOnPath<DtCreaseSide>(path, start, side::kFront, inputs);
            if (unit) {
                // D1 switches on, so D4 (creasing off) does not fire but D5 (one crease) does.
                PdValues const expected =
                    bCreaseOnStack
                        ? PdValues{PdV<DtCrease>(crease::kOff), PdV<DtFold>(fold::kNone)}
                        : PdValues{PdV<DtCrease>(crease::k1Piece), PdV<DtFold>(fold::kNone)};
                EXPECT_EQ(PdDescribeDifferences(PdWith(after, expected), after), "");
            }
        }
    }
}

}  // namespace
