// The fold-and-staple's rule on its own: every other rule body holds to the generic body, except
// where a case says which rule it needs.

#include <gtest/gtest.h>

#include "core/constraints/generic_body_hold.h"
#include "core/constraints/rules/fold_test_support.h"
#include "core/constraints/testing/case_number.h"
#include "core/model/setting_values.h"

namespace {

using namespace pd_fold_test;

TEST(StitchRule, AStitchBringsTheOutsideMultiCentreFold) {
    PdHoldOtherRuleBodies<DtStitch> const hold;
    PdFoldCataloguesAllowAll const anything;
    PdFoldCase const cases[] = {
        {"Z-fold inside: outside, then the multi centre fold",
         {V<DtFold>(PdFold_e::kZFold), V<DtFoldDirection>(PdFoldDirection_e::kInside)},
         PdStitch_e::k2Positions,
         Options::kUnknown,
         {V<DtFoldDirection>(PdFoldDirection_e::kOutside), V<DtFold>(PdFold_e::kMultiCenterFold)}},
        {"no fold, outside",
         {V<DtFoldDirection>(PdFoldDirection_e::kOutside)},
         PdStitch_e::k4Positions,
         Options::kUnknown,
         {V<DtFold>(PdFold_e::kMultiCenterFold)}},
        {"multi centre fold inside: only the direction",
         {V<DtFold>(PdFold_e::kMultiCenterFold), V<DtFoldDirection>(PdFoldDirection_e::kInside)},
         PdStitch_e::k4Positions,
         Options::kUnknown,
         {V<DtFoldDirection>(PdFoldDirection_e::kOutside), V<DtFold>(PdFold_e::kMultiCenterFold)}},
        {"none ends square folding",
         {V<DtStitch>(PdStitch_e::k2Positions), V<DtSquareFold>(PdSquareFold_e::kTrue),
          V<DtFold>(PdFold_e::kLetterFold)},
         PdStitch_e::kNone,
         Options::kUnknown,
         {V<DtSquareFold>(PdSquareFold_e::kFalse), V<DtFold>(PdFold_e::kLetterFold),
          V<DtFoldDirection>(PdFoldDirection_e::kInside)}},
        {"a stitch keeps square folding",
         {V<DtSquareFold>(PdSquareFold_e::kTrue), V<DtFold>(PdFold_e::kMultiCenterFold),
          V<DtFoldDirection>(PdFoldDirection_e::kOutside)},
         PdStitch_e::k2Positions,
         Options::kUnknown,
         {V<DtSquareFold>(PdSquareFold_e::kTrue)}},
    };
    PdRunFoldCases<DtStitch>(cases);
}

TEST(StitchRule, TheDirectionBeingSetOnlyLetsAnOutsideFoldTurn) {
    PdHoldOtherRuleBodies<DtStitch> const hold;
    PdFoldCataloguesAllowAll const anything;
    PdCoreDataMember const* const direction = &PdGetCoreDataMember<DtFoldDirection>();
    for (PdFoldDirection_e const d : {PdFoldDirection_e::kInside, PdFoldDirection_e::kOutside}) {
        PdFoldSettings const start = {V<DtFold>(PdFold_e::kLetterFold), V<DtFoldDirection>(d)};
        PdCoreData const after =
            PdFoldChange<DtStitch>(start, PdStitch_e::k2Positions, Options::kUnknown, direction);
        PdFoldExpect(after, {V<DtFoldDirection>(d),
                             V<DtFold>(d == PdFoldDirection_e::kOutside ? PdFold_e::kMultiCenterFold
                                                                        : PdFold_e::kLetterFold)});
    }
}

TEST(StitchRule, EachPatternHoldsTheSizeAgainstItsList) {
    PdHoldOtherRuleBodies<DtStitch> const hold;
    PdFoldCataloguesAllowAll const anything;
    struct Case {
        char const* what;
        PdCaseNumber stitch, slit;
        PdPaperSizeConstraint_e forbidsA4;
        PdCaseNumber targetAfter;
    };
    Case const cases[] = {
        {"two positions", PdStitch_e::k2Positions, 0, PdPaperSizeConstraintStitch2Positions,
         PdTargetPaperSize_e::kA3},
        {"four positions' list leaves two positions", PdStitch_e::k2Positions, 0,
         PdPaperSizeConstraintStitch4Positions, PdTargetPaperSize_e::kAuto},
        {"four positions", PdStitch_e::k4Positions, 0, PdPaperSizeConstraintStitch4Positions,
         PdTargetPaperSize_e::kA3},
        {"four positions slit: its own list", PdStitch_e::k4Positions, 1,
         PdPaperSizeConstraintStitch4PositionsSlit, PdTargetPaperSize_e::kA3},
        {"four positions slit: not the unslit list", PdStitch_e::k4Positions, 1,
         PdPaperSizeConstraintStitch4Positions, PdTargetPaperSize_e::kAuto},
        {"four positions unslit: not the slit list", PdStitch_e::k4Positions, 0,
         PdPaperSizeConstraintStitch4PositionsSlit, PdTargetPaperSize_e::kAuto},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        PdPaperSizeCatalogueOverride const noA4(c.forbidsA4,
                                                {PdForbiddenSize(PdTargetPaperSize_e::kA4)});
        PdFoldSettings const start = {V<DtSlit>(c.slit), V<DtFold>(PdFold_e::kMultiCenterFold),
                                      V<DtFoldDirection>(PdFoldDirection_e::kOutside)};
        PdFoldExpect(PdFoldChange<DtStitch>(start, c.stitch),
                     {V<DtTargetPaperSize>(c.targetAfter)});
    }
}

// Only the target size can change the slit within a resolution (the trials of the feed and
// binding steps allow no other change): the size chosen is the one of the list the
// resolution began with, and the final page-size check of the target's rule then ends the slit.
TEST(StitchRule, FourPositionsKeepTheListTheyBeganWith) {
    PdHoldOtherRuleBodies<DtStitch, DtTargetPaperSize> const hold;
    PdFoldCataloguesAllowAll const anything;
    PdPaperSizeCatalogueOverride const slit(PdPaperSizeConstraintSlit,
                                            {PdForbiddenSize(PdTargetPaperSize_e::kA3)});
    PdPaperSizeCatalogueOverride const slitStitch(PdPaperSizeConstraintStitch4PositionsSlit,
                                                  {PdForbiddenSize(PdTargetPaperSize_e::kA4)});
    PdPaperSizeCatalogueOverride const unslit(
        PdPaperSizeConstraintStitch4Positions,
        {PdForbiddenSize(PdTargetPaperSize_e::kA4), PdForbiddenSize(PdTargetPaperSize_e::kA3)});
    PdFoldSettings const start = {V<DtSlit>(PdSlit_e::kAll), V<DtFold>(PdFold_e::kMultiCenterFold),
                                  V<DtFoldDirection>(PdFoldDirection_e::kOutside)};
    PdFoldExpect(PdFoldChange<DtStitch>(start, PdStitch_e::k4Positions),
                 {V<DtTargetPaperSize>(PdTargetPaperSize_e::kA3), V<DtSlit>(PdSlit_e::kOff)});
}

TEST(StitchRule, MediaTheStitcherCannotTakeEndTheStitchThenTheCreases) {
    PdHoldOtherRuleBodies<DtStitch> const hold;
    PdFoldCataloguesAllowAll const anything;
    constexpr unsigned gloss = PdNumberOf(PdMediaTypeTray1_e::kGlossLaser);
    PdCoreDataMember const* const slot = &PdGetCoreDataMember<DtInputSlot>();
    PdFoldSettings const start = {V<DtInputSlot>(PdInputSlot_e::kTray1), V<DtMediaTypeTray1>(gloss),
                                  V<DtCrease>(PdCrease_e::k1Piece),
                                  V<DtFold>(PdFold_e::kMultiCenterFold),
                                  V<DtFoldDirection>(PdFoldDirection_e::kOutside)};
    {
        SCOPED_TRACE("tray being set: the stitch ends, running its rule again");
        PdMediaCatalogueOverride const stitcher(PdMediaDataConstraintStitch, {{gloss, 11, 14, 2}});
        PdFoldExpect(
            PdFoldChange<DtStitch>(start, PdStitch_e::k2Positions, Options::kUnknown, slot),
            {V<DtStitch>(PdStitch_e::kNone), V<DtCrease>(PdCrease_e::k1Piece)});
    }
    {
        SCOPED_TRACE("the tray may change: automatic tray, stitch kept");
        PdMediaCatalogueOverride const stitcher(PdMediaDataConstraintStitch, {{gloss, 11, 14, 2}});
        PdFoldExpect(PdFoldChange<DtStitch>(start, PdStitch_e::k4Positions),
                     {V<DtStitch>(PdStitch_e::k4Positions), V<DtInputSlot>(PdInputSlot_e::kAuto)});
    }
    {
        SCOPED_TRACE("creases the stitcher cannot take are turned off");
        PdMediaCatalogueOverride const creases(PdMediaDataConstraintStitchCrease,
                                               {{gloss, 11, 14, 2}});
        PdFoldExpect(PdFoldChange<DtStitch>(start, PdStitch_e::k4Positions),
                     {V<DtStitch>(PdStitch_e::k4Positions), V<DtCrease>(PdCrease_e::kOff),
                      V<DtInputSlot>(PdInputSlot_e::kTray1)});
    }
}

// Values beyond the options come only from a record that was not verified.
TEST(StitchRule, UnknownStitchesMatchNoRow) {
    PdHoldOtherRuleBodies<DtStitch> const hold;
    PdFoldSettings const start = {V<DtFold>(PdFold_e::kZFold),
                                  V<DtFoldDirection>(PdFoldDirection_e::kInside),
                                  V<DtSquareFold>(PdSquareFold_e::kTrue)};
    PdCoreData const after = PdFoldChange<DtStitch>(start, 3);
    EXPECT_EQ(PdDescribeDifferences(PdFoldRecord(start), after), "Stitch");
}

}  // namespace
