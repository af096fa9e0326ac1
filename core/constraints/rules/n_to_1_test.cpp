// The rules of N-to-1 order and chapter mode on their own: every other rule body holds to the
// generic body.

#include <gtest/gtest.h>

#include "core/constraints/generic_body_hold.h"
#include "core/constraints/rules/fold_test_support.h"
#include "core/constraints/testing/case_number.h"

namespace {

using namespace pd_fold_test;

namespace layout = pd_enum_Layout;

TEST(NTo1Rule, ReversedOrderExcludesFinishingAndTurnsTheFoldsInside) {
    PdHoldOtherRuleBodies<DtNTo1> const hold;
    PdFoldCase const cases[] = {
        {"face-up in normal order: no booklet",
         {V<DtNTo1>(PdNTo1_e::kTrue), V<DtFaceUp>(PdFaceUp_e::kTrue),
          V<DtLayout>(layout::kBooklet)},
         0,
         Options::kUnknown,
         {V<DtLayout>(layout::kNone)}},
        {"face-down in normal order keeps the booklet",
         {V<DtNTo1>(PdNTo1_e::kTrue), V<DtLayout>(layout::kBooklet)},
         0,
         Options::kUnknown,
         {V<DtLayout>(layout::kBooklet)}},
        {"staples, punch and centre fold off",
         {V<DtStaple>(PdStaple_e::k2StaplesWide), V<DtPunch>(PdPunch_e::kGBCStreampunch),
          V<DtFold>(fold::kCenterFold)},
         1,
         Options::kUnknown,
         {V<DtStaple>(PdStaple_e::kNone), V<DtPunch>(PdPunch_e::kNone), V<DtFold>(fold::kNone)}},
        {"Z-fold off", {V<DtFold>(fold::kZFold)}, 1, Options::kUnknown, {V<DtFold>(fold::kNone)}},
        {"letter fold with stapler model 3 folds inside",
         {V<DtFold>(fold::kLetterFold), V<DtFoldDirection>(dir::kOutside)},
         1,
         Options::kStapler3,
         {V<DtFold>(fold::kLetterFold), V<DtFoldDirection>(dir::kInside)}},
        {"letter fold with stapler model 3 in normal order folds outside",
         {V<DtNTo1>(PdNTo1_e::kTrue), V<DtFold>(fold::kLetterFold),
          V<DtFoldDirection>(dir::kInside)},
         0,
         Options::kStapler3,
         {V<DtFoldDirection>(dir::kOutside)}},
        {"letter fold without options known stays as it is",
         {V<DtFold>(fold::kLetterFold), V<DtFoldDirection>(dir::kOutside)},
         1,
         Options::kUnknown,
         {V<DtFold>(fold::kLetterFold), V<DtFoldDirection>(dir::kOutside)}},
        {"letter fold off with multi-folder model 1",
         {V<DtFold>(fold::kLetterFold)},
         1,
         Options::kMultiFolder1,
         {V<DtFold>(fold::kNone)}},
        {"letter fold off with multi-folder model 2",
         {V<DtFold>(fold::kLetterFold)},
         1,
         Options::kMultiFolder2,
         {V<DtFold>(fold::kNone)}},
        {"gate fold off",
         {V<DtFold>(fold::kGateFold)},
         1,
         Options::kUnknown,
         {V<DtFold>(PdFold_e::kNone)}},
        {"multi letter fold folds inside",
         {V<DtFold>(fold::kMultiLetterFold), V<DtFoldDirection>(dir::kOutside)},
         1,
         Options::kUnknown,
         {V<DtFoldDirection>(dir::kInside)}},
        {"multi centre fold in normal order folds outside",
         {V<DtNTo1>(PdNTo1_e::kTrue), V<DtFold>(fold::kMultiCenterFold),
          V<DtFoldDirection>(dir::kInside)},
         0,
         Options::kUnknown,
         {V<DtFoldDirection>(dir::kOutside)}},
        {"ring binding and chapter mode off",
         {V<DtRingBinding>(PdRingBinding_e::kTrue), V<DtChapterMode>(PdChapterMode_e::kTrue)},
         1,
         Options::kUnknown,
         {V<DtRingBinding>(PdRingBinding_e::kFalse), V<DtChapterMode>(PdChapterMode_e::kFalse)}},
        {"normal order keeps finishing",
         {V<DtNTo1>(PdNTo1_e::kTrue), V<DtStaple>(PdStaple_e::k2Staples),
          V<DtPunch>(PdPunch_e::k2Holes), V<DtRingBinding>(PdRingBinding_e::kTrue),
          V<DtChapterMode>(PdChapterMode_e::kTrue), V<DtFold>(fold::kGateFold)},
         0,
         Options::kMultiFolder1,
         {V<DtStaple>(PdStaple_e::k2Staples), V<DtPunch>(PdPunch_e::k2Holes),
          V<DtRingBinding>(PdRingBinding_e::kTrue), V<DtChapterMode>(PdChapterMode_e::kTrue),
          V<DtFold>(fold::kGateFold)}},
    };
    PdRunFoldCases<DtNTo1>(cases);
}

// Values beyond the options come only from a record that was not verified.
TEST(NTo1Rule, UnknownValuesMatchNoRow) {
    PdHoldOtherRuleBodies<DtNTo1> const hold;
    PdFoldSettings const start = {
        V<DtStaple>(PdStaple_e::k2Staples), V<DtFaceUp>(PdFaceUp_e::kTrue),
        V<DtLayout>(layout::kBooklet),      V<DtFold>(fold::kMultiLetterFold),
        V<DtFoldDirection>(dir::kInside),   V<DtChapterMode>(PdChapterMode_e::kTrue)};
    for (PdCaseNumber const value : {2, 255}) {
        PdCoreData const after = PdFoldChange<DtNTo1>(start, value, Options::kStapler3);
        EXPECT_EQ(PdDescribeDifferences(PdFoldRecord(start), after), "NTo1") << value;
    }
}

TEST(ChapterModeRule, ChaptersTakeTwoSidedOutputInOrder) {
    PdHoldOtherRuleBodies<DtChapterMode> const hold;
    PdFoldSettings const busy = {
        V<DtLayout>(layout::k8Repeat),   V<DtSeparation>(PdSeparation_e::kTrue),
        V<DtDuplex>(PdDuplex_e::kFalse), V<DtFaceUp>(PdFaceUp_e::kTrue),
        V<DtNTo1>(PdNTo1_e::kTrue),      V<DtPosterPrint>(PdPosterPrint_e::kCentralDivided)};
    PdFoldCase const cases[] = {
        {"on: layouts, separation, face-up, N-to-1 and poster off, two-sided",
         busy,
         1,
         Options::kUnknown,
         {V<DtLayout>(layout::kNone), V<DtSeparation>(PdSeparation_e::kFalse),
          V<DtDuplex>(PdDuplex_e::kTrue), V<DtFaceUp>(PdFaceUp_e::kFalse),
          V<DtNTo1>(PdNTo1_e::kFalse), V<DtPosterPrint>(PdPosterPrint_e::kOff)}},
        {"on keeps a booklet",
         {V<DtLayout>(layout::kBooklet)},
         1,
         Options::kUnknown,
         {V<DtLayout>(layout::kBooklet)}},
        {"on: 2in1 off",
         {V<DtLayout>(layout::k2in1)},
         1,
         Options::kUnknown,
         {V<DtLayout>(layout::kNone)}},
        {"off changes nothing", busy, 0, Options::kUnknown, busy},
    };
    PdRunFoldCases<DtChapterMode>(cases);
}

}  // namespace
