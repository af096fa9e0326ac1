#include "core/constraints/paper_size_resolution.h"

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
using Hold = PdHoldOtherRuleBodies<>;

bool IsDuplex(PdCoreData const& core) { return core.Member<DtDuplex>().Val() == PdDuplex_e::kTrue; }

// A4 duplex, where the duplex list forbids A4 (target size 3). Under the hold duplex runs the
// generic body; with every rule in force the duplex, feed-direction and target-size rules find
// nothing more to change on this record, so both runs end with the same values.
PD_RULE_TEST(ResolvePaperSizeConstraint, FallbackBeforeTargetSize, Hold) {
    struct Case {
        char const* name;
        bool bFallback;
        unsigned feedDir;
        unsigned forbiddenFeed;  // 0 the size, 1 long-edge feed only
        bool bTargetOnStack;
        unsigned duplexAfter, targetAfter, feedDirAfter;
    };
    const Case cases[] = {
        {"fallback keeps the page size", true, 0, 0, false, 0, 0, 0},
        {"no fallback: larger target size", false, 0, 0, false, 1, 2, 0},
        {"page-size setting being set", false, 0, 0, true, 1, 0, 0},
        {"automatic feed repairs first", true, 1, 1, false, 1, 0, 0},
    };
    // Every feed direction possible for every size.
    PdPaperSizeCatalogueOverride const anyFeed(PdPaperSizeConstraintFeedDirection, {});
    for (auto const& c : cases) {
        PdPaperSizeCatalogueOverride const duplex(PdPaperSizeConstraintDuplex,
                                                  {PdForbiddenSize(3, c.forbiddenFeed)});
        PdCoreData core = PdCoreDataBuilder()
                              .Set<DtPageSize>(PdPageSize_e::kA4)
                              .Set<DtDuplex>(PdDuplex_e::kTrue)
                              .Set<DtFeedDir>(c.feedDir)
                              .Build();
        const PdCoreData before = core;
        std::list<PdDataTraitReference> changed;
        PdConstrainedSetExParams params(changed, nullptr, core);
        if (c.bTargetOnStack) params.m_stack.push_back(core.Member<DtTargetPaperSize>());
        const std::size_t nStack = params.m_stack.size();

        if (c.bFallback) {
            ResolvePaperSizeConstraint<DtDuplex>(core, params, IsDuplex,
                                                 PdPaperSizeConstraintDuplex, PdDuplex_e::kFalse,
                                                 PdBestSizeLarge);
        } else {
            ResolvePaperSizeConstraint(core, params, IsDuplex, PdPaperSizeConstraintDuplex,
                                       PdBestSizeLarge);
        }

        EXPECT_EQ(core.Member<DtDuplex>().Val(), c.duplexAfter) << c.name;
        EXPECT_EQ(core.Member<DtTargetPaperSize>().Val(), c.targetAfter) << c.name;
        EXPECT_EQ(core.Member<DtFeedDir>().Val(), c.feedDirAfter) << c.name;
        EXPECT_EQ(PdCheckConstrainedChange(before, core, changed, params, nStack), "") << c.name;
    }
}

// The punch's instances on an A4 job with the punch being set; only the lists a case names
// forbid A4.
PD_RULE_TEST(ResolvePunchPaperSizeConstraints, EachHolePatternWithItsList, Hold) {
    struct Case {
        char const* name;
        unsigned punch, duplex, staple;
        std::vector<PdPaperSizeConstraint_e> forbidA4;
        bool bTargetOnStack;
        unsigned duplexAfter, stapleAfter, targetAfter;
    };
    const Case cases[] = {
        {"two holes duplex off", 1, 1, 0, {PdPaperSizeConstraintPunch2HolesDuplex}, false, 0, 0, 0},
        {"two holes duplex off and on again",
         1,
         1,
         0,
         {PdPaperSizeConstraintPunch2HolesDuplex, PdPaperSizeConstraintPunch2HolesSimplex},
         false,
         1,
         0,
         0},
        {"two holes staple dropped",
         1,
         0,
         2,
         {PdPaperSizeConstraintPunch2HolesStaple},
         false,
         0,
         0,
         0},
        {"three holes two staples dropped",
         2,
         0,
         4,
         {PdPaperSizeConstraintPunch3Holes2Staples},
         false,
         0,
         0,
         0},
        {"three holes one-staple list",
         2,
         0,
         4,
         {PdPaperSizeConstraintPunch3Holes1Staple},
         false,
         0,
         4,
         0},
        {"four holes: larger target size",
         3,
         0,
         0,
         {PdPaperSizeConstraintPunch4Holes},
         false,
         0,
         0,
         2},
        {"four holes while the target size is set",
         3,
         0,
         0,
         {PdPaperSizeConstraintPunch4Holes},
         true,
         0,
         0,
         0},
        {"comb punch: larger target size",
         4,
         0,
         0,
         {PdPaperSizeConstraintGBCStreampunch},
         false,
         0,
         0,
         2},
    };
    std::list<PdPaperSizeCatalogueOverride> allowAll;
    for (unsigned kind = PdPaperSizeConstraintPunch2HolesSimplex;
         kind <= PdPaperSizeConstraintGBCStreampunch; ++kind) {
        allowAll.emplace_back(static_cast<PdPaperSizeConstraint_e>(kind),
                              std::vector<PdPaperSizeConstraint>{});
    }
    for (auto const& c : cases) {
        std::list<PdPaperSizeCatalogueOverride> limits;
        for (auto kind : c.forbidA4) limits.emplace_back(kind, std::vector{PdForbiddenSize(3)});
        PdCoreData core = PdCoreDataBuilder()
                              .Set<DtPageSize>(PdPageSize_e::kA4)
                              .Set<DtPunch>(c.punch)
                              .Set<DtDuplex>(c.duplex)
                              .Set<DtStaple>(c.staple)
                              .Build();
        const PdCoreData before = core;
        std::list<PdDataTraitReference> changed;
        PdConstrainedSetExParams params(changed, nullptr, core);
        params.m_stack.push_back(core.Member<DtPunch>());
        if (c.bTargetOnStack) params.m_stack.push_back(core.Member<DtTargetPaperSize>());
        const std::size_t nStack = params.m_stack.size();

        ResolvePunchPaperSizeConstraints(core, params);

        if (unit) {
            EXPECT_EQ(core.Member<DtDuplex>().Val(), c.duplexAfter) << c.name;
            EXPECT_EQ(core.Member<DtStaple>().Val(), c.stapleAfter) << c.name;
            EXPECT_EQ(core.Member<DtTargetPaperSize>().Val(), c.targetAfter) << c.name;
        }
        EXPECT_EQ(PdCheckConstrainedChange(before, core, changed, params, nStack), "") << c.name;
    }
}

}  // namespace
