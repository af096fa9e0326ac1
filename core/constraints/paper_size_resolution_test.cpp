#include "core/constraints/paper_size_resolution.h"

#include <gtest/gtest.h>

#include <list>

#include "core/constraints/catalogue_override.h"
#include "core/constraints/rule_bodies.h"
#include "core/constraints/testing/change_checker.h"
#include "core/constraints/testing/record_builder.h"

namespace {

bool IsDuplex(PdCoreData const& core) { return core.Member<DtDuplex>().Val() == 1; }

// A4 duplex, where the duplex list forbids A4 (target size 3). Duplex, feed direction and the
// target size run the generic body here; their own rules may go further once written.
TEST(ResolvePaperSizeConstraint, FallbackBeforeTargetSize) {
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
                              .Set<DtPageSize>(1)
                              .Set<DtDuplex>(1)
                              .Set<DtFeedDir>(c.feedDir)
                              .Build();
        const PdCoreData before = core;
        std::list<PdDataTraitReference> changed;
        PdConstrainedSetExParams params(changed, nullptr, core);
        if (c.bTargetOnStack) params.m_stack.push_back(core.Member<DtTargetPaperSize>());
        const std::size_t nStack = params.m_stack.size();

        if (c.bFallback) {
            ResolvePaperSizeConstraint<DtDuplex>(core, params, IsDuplex,
                                                 PdPaperSizeConstraintDuplex, 0, PdBestSizeLarge);
        } else {
            ResolvePaperSizeConstraint(core, params, IsDuplex, PdPaperSizeConstraintDuplex,
                                       PdBestSizeLarge);
        }

        if (PdIsRuleBodyPending(PdGetCoreDataMember<DtDuplex>()) &&
            PdIsRuleBodyPending(PdGetCoreDataMember<DtTargetPaperSize>())) {
            EXPECT_EQ(core.Member<DtDuplex>().Val(), c.duplexAfter) << c.name;
            EXPECT_EQ(core.Member<DtTargetPaperSize>().Val(), c.targetAfter) << c.name;
            EXPECT_EQ(core.Member<DtFeedDir>().Val(), c.feedDirAfter) << c.name;
        }
        EXPECT_EQ(PdCheckConstrainedChange(before, core, changed, params, nStack), "") << c.name;
    }
}

}  // namespace
