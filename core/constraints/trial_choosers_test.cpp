#include "core/constraints/trial_choosers.h"

#include <gtest/gtest.h>

#include <list>
#include <string>
#include <vector>

#include "core/constraints/catalogue_override.h"
#include "core/constraints/generic_body_hold.h"
#include "core/constraints/testing/change_checker.h"
#include "core/constraints/testing/record_builder.h"
#include "core/model/core_data_members.h"

namespace {

// The expectations were worked out with the other rules on the generic body (the feed direction
// and target paper size rules were checked against them since): the tests hold them there.

using Traits = std::list<PdDataTraitReference>;

constexpr PdPaperSizeConstraint_e sc_kind = PdPaperSizeConstraintDuplex;

// Page size 1 is A4 (target 3), 19 Letter (target 21).
class Chooser : public ::testing::Test {
protected:
    PdCoreData Record(unsigned int pageSize) {
        return PdCoreDataBuilder().Set<DtPageSize>(pageSize).Set<DtFeedDir>(0).Build();
    }
};

TEST_F(Chooser, BestTargetSizeByFlagsAndRegion) {
    PdHoldOtherRuleBodies<DtFeedDir, DtTargetPaperSize> const hold;
    struct Case {
        char const* what;
        unsigned int pageSize;
        unsigned int flags;
        std::vector<std::uint32_t> forbidden;
        unsigned int expected;
    };
    const Case kCases[] = {
        {"fits without a target size", 19, 1, {}, 0},
        {"Letter forbidden: Letter region tries Letter, Tabloid", 19, 1, {21}, 15},
        {"Letter and Tabloid forbidden", 19, 1, {21, 15}, 3},
        {"nothing fits: the first candidate", 19, 1, {21, 15, 3, 2}, 21},
        {"A4 forbidden: other regions try A4, A3", 1, 1, {3}, 2},
        {"nothing fits in A4 region", 1, 1, {3, 2, 21, 15}, 3},
        {"office sizes", 1, 0, {3}, 21},
        {"tab papers", 1, 2, {3}, 25},
        {"tab papers, Letter region", 19, 2, {21}, 27},
        {"postcard: only no target size is tested", 1, 3, {3, 12}, 12},
        {"custom: none when the job fits", 1, 4, {}, 0},
        {"custom when it does not", 1, 4, {3}, 28},
        {"unknown flags", 1, 5, {3}, 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        std::vector<PdPaperSizeConstraint> rows;
        for (std::uint32_t size : c.forbidden) rows.push_back(PdForbiddenSize(size));
        PdPaperSizeCatalogueOverride const limits(sc_kind, rows);
        PdCoreData const core = Record(c.pageSize);
        Traits changed;
        PdConstrainedSetExParams params(changed, nullptr, core);
        PdChainState const state(core, params);
        EXPECT_EQ(static_cast<unsigned int>(GetBestMatchingTargetPaperSize(
                      core, params, static_cast<PdBestSizeFlags_e>(c.flags), sc_kind)),
                  c.expected);
        EXPECT_EQ(PdCheckChainUnchanged(state, core, params), "");
    }
}

TEST_F(Chooser, TrialsOnlyWhenBindingAndFeedMayMove) {
    PdHoldOtherRuleBodies<DtFeedDir, DtTargetPaperSize> const hold;
    PdPaperSizeCatalogueOverride const limits(sc_kind, {PdForbiddenSize(3), PdForbiddenSize(2),
                                                        PdForbiddenSize(21), PdForbiddenSize(15)});
    PdCoreData core = Record(1);
    Traits changed;
    PdConstrainedSetExParams params(changed, nullptr, core);
    std::size_t const start = PdGetTrialCount();
    EXPECT_EQ(GetBestMatchingTargetPaperSize(core, params, PdBestSizeLarge, sc_kind), 3);
    // No size and four candidates, each with a feed-direction and a binding trial.
    EXPECT_EQ(PdGetTrialCount() - start, 10u);

    PdSetStackEntry const binding(params, core.Member<DtBinding>());
    std::size_t const again = PdGetTrialCount();
    EXPECT_EQ(GetBestMatchingTargetPaperSize(core, params, PdBestSizeLarge, sc_kind), 3);
    EXPECT_EQ(PdGetTrialCount() - again, 0u);
}

TEST_F(Chooser, FeedDirectionTrialShortcuts) {
    PdHoldOtherRuleBodies<DtFeedDir, DtTargetPaperSize> const hold;
    PdPaperSizeCatalogueOverride const limits(sc_kind, {PdForbiddenSize(3)});
    struct Case {
        char const* what;
        PdCoreData core;
        bool expected;
        std::size_t trials;
    };
    const Case kCases[] = {
        {"main paper profile", PdCoreDataBuilder(Record(1)).Set<DtMainPaperProfileIndex>(1).Build(),
         true, 0},
        {"custom page size",
         PdCoreDataBuilder(Record(26))
             .Set<DtCustomPageSizeWidth>(2000000)
             .Set<DtCustomPageSizeHeight>(2000000)
             .Build(),
         true, 0},
        {"A4 stays forbidden", PdCoreDataBuilder(Record(1)).Set<DtFeedDir>(1).Build(), false, 1},
        {"Letter is allowed", PdCoreDataBuilder(Record(19)).Set<DtFeedDir>(1).Build(), true, 1},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        Traits changed;
        PdConstrainedSetExParams params(changed, nullptr, c.core);
        PdChainState const state(c.core, params);
        std::size_t const start = PdGetTrialCount();
        EXPECT_EQ(IsFeedDirAllowed(c.core, PdFeedDir_e(0), params, sc_kind), c.expected);
        EXPECT_EQ(PdGetTrialCount() - start, c.trials);
        EXPECT_EQ(PdCheckChainUnchanged(state, c.core, params), "");
    }
}

TEST_F(Chooser, PaperSizeChangedOnlyBySizeNotByTurning) {
    PdHoldOtherRuleBodies<DtFeedDir, DtTargetPaperSize> const hold;
    PdCoreData const core = Record(1);
    Traits changed;
    PdConstrainedSetExParams params(changed, nullptr, core);
    PdChainState const state(core, params);
    EXPECT_TRUE(IsConstrainedToPaperSize<DtPageSize>(core, 19, params));
    EXPECT_FALSE(IsConstrainedToPaperSize<DtPageSize>(core, 1, params));
    // The orientation turns the final page but keeps its size.
    EXPECT_FALSE(IsConstrainedToPaperSize<DtOrientation>(core, 1, params));
    EXPECT_EQ(PdCheckChainUnchanged(state, core, params), "");
}

}  // namespace
