/*
 * Sets the orientation on an A4 job and checks the whole record afterwards, not just the setting a
 * case is about. Each case gives a start and the expected side effects; RunCases lays them over
 * the job, makes the change on each rule path and compares the result with a record built from the
 * expectations. The other rule bodies are held, so the effects seen are those of the orientation
 * rule itself. The three tests follow its steps: repeat layouts, then the binding edge of bound
 * layouts, then feed direction against binding.
 */
#include <gtest/gtest.h>

#include "core/constraints/generic_body_hold.h"
#include "core/constraints/rules/remedy_test_support.h"

namespace {

// `start` is laid over the A4 job and `expected` over that start, so both name only what differs.
// The new orientation is left out of `expected`, and an empty list means that nothing else may
// move.
struct OrientationCase {
    char const* name;
    PdOrientation_e value;
    PdValues start, expected;
};

void RunCases(std::initializer_list<OrientationCase> cases) {
    PdHoldOtherRuleBodies<DtOrientation> const hold;
    for (OrientationCase const& c : cases) {
        SCOPED_TRACE(c.name);
        PdCoreData const start = PdWith(PdA4Job().Build(), c.start);
        PdValues expected = c.expected;
        // The orientation is added here for every case. It also replaces a landscape start, as in
        // the portrait rows that turn the layout back.
        expected.push_back(PdV<DtOrientation>(c.value));
        for (PdRulePath const path : kRulePaths) {
            PdCoreData const after = PdRunOnPath<DtOrientation>(path, start, c.value);
            // The expected record is compared with the result as a whole, so a setting that moves
            // without being listed fails the case too.
            EXPECT_EQ(PdDescribeDifferences(PdWith(start, expected), after), "");
        }
    }
}

// One change of orientation turns a layout at most once: what a landscape row produces is a source
// only for the portrait rows, and the reverse. Landscape with reverse left gives reverse top and
// stops; portrait with reverse left matches no row and keeps it.
TEST(OrientationRule, MirroredRepeatLayoutsTurnWithIt) {
    RunCases({
        {"landscape: reverse left to top",
         PdOrientation_e::kLand,
         {PdV<DtLayout>(PdLayout_e::k2RepeatReverseLeft)},
         {PdV<DtLayout>(PdLayout_e::k2RepeatReverseTop)}},
        {"landscape: reverse right to bottom",
         PdOrientation_e::kLand,
         {PdV<DtLayout>(PdLayout_e::k2RepeatReverseRight)},
         {PdV<DtLayout>(PdLayout_e::k2RepeatReverseBottom)}},
        {"portrait: reverse top to left",
         PdOrientation_e::kPort,
         {PdV<DtOrientation>(PdOrientation_e::kLand),
          PdV<DtLayout>(PdLayout_e::k2RepeatReverseTop)},
         {PdV<DtLayout>(PdLayout_e::k2RepeatReverseLeft)}},
        {"portrait: reverse bottom to right",
         PdOrientation_e::kPort,
         {PdV<DtOrientation>(PdOrientation_e::kLand),
          PdV<DtLayout>(PdLayout_e::k2RepeatReverseBottom)},
         {PdV<DtLayout>(PdLayout_e::k2RepeatReverseRight)}},
        {"portrait keeps reverse left",
         PdOrientation_e::kPort,
         {PdV<DtLayout>(PdLayout_e::k2RepeatReverseLeft)},
         {}},
    });
}

// The edge depends on the sheet, not on the page orientation alone. A portrait booklet binds at
// the left with one page per side but at the top with two, while landscape with four keeps the
// top. Without a bound layout, the left edge stays even in landscape.
TEST(OrientationRule, BoundLayoutsMoveTheBindingEdge) {
    RunCases({
        {"landscape adhesive binding: left to top",
         PdOrientation_e::kLand,
         {PdV<DtLayout>(PdLayout_e::kAdhBinding), PdV<DtBinding>(PdBinding_e::kLeft)},
         {PdV<DtBinding>(PdBinding_e::kTop)}},
        {"portrait 2-up booklet: left to top",
         PdOrientation_e::kPort,
         {PdV<DtLayout>(PdLayout_e::kBooklet), PdV<DtNUpCount>(PdNUpCount_e::k2),
          PdV<DtBinding>(PdBinding_e::kLeft)},
         {PdV<DtBinding>(PdBinding_e::kTop)}},
        {"portrait 1-up booklet: top to left",
         PdOrientation_e::kPort,
         {PdV<DtLayout>(PdLayout_e::kBooklet), PdV<DtBinding>(PdBinding_e::kTop)},
         {PdV<DtBinding>(PdBinding_e::kLeft)}},
        {"landscape 4-up booklet keeps the top",
         PdOrientation_e::kLand,
         {PdV<DtLayout>(PdLayout_e::kBooklet), PdV<DtNUpCount>(PdNUpCount_e::k4),
          PdV<DtBinding>(PdBinding_e::kTop)},
         {}},
        {"no bound layout", PdOrientation_e::kLand, {PdV<DtBinding>(PdBinding_e::kLeft)}, {}},
    });
}

// Two staples make the binding edge matter. Without a main paper profile a contradicting fixed
// feed goes back to automatic; with one the binding moves instead.
TEST(OrientationRule, TheFeedOrTheBindingFollowsTheBindingEdge) {
    // Long edge feed suits a side binding in portrait, but not a top binding there, nor a left
    // binding in landscape. The second case sets no binding and relies on the A4 job starting at
    // left. With profile index 1 the feed stays fixed: long edge turns top into left, short edge
    // turns right into top.
    RunCases({
        {"portrait, top, long edge: automatic feed",
         PdOrientation_e::kPort,
         {PdV<DtStaple>(PdStaple_e::k2Staples), PdV<DtBinding>(PdBinding_e::kTop),
          PdV<DtFeedDir>(PdFeedDir_e::kLongEdge)},
         {PdV<DtFeedDir>(PdFeedDir_e::kAuto)}},
        {"landscape, left, long edge: automatic feed",
         PdOrientation_e::kLand,
         {PdV<DtStaple>(PdStaple_e::k2Staples), PdV<DtFeedDir>(PdFeedDir_e::kLongEdge)},
         {PdV<DtFeedDir>(PdFeedDir_e::kAuto)}},
        {"portrait, left, long edge suits",
         PdOrientation_e::kPort,
         {PdV<DtStaple>(PdStaple_e::k2Staples), PdV<DtFeedDir>(PdFeedDir_e::kLongEdge)},
         {}},
        {"no staple: nothing to follow",
         PdOrientation_e::kPort,
         {PdV<DtBinding>(PdBinding_e::kTop), PdV<DtFeedDir>(PdFeedDir_e::kLongEdge)},
         {}},
        {"paper profile, portrait, long edge: top binding to the side",
         PdOrientation_e::kPort,
         {PdV<DtMainPaperProfileIndex>(PdValueOfNumber<DtMainPaperProfileIndex>(1)),
          PdV<DtStaple>(PdStaple_e::k2Staples), PdV<DtBinding>(PdBinding_e::kTop),
          PdV<DtFeedDir>(PdFeedDir_e::kLongEdge)},
         {PdV<DtBinding>(PdBinding_e::kLeft)}},
        {"paper profile, portrait, short edge: side binding to the top",
         PdOrientation_e::kPort,
         {PdV<DtMainPaperProfileIndex>(PdValueOfNumber<DtMainPaperProfileIndex>(1)),
          PdV<DtStaple>(PdStaple_e::k2Staples), PdV<DtBinding>(PdBinding_e::kRight),
          PdV<DtFeedDir>(PdFeedDir_e::kShortEdge)},
         {PdV<DtBinding>(PdBinding_e::kTop)}},
    });
}

}  // namespace
