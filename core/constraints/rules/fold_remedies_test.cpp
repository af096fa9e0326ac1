// The fold rule's paper-size remedies and current-media checks, one fold kind at a time, with
// the catalogue lists each case names; every other list lets the fold use anything.

#include "core/constraints/rules/fold_remedies.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/constraints/generic_body_hold.h"
#include "core/constraints/rules/fold_test_support.h"

namespace {

using namespace pd_fold_test;

namespace staple = pd_enum_Staple;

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
    PdCoreData core = PdFoldRecord(run.start);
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
        {fold::kCenterFold, PdPaperSizeConstraintCenterFold},
        {fold::kZFold, PdPaperSizeConstraintZFold},
        {fold::kLetterFold, PdPaperSizeConstraintLetterFold},
        {fold::kZigZag, PdPaperSizeConstraintZigZag},
        {fold::kDoubleParallel, PdPaperSizeConstraintDoubleParallel},
        {fold::kGateFold, PdPaperSizeConstraintGateFold},
        {fold::kMultiLetterFold, PdPaperSizeConstraintMultiLetterFold},
        {fold::kMultiCenterFold, PdPaperSizeConstraintMultiCenterFold},
    };
    for (KindList const& forbidding : kLists) {
        PdPaperSizeCatalogueOverride const noA4(forbidding.list, {PdForbiddenSize(target::kA4)});
        for (KindList const& chosen : kLists) {
            SCOPED_TRACE("fold " + std::to_string(PdNumberOf(chosen.kind)) + ", list " +
                         std::to_string(forbidding.list));
            PdCoreData const after = ChooseFold({{}, chosen.kind});
            EXPECT_EQ(after.Member<DtTargetPaperSize>().Enum(),
                      chosen.kind == forbidding.kind ? target::kA3 : target::kAuto);
        }
    }
}

TEST(FoldPageSizeRemedies, FeedDirectionFirstThenStaplesOfAZFoldThenTheTarget) {
    PdHoldOtherRuleBodies<DtFold> const hold;
    PdFoldCataloguesAllowAll const anything;
    PdPaperSizeCatalogueOverride const anyFeed(PdPaperSizeConstraintFeedDirection, {});
    {
        SCOPED_TRACE("long-edge feed of A4 forbidden: automatic feed");
        PdPaperSizeCatalogueOverride const noLongEdge(PdPaperSizeConstraintCenterFold,
                                                      {PdForbiddenSize(target::kA4, 1)});
        PdCoreData const after =
            ChooseFold({{V<DtFeedDir>(PdFeedDir_e::kLongEdge)}, fold::kCenterFold});
        PdFoldExpect(after,
                     {V<DtFeedDir>(PdFeedDir_e::kAuto), V<DtTargetPaperSize>(target::kAuto)});
    }
    // A Z-fold with staples runs its own remedy and then the one of its staple value.
    for (PdStaple_e const s :
         {staple::k1Staple, staple::k1StapleLeft, staple::k1StapleRight, staple::k2Staples,
          staple::k2StaplesNarrow, staple::k2StaplesNormal, staple::k2StaplesWide}) {
        SCOPED_TRACE("Z-fold with staple " + std::to_string(PdNumberOf(s)));
        PdPaperSizeCatalogueOverride const zFold(PdPaperSizeConstraintZFold,
                                                 {PdForbiddenSize(target::kA4)});
        PdPaperSizeCatalogueOverride const stapled(
            PdPaperSizeConstraintStapleZFold,
            {PdForbiddenSize(target::kA4), PdForbiddenSize(target::kA3)});
        PdCoreData const after = ChooseFold({{V<DtStaple>(s)}, fold::kZFold});
        PdFoldExpect(after, {V<DtTargetPaperSize>(target::kA3), V<DtStaple>(staple::kNone)});
    }
    {
        SCOPED_TRACE("Z-fold without staples: only its own list");
        PdPaperSizeCatalogueOverride const stapled(PdPaperSizeConstraintStapleZFold,
                                                   {PdForbiddenSize(target::kA4)});
        PdCoreData const after = ChooseFold({{}, fold::kZFold});
        PdFoldExpect(after, {V<DtTargetPaperSize>(target::kAuto)});
    }
}

struct MediaCase {
    char const* what;
    Run run;
    PdMediaDataConstraint_e list;  // forbids gloss laser paper
    PdFoldSettings expected;
};

PdFoldSettings Tray1Gloss(PdFoldSettings more = {}) {
    more.insert(more.begin(), {V<DtInputSlot>(PdInputSlot_e::kTray1), V<DtMediaTypeTray1>(kGloss)});
    return more;
}

namespace slot = pd_enum_InputSlot;

const MediaCase kMediaCases[] = {
    {"centre fold moves the job to the automatic tray",
     {Tray1Gloss(), fold::kCenterFold},
     PdMediaDataConstraintCenterFold,
     {V<DtFold>(fold::kCenterFold), V<DtInputSlot>(slot::kAuto)}},
    {"the automatic tray's forbidden wish is dropped",
     {Tray1Gloss({V<DtMediaTypeAuto>(kGloss), V<DtMediaWeightAuto>(PdMediaWeightAuto_e::kThick2)}),
      fold::kCenterFold},
     PdMediaDataConstraintCenterFold,
     {V<DtFold>(fold::kCenterFold), V<DtInputSlot>(slot::kAuto),
      V<DtMediaTypeAuto>(PdMediaTypeAuto_e::kNoSet),
      V<DtMediaWeightAuto>(PdMediaWeightAuto_e::kThick2)}},
    {"tray being set: the centre fold gives way",
     {Tray1Gloss(), fold::kCenterFold, Options::kUnknown, true},
     PdMediaDataConstraintCenterFold,
     {V<DtFold>(fold::kNone), V<DtInputSlot>(slot::kTray1)}},
    {"a crease without fold gives way",
     {Tray1Gloss({V<DtCrease>(PdCrease_e::k3Pieces)}), fold::kNone, Options::kUnknown, true},
     PdMediaDataConstraintCreaseWithoutFold,
     {V<DtCrease>(PdCrease_e::kOff)}},
    {"staples without fold give way",
     {Tray1Gloss({V<DtStaple>(staple::k2StaplesWide)}), fold::kNone, Options::kUnknown, true},
     PdMediaDataConstraintStaple,
     {V<DtStaple>(staple::kNone)}},
    {"Z-fold takes two staples",
     {Tray1Gloss(), fold::kZFold, Options::kStapler3, true},
     PdMediaDataConstraintZFold,
     {V<DtStaple>(staple::k2Staples), V<DtFold>(fold::kZFold)}},
    {"Z-fold takes two normal staples where two staples cannot be",
     {Tray1Gloss(), fold::kZFold, Options::kStapler2, true},
     PdMediaDataConstraintZFold,
     {V<DtStaple>(staple::k2StaplesNormal), V<DtFold>(fold::kZFold)}},
    {"Z-fold without a stapler gives way",
     {Tray1Gloss(), fold::kZFold, Options::kNothing, true},
     PdMediaDataConstraintZFold,
     {V<DtStaple>(staple::kNone), V<DtFold>(fold::kNone)}},
    {"Z-fold without a stapler: automatic tray while it may change",
     {Tray1Gloss(), fold::kZFold, Options::kNothing},
     PdMediaDataConstraintZFold,
     {V<DtFold>(fold::kZFold), V<DtInputSlot>(slot::kAuto)}},
    {"Z-fold without options known: no staple put in",
     {Tray1Gloss(), fold::kZFold, Options::kUnknown, true},
     PdMediaDataConstraintZFold,
     {V<DtStaple>(staple::kNone), V<DtFold>(fold::kZFold)}},
    {"stapled Z-fold: the staples give way",
     {Tray1Gloss({V<DtStaple>(staple::k2Staples)}), fold::kZFold, Options::kUnknown, true},
     PdMediaDataConstraintStapleZFold,
     {V<DtStaple>(staple::kNone), V<DtFold>(fold::kZFold)}},
    {"letter fold gives way",
     {Tray1Gloss(), fold::kLetterFold, Options::kUnknown, true},
     PdMediaDataConstraintLetterFold,
     {V<DtFold>(fold::kNone)}},
    {"zigzag gives way",
     {Tray1Gloss(), fold::kZigZag, Options::kUnknown, true},
     PdMediaDataConstraintZigZag,
     {V<DtFold>(fold::kNone)}},
    {"double parallel gives way",
     {Tray1Gloss(), fold::kDoubleParallel, Options::kUnknown, true},
     PdMediaDataConstraintDoubleParallel,
     {V<DtFold>(fold::kNone)}},
    {"double parallel, checked twice, moves to the automatic tray once",
     {Tray1Gloss({V<DtMediaTypeAuto>(kGloss)}), fold::kDoubleParallel},
     PdMediaDataConstraintDoubleParallel,
     {V<DtFold>(fold::kDoubleParallel), V<DtInputSlot>(slot::kAuto),
      V<DtMediaTypeAuto>(PdMediaTypeAuto_e::kNoSet)}},
    {"gate fold gives way",
     {Tray1Gloss(), fold::kGateFold, Options::kUnknown, true},
     PdMediaDataConstraintGateFold,
     {V<DtFold>(fold::kNone)}},
    {"multi letter fold: its crease gives way",
     {Tray1Gloss({V<DtCrease>(PdCrease_e::k2Pieces)}), fold::kMultiLetterFold},
     PdMediaDataConstraintMultiLetterFoldCrease,
     {V<DtCrease>(PdCrease_e::kOff), V<DtFold>(fold::kMultiLetterFold)}},
    {"multi centre fold: its crease gives way",
     {Tray1Gloss({V<DtCrease>(PdCrease_e::k1Piece)}), fold::kMultiCenterFold},
     PdMediaDataConstraintMultiCenterFoldCrease,
     {V<DtCrease>(PdCrease_e::kOff), V<DtFold>(fold::kMultiCenterFold)}},
    {"multi letter fold without crease gives way",
     {Tray1Gloss(), fold::kMultiLetterFold, Options::kUnknown, true},
     PdMediaDataConstraintMultiLetterFold,
     {V<DtFold>(fold::kNone)}},
    {"multi centre fold without crease gives way",
     {Tray1Gloss(), fold::kMultiCenterFold, Options::kUnknown, true},
     PdMediaDataConstraintMultiCenterFold,
     {V<DtFold>(fold::kNone)}},
    {"a media list of another fold changes nothing",
     {Tray1Gloss(), fold::kCenterFold, Options::kUnknown, true},
     PdMediaDataConstraintGateFold,
     {V<DtFold>(fold::kCenterFold), V<DtInputSlot>(slot::kTray1)}},
    {"automatic tray already chosen: the slot is not set again",
     {{V<DtInputSlot>(slot::kAuto), V<DtMediaTypeAuto>(kGloss)}, fold::kGateFold},
     PdMediaDataConstraintGateFold,
     {V<DtFold>(fold::kGateFold), V<DtMediaTypeAuto>(PdMediaTypeAuto_e::kNoSet)}},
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
