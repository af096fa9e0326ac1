// The fold rule's paper-size remedies and current-media checks, one fold kind at a time, with
// the catalogue lists each case names; every other list lets the fold use anything.

#include "core/constraints/rules/fold_remedies.h"
#include "core/model/testing/value_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/constraints/generic_body_hold.h"
#include "core/constraints/rules/fold_test_support.h"

namespace {

using namespace pd_fold_test;

constexpr unsigned kGloss = PdNumberOf(PdMediaTypeTray1_e::kGlossLaser);

// How deep the tests start their chains: a chain of the fold rule must end well within what is
// left of the depth limit.
constexpr std::size_t kOuterEntries = 200;

struct Run {
    Run(PdFoldSettings startValues, PdFold_e foldKind, Options optionsGiven = Options::kUnknown,
        bool bSlotBeingSet = false)
        : start(std::move(startValues)),
          kind(foldKind),
          options(optionsGiven),
          bSlotOnStack(bSlotBeingSet) {}

    PdFoldSettings start;
    PdFold_e kind;
    Options options;
    bool bSlotOnStack;
    std::size_t nOuter = 0;  // entries of an unrelated setting below the chain
};

PdCoreData ChooseFold(Run const& run) {
    PdCoreData core = PdA4PortraitRecord(run.start);
    PdCoreData const before = core;
    PdFoldTraits changed;
    PdConstrainedSetExParams params(changed, PdFoldOptionsOf(run.options), core);
    for (std::size_t i = 0; i < run.nOuter; ++i) {
        params.m_stack.push_back(core.Member<DtToneCurveTextGraphics>());
    }
    if (run.bSlotOnStack) params.m_stack.push_back(core.Member<DtInputSlot>());
    std::size_t const nStack = params.m_stack.size();
    PdConstrainedSetWrapper<DtFold>(core, run.kind, params);
    EXPECT_EQ(PdCheckConstrainedChange(before, core, changed, params, nStack), "");
    return core;
}

TEST(FoldPageSizeRemedies, EachKindHoldsTheSizeAgainstItsOwnList) {
    PdHoldOtherRuleBodies<DtFold> const hold;
    PdFoldCataloguesAllowAll const anything;
    PdPaperSizeCatalogueOverride const anyFeed(PdPaperSizeConstraintFeedDirection, {});
    struct KindList {
        PdFold_e kind;
        PdPaperSizeConstraint_e list;
    };
    constexpr KindList kLists[] = {
        {PdFold_e::kCenterFold, PdPaperSizeConstraintCenterFold},
        {PdFold_e::kZFold, PdPaperSizeConstraintZFold},
        {PdFold_e::kLetterFold, PdPaperSizeConstraintLetterFold},
        {PdFold_e::kZigZag, PdPaperSizeConstraintZigZag},
        {PdFold_e::kDoubleParallel, PdPaperSizeConstraintDoubleParallel},
        {PdFold_e::kGateFold, PdPaperSizeConstraintGateFold},
        {PdFold_e::kMultiLetterFold, PdPaperSizeConstraintMultiLetterFold},
        {PdFold_e::kMultiCenterFold, PdPaperSizeConstraintMultiCenterFold},
    };
    for (KindList const& forbidding : kLists) {
        PdPaperSizeCatalogueOverride const noA4(forbidding.list,
                                                {PdForbiddenSize(PdTargetPaperSize_e::kA4)});
        for (KindList const& chosen : kLists) {
            SCOPED_TRACE("fold " + PdEnumText(chosen.kind) + ", list " +
                         std::to_string(forbidding.list));
            PdCoreData const after = ChooseFold({{}, chosen.kind});
            EXPECT_EQ(after.Member<DtTargetPaperSize>().Enum(), chosen.kind == forbidding.kind
                                                                    ? PdTargetPaperSize_e::kA3
                                                                    : PdTargetPaperSize_e::kAuto);
        }
    }
}

TEST(FoldPageSizeRemedies, FeedDirectionFirstThenStaplesOfAZFoldThenTheTarget) {
    PdHoldOtherRuleBodies<DtFold> const hold;
    PdFoldCataloguesAllowAll const anything;
    PdPaperSizeCatalogueOverride const anyFeed(PdPaperSizeConstraintFeedDirection, {});
    {
        SCOPED_TRACE("long-edge feed of A4 forbidden: automatic feed");
        PdPaperSizeCatalogueOverride const noLongEdge(
            PdPaperSizeConstraintCenterFold, {PdForbiddenSize(PdTargetPaperSize_e::kA4, 1)});
        PdCoreData const after =
            ChooseFold({{PdV<DtFeedDir>(PdFeedDir_e::kLongEdge)}, PdFold_e::kCenterFold});
        PdFoldExpect(after, {PdV<DtFeedDir>(PdFeedDir_e::kAuto),
                             PdV<DtTargetPaperSize>(PdTargetPaperSize_e::kAuto)});
    }
    // A Z-fold with staples runs its own remedy and then the one of its staple value.
    for (PdStaple_e const s :
         {PdStaple_e::k1Staple, PdStaple_e::k1StapleLeft, PdStaple_e::k1StapleRight,
          PdStaple_e::k2Staples, PdStaple_e::k2StaplesNarrow, PdStaple_e::k2StaplesNormal,
          PdStaple_e::k2StaplesWide}) {
        SCOPED_TRACE("Z-fold with staple " + PdEnumText(s));
        PdPaperSizeCatalogueOverride const zFold(PdPaperSizeConstraintZFold,
                                                 {PdForbiddenSize(PdTargetPaperSize_e::kA4)});
        PdPaperSizeCatalogueOverride const stapled(
            PdPaperSizeConstraintStapleZFold,
            {PdForbiddenSize(PdTargetPaperSize_e::kA4), PdForbiddenSize(PdTargetPaperSize_e::kA3)});
        PdCoreData const after = ChooseFold({{PdV<DtStaple>(s)}, PdFold_e::kZFold});
        PdFoldExpect(after, {PdV<DtTargetPaperSize>(PdTargetPaperSize_e::kA3),
                             PdV<DtStaple>(PdStaple_e::kNone)});
    }
    {
        SCOPED_TRACE("Z-fold without staples: only its own list");
        PdPaperSizeCatalogueOverride const stapled(PdPaperSizeConstraintStapleZFold,
                                                   {PdForbiddenSize(PdTargetPaperSize_e::kA4)});
        PdCoreData const after = ChooseFold({{}, PdFold_e::kZFold});
        PdFoldExpect(after, {PdV<DtTargetPaperSize>(PdTargetPaperSize_e::kAuto)});
    }
}

struct MediaCase {
    char const* what;
    Run run;
    PdMediaDataConstraint_e list;  // forbids gloss laser paper
    PdFoldSettings expected;
};

PdFoldSettings Tray1Gloss(PdFoldSettings more = {}) {
    more.insert(more.begin(), {PdV<DtInputSlot>(PdInputSlot_e::kTray1),
                               PdV<DtMediaTypeTray1>(PdMediaTypeTray1_e::kGlossLaser)});
    return more;
}

const MediaCase kMediaCases[] = {
    {"centre fold moves the job to the automatic tray",
     {Tray1Gloss(), PdFold_e::kCenterFold},
     PdMediaDataConstraintCenterFold,
     {PdV<DtFold>(PdFold_e::kCenterFold), PdV<DtInputSlot>(PdInputSlot_e::kAuto)}},
    {"the automatic tray's forbidden wish is dropped",
     {Tray1Gloss({PdV<DtMediaTypeAuto>(PdMediaTypeAuto_e::kGlossLaser),
                  PdV<DtMediaWeightAuto>(PdMediaWeightAuto_e::kThick2)}),
      PdFold_e::kCenterFold},
     PdMediaDataConstraintCenterFold,
     {PdV<DtFold>(PdFold_e::kCenterFold), PdV<DtInputSlot>(PdInputSlot_e::kAuto),
      PdV<DtMediaTypeAuto>(PdMediaTypeAuto_e::kNoSet),
      PdV<DtMediaWeightAuto>(PdMediaWeightAuto_e::kThick2)}},
    {"tray being set: the centre fold gives way",
     {Tray1Gloss(), PdFold_e::kCenterFold, Options::kUnknown, true},
     PdMediaDataConstraintCenterFold,
     {PdV<DtFold>(PdFold_e::kNone), PdV<DtInputSlot>(PdInputSlot_e::kTray1)}},
    {"a crease without fold gives way",
     {Tray1Gloss({PdV<DtCrease>(PdCrease_e::k3Pieces)}), PdFold_e::kNone, Options::kUnknown, true},
     PdMediaDataConstraintCreaseWithoutFold,
     {PdV<DtCrease>(PdCrease_e::kOff)}},
    {"staples without fold give way",
     {Tray1Gloss({PdV<DtStaple>(PdStaple_e::k2StaplesWide)}), PdFold_e::kNone, Options::kUnknown,
      true},
     PdMediaDataConstraintStaple,
     {PdV<DtStaple>(PdStaple_e::kNone)}},
    {"Z-fold takes two staples",
     {Tray1Gloss(), PdFold_e::kZFold, Options::kStapler3, true},
     PdMediaDataConstraintZFold,
     {PdV<DtStaple>(PdStaple_e::k2Staples), PdV<DtFold>(PdFold_e::kZFold)}},
    {"Z-fold takes two normal staples where two staples cannot be",
     {Tray1Gloss(), PdFold_e::kZFold, Options::kStapler2, true},
     PdMediaDataConstraintZFold,
     {PdV<DtStaple>(PdStaple_e::k2StaplesNormal), PdV<DtFold>(PdFold_e::kZFold)}},
    {"Z-fold without a stapler gives way",
     {Tray1Gloss(), PdFold_e::kZFold, Options::kNothing, true},
     PdMediaDataConstraintZFold,
     {PdV<DtStaple>(PdStaple_e::kNone), PdV<DtFold>(PdFold_e::kNone)}},
    {"Z-fold without a stapler: automatic tray while it may change",
     {Tray1Gloss(), PdFold_e::kZFold, Options::kNothing},
     PdMediaDataConstraintZFold,
     {PdV<DtFold>(PdFold_e::kZFold), PdV<DtInputSlot>(PdInputSlot_e::kAuto)}},
    {"Z-fold without options known: no staple put in",
     {Tray1Gloss(), PdFold_e::kZFold, Options::kUnknown, true},
     PdMediaDataConstraintZFold,
     {PdV<DtStaple>(PdStaple_e::kNone), PdV<DtFold>(PdFold_e::kZFold)}},
    {"stapled Z-fold: the staples give way",
     {Tray1Gloss({PdV<DtStaple>(PdStaple_e::k2Staples)}), PdFold_e::kZFold, Options::kUnknown,
      true},
     PdMediaDataConstraintStapleZFold,
     {PdV<DtStaple>(PdStaple_e::kNone), PdV<DtFold>(PdFold_e::kZFold)}},
    {"letter fold gives way",
     {Tray1Gloss(), PdFold_e::kLetterFold, Options::kUnknown, true},
     PdMediaDataConstraintLetterFold,
     {PdV<DtFold>(PdFold_e::kNone)}},
    {"zigzag gives way",
     {Tray1Gloss(), PdFold_e::kZigZag, Options::kUnknown, true},
     PdMediaDataConstraintZigZag,
     {PdV<DtFold>(PdFold_e::kNone)}},
    {"double parallel gives way",
     {Tray1Gloss(), PdFold_e::kDoubleParallel, Options::kUnknown, true},
     PdMediaDataConstraintDoubleParallel,
     {PdV<DtFold>(PdFold_e::kNone)}},
    {"double parallel, checked twice, moves to the automatic tray once",
     {Tray1Gloss({PdV<DtMediaTypeAuto>(PdMediaTypeAuto_e::kGlossLaser)}),
      PdFold_e::kDoubleParallel},
     PdMediaDataConstraintDoubleParallel,
     {PdV<DtFold>(PdFold_e::kDoubleParallel), PdV<DtInputSlot>(PdInputSlot_e::kAuto),
      PdV<DtMediaTypeAuto>(PdMediaTypeAuto_e::kNoSet)}},
    {"gate fold gives way",
     {Tray1Gloss(), PdFold_e::kGateFold, Options::kUnknown, true},
     PdMediaDataConstraintGateFold,
     {PdV<DtFold>(PdFold_e::kNone)}},
    {"multi letter fold: its crease gives way",
     {Tray1Gloss({PdV<DtCrease>(PdCrease_e::k2Pieces)}), PdFold_e::kMultiLetterFold},
     PdMediaDataConstraintMultiLetterFoldCrease,
     {PdV<DtCrease>(PdCrease_e::kOff), PdV<DtFold>(PdFold_e::kMultiLetterFold)}},
    {"multi centre fold: its crease gives way",
     {Tray1Gloss({PdV<DtCrease>(PdCrease_e::k1Piece)}), PdFold_e::kMultiCenterFold},
     PdMediaDataConstraintMultiCenterFoldCrease,
     {PdV<DtCrease>(PdCrease_e::kOff), PdV<DtFold>(PdFold_e::kMultiCenterFold)}},
    {"multi letter fold without crease gives way",
     {Tray1Gloss(), PdFold_e::kMultiLetterFold, Options::kUnknown, true},
     PdMediaDataConstraintMultiLetterFold,
     {PdV<DtFold>(PdFold_e::kNone)}},
    {"multi centre fold without crease gives way",
     {Tray1Gloss(), PdFold_e::kMultiCenterFold, Options::kUnknown, true},
     PdMediaDataConstraintMultiCenterFold,
     {PdV<DtFold>(PdFold_e::kNone)}},
    {"a media list of another fold changes nothing",
     {Tray1Gloss(), PdFold_e::kCenterFold, Options::kUnknown, true},
     PdMediaDataConstraintGateFold,
     {PdV<DtFold>(PdFold_e::kCenterFold), PdV<DtInputSlot>(PdInputSlot_e::kTray1)}},
    {"automatic tray already chosen: the slot is not set again",
     {{PdV<DtInputSlot>(PdInputSlot_e::kAuto),
       PdV<DtMediaTypeAuto>(PdMediaTypeAuto_e::kGlossLaser)},
      PdFold_e::kGateFold},
     PdMediaDataConstraintGateFold,
     {PdV<DtFold>(PdFold_e::kGateFold), PdV<DtMediaTypeAuto>(PdMediaTypeAuto_e::kNoSet)}},
};

void RunMediaCases(std::size_t nOuter) {
    PdFoldCataloguesAllowAll const anything;
    for (MediaCase c : kMediaCases) {
        SCOPED_TRACE(c.what);
        PdMediaCatalogueOverride const gloss(c.list, {{kGloss, 11, 14, 2}});
        c.run.nOuter = nOuter;
        PdFoldExpect(ChooseFold(c.run), c.expected);
    }
}

TEST(FoldCurrentMediaChecks, TheFinishingGivesWayOrTheJobMovesToTheAutomaticTray) {
    PdHoldOtherRuleBodies<DtFold> const hold;
    RunMediaCases(0);
}

// The fold rule runs itself again where the fold gives way; with every written rule in the
// chain, the same cases still end far from the depth limit.
TEST(FoldCurrentMediaChecks, ChainsEndWellBelowTheDepthLimit) { RunMediaCases(kOuterEntries); }

}  // namespace
