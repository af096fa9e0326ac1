// The fold family's rules running each other, with every rule body that is written: these
// cases follow the chains across rules, where the unit cases hold the other bodies back.

#include <gtest/gtest.h>

#include "core/constraints/rules/fold_test_support.h"
#include "core/constraints/testing/case_number.h"

namespace {

using namespace pd_fold_test;

TEST(FoldChains, DirectionOrderAndFoldSettleEachOtherInOneExchange) {
    PdFoldCataloguesAllowAll const anything;
    {
        SCOPED_TRACE("N-to-1 on turns a stapled letter fold inside, which turns it face-up");
        PdFoldSettings const start = {V<DtFold>(PdFold_e::kLetterFold),
                                      V<DtFoldDirection>(PdFoldDirection_e::kOutside)};
        PdFoldExpect(PdFoldChange<DtNTo1>(start, PdNTo1_e::kTrue, Options::kStapler3),
                     {V<DtNTo1>(PdNTo1_e::kTrue), V<DtFoldDirection>(PdFoldDirection_e::kInside),
                      V<DtFaceUp>(PdFaceUp_e::kTrue), V<DtFold>(PdFold_e::kLetterFold)});
    }
    {
        SCOPED_TRACE("a multi letter fold outside ends N-to-1, which leaves the direction");
        PdFoldSettings const start = {V<DtFoldDirection>(PdFoldDirection_e::kOutside),
                                      V<DtNTo1>(PdNTo1_e::kTrue), V<DtFaceUp>(PdFaceUp_e::kTrue)};
        PdFoldExpect(
            PdFoldChange<DtFold>(start, PdFold_e::kMultiLetterFold),
            {V<DtFold>(PdFold_e::kMultiLetterFold), V<DtFoldDirection>(PdFoldDirection_e::kOutside),
             V<DtNTo1>(PdNTo1_e::kFalse), V<DtFaceUp>(PdFaceUp_e::kFalse)});
    }
    {
        SCOPED_TRACE("inside turns a multi centre fold face-up and reversed, fold kept");
        PdFoldSettings const start = {V<DtFold>(PdFold_e::kMultiCenterFold),
                                      V<DtFoldDirection>(PdFoldDirection_e::kOutside)};
        PdFoldExpect(
            PdFoldChange<DtFoldDirection>(start, PdFoldDirection_e::kInside),
            {V<DtFold>(PdFold_e::kMultiCenterFold), V<DtFoldDirection>(PdFoldDirection_e::kInside),
             V<DtNTo1>(PdNTo1_e::kTrue), V<DtFaceUp>(PdFaceUp_e::kTrue)});
    }
}

TEST(FoldChains, AStitchBringsTheOutsideMultiCentreFold) {
    PdFoldCataloguesAllowAll const anything;
    PdFoldSettings const start = {V<DtFold>(PdFold_e::kZFold),
                                  V<DtFoldDirection>(PdFoldDirection_e::kInside),
                                  V<DtFaceUp>(PdFaceUp_e::kTrue)};
    PdFoldExpect(
        PdFoldChange<DtStitch>(start, PdStitch_e::k2Positions),
        {V<DtStitch>(PdStitch_e::k2Positions), V<DtFold>(PdFold_e::kMultiCenterFold),
         V<DtFoldDirection>(PdFoldDirection_e::kOutside), V<DtFaceUp>(PdFaceUp_e::kFalse)});
}

// The layout's cases that meet a fold, now that the fold has rules of its own.
TEST(FoldChains, LayoutsAndFoldsAgree) {
    PdFoldCataloguesAllowAll const anything;
    {
        SCOPED_TRACE("a booklet keeps the multi centre fold and folds it outside");
        PdFoldSettings const start = {V<DtFold>(PdFold_e::kMultiCenterFold),
                                      V<DtFoldDirection>(PdFoldDirection_e::kInside)};
        PdFoldExpect(PdFoldChange<DtLayout>(start, PdLayout_e::kBooklet),
                     {V<DtFold>(PdFold_e::kMultiCenterFold),
                      V<DtFoldDirection>(PdFoldDirection_e::kOutside)});
    }
    {
        SCOPED_TRACE("adhesive binding ends the multi centre fold and the direction goes back");
        PdFoldSettings const start = {V<DtFold>(PdFold_e::kMultiCenterFold),
                                      V<DtFoldDirection>(PdFoldDirection_e::kOutside)};
        PdFoldExpect(PdFoldChange<DtLayout>(start, PdLayout_e::kAdhBinding),
                     {V<DtFold>(PdFold_e::kNone), V<DtFoldDirection>(PdFoldDirection_e::kInside)});
    }
    {
        SCOPED_TRACE("adhesive binding keeps a centre fold and folds it outside");
        PdFoldSettings const start = {V<DtFold>(PdFold_e::kCenterFold),
                                      V<DtFoldDirection>(PdFoldDirection_e::kInside)};
        PdFoldExpect(
            PdFoldChange<DtLayout>(start, PdLayout_e::kAdhBinding),
            {V<DtFold>(PdFold_e::kCenterFold), V<DtFoldDirection>(PdFoldDirection_e::kOutside)});
    }
}

TEST(FoldChains, ChapterModeTurnsOneSidedOutputTwoSided) {
    PdFoldSettings const start = {V<DtDuplex>(PdDuplex_e::kFalse), V<DtNTo1>(PdNTo1_e::kTrue)};
    PdFoldExpect(PdFoldChange<DtChapterMode>(start, PdChapterMode_e::kTrue),
                 {V<DtDuplex>(PdDuplex_e::kTrue), V<DtNTo1>(PdNTo1_e::kFalse)});
}

// Every fold value, the unknown ones too, with each option set the rows test, through each
// rule of the family: the change checker finds nothing (stack, changed list, depth limit).
TEST(FoldChains, EveryFoldAndOptionCombinationKeepsTheInvariants) {
    struct Body {
        char const* name;
        PdCoreData (*change)(PdFoldSettings const&, PdCaseNumber, Options);
        long long values;
    };
    auto const body = [](auto dt) {
        using Dt = decltype(dt);
        return +[](PdFoldSettings const& start, PdCaseNumber value, Options options) {
            return PdFoldChange<Dt>(start, value, options);
        };
    };
    Body const bodies[] = {{"Fold", body(DtFold{}), 10},
                           {"FoldDirection", body(DtFoldDirection{}), 3},
                           {"NTo1", body(DtNTo1{}), 3},
                           {"ChapterMode", body(DtChapterMode{}), 2},
                           {"Stitch", body(DtStitch{}), 4}};
    Options const options[] = {
        Options::kUnknown,  Options::kNothing,      Options::kStapler2,
        Options::kStapler3, Options::kMultiFolder1, Options::kStacker,
        Options::kSaddle2,  Options::kRingBinder3,  Options::kPostInserterSaddle1};
    for (long long f = 0; f <= 9; ++f) {
        PdFoldSettings const start = {V<DtFold>(f),
                                      V<DtFoldDirection>(f % 2),
                                      V<DtStaple>(PdStaple_e::k2Staples),
                                      V<DtPunch>(PdPunch_e::k2Holes),
                                      V<DtCrease>(PdCrease_e::k1Piece),
                                      V<DtStitch>(PdStitch_e::k2Positions),
                                      V<DtOutputBin>(PdOutputBin_e::kStaplerMain),
                                      V<DtNTo1>(PdNTo1_e::kTrue),
                                      V<DtFaceUp>(PdFaceUp_e::kTrue),
                                      V<DtLayout>(PdLayout_e::kBooklet),
                                      V<DtPIFrontCoverTray>(PdPIFrontCoverTray_e::kPITray1),
                                      V<DtSlit>(PdSlit_e::kAll)};
        for (Options const o : options) {
            for (Body const& b : bodies) {
                for (long long value = 0; value < b.values; ++value) {
                    SCOPED_TRACE(std::string(b.name) + " := " + std::to_string(value) +
                                 " on fold " + std::to_string(f));
                    b.change(start, value, o);
                }
            }
        }
    }
}

}  // namespace
