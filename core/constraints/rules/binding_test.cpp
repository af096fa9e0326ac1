/*
 * Runs changes of the binding side through the rule under test and compares the outcome with
 * tables of expected values. A test builds a start record from PdA4Job, hands it with the new side
 * to PdRunOnPath for each path, and checks the record that comes back. The staple tests compare
 * the whole record, so a side effect on another setting fails them; the orientation and feed
 * direction tests look at one member and leave the rest open. What the rule needs besides the
 * record, the settings being set in the same change and the printer, travels in PdRuleRunInputs.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/constraints/generic_body_hold.h"
#include "core/constraints/rules/remedy_test_support.h"
#include "core/constraints/testing/rule_paths.h"

namespace {

class BindingRule : public ::testing::Test {
protected:
    // GoogleTest constructs a fresh fixture for each test, so the hold is in place before the body
    // starts and is released after it ends, even when an assertion fails.
    PdHoldOtherRuleBodies<DtBinding> const m_hold;
};

// The previous side is the record's on entry through the wrapper and the reference record's
// through the panels' set, which stored the new side first: both paths agree.
TEST_F(BindingRule, ASingleStapleFollowsTheSide) {
    // A row needs the side the job leaves as well as the one it gets, because the corner chosen at
    // the top depends on the former.
    struct Case {
        char const* name;
        PdBinding_e from, to;
        PdStaple_e staple, stapleAfter;
    };
    // Going to the top, a plain k1Staple takes the corner of the side it leaves: kLeft gives
    // k1StapleLeft, kRight gives k1StapleRight, and kTop to kTop, with no side to leave, falls to
    // the left. Once the new side is left or right, the corner in these rows becomes k1Staple
    // again. The last two rows pin what must not move: k1Staple between the sides, and a corner
    // already chosen when the top comes in, so left to top with k1StapleRight stays right.
    Case const cases[] = {
        {"left to top: left corner", PdBinding_e::kLeft, PdBinding_e::kTop, PdStaple_e::k1Staple,
         PdStaple_e::k1StapleLeft},
        {"right to top: right corner", PdBinding_e::kRight, PdBinding_e::kTop, PdStaple_e::k1Staple,
         PdStaple_e::k1StapleRight},
        {"top again: left corner", PdBinding_e::kTop, PdBinding_e::kTop, PdStaple_e::k1Staple,
         PdStaple_e::k1StapleLeft},
        {"top to left: left corner follows", PdBinding_e::kTop, PdBinding_e::kLeft,
         PdStaple_e::k1StapleLeft, PdStaple_e::k1Staple},
        {"top to right: right corner follows", PdBinding_e::kTop, PdBinding_e::kRight,
         PdStaple_e::k1StapleRight, PdStaple_e::k1Staple},
        {"left to right with the left corner", PdBinding_e::kLeft, PdBinding_e::kRight,
         PdStaple_e::k1StapleLeft, PdStaple_e::k1Staple},
        {"right to left with the right corner", PdBinding_e::kRight, PdBinding_e::kLeft,
         PdStaple_e::k1StapleRight, PdStaple_e::k1Staple},
        {"side binding keeps the following staple", PdBinding_e::kLeft, PdBinding_e::kRight,
         PdStaple_e::k1Staple, PdStaple_e::k1Staple},
        {"top keeps a corner", PdBinding_e::kLeft, PdBinding_e::kTop, PdStaple_e::k1StapleRight,
         PdStaple_e::k1StapleRight},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        PdCoreData const start = PdA4Job().Set<DtBinding>(c.from).Set<DtStaple>(c.staple).Build();
        // Both paths begin from the same const record, so neither can pass its result on to the
        // other.
        for (PdRulePath const path : kRulePaths) {
            PdCoreData const after = PdRunOnPath<DtBinding>(path, start, c.to);
            // The expected record is the start with two members replaced, for the first row kTop
            // and k1StapleLeft. A change to another member would show up as a difference too.
            EXPECT_EQ(
                PdDescribeDifferences(
                    PdWith(start, {PdV<DtBinding>(c.to), PdV<DtStaple>(c.stapleAfter)}), after),
                "");
        }
    }
}

// The staple is set in the same change: the staple rule runs again, nested, for the corner. On
// the panels' path the staple's own value is applied after the binding and stands.
TEST_F(BindingRule, WhileTheStapleIsBeingSetItsRuleRunsAgain) {
    struct Case {
        char const* name;
        PdBinding_e from, to;
        PdStaple_e staple, stapleAfter;
    };
    // The third row is where this table parts from the one in the test before: kTop to kTop with
    // k1Staple keeps k1Staple here, but gives k1StapleLeft when the staple is not being set. The
    // last two rows leave the top with the corner opposite the new side, which also ends in
    // k1Staple.
    Case const cases[] = {
        {"left to top", PdBinding_e::kLeft, PdBinding_e::kTop, PdStaple_e::k1Staple,
         PdStaple_e::k1StapleLeft},
        {"right to top", PdBinding_e::kRight, PdBinding_e::kTop, PdStaple_e::k1Staple,
         PdStaple_e::k1StapleRight},
        {"top again: the staple stays", PdBinding_e::kTop, PdBinding_e::kTop, PdStaple_e::k1Staple,
         PdStaple_e::k1Staple},
        {"top to left with the right corner", PdBinding_e::kTop, PdBinding_e::kLeft,
         PdStaple_e::k1StapleRight, PdStaple_e::k1Staple},
        {"top to right with the left corner", PdBinding_e::kTop, PdBinding_e::kRight,
         PdStaple_e::k1StapleLeft, PdStaple_e::k1Staple},
    };
    PdRuleRunInputs inputs;
    // The setting is identified by its member, not by a value, and is the same for every row, so
    // one inputs object serves the whole loop.
    inputs.beingSet = {&PdGetCoreDataMember<DtStaple>()};
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        PdCoreData const start = PdA4Job().Set<DtBinding>(c.from).Set<DtStaple>(c.staple).Build();
        // The paths are run by name because their results differ: for left to top the wrapper run
        // ends in k1StapleLeft, the panel run in k1Staple.
        PdCoreData const wrapper = PdRunOnPath<DtBinding>(PdRulePath::Wrapper, start, c.to, inputs);
        EXPECT_EQ(PdDescribeDifferences(
                      PdWith(start, {PdV<DtBinding>(c.to), PdV<DtStaple>(c.stapleAfter)}), wrapper),
                  "");
        PdCoreData const panel = PdRunOnPath<DtBinding>(PdRulePath::Panel, start, c.to, inputs);
        // stapleAfter has no part in this check: the expected staple is the one in start, whatever
        // corner the rule picks on the way.
        EXPECT_EQ(PdDescribeDifferences(PdWith(start, {PdV<DtBinding>(c.to)}), panel), "");
    }
}

// Booklets and adhesive binding turn the sheet to suit the side, only while a plug-in call is
// served.
TEST_F(BindingRule, BoundLayoutsTurnTheSheetInPlugInMode) {
    struct Case {
        char const* name;
        bool bPlugIn;
        PdBinding_e to;
        PdLayout_e layout;
        PdNUpCount_e nUp;
        PdOrientation_e orientation, orientationAfter;
    };
    // For booklets the result depends on side and N-up together. With the top, k1 and k16Reverse
    // end in landscape and k2 in portrait; with left or right, k2 and k8Reverse end in landscape,
    // k4 and k9 in portrait. In the adhesive rows the top gives landscape and the sides portrait.
    // The rule aims at an orientation and does not flip the old one: the top booklet with k2 ends
    // in portrait from either start.
    Case const cases[] = {
        {"top booklet, 1-up, portrait", true, PdBinding_e::kTop, PdLayout_e::kBooklet,
         PdNUpCount_e::k1, PdOrientation_e::kPort, PdOrientation_e::kLand},
        {"top booklet, 16-up reverse, portrait", true, PdBinding_e::kTop, PdLayout_e::kBooklet,
         PdNUpCount_e::k16Reverse, PdOrientation_e::kPort, PdOrientation_e::kLand},
        {"top booklet, 2-up, landscape", true, PdBinding_e::kTop, PdLayout_e::kBooklet,
         PdNUpCount_e::k2, PdOrientation_e::kLand, PdOrientation_e::kPort},
        {"top booklet, 2-up, portrait stays", true, PdBinding_e::kTop, PdLayout_e::kBooklet,
         PdNUpCount_e::k2, PdOrientation_e::kPort, PdOrientation_e::kPort},
        {"left booklet, 2-up, portrait", true, PdBinding_e::kLeft, PdLayout_e::kBooklet,
         PdNUpCount_e::k2, PdOrientation_e::kPort, PdOrientation_e::kLand},
        {"left booklet, 4-up, landscape", true, PdBinding_e::kLeft, PdLayout_e::kBooklet,
         PdNUpCount_e::k4, PdOrientation_e::kLand, PdOrientation_e::kPort},
        {"right booklet, 8-up reverse, portrait", true, PdBinding_e::kRight, PdLayout_e::kBooklet,
         PdNUpCount_e::k8Reverse, PdOrientation_e::kPort, PdOrientation_e::kLand},
        {"right booklet, 9-up, landscape", true, PdBinding_e::kRight, PdLayout_e::kBooklet,
         PdNUpCount_e::k9, PdOrientation_e::kLand, PdOrientation_e::kPort},
        {"top adhesive binding, any N-up, portrait", true, PdBinding_e::kTop,
         PdLayout_e::kAdhBinding, PdNUpCount_e::k6, PdOrientation_e::kPort, PdOrientation_e::kLand},
        {"left adhesive binding, landscape", true, PdBinding_e::kLeft, PdLayout_e::kAdhBinding,
         PdNUpCount_e::k1, PdOrientation_e::kLand, PdOrientation_e::kPort},
        {"right adhesive binding, landscape", true, PdBinding_e::kRight, PdLayout_e::kAdhBinding,
         PdNUpCount_e::k1, PdOrientation_e::kLand, PdOrientation_e::kPort},
        {"outside plug-in mode nothing turns", false, PdBinding_e::kTop, PdLayout_e::kBooklet,
         PdNUpCount_e::k1, PdOrientation_e::kPort, PdOrientation_e::kPort},
        {"2in1 never turns", true, PdBinding_e::kTop, PdLayout_e::k2in1, PdNUpCount_e::k1,
         PdOrientation_e::kPort, PdOrientation_e::kPort},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        // The mode varies by row, so printer data and inputs are built anew each time. A mode left
        // on from an earlier row would turn the sheet in the row that expects it to stay.
        PdPrinterDataBuilder printer;
        printer.SetVaskMode(c.bPlugIn);
        PdRuleRunInputs inputs;
        inputs.printer = printer.Get();
        PdCoreData const start = PdA4Job()
                                     .Set<DtLayout>(c.layout)
                                     .Set<DtNUpCount>(c.nUp)
                                     .Set<DtOrientation>(c.orientation)
                                     .Build();
        for (PdRulePath const path : kRulePaths) {
            PdCoreData const after = PdRunOnPath<DtBinding>(path, start, c.to, inputs);
            EXPECT_EQ(after.Member<DtOrientation>().Enum(), c.orientationAfter);
        }
    }
}

// Repeats the top booklet in plug-in mode, now with the orientation in the same change. The mode
// has to be on: without it nothing turns, and the test would pass without reaching the exception
// it is about.
TEST_F(BindingRule, OrientationBeingSetStays) {
    PdPrinterDataBuilder printer;
    printer.SetVaskMode(true);
    PdRuleRunInputs inputs;
    inputs.printer = printer.Get();
    inputs.beingSet = {&PdGetCoreDataMember<DtOrientation>()};
    // Neither N-up nor orientation is set here, so kPort at the end means "stays" only as long as
    // PdA4Job starts in portrait.
    PdCoreData const start = PdA4Job().Set<DtLayout>(PdLayout_e::kBooklet).Build();
    for (PdRulePath const path : kRulePaths) {
        PdCoreData const after = PdRunOnPath<DtBinding>(path, start, PdBinding_e::kTop, inputs);
        EXPECT_EQ(after.Member<DtOrientation>().Enum(), PdOrientation_e::kPort);
    }
}

// A fixed feed direction that contradicts the side goes back to automatic when the side
// matters for the finishing, and never while a main paper profile is chosen.
TEST_F(BindingRule, AContradictingFeedDirectionGoesBackToAutomatic) {
    struct Case {
        char const* name;
        PdStaple_e staple;
        PdOrientation_e orientation;
        PdBinding_e to;
        PdFeedDir_e feed, feedAfter;
        // 0 in the rows without a main paper profile, 1 in the row that has one; PdValueOfNumber
        // converts it when the start record is built.
        unsigned int profile;
    };
    // Which edge contradicts the side flips with the orientation: in portrait the top clashes with
    // kLongEdge and the left with kShortEdge, in landscape the top clashes with kShortEdge and the
    // right with kLongEdge. The last two rows repeat the first with one input changed, the staple
    // to kNone or the profile to 1, and either is enough to keep kLongEdge.
    Case const cases[] = {
        {"two staples, portrait, top, long edge", PdStaple_e::k2Staples, PdOrientation_e::kPort,
         PdBinding_e::kTop, PdFeedDir_e::kLongEdge, PdFeedDir_e::kAuto, 0},
        {"two staples, portrait, left, short edge", PdStaple_e::k2Staples, PdOrientation_e::kPort,
         PdBinding_e::kLeft, PdFeedDir_e::kShortEdge, PdFeedDir_e::kAuto, 0},
        {"two staples, landscape, right, long edge", PdStaple_e::k2Staples, PdOrientation_e::kLand,
         PdBinding_e::kRight, PdFeedDir_e::kLongEdge, PdFeedDir_e::kAuto, 0},
        {"two staples, landscape, top, short edge", PdStaple_e::k2Staples, PdOrientation_e::kLand,
         PdBinding_e::kTop, PdFeedDir_e::kShortEdge, PdFeedDir_e::kAuto, 0},
        {"two staples, portrait, top, short edge suits", PdStaple_e::k2Staples,
         PdOrientation_e::kPort, PdBinding_e::kTop, PdFeedDir_e::kShortEdge,
         PdFeedDir_e::kShortEdge, 0},
        {"no finishing that needs a side", PdStaple_e::kNone, PdOrientation_e::kPort,
         PdBinding_e::kTop, PdFeedDir_e::kLongEdge, PdFeedDir_e::kLongEdge, 0},
        {"main paper profile chosen", PdStaple_e::k2Staples, PdOrientation_e::kPort,
         PdBinding_e::kTop, PdFeedDir_e::kLongEdge, PdFeedDir_e::kLongEdge, 1},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        PdCoreData const start =
            PdA4Job()
                .Set<DtStaple>(c.staple)
                .Set<DtOrientation>(c.orientation)
                .Set<DtFeedDir>(c.feed)
                .Set<DtMainPaperProfileIndex>(PdValueOfNumber<DtMainPaperProfileIndex>(c.profile))
                .Build();
        for (PdRulePath const path : kRulePaths) {
            PdCoreData const after = PdRunOnPath<DtBinding>(path, start, c.to);
            EXPECT_EQ(after.Member<DtFeedDir>().Enum(), c.feedAfter);
        }
    }
}

}  // namespace
