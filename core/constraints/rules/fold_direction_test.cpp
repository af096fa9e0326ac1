// The fold direction's rule on its own: every other rule body holds to the generic body.

#include <gtest/gtest.h>

#include "core/constraints/generic_body_hold.h"
#include "core/constraints/rules/fold_test_support.h"
#include "core/model/testing/case_value.h"

namespace {

using namespace pd_fold_test;

TEST(FoldDirectionRule, TheDirectionDecidesOutputOrderStitchAndCreaseSide) {
    PdHoldOtherRuleBodies<DtFoldDirection> const hold;
    PdFoldCase<DtFoldDirection> const cases[] = {
        {"inside ends a multi centre fold booklet",
         {PdV<DtFold>(PdFold_e::kMultiCenterFold), PdV<DtLayout>(PdLayout_e::kBooklet)},
         PdFoldDirection_e::kInside,
         Options::kUnknown,
         {PdV<DtFold>(PdFold_e::kNone)}},
        {"inside ends a centre fold with adhesive binding",
         {PdV<DtFold>(PdFold_e::kCenterFold), PdV<DtLayout>(PdLayout_e::kAdhBinding)},
         PdFoldDirection_e::kInside,
         Options::kUnknown,
         {PdV<DtFold>(PdFold_e::kNone)}},
        {"outside keeps the booklet's multi centre fold",
         {PdV<DtFold>(PdFold_e::kMultiCenterFold), PdV<DtLayout>(PdLayout_e::kBooklet),
          PdV<DtFaceUp>(PdFaceUp_e::kTrue), PdV<DtNTo1>(PdNTo1_e::kTrue)},
         PdFoldDirection_e::kOutside,
         Options::kUnknown,
         {PdV<DtFold>(PdFold_e::kMultiCenterFold), PdV<DtFaceUp>(PdFaceUp_e::kFalse),
          PdV<DtNTo1>(PdNTo1_e::kFalse)}},
        {"inside letter fold turns face-up",
         {PdV<DtFold>(PdFold_e::kLetterFold)},
         PdFoldDirection_e::kInside,
         Options::kUnknown,
         {PdV<DtFaceUp>(PdFaceUp_e::kTrue)}},
        {"outside gate fold turns face-down",
         {PdV<DtFold>(PdFold_e::kGateFold), PdV<DtFaceUp>(PdFaceUp_e::kTrue)},
         PdFoldDirection_e::kOutside,
         Options::kUnknown,
         {PdV<DtFaceUp>(PdFaceUp_e::kFalse)}},
        {"inside multi letter fold: face-up and reversed",
         {PdV<DtFold>(PdFold_e::kMultiLetterFold)},
         PdFoldDirection_e::kInside,
         Options::kUnknown,
         {PdV<DtFaceUp>(PdFaceUp_e::kTrue), PdV<DtNTo1>(PdNTo1_e::kTrue)}},
        {"Z-fold keeps face-up and order either way",
         {PdV<DtFold>(PdFold_e::kZFold), PdV<DtFaceUp>(PdFaceUp_e::kTrue),
          PdV<DtNTo1>(PdNTo1_e::kTrue)},
         PdFoldDirection_e::kOutside,
         Options::kUnknown,
         {PdV<DtFaceUp>(PdFaceUp_e::kTrue), PdV<DtNTo1>(PdNTo1_e::kTrue)}},
        {"Z-fold inside keeps face-down in order",
         {PdV<DtFold>(PdFold_e::kZFold)},
         PdFoldDirection_e::kInside,
         Options::kUnknown,
         {PdV<DtFaceUp>(PdFaceUp_e::kFalse), PdV<DtNTo1>(PdNTo1_e::kFalse)}},
        {"outside multi centre fold keeps the stitch",
         {PdV<DtFold>(PdFold_e::kMultiCenterFold), PdV<DtStitch>(PdStitch_e::k4Positions)},
         PdFoldDirection_e::kOutside,
         Options::kUnknown,
         {PdV<DtStitch>(PdStitch_e::k4Positions)}},
        {"inside multi centre fold ends the stitch",
         {PdV<DtFold>(PdFold_e::kMultiCenterFold), PdV<DtStitch>(PdStitch_e::k2Positions)},
         PdFoldDirection_e::kInside,
         Options::kUnknown,
         {PdV<DtStitch>(PdStitch_e::kNone)}},
        {"no fold ends the stitch",
         {PdV<DtStitch>(PdStitch_e::k2Positions)},
         PdFoldDirection_e::kOutside,
         Options::kUnknown,
         {PdV<DtStitch>(PdStitch_e::kNone)}},
        {"outside letter fold ends the stitch",
         {PdV<DtFold>(PdFold_e::kLetterFold), PdV<DtStitch>(PdStitch_e::k4Positions)},
         PdFoldDirection_e::kOutside,
         Options::kUnknown,
         {PdV<DtStitch>(PdStitch_e::kNone)}},
        {"multi centre fold without crease: back side",
         {PdV<DtFold>(PdFold_e::kMultiCenterFold), PdV<DtCreaseSide>(PdCreaseSide_e::kFront)},
         PdFoldDirection_e::kInside,
         Options::kUnknown,
         {PdV<DtCreaseSide>(PdCreaseSide_e::kBack)}},
        {"multi centre fold, one crease inside: front side",
         {PdV<DtFold>(PdFold_e::kMultiCenterFold), PdV<DtCrease>(PdCrease_e::k1Piece),
          PdV<DtCreaseSide>(PdCreaseSide_e::kBack)},
         PdFoldDirection_e::kInside,
         Options::kUnknown,
         {PdV<DtCreaseSide>(PdCreaseSide_e::kFront)}},
        {"multi centre fold, one crease outside: back side",
         {PdV<DtFold>(PdFold_e::kMultiCenterFold), PdV<DtCrease>(PdCrease_e::k1Piece),
          PdV<DtCreaseSide>(PdCreaseSide_e::kFront)},
         PdFoldDirection_e::kOutside,
         Options::kUnknown,
         {PdV<DtCreaseSide>(PdCreaseSide_e::kBack)}},
        {"multi letter fold, two creases inside: front side",
         {PdV<DtFold>(PdFold_e::kMultiLetterFold), PdV<DtCrease>(PdCrease_e::k2Pieces),
          PdV<DtCreaseSide>(PdCreaseSide_e::kBack)},
         PdFoldDirection_e::kInside,
         Options::kUnknown,
         {PdV<DtCreaseSide>(PdCreaseSide_e::kFront)}},
        {"multi letter fold without crease outside: back side",
         {PdV<DtFold>(PdFold_e::kMultiLetterFold), PdV<DtCreaseSide>(PdCreaseSide_e::kFront)},
         PdFoldDirection_e::kOutside,
         Options::kUnknown,
         {PdV<DtCreaseSide>(PdCreaseSide_e::kBack)}},
        {"multi letter fold, three creases: the side stays",
         {PdV<DtFold>(PdFold_e::kMultiLetterFold), PdV<DtCrease>(PdCrease_e::k3Pieces),
          PdV<DtCreaseSide>(PdCreaseSide_e::kFront)},
         PdFoldDirection_e::kOutside,
         Options::kUnknown,
         {PdV<DtCreaseSide>(PdCreaseSide_e::kFront)}},
        {"letter fold inside with stapler model 3: reversed",
         {PdV<DtFold>(PdFold_e::kLetterFold)},
         PdFoldDirection_e::kInside,
         Options::kStapler3,
         {PdV<DtNTo1>(PdNTo1_e::kTrue)}},
        {"letter fold outside with stapler model 3: normal order",
         {PdV<DtFold>(PdFold_e::kLetterFold), PdV<DtNTo1>(PdNTo1_e::kTrue)},
         PdFoldDirection_e::kOutside,
         Options::kStapler3,
         {PdV<DtNTo1>(PdNTo1_e::kFalse)}},
        {"letter fold inside without options known: order stays",
         {PdV<DtFold>(PdFold_e::kLetterFold)},
         PdFoldDirection_e::kInside,
         Options::kUnknown,
         {PdV<DtNTo1>(PdNTo1_e::kFalse)}},
    };
    PdRunFoldCases<DtFoldDirection>(cases);
}

// Values beyond the options come only from a record that was not verified.
TEST(FoldDirectionRule, UnknownDirectionsMatchNoRow) {
    PdHoldOtherRuleBodies<DtFoldDirection> const hold;
    for (PdFold_e const f : {PdFold_e::kNone, PdFold_e::kLetterFold, PdFold_e::kMultiCenterFold}) {
        PdFoldSettings const start = {PdV<DtFold>(f), PdV<DtStitch>(PdStitch_e::k2Positions),
                                      PdV<DtFaceUp>(PdFaceUp_e::kTrue),
                                      PdV<DtCreaseSide>(PdCreaseSide_e::kFront)};
        PdCoreData const after = PdFoldChange<DtFoldDirection>(
            start, pd_enum_FoldDirection::kOnePastTheOptions, Options::kStapler3);
        EXPECT_EQ(PdDescribeDifferences(PdA4PortraitRecord(start), after), "FoldDirection")
            << PdNumberOf(f);
    }
}

}  // namespace
