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
using PaperSizeResolutionHold = PdHoldOtherRuleBodies<>;

bool IsDuplex(PdCoreData const& core) {
    return core.Member<DtDuplex>().Enum() == PdDuplex_e::kTrue;
}

// A4 duplex, where the duplex list forbids A4 (target size 3). Under the hold duplex runs the
// generic body; with every rule in force the duplex, feed-direction and target-size rules find
// nothing more to change on this record, so both runs end with the same values.
PD_RULE_TEST(ResolvePaperSizeConstraint, FallbackBeforeTargetSize, PaperSizeResolutionHold) {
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
                              .Set<DtFeedDir>(PdValueOfNumber<DtFeedDir>(c.feedDir))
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
// forbid A4. Under the hold a fallback's trial runs generic bodies, so dropping duplex or the
// staple leaves the page size as it is. With every rule in force a larger target size (A3) runs
// the target-size rule, whose page-size check moves the binding to the top: a punched portrait
// page bound at the side feeds A3 long edge first, which the automatic tray cannot feed. The
// duplex fallback's trial there also sees the duplex rule choose A3, so duplex stays and the
// target size changes instead.
PD_RULE_TEST(ResolvePunchPaperSizeConstraints, EachHolePatternWithItsList,
             PaperSizeResolutionHold) {
    struct After {
        unsigned duplex, staple, target, binding;
        char const* changed;
    };
    struct Case {
        char const* name;
        unsigned punch, duplex, staple;
        std::vector<PdPaperSizeConstraint_e> forbidA4;
        bool bTargetOnStack;
        After held, chain;
    };
    constexpr auto kTop = PdNumberOf(PdBinding_e::kTop);
    constexpr auto kA3 = PdTargetPaperSize_e::kA3;
    const Case cases[] = {
        {"two holes duplex off",
         1,
         1,
         0,
         {PdPaperSizeConstraintPunch2HolesDuplex},
         false,
         {0, 0, 0, 0, "Duplex"},
         {0, 0, 0, 0, "Duplex"}},
        {"two holes duplex off and on again",
         1,
         1,
         0,
         {PdPaperSizeConstraintPunch2HolesDuplex, PdPaperSizeConstraintPunch2HolesSimplex},
         false,
         {1, 0, 0, 0, ""},
         {1, 0, kA3, kTop, "Binding TargetPaperSize"}},
        {"two holes staple dropped",
         1,
         0,
         2,
         {PdPaperSizeConstraintPunch2HolesStaple},
         false,
         {0, 0, 0, 0, "Staple"},
         {0, 0, 0, 0, "Staple"}},
        {"three holes two staples dropped",
         2,
         0,
         4,
         {PdPaperSizeConstraintPunch3Holes2Staples},
         false,
         {0, 0, 0, 0, "Staple"},
         {0, 0, 0, 0, "Staple"}},
        {"three holes one-staple list",
         2,
         0,
         4,
         {PdPaperSizeConstraintPunch3Holes1Staple},
         false,
         {0, 4, 0, 0, ""},
         {0, 4, 0, 0, ""}},
        {"four holes: larger target size",
         3,
         0,
         0,
         {PdPaperSizeConstraintPunch4Holes},
         false,
         {0, 0, kA3, 0, "TargetPaperSize"},
         {0, 0, kA3, kTop, "Binding TargetPaperSize"}},
        {"four holes while the target size is set",
         3,
         0,
         0,
         {PdPaperSizeConstraintPunch4Holes},
         true,
         {0, 0, 0, 0, ""},
         {0, 0, 0, 0, ""}},
        {"comb punch: larger target size",
         4,
         0,
         0,
         {PdPaperSizeConstraintGBCStreampunch},
         false,
         {0, 0, kA3, 0, "TargetPaperSize"},
         {0, 0, kA3, kTop, "Binding TargetPaperSize"}},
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
                              .Set<DtPunch>(PdValueOfNumber<DtPunch>(c.punch))
                              .Set<DtDuplex>(PdValueOfNumber<DtDuplex>(c.duplex))
                              .Set<DtStaple>(PdValueOfNumber<DtStaple>(c.staple))
                              .Build();
        const PdCoreData before = core;
        std::list<PdDataTraitReference> changed;
        PdConstrainedSetExParams params(changed, nullptr, core);
        params.m_stack.push_back(core.Member<DtPunch>());
        if (c.bTargetOnStack) params.m_stack.push_back(core.Member<DtTargetPaperSize>());
        const std::size_t nStack = params.m_stack.size();

        ResolvePunchPaperSizeConstraints(core, params);

        After const& after = unit ? c.held : c.chain;
        EXPECT_EQ(core.Member<DtDuplex>().Val(), after.duplex) << c.name;
        EXPECT_EQ(core.Member<DtStaple>().Val(), after.staple) << c.name;
        EXPECT_EQ(core.Member<DtTargetPaperSize>().Val(), after.target) << c.name;
        EXPECT_EQ(core.Member<DtBinding>().Val(), after.binding) << c.name;
        EXPECT_EQ(PdDescribeDifferences(before, core), after.changed) << c.name;
        EXPECT_EQ(PdCheckConstrainedChange(before, core, changed, params, nStack), "") << c.name;
    }
}

}  // namespace
