// The fold family's rules running each other, with every rule body that is written: these
// cases follow the chains across rules, where the unit cases hold the other bodies back.

#include <gtest/gtest.h>

#include "core/constraints/rules/fold_test_support.h"
#include "core/model/testing/case_value.h"

namespace {

using namespace pd_fold_test;

// The three settings can each start the chain, so each block changes a different one and expects
// the others to follow without undoing it. Every block starts from its own settings, and the
// catalogue override lasts for the whole test, so no forbidden size or medium disturbs the result.
TEST(FoldChains, DirectionOrderAndFoldSettleEachOtherInOneExchange) {
    PdFoldCataloguesAllowAll const anything;
    {
        SCOPED_TRACE("N-to-1 on turns a stapled letter fold inside, which turns it face-up");
        // The stapler option matters: the fold's own rows tie N-to-1 to the direction of a letter
        // fold only under a stapler condition. Outside would mean N-to-1 off, so switching it on
        // has to move the direction to inside, and the direction then brings face-up.
        PdFoldSettings const start = {PdV<DtFold>(PdFold_e::kLetterFold),
                                      PdV<DtFoldDirection>(PdFoldDirection_e::kOutside)};
        PdFoldExpect(
            PdFoldChange<DtNTo1>(start, PdNTo1_e::kTrue, Options::kStapler3),
            {PdV<DtNTo1>(PdNTo1_e::kTrue), PdV<DtFoldDirection>(PdFoldDirection_e::kInside),
             PdV<DtFaceUp>(PdFaceUp_e::kTrue), PdV<DtFold>(PdFold_e::kLetterFold)});
    }
    {
        SCOPED_TRACE("a multi letter fold outside ends N-to-1, which leaves the direction");
        // Starts with N-to-1 and face-up both on, so the case shows that each is switched off.
        // Ending N-to-1 runs that setting's own rule, which must not turn the direction inside in
        // return.
        PdFoldSettings const start = {PdV<DtFoldDirection>(PdFoldDirection_e::kOutside),
                                      PdV<DtNTo1>(PdNTo1_e::kTrue),
                                      PdV<DtFaceUp>(PdFaceUp_e::kTrue)};
        PdFoldExpect(PdFoldChange<DtFold>(start, PdFold_e::kMultiLetterFold),
                     {PdV<DtFold>(PdFold_e::kMultiLetterFold),
                      PdV<DtFoldDirection>(PdFoldDirection_e::kOutside),
                      PdV<DtNTo1>(PdNTo1_e::kFalse), PdV<DtFaceUp>(PdFaceUp_e::kFalse)});
    }
    {
        SCOPED_TRACE("inside turns a multi centre fold face-up and reversed, fold kept");
        PdFoldSettings const start = {PdV<DtFold>(PdFold_e::kMultiCenterFold),
                                      PdV<DtFoldDirection>(PdFoldDirection_e::kOutside)};
        PdFoldExpect(PdFoldChange<DtFoldDirection>(start, PdFoldDirection_e::kInside),
                     {PdV<DtFold>(PdFold_e::kMultiCenterFold),
                      PdV<DtFoldDirection>(PdFoldDirection_e::kInside),
                      PdV<DtNTo1>(PdNTo1_e::kTrue), PdV<DtFaceUp>(PdFaceUp_e::kTrue)});
    }
}

TEST(FoldChains, AStitchBringsTheOutsideMultiCentreFold) {
    PdFoldCataloguesAllowAll const anything;
    // Starts with the wrong fold, direction and side, so all three have to move. The direction
    // must end outside, because the fold's rows take a stitch back from a multi centre fold that
    // goes inside.
    PdFoldSettings const start = {PdV<DtFold>(PdFold_e::kZFold),
                                  PdV<DtFoldDirection>(PdFoldDirection_e::kInside),
                                  PdV<DtFaceUp>(PdFaceUp_e::kTrue)};
    PdFoldExpect(
        PdFoldChange<DtStitch>(start, PdStitch_e::k2Positions),
        {PdV<DtStitch>(PdStitch_e::k2Positions), PdV<DtFold>(PdFold_e::kMultiCenterFold),
         PdV<DtFoldDirection>(PdFoldDirection_e::kOutside), PdV<DtFaceUp>(PdFaceUp_e::kFalse)});
}

// The layout's cases that meet a fold, now that the fold has rules of its own.
TEST(FoldChains, LayoutsAndFoldsAgree) {
    PdFoldCataloguesAllowAll const anything;
    {
        SCOPED_TRACE("a booklet keeps the multi centre fold and folds it outside");
        // The direction comes from the fold's row for a multi centre fold in a booklet, which
        // turns inside to outside.
        PdFoldSettings const start = {PdV<DtFold>(PdFold_e::kMultiCenterFold),
                                      PdV<DtFoldDirection>(PdFoldDirection_e::kInside)};
        PdFoldExpect(PdFoldChange<DtLayout>(start, PdLayout_e::kBooklet),
                     {PdV<DtFold>(PdFold_e::kMultiCenterFold),
                      PdV<DtFoldDirection>(PdFoldDirection_e::kOutside)});
    }
    {
        SCOPED_TRACE("adhesive binding ends the multi centre fold and the direction goes back");
        // Two steps: the layout sets the fold to kNone, and the fold's row for kNone then returns
        // the direction from outside to inside.
        PdFoldSettings const start = {PdV<DtFold>(PdFold_e::kMultiCenterFold),
                                      PdV<DtFoldDirection>(PdFoldDirection_e::kOutside)};
        PdFoldExpect(
            PdFoldChange<DtLayout>(start, PdLayout_e::kAdhBinding),
            {PdV<DtFold>(PdFold_e::kNone), PdV<DtFoldDirection>(PdFoldDirection_e::kInside)});
    }
    {
        SCOPED_TRACE("adhesive binding keeps a centre fold and folds it outside");
        // Unlike the multi centre fold above, the centre fold stays, so the fold's row for
        // adhesive binding applies and turns the direction outside.
        PdFoldSettings const start = {PdV<DtFold>(PdFold_e::kCenterFold),
                                      PdV<DtFoldDirection>(PdFoldDirection_e::kInside)};
        PdFoldExpect(PdFoldChange<DtLayout>(start, PdLayout_e::kAdhBinding),
                     {PdV<DtFold>(PdFold_e::kCenterFold),
                      PdV<DtFoldDirection>(PdFoldDirection_e::kOutside)});
    }
}

TEST(FoldChains, ChapterModeTurnsOneSidedOutputTwoSided) {
    // Both settings start opposite to the expected result, so neither expectation can pass without
    // a change.
    PdFoldSettings const start = {PdV<DtDuplex>(PdDuplex_e::kFalse), PdV<DtNTo1>(PdNTo1_e::kTrue)};
    PdFoldExpect(PdFoldChange<DtChapterMode>(start, PdChapterMode_e::kTrue),
                 {PdV<DtDuplex>(PdDuplex_e::kTrue), PdV<DtNTo1>(PdNTo1_e::kFalse)});
}

// Every fold value, the unknown ones too, with each option set the rows test, through each
// rule of the family: the change checker finds nothing (stack, changed list, depth limit).
TEST(FoldChains, EveryFoldAndOptionCombinationKeepsTheInvariants) {
    // One rule to drive. A plain function pointer lets rules of different setting types share one
    // array. The last field is a count, so 10 means the stored numbers 0 to 9.
    struct Body {
        char const* name;
        PdCoreData (*change)(PdFoldSettings const&, long long, Options);
        long long values;
    };
    // The argument is used only for its type, which picks the setting to change.
    auto const body = [](auto dt) {
        using Dt = decltype(dt);
        // The unary plus turns the lambda into a plain function pointer, which works only while it
        // captures nothing.
        return +[](PdFoldSettings const& start, long long value, Options options) {
            // Takes the raw stored number, so values without a name of their own can be tried as
            // well.
            return PdFoldChange<Dt>(start, PdCaseOf<Dt>::OfStoredNumber(value), options);
        };
    };
    // The counts add up to 22 values, which with 9 option sets and 10 starting folds makes 1980
    // changes. A new value of one of these settings is reached only when its count here grows.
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
        // A start that mixes settings the rules would not leave together, such as staples on a
        // centre fold, gives many rows something to take back. The direction alternates with the
        // fold number: fold 4 starts with 0 and fold 5 with 1.
        PdFoldSettings const start = {PdV<DtFold>(PdValueOfNumber<DtFold>(f)),
                                      PdV<DtFoldDirection>(PdValueOfNumber<DtFoldDirection>(f % 2)),
                                      PdV<DtStaple>(PdStaple_e::k2Staples),
                                      PdV<DtPunch>(PdPunch_e::k2Holes),
                                      PdV<DtCrease>(PdCrease_e::k1Piece),
                                      PdV<DtStitch>(PdStitch_e::k2Positions),
                                      PdV<DtOutputBin>(PdOutputBin_e::kStaplerMain),
                                      PdV<DtNTo1>(PdNTo1_e::kTrue),
                                      PdV<DtFaceUp>(PdFaceUp_e::kTrue),
                                      PdV<DtLayout>(PdLayout_e::kBooklet),
                                      PdV<DtPIFrontCoverTray>(PdPIFrontCoverTray_e::kPITray1),
                                      PdV<DtSlit>(PdSlit_e::kAll)};
        for (Options const o : options) {
            for (Body const& b : bodies) {
                for (long long value = 0; value < b.values; ++value) {
                    // All changes run through the same line, so a failure can be told apart only
                    // by this text.
                    SCOPED_TRACE(std::string(b.name) + " := " + std::to_string(value) +
                                 " on fold " + std::to_string(f));
                    // The returned record is dropped, since no particular end values are expected
                    // here, only that the checks made during the change hold.
                    b.change(start, value, o);
                }
            }
        }
    }
}

}  // namespace
