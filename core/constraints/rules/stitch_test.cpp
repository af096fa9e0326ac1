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
         {V<DtFold>(fold::kZFold), V<DtFoldDirection>(dir::kInside)},
         stitch::k2Positions,
         Options::kUnknown,
         {V<DtFoldDirection>(dir::kOutside), V<DtFold>(fold::kMultiCenterFold)}},
        {"no fold, outside",
         {V<DtFoldDirection>(dir::kOutside)},
         stitch::k4Positions,
         Options::kUnknown,
         {V<DtFold>(fold::kMultiCenterFold)}},
        {"multi centre fold inside: only the direction",
         {V<DtFold>(fold::kMultiCenterFold), V<DtFoldDirection>(dir::kInside)},
         stitch::k4Positions,
         Options::kUnknown,
         {V<DtFoldDirection>(dir::kOutside), V<DtFold>(fold::kMultiCenterFold)}},
        {"none ends square folding",
         {V<DtStitch>(stitch::k2Positions), V<DtSquareFold>(PdSquareFold_e::kTrue),
          V<DtFold>(fold::kLetterFold)},
         stitch::kNone,
         Options::kUnknown,
         {V<DtSquareFold>(PdSquareFold_e::kFalse), V<DtFold>(fold::kLetterFold),
          V<DtFoldDirection>(dir::kInside)}},
        {"a stitch keeps square folding",
         {V<DtSquareFold>(PdSquareFold_e::kTrue), V<DtFold>(fold::kMultiCenterFold),
          V<DtFoldDirection>(dir::kOutside)},
         stitch::k2Positions,
         Options::kUnknown,
         {V<DtSquareFold>(PdSquareFold_e::kTrue)}},
    };
    PdRunFoldCases<DtStitch>(cases);
}

TEST(StitchRule, TheDirectionBeingSetOnlyLetsAnOutsideFoldTurn) {
    PdHoldOtherRuleBodies<DtStitch> const hold;
    PdFoldCataloguesAllowAll const anything;
    PdCoreDataMember const* const direction = &PdGetCoreDataMember<DtFoldDirection>();
    for (PdFoldDirection_e const d : {dir::kInside, dir::kOutside}) {
        PdFoldSettings const start = {V<DtFold>(fold::kLetterFold), V<DtFoldDirection>(d)};
        PdCoreData const after =
            PdFoldChange<DtStitch>(start, stitch::k2Positions, Options::kUnknown, direction);
        PdFoldExpect(after,
                     {V<DtFoldDirection>(d),
                      V<DtFold>(d == dir::kOutside ? fold::kMultiCenterFold : fold::kLetterFold)});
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
        {"two positions", stitch::k2Positions, 0, PdPaperSizeConstraintStitch2Positions,
         target::kA3},
        {"four positions' list leaves two positions", stitch::k2Positions, 0,
         PdPaperSizeConstraintStitch4Positions, target::kAuto},
        {"four positions", stitch::k4Positions, 0, PdPaperSizeConstraintStitch4Positions,
         target::kA3},
        {"four positions slit: its own list", stitch::k4Positions, 1,
         PdPaperSizeConstraintStitch4PositionsSlit, target::kA3},
        {"four positions slit: not the unslit list", stitch::k4Positions, 1,
         PdPaperSizeConstraintStitch4Positions, target::kAuto},
        {"four positions unslit: not the slit list", stitch::k4Positions, 0,
         PdPaperSizeConstraintStitch4PositionsSlit, target::kAuto},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        PdPaperSizeCatalogueOverride const noA4(c.forbidsA4, {PdForbiddenSize(target::kA4)});
        PdFoldSettings const start = {V<DtSlit>(c.slit), V<DtFold>(fold::kMultiCenterFold),
                                      V<DtFoldDirection>(dir::kOutside)};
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
                                            {PdForbiddenSize(target::kA3)});
    PdPaperSizeCatalogueOverride const slitStitch(PdPaperSizeConstraintStitch4PositionsSlit,
                                                  {PdForbiddenSize(target::kA4)});
    PdPaperSizeCatalogueOverride const unslit(
        PdPaperSizeConstraintStitch4Positions,
        {PdForbiddenSize(target::kA4), PdForbiddenSize(target::kA3)});
    PdFoldSettings const start = {V<DtSlit>(PdSlit_e::kAll), V<DtFold>(fold::kMultiCenterFold),
                                  V<DtFoldDirection>(dir::kOutside)};
    PdFoldExpect(PdFoldChange<DtStitch>(start, stitch::k4Positions),
                 {V<DtTargetPaperSize>(target::kA3), V<DtSlit>(PdSlit_e::kOff)});
}

TEST(StitchRule, MediaTheStitcherCannotTakeEndTheStitchThenTheCreases) {
    PdHoldOtherRuleBodies<DtStitch> const hold;
    PdFoldCataloguesAllowAll const anything;
    constexpr unsigned gloss = PdMediaTypeTray1_e::kGlossLaser;
    PdCoreDataMember const* const slot = &PdGetCoreDataMember<DtInputSlot>();
    PdFoldSettings const start = {V<DtInputSlot>(PdInputSlot_e::kTray1), V<DtMediaTypeTray1>(gloss),
                                  V<DtCrease>(PdCrease_e::k1Piece),
                                  V<DtFold>(fold::kMultiCenterFold),
                                  V<DtFoldDirection>(dir::kOutside)};
    {
        SCOPED_TRACE("tray being set: the stitch ends, running its rule again");
        PdMediaCatalogueOverride const stitcher(PdMediaDataConstraintStitch, {{gloss, 11, 14, 2}});
        PdFoldExpect(PdFoldChange<DtStitch>(start, stitch::k2Positions, Options::kUnknown, slot),
                     {V<DtStitch>(stitch::kNone), V<DtCrease>(PdCrease_e::k1Piece)});
    }
    {
        SCOPED_TRACE("the tray may change: automatic tray, stitch kept");
        PdMediaCatalogueOverride const stitcher(PdMediaDataConstraintStitch, {{gloss, 11, 14, 2}});
        PdFoldExpect(PdFoldChange<DtStitch>(start, stitch::k4Positions),
                     {V<DtStitch>(stitch::k4Positions), V<DtInputSlot>(PdInputSlot_e::kAuto)});
    }
    {
        SCOPED_TRACE("creases the stitcher cannot take are turned off");
        PdMediaCatalogueOverride const creases(PdMediaDataConstraintStitchCrease,
                                               {{gloss, 11, 14, 2}});
        PdFoldExpect(PdFoldChange<DtStitch>(start, stitch::k4Positions),
                     {V<DtStitch>(stitch::k4Positions), V<DtCrease>(PdCrease_e::kOff),
                      V<DtInputSlot>(PdInputSlot_e::kTray1)});
    }
}

// Values beyond the options come only from a record that was not verified.
TEST(StitchRule, UnknownStitchesMatchNoRow) {
    PdHoldOtherRuleBodies<DtStitch> const hold;
    PdFoldSettings const start = {V<DtFold>(fold::kZFold), V<DtFoldDirection>(dir::kInside),
                                  V<DtSquareFold>(PdSquareFold_e::kTrue)};
    PdCoreData const after = PdFoldChange<DtStitch>(start, 3);
    EXPECT_EQ(PdDescribeDifferences(PdFoldRecord(start), after), "Stitch");
}

}  // namespace
