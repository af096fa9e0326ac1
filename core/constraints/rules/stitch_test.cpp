// The fold-and-staple's rule on its own: every other rule body holds to the generic body, except
// where a case says which rule it needs.

#include <gtest/gtest.h>

#include "core/constraints/generic_body_hold.h"
#include "core/constraints/rules/fold_test_support.h"
#include "core/model/setting_values.h"
#include "core/model/testing/case_value.h"

namespace {

using namespace pd_fold_test;

// Drives the stitch rule through PdFoldChange or a table of cases and checks the settings it
// leaves behind. The hold object names the rules whose real bodies run. Catalogue objects decide
// which sizes and media the rule finds forbidden: a general one allows everything, and narrower
// overrides then forbid single entries. These objects act through their lifetime, so they have to
// be named locals that are alive when the change runs.
TEST(StitchRule, AStitchBringsTheOutsideMultiCentreFold) {
    PdHoldOtherRuleBodies<DtStitch> const hold;
    PdFoldCataloguesAllowAll const anything;
    // A row gives the starting settings, the stitch chosen, the options and the settings expected
    // afterwards. The expected list also names settings that must stay, such as the multi centre
    // fold in the third row, and it does not have to mention the stitch itself.
    PdFoldCase<DtStitch> const cases[] = {
        {"Z-fold inside: outside, then the multi centre fold",
         {PdV<DtFold>(PdFold_e::kZFold), PdV<DtFoldDirection>(PdFoldDirection_e::kInside)},
         PdStitch_e::k2Positions,
         Options::kUnknown,
         {PdV<DtFoldDirection>(PdFoldDirection_e::kOutside),
          PdV<DtFold>(PdFold_e::kMultiCenterFold)}},
        {"no fold, outside",
         {PdV<DtFoldDirection>(PdFoldDirection_e::kOutside)},
         PdStitch_e::k4Positions,
         Options::kUnknown,
         {PdV<DtFold>(PdFold_e::kMultiCenterFold)}},
        {"multi centre fold inside: only the direction",
         {PdV<DtFold>(PdFold_e::kMultiCenterFold),
          PdV<DtFoldDirection>(PdFoldDirection_e::kInside)},
         PdStitch_e::k4Positions,
         Options::kUnknown,
         {PdV<DtFoldDirection>(PdFoldDirection_e::kOutside),
          PdV<DtFold>(PdFold_e::kMultiCenterFold)}},
        {"none ends square folding",
         {PdV<DtStitch>(PdStitch_e::k2Positions), PdV<DtSquareFold>(PdSquareFold_e::kTrue),
          PdV<DtFold>(PdFold_e::kLetterFold)},
         PdStitch_e::kNone,
         Options::kUnknown,
         {PdV<DtSquareFold>(PdSquareFold_e::kFalse), PdV<DtFold>(PdFold_e::kLetterFold),
          PdV<DtFoldDirection>(PdFoldDirection_e::kInside)}},
        {"a stitch keeps square folding",
         {PdV<DtSquareFold>(PdSquareFold_e::kTrue), PdV<DtFold>(PdFold_e::kMultiCenterFold),
          PdV<DtFoldDirection>(PdFoldDirection_e::kOutside)},
         PdStitch_e::k2Positions,
         Options::kUnknown,
         {PdV<DtSquareFold>(PdSquareFold_e::kTrue)}},
    };
    PdRunFoldCases<DtStitch>(cases);
}

// With the direction itself being set, the stitch rule cannot turn it outside, so the fold may
// change only if the direction already is outside.
TEST(StitchRule, TheDirectionBeingSetOnlyLetsAnOutsideFoldTurn) {
    PdHoldOtherRuleBodies<DtStitch> const hold;
    PdFoldCataloguesAllowAll const anything;
    // Handed to PdFoldChange as the setting already being set, which the rule then has to leave as
    // it is.
    PdCoreDataMember const* const direction = &PdGetCoreDataMember<DtFoldDirection>();
    for (PdFoldDirection_e const d : {PdFoldDirection_e::kInside, PdFoldDirection_e::kOutside}) {
        PdFoldSettings const start = {PdV<DtFold>(PdFold_e::kLetterFold), PdV<DtFoldDirection>(d)};
        PdCoreData const after =
            PdFoldChange<DtStitch>(start, PdStitch_e::k2Positions, Options::kUnknown, direction);
        // Both directions start from a letter fold. Inside keeps inside and the letter fold;
        // outside keeps outside, and the fold becomes the multi centre fold.
        PdFoldExpect(after, {PdV<DtFoldDirection>(d), PdV<DtFold>(d == PdFoldDirection_e::kOutside
                                                                      ? PdFold_e::kMultiCenterFold
                                                                      : PdFold_e::kLetterFold)});
    }
}

// Finds out which size list the rule consults by forbidding A4 in one list at a time on an A4 job.
// If the target moves to A3, that list was read; if it stays automatic, it was not.
TEST(StitchRule, EachPatternHoldsTheSizeAgainstItsList) {
    PdHoldOtherRuleBodies<DtStitch> const hold;
    PdFoldCataloguesAllowAll const anything;
    struct Case {
        char const* what;
        PdStitch_e stitch;
        PdSlit_e slit;
        // The one list that forbids A4 in this case; the others still allow everything.
        PdPaperSizeConstraint_e forbidsA4;
        PdTargetPaperSize_e targetAfter;
    };
    // The rows that expect kAuto matter as much as the others: they show that a stitch ignores its
    // neighbour's list. Four positions with slit kAll reads the slit list only, and with slit kOff
    // the unslit list only.
    Case const cases[] = {
        {"two positions", PdStitch_e::k2Positions, PdSlit_e::kOff,
         PdPaperSizeConstraintStitch2Positions, PdTargetPaperSize_e::kA3},
        {"four positions' list leaves two positions", PdStitch_e::k2Positions, PdSlit_e::kOff,
         PdPaperSizeConstraintStitch4Positions, PdTargetPaperSize_e::kAuto},
        {"four positions", PdStitch_e::k4Positions, PdSlit_e::kOff,
         PdPaperSizeConstraintStitch4Positions, PdTargetPaperSize_e::kA3},
        {"four positions slit: its own list", PdStitch_e::k4Positions, PdSlit_e::kAll,
         PdPaperSizeConstraintStitch4PositionsSlit, PdTargetPaperSize_e::kA3},
        {"four positions slit: not the unslit list", PdStitch_e::k4Positions, PdSlit_e::kAll,
         PdPaperSizeConstraintStitch4Positions, PdTargetPaperSize_e::kAuto},
        {"four positions unslit: not the slit list", PdStitch_e::k4Positions, PdSlit_e::kOff,
         PdPaperSizeConstraintStitch4PositionsSlit, PdTargetPaperSize_e::kAuto},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        // Declared inside the loop so that it ends with its case; a longer life would carry one
        // case's forbidden A4 into the next.
        PdPaperSizeCatalogueOverride const noA4(c.forbidsA4,
                                                {PdForbiddenSize(PdTargetPaperSize_e::kA4)});
        // The fold and direction already are what a stitch asks for, so the size is the only thing
        // left for the rule to settle.
        PdFoldSettings const start = {PdV<DtSlit>(c.slit), PdV<DtFold>(PdFold_e::kMultiCenterFold),
                                      PdV<DtFoldDirection>(PdFoldDirection_e::kOutside)};
        PdFoldExpect(PdFoldChange<DtStitch>(start, c.stitch),
                     {PdV<DtTargetPaperSize>(c.targetAfter)});
    }
}

// Only the target size can change the slit within a resolution (the trials of the feed and
// binding steps allow no other change): the size chosen is the one of the list the
// resolution began with, and the final page-size check of the target's rule then ends the slit.
TEST(StitchRule, FourPositionsKeepTheListTheyBeganWith) {
    // The target size's real body has to run as well, because it is the one that ends the slit
    // once A3 has been chosen.
    PdHoldOtherRuleBodies<DtStitch, DtTargetPaperSize> const hold;
    PdFoldCataloguesAllowAll const anything;
    // Makes A3 and the slit incompatible, so choosing A3 for the stitch later costs the slit.
    PdPaperSizeCatalogueOverride const slit(PdPaperSizeConstraintSlit,
                                            {PdForbiddenSize(PdTargetPaperSize_e::kA3)});
    // The list in force at the start, as the slit is on: it rejects A4 and leaves A3 free.
    PdPaperSizeCatalogueOverride const slitStitch(PdPaperSizeConstraintStitch4PositionsSlit,
                                                  {PdForbiddenSize(PdTargetPaperSize_e::kA4)});
    // Forbids A3 too, so a resolution that changed to this list when the slit ended could not
    // settle on A3.
    PdPaperSizeCatalogueOverride const unslit(
        PdPaperSizeConstraintStitch4Positions,
        {PdForbiddenSize(PdTargetPaperSize_e::kA4), PdForbiddenSize(PdTargetPaperSize_e::kA3)});
    PdFoldSettings const start = {PdV<DtSlit>(PdSlit_e::kAll),
                                  PdV<DtFold>(PdFold_e::kMultiCenterFold),
                                  PdV<DtFoldDirection>(PdFoldDirection_e::kOutside)};
    // A4 fails the slit stitch list, A3 passes it and is set, and the target's rule then turns the
    // slit off. A3 stands although the unslit list, which now matches the record, forbids it.
    PdFoldExpect(PdFoldChange<DtStitch>(start, PdStitch_e::k4Positions),
                 {PdV<DtTargetPaperSize>(PdTargetPaperSize_e::kA3), PdV<DtSlit>(PdSlit_e::kOff)});
}

// Three outcomes for the same gloss paper in tray 1: the stitch ends, the tray changes, or only
// the creases go. Which one depends on whether the tray may change and on which media list holds
// the gloss entry.
TEST(StitchRule, MediaTheStitcherCannotTakeEndTheStitchThenTheCreases) {
    PdHoldOtherRuleBodies<DtStitch> const hold;
    PdFoldCataloguesAllowAll const anything;
    constexpr unsigned gloss = PdNumberOf(PdMediaTypeTray1_e::kGlossLaser);
    PdCoreDataMember const* const slot = &PdGetCoreDataMember<DtInputSlot>();
    PdFoldSettings const start = {
        PdV<DtInputSlot>(PdInputSlot_e::kTray1),
        PdV<DtMediaTypeTray1>(PdMediaTypeTray1_e::kGlossLaser), PdV<DtCrease>(PdCrease_e::k1Piece),
        PdV<DtFold>(PdFold_e::kMultiCenterFold), PdV<DtFoldDirection>(PdFoldDirection_e::kOutside)};
    {
        SCOPED_TRACE("tray being set: the stitch ends, running its rule again");
        PdMediaCatalogueOverride const stitcher(PdMediaDataConstraintStitch, {{gloss, 11, 14, 2}});
        // The tray is held by `slot`, so the stitch has to give way. The crease is expected to
        // survive, since no stitch is left for it to conflict with.
        PdFoldExpect(
            PdFoldChange<DtStitch>(start, PdStitch_e::k2Positions, Options::kUnknown, slot),
            {PdV<DtStitch>(PdStitch_e::kNone), PdV<DtCrease>(PdCrease_e::k1Piece)});
    }
    {
        SCOPED_TRACE("the tray may change: automatic tray, stitch kept");
        PdMediaCatalogueOverride const stitcher(PdMediaDataConstraintStitch, {{gloss, 11, 14, 2}});
        // The same forbidden paper, but nothing holds the tray: moving to the automatic tray
        // resolves the conflict, and the stitch chosen by the user remains.
        PdFoldExpect(
            PdFoldChange<DtStitch>(start, PdStitch_e::k4Positions),
            {PdV<DtStitch>(PdStitch_e::k4Positions), PdV<DtInputSlot>(PdInputSlot_e::kAuto)});
    }
    {
        SCOPED_TRACE("creases the stitcher cannot take are turned off");
        // The entry now stands in the list for stitch and crease together, so the stitch alone is
        // still allowed and turning the crease off is enough; the tray stays at tray 1.
        PdMediaCatalogueOverride const creases(PdMediaDataConstraintStitchCrease,
                                               {{gloss, 11, 14, 2}});
        PdFoldExpect(PdFoldChange<DtStitch>(start, PdStitch_e::k4Positions),
                     {PdV<DtStitch>(PdStitch_e::k4Positions), PdV<DtCrease>(PdCrease_e::kOff),
                      PdV<DtInputSlot>(PdInputSlot_e::kTray1)});
    }
}

// Values beyond the options come only from a record that was not verified.
TEST(StitchRule, UnknownStitchesMatchNoRow) {
    PdHoldOtherRuleBodies<DtStitch> const hold;
    // Settings that known values would disturb: a two-position stitch turns an inside Z-fold into
    // an outside multi centre fold, and kNone ends square folding. If the unknown value were taken
    // for either, it would show.
    PdFoldSettings const start = {PdV<DtFold>(PdFold_e::kZFold),
                                  PdV<DtFoldDirection>(PdFoldDirection_e::kInside),
                                  PdV<DtSquareFold>(PdSquareFold_e::kTrue)};
    PdCoreData const after = PdFoldChange<DtStitch>(start, pd_enum_Stitch::kOnePastTheOptions);
    // Compares the whole record instead of chosen settings, so an unexpected side effect fails the
    // test too.
    EXPECT_EQ(PdDescribeDifferences(PdA4PortraitRecord(start), after), "Stitch");
}

}  // namespace
