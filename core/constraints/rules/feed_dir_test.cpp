/*
 * Changes the feed direction on A4 records and compares the binding and the target paper size
 * afterwards with a table of expected values. Each row builds its own record, puts its own feed
 * list in force and sends the change through the constraint wrapper. A row may hold the target
 * size on the stack, which stops the rule from changing it. The change checker then looks at the
 * record before and after together with the changed list and the stack.
 */
#include <gtest/gtest.h>

#include <list>
#include <vector>

#include "core/constraints/catalogue_override.h"
#include "core/constraints/generic_body_hold.h"
#include "core/constraints/testing/change_checker.h"
#include "core/constraints/testing/record_builder.h"
#include "core/constraints/testing/rule_cases.h"

namespace {

// The rule bodies these cases reach run the generic body in the unit tests, so only what is
// tested here shows; the chain tests run every rule body.
using FeedDirHold = PdHoldOtherRuleBodies<DtFeedDir>;

// An A4 job. The rules the cases reach find nothing more to change on these records, so the
// chain run ends with the same values.
PD_RULE_TEST(FeedDirRules, BindingFollowsTheFeedAndSizesFitIt, FeedDirHold) {
    struct Case {
        char const* name;
        PdStaple_e staple;
        PdOrientation_e orientation;
        PdBinding_e binding;
        PdFeedDir_e feedDir;
        std::vector<PdPaperSizeConstraint> forbidden;  // the feed list
        // True puts the target size on the stack before the change, so it counts as being set and
        // has to keep its value.
        bool bTargetOnStack;
        PdBinding_e bindingAfter;
        PdTargetPaperSize_e targetAfter;
    };
    constexpr auto kAutoFeed = PdFeedDir_e::kAuto;
    constexpr auto kLongEdge = PdFeedDir_e::kLongEdge;
    constexpr auto kShortEdge = PdFeedDir_e::kShortEdge;
    constexpr auto kAutoSize = PdTargetPaperSize_e::kAuto;
    // Forbids A4 only when fed long edge first. Three rows share it and differ in feed and stack,
    // so just the row with a long edge feed and a free target size moves to A3.
    std::vector<PdPaperSizeConstraint> const noLongEdgeA4 = {
        PdForbiddenSize(PdTargetPaperSize_e::kA4, kLongEdge)};
    const Case cases[] = {
        {"portrait fed long edge: top binding moves",
         PdStaple_e::k2Staples,
         PdOrientation_e::kPort,
         PdBinding_e::kTop,
         kLongEdge,
         {},
         false,
         PdBinding_e::kLeft,
         kAutoSize},
        {"landscape fed long edge: side binding to top",
         PdStaple_e::k2Staples,
         PdOrientation_e::kLand,
         PdBinding_e::kRight,
         kLongEdge,
         {},
         false,
         PdBinding_e::kTop,
         kAutoSize},
        {"portrait fed short edge: side binding to top",
         PdStaple_e::k2Staples,
         PdOrientation_e::kPort,
         PdBinding_e::kLeft,
         kShortEdge,
         {},
         false,
         PdBinding_e::kTop,
         kAutoSize},
        {"no binding-relevant finishing",
         PdStaple_e::kNone,
         PdOrientation_e::kPort,
         PdBinding_e::kTop,
         kLongEdge,
         {},
         false,
         PdBinding_e::kTop,
         kAutoSize},
        {"size not fed long edge: larger target size", PdStaple_e::kNone, PdOrientation_e::kPort,
         PdBinding_e::kLeft, kLongEdge, noLongEdgeA4, false, PdBinding_e::kLeft,
         PdTargetPaperSize_e::kA3},
        {"automatic feed changes no size", PdStaple_e::kNone, PdOrientation_e::kPort,
         PdBinding_e::kLeft, kAutoFeed, noLongEdgeA4, false, PdBinding_e::kLeft, kAutoSize},
        {"target size being set", PdStaple_e::kNone, PdOrientation_e::kPort, PdBinding_e::kLeft,
         kLongEdge, noLongEdgeA4, true, PdBinding_e::kLeft, kAutoSize},
    };
    for (auto const& c : cases) {
        // Made inside the loop and named, so the list lasts for exactly one row. An empty list
        // forbids nothing.
        PdPaperSizeCatalogueOverride const feedList(PdPaperSizeConstraintFeedDirection,
                                                    c.forbidden);
        // The target size is not set here, so the rows that expect kAutoSize rely on the builder's
        // default.
        PdCoreData core = PdCoreDataBuilder()
                              .Set<DtPageSize>(PdPageSize_e::kA4)
                              .Set<DtStaple>(c.staple)
                              .Set<DtOrientation>(c.orientation)
                              .Set<DtBinding>(c.binding)
                              .Build();
        // The wrapper changes the record in place, so the checker needs this copy from before the
        // change.
        const PdCoreData before = core;
        std::list<PdDataTraitReference> changed;
        PdConstrainedSetExParams params(changed, nullptr, core);
        if (c.bTargetOnStack) params.m_stack.push_back(core.Member<DtTargetPaperSize>());
        // Counted after the optional push, so the row's own entry belongs to the depth the checker
        // expects to find again.
        const std::size_t nStack = params.m_stack.size();

        PdConstrainedSetWrapper<DtFeedDir>(core, c.feedDir, params);

        EXPECT_EQ(core.Member<DtFeedDir>().Enum(), c.feedDir) << c.name;
        EXPECT_EQ(core.Member<DtBinding>().Enum(), c.bindingAfter) << c.name;
        EXPECT_EQ(core.Member<DtTargetPaperSize>().Enum(), c.targetAfter) << c.name;
        // An empty string means that the checker has nothing to report.
        EXPECT_EQ(PdCheckConstrainedChange(before, core, changed, params, nStack), "") << c.name;
    }
}

}  // namespace
