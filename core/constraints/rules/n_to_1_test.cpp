// The rules of N-to-1 order and chapter mode on their own: every other rule body holds to the
// generic body.

#include <gtest/gtest.h>

#include "core/constraints/generic_body_hold.h"
#include "core/constraints/rules/fold_test_support.h"
#include "core/constraints/testing/case_number.h"

namespace {

using namespace pd_fold_test;

TEST(NTo1Rule, ReversedOrderExcludesFinishingAndTurnsTheFoldsInside) {
    PdHoldOtherRuleBodies<DtNTo1> const hold;
    PdFoldCase const cases[] = {
        {"face-up in normal order: no booklet",
         {V<DtNTo1>(PdNTo1_e::kTrue), V<DtFaceUp>(PdFaceUp_e::kTrue),
          V<DtLayout>(PdLayout_e::kBooklet)},
         0,
         Options::kUnknown,
         {V<DtLayout>(PdLayout_e::kNone)}},
        {"face-down in normal order keeps the booklet",
         {V<DtNTo1>(PdNTo1_e::kTrue), V<DtLayout>(PdLayout_e::kBooklet)},
         0,
         Options::kUnknown,
         {V<DtLayout>(PdLayout_e::kBooklet)}},
        {"staples, punch and centre fold off",
         {V<DtStaple>(PdStaple_e::k2StaplesWide), V<DtPunch>(PdPunch_e::kGBCStreampunch),
          V<DtFold>(PdFold_e::kCenterFold)},
         1,
         Options::kUnknown,
         {V<DtStaple>(PdStaple_e::kNone), V<DtPunch>(PdPunch_e::kNone),
          V<DtFold>(PdFold_e::kNone)}},
        {"Z-fold off",
         {V<DtFold>(PdFold_e::kZFold)},
         1,
         Options::kUnknown,
         {V<DtFold>(PdFold_e::kNone)}},
        {"letter fold with stapler model 3 folds inside",
         {V<DtFold>(PdFold_e::kLetterFold), V<DtFoldDirection>(PdFoldDirection_e::kOutside)},
         1,
         Options::kStapler3,
         {V<DtFold>(PdFold_e::kLetterFold), V<DtFoldDirection>(PdFoldDirection_e::kInside)}},
        {"letter fold with stapler model 3 in normal order folds outside",
         {V<DtNTo1>(PdNTo1_e::kTrue), V<DtFold>(PdFold_e::kLetterFold),
          V<DtFoldDirection>(PdFoldDirection_e::kInside)},
         0,
         Options::kStapler3,
         {V<DtFoldDirection>(PdFoldDirection_e::kOutside)}},
        {"letter fold without options known stays as it is",
         {V<DtFold>(PdFold_e::kLetterFold), V<DtFoldDirection>(PdFoldDirection_e::kOutside)},
         1,
         Options::kUnknown,
         {V<DtFold>(PdFold_e::kLetterFold), V<DtFoldDirection>(PdFoldDirection_e::kOutside)}},
        {"letter fold off with multi-folder model 1",
         {V<DtFold>(PdFold_e::kLetterFold)},
         1,
         Options::kMultiFolder1,
         {V<DtFold>(PdFold_e::kNone)}},
        {"letter fold off with multi-folder model 2",
         {V<DtFold>(PdFold_e::kLetterFold)},
         1,
         Options::kMultiFolder2,
         {V<DtFold>(PdFold_e::kNone)}},
        {"gate fold off",
         {V<DtFold>(PdFold_e::kGateFold)},
         1,
         Options::kUnknown,
         {V<DtFold>(PdFold_e::kNone)}},
        {"multi letter fold folds inside",
         {V<DtFold>(PdFold_e::kMultiLetterFold), V<DtFoldDirection>(PdFoldDirection_e::kOutside)},
         1,
         Options::kUnknown,
         {V<DtFoldDirection>(PdFoldDirection_e::kInside)}},
        {"multi centre fold in normal order folds outside",
         {V<DtNTo1>(PdNTo1_e::kTrue), V<DtFold>(PdFold_e::kMultiCenterFold),
          V<DtFoldDirection>(PdFoldDirection_e::kInside)},
         0,
         Options::kUnknown,
         {V<DtFoldDirection>(PdFoldDirection_e::kOutside)}},
        {"ring binding and chapter mode off",
         {V<DtRingBinding>(PdRingBinding_e::kTrue), V<DtChapterMode>(PdChapterMode_e::kTrue)},
         1,
         Options::kUnknown,
         {V<DtRingBinding>(PdRingBinding_e::kFalse), V<DtChapterMode>(PdChapterMode_e::kFalse)}},
        {"normal order keeps finishing",
         {V<DtNTo1>(PdNTo1_e::kTrue), V<DtStaple>(PdStaple_e::k2Staples),
          V<DtPunch>(PdPunch_e::k2Holes), V<DtRingBinding>(PdRingBinding_e::kTrue),
          V<DtChapterMode>(PdChapterMode_e::kTrue), V<DtFold>(PdFold_e::kGateFold)},
         0,
         Options::kMultiFolder1,
         {V<DtStaple>(PdStaple_e::k2Staples), V<DtPunch>(PdPunch_e::k2Holes),
          V<DtRingBinding>(PdRingBinding_e::kTrue), V<DtChapterMode>(PdChapterMode_e::kTrue),
          V<DtFold>(PdFold_e::kGateFold)}},
    };
    PdRunFoldCases<DtNTo1>(cases);
}

// Values beyond the options come only from a record that was not verified.
TEST(NTo1Rule, UnknownValuesMatchNoRow) {
    PdHoldOtherRuleBodies<DtNTo1> const hold;
    PdFoldSettings const start = {V<DtStaple>(PdStaple_e::k2Staples),
                                  V<DtFaceUp>(PdFaceUp_e::kTrue),
                                  V<DtLayout>(PdLayout_e::kBooklet),
                                  V<DtFold>(PdFold_e::kMultiLetterFold),
                                  V<DtFoldDirection>(PdFoldDirection_e::kInside),
                                  V<DtChapterMode>(PdChapterMode_e::kTrue)};
    for (PdCaseNumber const value : {2, 255}) {
        PdCoreData const after = PdFoldChange<DtNTo1>(start, value, Options::kStapler3);
        EXPECT_EQ(PdDescribeDifferences(PdFoldRecord(start), after), "NTo1") << value;
    }
}

TEST(ChapterModeRule, ChaptersTakeTwoSidedOutputInOrder) {
    PdHoldOtherRuleBodies<DtChapterMode> const hold;
    PdFoldSettings const busy = {
        V<DtLayout>(PdLayout_e::k8Repeat), V<DtSeparation>(PdSeparation_e::kTrue),
        V<DtDuplex>(PdDuplex_e::kFalse),   V<DtFaceUp>(PdFaceUp_e::kTrue),
        V<DtNTo1>(PdNTo1_e::kTrue),        V<DtPosterPrint>(PdPosterPrint_e::kCentralDivided)};
    PdFoldCase const cases[] = {
        {"on: layouts, separation, face-up, N-to-1 and poster off, two-sided",
         busy,
         1,
         Options::kUnknown,
         {V<DtLayout>(PdLayout_e::kNone), V<DtSeparation>(PdSeparation_e::kFalse),
          V<DtDuplex>(PdDuplex_e::kTrue), V<DtFaceUp>(PdFaceUp_e::kFalse),
          V<DtNTo1>(PdNTo1_e::kFalse), V<DtPosterPrint>(PdPosterPrint_e::kOff)}},
        {"on keeps a booklet",
         {V<DtLayout>(PdLayout_e::kBooklet)},
         1,
         Options::kUnknown,
         {V<DtLayout>(PdLayout_e::kBooklet)}},
        {"on: 2in1 off",
         {V<DtLayout>(PdLayout_e::k2in1)},
         1,
         Options::kUnknown,
         {V<DtLayout>(PdLayout_e::kNone)}},
        {"off changes nothing", busy, 0, Options::kUnknown, busy},
    };
    PdRunFoldCases<DtChapterMode>(cases);
}

}  // namespace
