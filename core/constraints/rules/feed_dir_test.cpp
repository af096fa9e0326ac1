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
        unsigned staple, orientation, binding;
        PdFeedDir_e feedDir;
        std::vector<PdPaperSizeConstraint> forbidden;  // the feed list
        bool bTargetOnStack;
        unsigned bindingAfter;
        PdTargetPaperSize_e targetAfter;
    };
    constexpr auto kAutoFeed = PdFeedDir_e::kAuto;
    constexpr auto kLongEdge = PdFeedDir_e::kLongEdge;
    constexpr auto kShortEdge = PdFeedDir_e::kShortEdge;
    constexpr auto kAutoSize = PdTargetPaperSize_e::kAuto;
    std::vector<PdPaperSizeConstraint> const noLongEdgeA4 = {
        PdForbiddenSize(PdTargetPaperSize_e::kA4, kLongEdge)};
    const Case cases[] = {
        {"portrait fed long edge: top binding moves", 4, 0, 2, kLongEdge, {}, false, 0, kAutoSize},
        {"landscape fed long edge: side binding to top",
         4,
         1,
         1,
         kLongEdge,
         {},
         false,
         2,
         kAutoSize},
        {"portrait fed short edge: side binding to top",
         4,
         0,
         0,
         kShortEdge,
         {},
         false,
         2,
         kAutoSize},
        {"no binding-relevant finishing", 0, 0, 2, kLongEdge, {}, false, 2, kAutoSize},
        {"size not fed long edge: larger target size", 0, 0, 0, kLongEdge, noLongEdgeA4, false, 0,
         PdTargetPaperSize_e::kA3},
        {"automatic feed changes no size", 0, 0, 0, kAutoFeed, noLongEdgeA4, false, 0, kAutoSize},
        {"target size being set", 0, 0, 0, kLongEdge, noLongEdgeA4, true, 0, kAutoSize},
    };
    for (auto const& c : cases) {
        PdPaperSizeCatalogueOverride const feedList(PdPaperSizeConstraintFeedDirection,
                                                    c.forbidden);
        PdCoreData core = PdCoreDataBuilder()
                              .Set<DtPageSize>(PdPageSize_e::kA4)
                              .Set<DtStaple>(PdValueOfNumber<DtStaple>(c.staple))
                              .Set<DtOrientation>(PdValueOfNumber<DtOrientation>(c.orientation))
                              .Set<DtBinding>(PdValueOfNumber<DtBinding>(c.binding))
                              .Build();
        const PdCoreData before = core;
        std::list<PdDataTraitReference> changed;
        PdConstrainedSetExParams params(changed, nullptr, core);
        if (c.bTargetOnStack) params.m_stack.push_back(core.Member<DtTargetPaperSize>());
        const std::size_t nStack = params.m_stack.size();

        PdConstrainedSetWrapper<DtFeedDir>(core, c.feedDir, params);

        EXPECT_EQ(core.Member<DtFeedDir>().Enum(), c.feedDir) << c.name;
        EXPECT_EQ(core.Member<DtBinding>().Val(), c.bindingAfter) << c.name;
        EXPECT_EQ(core.Member<DtTargetPaperSize>().Enum(), c.targetAfter) << c.name;
        EXPECT_EQ(PdCheckConstrainedChange(before, core, changed, params, nStack), "") << c.name;
    }
}

}  // namespace
