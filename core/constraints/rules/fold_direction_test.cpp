// The fold direction's rule on its own: every other rule body holds to the generic body.

#include <gtest/gtest.h>

#include "core/constraints/generic_body_hold.h"
#include "core/constraints/rules/fold_test_support.h"
#include "core/constraints/testing/case_number.h"

namespace {

using namespace pd_fold_test;

namespace crease = pd_enum_Crease;
namespace side = pd_enum_CreaseSide;

TEST(FoldDirectionRule, TheDirectionDecidesOutputOrderStitchAndCreaseSide) {
    PdHoldOtherRuleBodies<DtFoldDirection> const hold;
    PdFoldCase const cases[] = {
        {"inside ends a multi centre fold booklet",
         {V<DtFold>(fold::kMultiCenterFold), V<DtLayout>(PdLayout_e::kBooklet)},
         dir::kInside,
         Options::kUnknown,
         {V<DtFold>(fold::kNone)}},
        {"inside ends a centre fold with adhesive binding",
         {V<DtFold>(fold::kCenterFold), V<DtLayout>(PdLayout_e::kAdhBinding)},
         dir::kInside,
         Options::kUnknown,
         {V<DtFold>(fold::kNone)}},
        {"outside keeps the booklet's multi centre fold",
         {V<DtFold>(fold::kMultiCenterFold), V<DtLayout>(PdLayout_e::kBooklet),
          V<DtFaceUp>(PdFaceUp_e::kTrue), V<DtNTo1>(PdNTo1_e::kTrue)},
         dir::kOutside,
         Options::kUnknown,
         {V<DtFold>(fold::kMultiCenterFold), V<DtFaceUp>(PdFaceUp_e::kFalse),
          V<DtNTo1>(PdNTo1_e::kFalse)}},
        {"inside letter fold turns face-up",
         {V<DtFold>(fold::kLetterFold)},
         dir::kInside,
         Options::kUnknown,
         {V<DtFaceUp>(PdFaceUp_e::kTrue)}},
        {"outside gate fold turns face-down",
         {V<DtFold>(fold::kGateFold), V<DtFaceUp>(PdFaceUp_e::kTrue)},
         dir::kOutside,
         Options::kUnknown,
         {V<DtFaceUp>(PdFaceUp_e::kFalse)}},
        {"inside multi letter fold: face-up and reversed",
         {V<DtFold>(fold::kMultiLetterFold)},
         dir::kInside,
         Options::kUnknown,
         {V<DtFaceUp>(PdFaceUp_e::kTrue), V<DtNTo1>(PdNTo1_e::kTrue)}},
        {"Z-fold keeps face-up and order either way",
         {V<DtFold>(fold::kZFold), V<DtFaceUp>(PdFaceUp_e::kTrue), V<DtNTo1>(PdNTo1_e::kTrue)},
         dir::kOutside,
         Options::kUnknown,
         {V<DtFaceUp>(PdFaceUp_e::kTrue), V<DtNTo1>(PdNTo1_e::kTrue)}},
        {"Z-fold inside keeps face-down in order",
         {V<DtFold>(fold::kZFold)},
         dir::kInside,
         Options::kUnknown,
         {V<DtFaceUp>(PdFaceUp_e::kFalse), V<DtNTo1>(PdNTo1_e::kFalse)}},
        {"outside multi centre fold keeps the stitch",
         {V<DtFold>(fold::kMultiCenterFold), V<DtStitch>(stitch::k4Positions)},
         dir::kOutside,
         Options::kUnknown,
         {V<DtStitch>(stitch::k4Positions)}},
        {"inside multi centre fold ends the stitch",
         {V<DtFold>(fold::kMultiCenterFold), V<DtStitch>(stitch::k2Positions)},
         dir::kInside,
         Options::kUnknown,
         {V<DtStitch>(stitch::kNone)}},
        {"no fold ends the stitch",
         {V<DtStitch>(stitch::k2Positions)},
         dir::kOutside,
         Options::kUnknown,
         {V<DtStitch>(stitch::kNone)}},
        {"outside letter fold ends the stitch",
         {V<DtFold>(fold::kLetterFold), V<DtStitch>(stitch::k4Positions)},
         dir::kOutside,
         Options::kUnknown,
         {V<DtStitch>(stitch::kNone)}},
        {"multi centre fold without crease: back side",
         {V<DtFold>(fold::kMultiCenterFold), V<DtCreaseSide>(side::kFront)},
         dir::kInside,
         Options::kUnknown,
         {V<DtCreaseSide>(side::kBack)}},
        {"multi centre fold, one crease inside: front side",
         {V<DtFold>(fold::kMultiCenterFold), V<DtCrease>(crease::k1Piece),
          V<DtCreaseSide>(side::kBack)},
         dir::kInside,
         Options::kUnknown,
         {V<DtCreaseSide>(side::kFront)}},
        {"multi centre fold, one crease outside: back side",
         {V<DtFold>(fold::kMultiCenterFold), V<DtCrease>(crease::k1Piece),
          V<DtCreaseSide>(side::kFront)},
         dir::kOutside,
         Options::kUnknown,
         {V<DtCreaseSide>(side::kBack)}},
        {"multi letter fold, two creases inside: front side",
         {V<DtFold>(fold::kMultiLetterFold), V<DtCrease>(crease::k2Pieces),
          V<DtCreaseSide>(side::kBack)},
         dir::kInside,
         Options::kUnknown,
         {V<DtCreaseSide>(side::kFront)}},
        {"multi letter fold without crease outside: back side",
         {V<DtFold>(fold::kMultiLetterFold), V<DtCreaseSide>(side::kFront)},
         dir::kOutside,
         Options::kUnknown,
         {V<DtCreaseSide>(side::kBack)}},
        {"multi letter fold, three creases: the side stays",
         {V<DtFold>(fold::kMultiLetterFold), V<DtCrease>(crease::k3Pieces),
          V<DtCreaseSide>(side::kFront)},
         dir::kOutside,
         Options::kUnknown,
         {V<DtCreaseSide>(side::kFront)}},
        {"letter fold inside with stapler model 3: reversed",
         {V<DtFold>(fold::kLetterFold)},
         dir::kInside,
         Options::kStapler3,
         {V<DtNTo1>(PdNTo1_e::kTrue)}},
        {"letter fold outside with stapler model 3: normal order",
         {V<DtFold>(fold::kLetterFold), V<DtNTo1>(PdNTo1_e::kTrue)},
         dir::kOutside,
         Options::kStapler3,
         {V<DtNTo1>(PdNTo1_e::kFalse)}},
        {"letter fold inside without options known: order stays",
         {V<DtFold>(fold::kLetterFold)},
         dir::kInside,
         Options::kUnknown,
         {V<DtNTo1>(PdNTo1_e::kFalse)}},
    };
    PdRunFoldCases<DtFoldDirection>(cases);
}

// Values beyond the options come only from a record that was not verified.
TEST(FoldDirectionRule, UnknownDirectionsMatchNoRow) {
    PdHoldOtherRuleBodies<DtFoldDirection> const hold;
    for (PdCaseNumber const f : {fold::kNone, fold::kLetterFold, fold::kMultiCenterFold}) {
        PdFoldSettings const start = {V<DtFold>(f), V<DtStitch>(stitch::k2Positions),
                                      V<DtFaceUp>(PdFaceUp_e::kTrue),
                                      V<DtCreaseSide>(side::kFront)};
        PdCoreData const after = PdFoldChange<DtFoldDirection>(start, 2, Options::kStapler3);
        EXPECT_EQ(PdDescribeDifferences(PdFoldRecord(start), after), "FoldDirection") << f;
    }
}

}  // namespace
