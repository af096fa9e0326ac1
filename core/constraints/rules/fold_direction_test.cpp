// The fold direction's rule on its own: every other rule body holds to the generic body.

#include <gtest/gtest.h>

#include "core/constraints/generic_body_hold.h"
#include "core/constraints/rules/fold_test_support.h"
#include "core/constraints/testing/case_number.h"

namespace {

using namespace pd_fold_test;

TEST(FoldDirectionRule, TheDirectionDecidesOutputOrderStitchAndCreaseSide) {
    PdHoldOtherRuleBodies<DtFoldDirection> const hold;
    PdFoldCase const cases[] = {
        {"inside ends a multi centre fold booklet",
         {V<DtFold>(PdFold_e::kMultiCenterFold), V<DtLayout>(PdLayout_e::kBooklet)},
         PdFoldDirection_e::kInside,
         Options::kUnknown,
         {V<DtFold>(PdFold_e::kNone)}},
        {"inside ends a centre fold with adhesive binding",
         {V<DtFold>(PdFold_e::kCenterFold), V<DtLayout>(PdLayout_e::kAdhBinding)},
         PdFoldDirection_e::kInside,
         Options::kUnknown,
         {V<DtFold>(PdFold_e::kNone)}},
        {"outside keeps the booklet's multi centre fold",
         {V<DtFold>(PdFold_e::kMultiCenterFold), V<DtLayout>(PdLayout_e::kBooklet),
          V<DtFaceUp>(PdFaceUp_e::kTrue), V<DtNTo1>(PdNTo1_e::kTrue)},
         PdFoldDirection_e::kOutside,
         Options::kUnknown,
         {V<DtFold>(PdFold_e::kMultiCenterFold), V<DtFaceUp>(PdFaceUp_e::kFalse),
          V<DtNTo1>(PdNTo1_e::kFalse)}},
        {"inside letter fold turns face-up",
         {V<DtFold>(PdFold_e::kLetterFold)},
         PdFoldDirection_e::kInside,
         Options::kUnknown,
         {V<DtFaceUp>(PdFaceUp_e::kTrue)}},
        {"outside gate fold turns face-down",
         {V<DtFold>(PdFold_e::kGateFold), V<DtFaceUp>(PdFaceUp_e::kTrue)},
         PdFoldDirection_e::kOutside,
         Options::kUnknown,
         {V<DtFaceUp>(PdFaceUp_e::kFalse)}},
        {"inside multi letter fold: face-up and reversed",
         {V<DtFold>(PdFold_e::kMultiLetterFold)},
         PdFoldDirection_e::kInside,
         Options::kUnknown,
         {V<DtFaceUp>(PdFaceUp_e::kTrue), V<DtNTo1>(PdNTo1_e::kTrue)}},
        {"Z-fold keeps face-up and order either way",
         {V<DtFold>(PdFold_e::kZFold), V<DtFaceUp>(PdFaceUp_e::kTrue), V<DtNTo1>(PdNTo1_e::kTrue)},
         PdFoldDirection_e::kOutside,
         Options::kUnknown,
         {V<DtFaceUp>(PdFaceUp_e::kTrue), V<DtNTo1>(PdNTo1_e::kTrue)}},
        {"Z-fold inside keeps face-down in order",
         {V<DtFold>(PdFold_e::kZFold)},
         PdFoldDirection_e::kInside,
         Options::kUnknown,
         {V<DtFaceUp>(PdFaceUp_e::kFalse), V<DtNTo1>(PdNTo1_e::kFalse)}},
        {"outside multi centre fold keeps the stitch",
         {V<DtFold>(PdFold_e::kMultiCenterFold), V<DtStitch>(PdStitch_e::k4Positions)},
         PdFoldDirection_e::kOutside,
         Options::kUnknown,
         {V<DtStitch>(PdStitch_e::k4Positions)}},
        {"inside multi centre fold ends the stitch",
         {V<DtFold>(PdFold_e::kMultiCenterFold), V<DtStitch>(PdStitch_e::k2Positions)},
         PdFoldDirection_e::kInside,
         Options::kUnknown,
         {V<DtStitch>(PdStitch_e::kNone)}},
        {"no fold ends the stitch",
         {V<DtStitch>(PdStitch_e::k2Positions)},
         PdFoldDirection_e::kOutside,
         Options::kUnknown,
         {V<DtStitch>(PdStitch_e::kNone)}},
        {"outside letter fold ends the stitch",
         {V<DtFold>(PdFold_e::kLetterFold), V<DtStitch>(PdStitch_e::k4Positions)},
         PdFoldDirection_e::kOutside,
         Options::kUnknown,
         {V<DtStitch>(PdStitch_e::kNone)}},
        {"multi centre fold without crease: back side",
         {V<DtFold>(PdFold_e::kMultiCenterFold), V<DtCreaseSide>(PdCreaseSide_e::kFront)},
         PdFoldDirection_e::kInside,
         Options::kUnknown,
         {V<DtCreaseSide>(PdCreaseSide_e::kBack)}},
        {"multi centre fold, one crease inside: front side",
         {V<DtFold>(PdFold_e::kMultiCenterFold), V<DtCrease>(PdCrease_e::k1Piece),
          V<DtCreaseSide>(PdCreaseSide_e::kBack)},
         PdFoldDirection_e::kInside,
         Options::kUnknown,
         {V<DtCreaseSide>(PdCreaseSide_e::kFront)}},
        {"multi centre fold, one crease outside: back side",
         {V<DtFold>(PdFold_e::kMultiCenterFold), V<DtCrease>(PdCrease_e::k1Piece),
          V<DtCreaseSide>(PdCreaseSide_e::kFront)},
         PdFoldDirection_e::kOutside,
         Options::kUnknown,
         {V<DtCreaseSide>(PdCreaseSide_e::kBack)}},
        {"multi letter fold, two creases inside: front side",
         {V<DtFold>(PdFold_e::kMultiLetterFold), V<DtCrease>(PdCrease_e::k2Pieces),
          V<DtCreaseSide>(PdCreaseSide_e::kBack)},
         PdFoldDirection_e::kInside,
         Options::kUnknown,
         {V<DtCreaseSide>(PdCreaseSide_e::kFront)}},
        {"multi letter fold without crease outside: back side",
         {V<DtFold>(PdFold_e::kMultiLetterFold), V<DtCreaseSide>(PdCreaseSide_e::kFront)},
         PdFoldDirection_e::kOutside,
         Options::kUnknown,
         {V<DtCreaseSide>(PdCreaseSide_e::kBack)}},
        {"multi letter fold, three creases: the side stays",
         {V<DtFold>(PdFold_e::kMultiLetterFold), V<DtCrease>(PdCrease_e::k3Pieces),
          V<DtCreaseSide>(PdCreaseSide_e::kFront)},
         PdFoldDirection_e::kOutside,
         Options::kUnknown,
         {V<DtCreaseSide>(PdCreaseSide_e::kFront)}},
        {"letter fold inside with stapler model 3: reversed",
         {V<DtFold>(PdFold_e::kLetterFold)},
         PdFoldDirection_e::kInside,
         Options::kStapler3,
         {V<DtNTo1>(PdNTo1_e::kTrue)}},
        {"letter fold outside with stapler model 3: normal order",
         {V<DtFold>(PdFold_e::kLetterFold), V<DtNTo1>(PdNTo1_e::kTrue)},
         PdFoldDirection_e::kOutside,
         Options::kStapler3,
         {V<DtNTo1>(PdNTo1_e::kFalse)}},
        {"letter fold inside without options known: order stays",
         {V<DtFold>(PdFold_e::kLetterFold)},
         PdFoldDirection_e::kInside,
         Options::kUnknown,
         {V<DtNTo1>(PdNTo1_e::kFalse)}},
    };
    PdRunFoldCases<DtFoldDirection>(cases);
}

// Values beyond the options come only from a record that was not verified.
TEST(FoldDirectionRule, UnknownDirectionsMatchNoRow) {
    PdHoldOtherRuleBodies<DtFoldDirection> const hold;
    for (PdCaseNumber const f :
         {PdFold_e::kNone, PdFold_e::kLetterFold, PdFold_e::kMultiCenterFold}) {
        PdFoldSettings const start = {V<DtFold>(f), V<DtStitch>(PdStitch_e::k2Positions),
                                      V<DtFaceUp>(PdFaceUp_e::kTrue),
                                      V<DtCreaseSide>(PdCreaseSide_e::kFront)};
        PdCoreData const after = PdFoldChange<DtFoldDirection>(start, 2, Options::kStapler3);
        EXPECT_EQ(PdDescribeDifferences(PdFoldRecord(start), after), "FoldDirection") << f;
    }
}

}  // namespace
