// The rules of N-to-1 order and chapter mode on their own: every other rule body holds to the
// generic body.

#include <gtest/gtest.h>

#include "core/constraints/generic_body_hold.h"
#include "core/constraints/rules/fold_test_support.h"
#include "core/model/testing/case_value.h"

namespace {

using namespace pd_fold_test;

// Each case gives a name, the settings to start from, the N-to-1 value to set, the installed
// options and the settings expected afterwards. Cases that set kFalse begin with kTrue in their
// start list, so they are real changes back to normal order and not a repeat of the value already
// there.
TEST(NTo1Rule, ReversedOrderExcludesFinishingAndTurnsTheFoldsInside) {
    // The hold has to be a named object: an unnamed temporary would be destroyed at the end of its
    // own statement, and the cases would then run without it. With it, what a case shows comes
    // from the N-to-1 rules and not from a follow-up rule of the layout, fold or staple.
    PdHoldOtherRuleBodies<DtNTo1> const hold;
    // The letter fold shows how the options decide. With kStapler3, setting kTrue keeps the fold
    // and turns kOutside to kInside; with either multi-folder model the fold itself goes to kNone;
    // with kUnknown neither test matches, so both fold and direction stay. The multiple folds turn
    // without options, as their two steps do not ask for a stapler. The last case sets kFalse with
    // a gate fold and a multi-folder: each exclusion waits for reversed order, so the finishing
    // stays.
    PdFoldCase<DtNTo1> const cases[] = {
        {"face-up in normal order: no booklet",
         {PdV<DtNTo1>(PdNTo1_e::kTrue), PdV<DtFaceUp>(PdFaceUp_e::kTrue),
          PdV<DtLayout>(PdLayout_e::kBooklet)},
         PdNTo1_e::kFalse,
         Options::kUnknown,
         {PdV<DtLayout>(PdLayout_e::kNone)}},
        {"face-down in normal order keeps the booklet",
         {PdV<DtNTo1>(PdNTo1_e::kTrue), PdV<DtLayout>(PdLayout_e::kBooklet)},
         PdNTo1_e::kFalse,
         Options::kUnknown,
         {PdV<DtLayout>(PdLayout_e::kBooklet)}},
        {"staples, punch and centre fold off",
         {PdV<DtStaple>(PdStaple_e::k2StaplesWide), PdV<DtPunch>(PdPunch_e::kGBCStreampunch),
          PdV<DtFold>(PdFold_e::kCenterFold)},
         PdNTo1_e::kTrue,
         Options::kUnknown,
         {PdV<DtStaple>(PdStaple_e::kNone), PdV<DtPunch>(PdPunch_e::kNone),
          PdV<DtFold>(PdFold_e::kNone)}},
        {"Z-fold off",
         {PdV<DtFold>(PdFold_e::kZFold)},
         PdNTo1_e::kTrue,
         Options::kUnknown,
         {PdV<DtFold>(PdFold_e::kNone)}},
        {"letter fold with stapler model 3 folds inside",
         {PdV<DtFold>(PdFold_e::kLetterFold), PdV<DtFoldDirection>(PdFoldDirection_e::kOutside)},
         PdNTo1_e::kTrue,
         Options::kStapler3,
         {PdV<DtFold>(PdFold_e::kLetterFold), PdV<DtFoldDirection>(PdFoldDirection_e::kInside)}},
        {"letter fold with stapler model 3 in normal order folds outside",
         {PdV<DtNTo1>(PdNTo1_e::kTrue), PdV<DtFold>(PdFold_e::kLetterFold),
          PdV<DtFoldDirection>(PdFoldDirection_e::kInside)},
         PdNTo1_e::kFalse,
         Options::kStapler3,
         {PdV<DtFoldDirection>(PdFoldDirection_e::kOutside)}},
        {"letter fold without options known stays as it is",
         {PdV<DtFold>(PdFold_e::kLetterFold), PdV<DtFoldDirection>(PdFoldDirection_e::kOutside)},
         PdNTo1_e::kTrue,
         Options::kUnknown,
         {PdV<DtFold>(PdFold_e::kLetterFold), PdV<DtFoldDirection>(PdFoldDirection_e::kOutside)}},
        {"letter fold off with multi-folder model 1",
         {PdV<DtFold>(PdFold_e::kLetterFold)},
         PdNTo1_e::kTrue,
         Options::kMultiFolder1,
         {PdV<DtFold>(PdFold_e::kNone)}},
        {"letter fold off with multi-folder model 2",
         {PdV<DtFold>(PdFold_e::kLetterFold)},
         PdNTo1_e::kTrue,
         Options::kMultiFolder2,
         {PdV<DtFold>(PdFold_e::kNone)}},
        {"gate fold off",
         {PdV<DtFold>(PdFold_e::kGateFold)},
         PdNTo1_e::kTrue,
         Options::kUnknown,
         {PdV<DtFold>(PdFold_e::kNone)}},
        {"multi letter fold folds inside",
         {PdV<DtFold>(PdFold_e::kMultiLetterFold),
          PdV<DtFoldDirection>(PdFoldDirection_e::kOutside)},
         PdNTo1_e::kTrue,
         Options::kUnknown,
         {PdV<DtFoldDirection>(PdFoldDirection_e::kInside)}},
        {"multi centre fold in normal order folds outside",
         {PdV<DtNTo1>(PdNTo1_e::kTrue), PdV<DtFold>(PdFold_e::kMultiCenterFold),
          PdV<DtFoldDirection>(PdFoldDirection_e::kInside)},
         PdNTo1_e::kFalse,
         Options::kUnknown,
         {PdV<DtFoldDirection>(PdFoldDirection_e::kOutside)}},
        {"ring binding and chapter mode off",
         {PdV<DtRingBinding>(PdRingBinding_e::kTrue), PdV<DtChapterMode>(PdChapterMode_e::kTrue)},
         PdNTo1_e::kTrue,
         Options::kUnknown,
         {PdV<DtRingBinding>(PdRingBinding_e::kFalse),
          PdV<DtChapterMode>(PdChapterMode_e::kFalse)}},
        {"normal order keeps finishing",
         {PdV<DtNTo1>(PdNTo1_e::kTrue), PdV<DtStaple>(PdStaple_e::k2Staples),
          PdV<DtPunch>(PdPunch_e::k2Holes), PdV<DtRingBinding>(PdRingBinding_e::kTrue),
          PdV<DtChapterMode>(PdChapterMode_e::kTrue), PdV<DtFold>(PdFold_e::kGateFold)},
         PdNTo1_e::kFalse,
         Options::kMultiFolder1,
         {PdV<DtStaple>(PdStaple_e::k2Staples), PdV<DtPunch>(PdPunch_e::k2Holes),
          PdV<DtRingBinding>(PdRingBinding_e::kTrue), PdV<DtChapterMode>(PdChapterMode_e::kTrue),
          PdV<DtFold>(PdFold_e::kGateFold)}},
    };
    // The template argument names the setting that is changed, so it must be the one left out of
    // the hold above.
    PdRunFoldCases<DtNTo1>(cases);
}

// Values beyond the options come only from a record that was not verified.
TEST(NTo1Rule, UnknownValuesMatchNoRow) {
    // The N-to-1 body alone keeps its own rules here, so a difference found below can be put down
    // to it.
    PdHoldOtherRuleBodies<DtNTo1> const hold;
    // The start is chosen so that a wrong match would show for either option. Read as kTrue, the
    // value would remove the staples and chapter mode; read as kFalse, it would end the face-up
    // booklet and turn the multi letter fold from kInside to kOutside.
    PdFoldSettings const start = {PdV<DtStaple>(PdStaple_e::k2Staples),
                                  PdV<DtFaceUp>(PdFaceUp_e::kTrue),
                                  PdV<DtLayout>(PdLayout_e::kBooklet),
                                  PdV<DtFold>(PdFold_e::kMultiLetterFold),
                                  PdV<DtFoldDirection>(PdFoldDirection_e::kInside),
                                  PdV<DtChapterMode>(PdChapterMode_e::kTrue)};
    // Neither number equals kTrue or kFalse, so both kinds of test in the rule must fail. A rule
    // that took "not reversed" to mean normal order would break here.
    for (long long const value : {2, 255}) {
        // The value goes in as a stored number because no enumerator exists for it. The kStapler3
        // options also let the rule enter its letter-fold step, which must find nothing to do.
        PdCoreData const after = PdFoldChange<DtNTo1>(
            start, PdCaseOf<DtNTo1>::OfStoredNumber(value), Options::kStapler3);
        // The differences are compared as text, so the whole list must be the changed setting and
        // nothing else. One more setting touched by the rule would lengthen the text and fail, and
        // the streamed value tells which of the two numbers did it.
        EXPECT_EQ(PdDescribeDifferences(PdA4PortraitRecord(start), after), "NTo1") << value;
    }
}

// Chapter mode and N-to-1 order exclude each other from both sides: the N-to-1 test expects
// reversed order to end chapter mode, and this one expects chapter mode to end reversed order.
TEST(ChapterModeRule, ChaptersTakeTwoSidedOutputInOrder) {
    // N-to-1 is among the held bodies here, so when chapter mode sets it to kFalse, its own layout
    // and fold rules do not add to the result.
    PdHoldOtherRuleBodies<DtChapterMode> const hold;
    // Each of these six settings conflicts with chapter mode, so one change has to correct them
    // all. The list is used twice: as the start when the mode is switched on, and as both start
    // and expectation when it is set to off.
    PdFoldSettings const busy = {
        PdV<DtLayout>(PdLayout_e::k8Repeat), PdV<DtSeparation>(PdSeparation_e::kTrue),
        PdV<DtDuplex>(PdDuplex_e::kFalse),   PdV<DtFaceUp>(PdFaceUp_e::kTrue),
        PdV<DtNTo1>(PdNTo1_e::kTrue),        PdV<DtPosterPrint>(PdPosterPrint_e::kCentralDivided)};
    // The layout cases mark the border of the rule: k8Repeat and k2in1 go to kNone, while a
    // booklet survives.
    PdFoldCase<DtChapterMode> const cases[] = {
        {"on: layouts, separation, face-up, N-to-1 and poster off, two-sided",
         busy,
         PdChapterMode_e::kTrue,
         Options::kUnknown,
         {PdV<DtLayout>(PdLayout_e::kNone), PdV<DtSeparation>(PdSeparation_e::kFalse),
          PdV<DtDuplex>(PdDuplex_e::kTrue), PdV<DtFaceUp>(PdFaceUp_e::kFalse),
          PdV<DtNTo1>(PdNTo1_e::kFalse), PdV<DtPosterPrint>(PdPosterPrint_e::kOff)}},
        {"on keeps a booklet",
         {PdV<DtLayout>(PdLayout_e::kBooklet)},
         PdChapterMode_e::kTrue,
         Options::kUnknown,
         {PdV<DtLayout>(PdLayout_e::kBooklet)}},
        {"on: 2in1 off",
         {PdV<DtLayout>(PdLayout_e::k2in1)},
         PdChapterMode_e::kTrue,
         Options::kUnknown,
         {PdV<DtLayout>(PdLayout_e::kNone)}},
        {"off changes nothing", busy, PdChapterMode_e::kFalse, Options::kUnknown, busy},
    };
    PdRunFoldCases<DtChapterMode>(cases);
}

}  // namespace
