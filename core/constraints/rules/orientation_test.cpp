#include <gtest/gtest.h>

#include "core/constraints/generic_body_hold.h"
#include "core/constraints/rules/remedy_test_support.h"

namespace {

using Orientation = PdOrientation_e;
using Layout = PdLayout_e;
using Binding = PdBinding_e;

struct OrientationCase {
    char const* name;
    Orientation value;
    PdValues start, expected;
};

void RunCases(std::initializer_list<OrientationCase> cases) {
    PdHoldOtherRuleBodies<DtOrientation> const hold;
    for (OrientationCase const& c : cases) {
        SCOPED_TRACE(c.name);
        PdCoreData const start = PdWith(PdA4Job().Build(), c.start);
        PdValues expected = c.expected;
        expected.push_back(PdV<DtOrientation>(c.value));
        for (PdRulePath const path : kRulePaths) {
            PdCoreData const after = PdRunOnPath<DtOrientation>(path, start, c.value);
            EXPECT_EQ(PdDescribeDifferences(PdWith(start, expected), after), "");
        }
    }
}

TEST(OrientationRule, MirroredRepeatLayoutsTurnWithIt) {
    RunCases({
        {"landscape: reverse left to top",
         Orientation::kLand,
         {PdV<DtLayout>(Layout::k2RepeatReverseLeft)},
         {PdV<DtLayout>(Layout::k2RepeatReverseTop)}},
        {"landscape: reverse right to bottom",
         Orientation::kLand,
         {PdV<DtLayout>(Layout::k2RepeatReverseRight)},
         {PdV<DtLayout>(Layout::k2RepeatReverseBottom)}},
        {"portrait: reverse top to left",
         Orientation::kPort,
         {PdV<DtOrientation>(Orientation::kLand), PdV<DtLayout>(Layout::k2RepeatReverseTop)},
         {PdV<DtLayout>(Layout::k2RepeatReverseLeft)}},
        {"portrait: reverse bottom to right",
         Orientation::kPort,
         {PdV<DtOrientation>(Orientation::kLand), PdV<DtLayout>(Layout::k2RepeatReverseBottom)},
         {PdV<DtLayout>(Layout::k2RepeatReverseRight)}},
        {"portrait keeps reverse left",
         Orientation::kPort,
         {PdV<DtLayout>(Layout::k2RepeatReverseLeft)},
         {}},
    });
}

TEST(OrientationRule, BoundLayoutsMoveTheBindingEdge) {
    RunCases({
        {"landscape adhesive binding: left to top",
         Orientation::kLand,
         {PdV<DtLayout>(Layout::kAdhBinding), PdV<DtBinding>(Binding::kLeft)},
         {PdV<DtBinding>(Binding::kTop)}},
        {"portrait 2-up booklet: left to top",
         Orientation::kPort,
         {PdV<DtLayout>(Layout::kBooklet), PdV<DtNUpCount>(PdNUpCount_e::k2),
          PdV<DtBinding>(Binding::kLeft)},
         {PdV<DtBinding>(Binding::kTop)}},
        {"portrait 1-up booklet: top to left",
         Orientation::kPort,
         {PdV<DtLayout>(Layout::kBooklet), PdV<DtBinding>(Binding::kTop)},
         {PdV<DtBinding>(Binding::kLeft)}},
        {"landscape 4-up booklet keeps the top",
         Orientation::kLand,
         {PdV<DtLayout>(Layout::kBooklet), PdV<DtNUpCount>(PdNUpCount_e::k4),
          PdV<DtBinding>(Binding::kTop)},
         {}},
        {"no bound layout", Orientation::kLand, {PdV<DtBinding>(Binding::kLeft)}, {}},
    });
}

// Two staples make the binding edge matter. Without a main paper profile a contradicting fixed
// feed goes back to automatic; with one the binding moves instead.
TEST(OrientationRule, TheFeedOrTheBindingFollowsTheBindingEdge) {
    RunCases({
        {"portrait, top, long edge: automatic feed",
         Orientation::kPort,
         {PdV<DtStaple>(PdStaple_e::k2Staples), PdV<DtBinding>(Binding::kTop),
          PdV<DtFeedDir>(PdFeedDir_e::kLongEdge)},
         {PdV<DtFeedDir>(PdFeedDir_e::kAuto)}},
        {"landscape, left, long edge: automatic feed",
         Orientation::kLand,
         {PdV<DtStaple>(PdStaple_e::k2Staples), PdV<DtFeedDir>(PdFeedDir_e::kLongEdge)},
         {PdV<DtFeedDir>(PdFeedDir_e::kAuto)}},
        {"portrait, left, long edge suits",
         Orientation::kPort,
         {PdV<DtStaple>(PdStaple_e::k2Staples), PdV<DtFeedDir>(PdFeedDir_e::kLongEdge)},
         {}},
        {"no staple: nothing to follow",
         Orientation::kPort,
         {PdV<DtBinding>(Binding::kTop), PdV<DtFeedDir>(PdFeedDir_e::kLongEdge)},
         {}},
        {"paper profile, portrait, long edge: top binding to the side",
         Orientation::kPort,
         {PdV<DtMainPaperProfileIndex>(PdValueOfNumber<DtMainPaperProfileIndex>(1)),
          PdV<DtStaple>(PdStaple_e::k2Staples), PdV<DtBinding>(Binding::kTop),
          PdV<DtFeedDir>(PdFeedDir_e::kLongEdge)},
         {PdV<DtBinding>(Binding::kLeft)}},
        {"paper profile, portrait, short edge: side binding to the top",
         Orientation::kPort,
         {PdV<DtMainPaperProfileIndex>(PdValueOfNumber<DtMainPaperProfileIndex>(1)),
          PdV<DtStaple>(PdStaple_e::k2Staples), PdV<DtBinding>(Binding::kRight),
          PdV<DtFeedDir>(PdFeedDir_e::kShortEdge)},
         {PdV<DtBinding>(Binding::kTop)}},
    });
}

}  // namespace
