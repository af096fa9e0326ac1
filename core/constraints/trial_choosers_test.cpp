/*
 * Tests the trial choosers against a paper-size list whose rows each test replaces with its own
 * forbidden sizes. A case builds a record and a context, calls a chooser, and compares the answer
 * and, in some tests, the number of trial copies made. Expectations worked out for the held rule
 * bodies are checked only when `unit` is set. The check that the record and its context stayed as
 * they were does not depend on it.
 */
#include "core/constraints/trial_choosers.h"

#include <gtest/gtest.h>

#include <list>
#include <string>
#include <vector>

#include "core/constraints/catalogue_override.h"
#include "core/constraints/generic_body_hold.h"
#include "core/constraints/testing/change_checker.h"
#include "core/constraints/testing/record_builder.h"
#include "core/constraints/testing/rule_cases.h"
#include "core/model/core_data_members.h"

namespace {

// The rules these cases were worked out against; every other rule body is held to the generic
// body (it stores what it is given and changes nothing else), so the cases keep their meaning as
// the other rules land. The chain tests below run the same changes through every rule.
using Hold = PdHoldOtherRuleBodies<DtFeedDir, DtTargetPaperSize>;

using Traits = std::list<PdDataTraitReference>;

// The kind whose rows are replaced must also be the kind passed to the choosers, or the forbidden
// sizes would not be the ones consulted.
constexpr PdPaperSizeConstraint_e kKind = PdPaperSizeConstraintDuplex;

// Page size 1 is A4 (target 3), 19 Letter (target 21).
PdCoreData TrialChoosersRecord(unsigned int pageSize) {
    // Feed starts at automatic, so the feed-direction trial in Fits sets the value already there
    // and cannot rescue a forbidden size by itself.
    return PdCoreDataBuilder()
        .Set<DtPageSize>(PdValueOfNumber<DtPageSize>(pageSize))
        .Set<DtFeedDir>(PdFeedDir_e::kAuto)
        .Build();
}

PD_RULE_TEST(Chooser, BestTargetSizeByFlagsAndRegion, Hold) {
    struct Case {
        char const* what;
        unsigned int pageSize;
        unsigned int flags;
        std::vector<std::uint32_t> forbidden;
        unsigned int expected;
    };
    // In the second case the Letter page gives size 21, which is forbidden, so no target size
    // fails. The inch order is 21, 15, 3, 2: 21 fails again and 15 passes. On an A4 page with 3
    // forbidden the order is 3, 2, 21, 15, so 2 is the answer. The postcard case forbids 12 and
    // still expects it, because a lone candidate is returned untested.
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
        // Made afresh for each case and named, so that it lives through the chooser's call below.
        PdPaperSizeCatalogueOverride const limits(kKind, rows);
        PdCoreData const core = TrialChoosersRecord(c.pageSize);
        Traits changed;
        PdConstrainedSetExParams params(changed, nullptr, core);
        // Taken before the chooser runs, since the check at the end of the pass compares against
        // it.
        PdChainState const state(core, params);
        auto const best = static_cast<unsigned int>(GetBestMatchingTargetPaperSize(
            core, params, static_cast<PdBestSizeFlags_e>(c.flags), kKind));
        if (unit) {
            EXPECT_EQ(best, c.expected);
        }
        EXPECT_EQ(PdCheckChainUnchanged(state, core, params), "");
    }
}

PD_RULE_TEST(Chooser, TrialsOnlyWhenBindingAndFeedMayMove, Hold) {
    // Forbids every candidate of PdBestSizeLarge, so the search cannot stop early and the trial
    // count reaches its full length.
    PdPaperSizeCatalogueOverride const limits(
        kKind, {PdForbiddenSize(3), PdForbiddenSize(2), PdForbiddenSize(21), PdForbiddenSize(15)});
    PdCoreData core = TrialChoosersRecord(1);
    Traits changed;
    PdConstrainedSetExParams params(changed, nullptr, core);
    // The counter runs on across tests, so only the difference is compared. No binding trial
    // succeeds here, so Fits never gets to the extra trial in IsBindingAllowed.
    std::size_t const start = PdGetTrialCount();
    auto const best = GetBestMatchingTargetPaperSize(core, params, PdBestSizeLarge, kKind);
    if (unit) {
        EXPECT_EQ(best, PdTargetPaperSize_e::kA4);
        // No size and four candidates, each with a feed-direction and a binding trial.
        EXPECT_EQ(PdGetTrialCount() - start, 10u);
    }

    // Puts the binding on the stack as if it were being set. The entry needs a name: a temporary
    // would be gone before the next call. Fits now stops after its direct test, and the answer is
    // still the first candidate, A4.
    PdSetStackEntry const binding(params, core.Member<DtBinding>());
    std::size_t const again = PdGetTrialCount();
    auto const bestOnStack = GetBestMatchingTargetPaperSize(core, params, PdBestSizeLarge, kKind);
    if (unit) {
        EXPECT_EQ(bestOnStack, PdTargetPaperSize_e::kA4);
    }
    // Checked whatever the rules do, because Fits returns before it reaches a trial.
    EXPECT_EQ(PdGetTrialCount() - again, 0u);
}

PD_RULE_TEST(Chooser, FeedDirectionTrialShortcuts, Hold) {
    PdPaperSizeCatalogueOverride const limits(kKind, {PdForbiddenSize(3)});
    struct Case {
        char const* what;
        PdCoreData core;
        bool expected;
        std::size_t trials;
    };
    // The first two cases return true before a trial is made, the first even though its A4 page is
    // forbidden. The last two start from the long edge, so setting automatic is a real change and
    // costs one trial each; the list then refuses size 3 and allows 21.
    const Case kCases[] = {
        {"main paper profile",
         PdCoreDataBuilder(TrialChoosersRecord(1))
             .Set<DtMainPaperProfileIndex>(PdValueOfNumber<DtMainPaperProfileIndex>(1))
             .Build(),
         true, 0},
        {"custom page size",
         PdCoreDataBuilder(TrialChoosersRecord(26))
             .Set<DtCustomPageSizeWidth>(2000000)
             .Set<DtCustomPageSizeHeight>(2000000)
             .Build(),
         true, 0},
        {"A4 stays forbidden",
         PdCoreDataBuilder(TrialChoosersRecord(1)).Set<DtFeedDir>(PdFeedDir_e::kLongEdge).Build(),
         false, 1},
        {"Letter is allowed",
         PdCoreDataBuilder(TrialChoosersRecord(19)).Set<DtFeedDir>(PdFeedDir_e::kLongEdge).Build(),
         true, 1},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        Traits changed;
        PdConstrainedSetExParams params(changed, nullptr, c.core);
        PdChainState const state(c.core, params);
        std::size_t const start = PdGetTrialCount();
        bool const bAllowed = IsFeedDirAllowed(c.core, PdFeedDir_e::kAuto, params, kKind);
        if (unit) {
            EXPECT_EQ(bAllowed, c.expected);
            EXPECT_EQ(PdGetTrialCount() - start, c.trials);
        }
        EXPECT_EQ(PdCheckChainUnchanged(state, c.core, params), "");
    }
}

PD_RULE_TEST(Chooser, PaperSizeChangedOnlyBySizeNotByTurning, Hold) {
    PdCoreData const core = TrialChoosersRecord(1);
    Traits changed;
    PdConstrainedSetExParams params(changed, nullptr, core);
    PdChainState const state(core, params);
    // The A4 record goes to Letter on the copy, so the page size before and after differs.
    bool const bOtherSize =
        IsConstrainedToPaperSize<DtPageSize>(core, PdNumberOf(PdPageSize_e::kLetter), params);
    // Sets the value the record already has; the trial still runs, but the sizes compare equal.
    bool const bSameSize =
        IsConstrainedToPaperSize<DtPageSize>(core, PdNumberOf(PdPageSize_e::kA4), params);
    bool const bTurned =
        IsConstrainedToPaperSize<DtOrientation>(core, PdNumberOf(PdOrientation_e::kLand), params);
    if (unit) {
        EXPECT_TRUE(bOtherSize);
        EXPECT_FALSE(bSameSize);
        // The orientation turns the final page but keeps its size.
        EXPECT_FALSE(bTurned);
    }
    // One check covers all three calls, as they share the same record and context.
    EXPECT_EQ(PdCheckChainUnchanged(state, core, params), "");
}

}  // namespace
