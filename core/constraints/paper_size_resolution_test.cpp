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
        PdFeedDir_e feedDir;
        unsigned forbiddenFeed;  // 0 the size, 1 long-edge feed only
        bool bTargetOnStack;
        PdDuplex_e duplexAfter;
        PdTargetPaperSize_e targetAfter;
        PdFeedDir_e feedDirAfter;
    };
    const Case cases[] = {
        {"fallback keeps the page size", true, PdFeedDir_e::kAuto, 0, false, PdDuplex_e::kFalse,
         PdTargetPaperSize_e::kAuto, PdFeedDir_e::kAuto},
        {"no fallback: larger target size", false, PdFeedDir_e::kAuto, 0, false, PdDuplex_e::kTrue,
         PdTargetPaperSize_e::kA3, PdFeedDir_e::kAuto},
        {"page-size setting being set", false, PdFeedDir_e::kAuto, 0, true, PdDuplex_e::kTrue,
         PdTargetPaperSize_e::kAuto, PdFeedDir_e::kAuto},
        {"automatic feed repairs first", true, PdFeedDir_e::kLongEdge, 1, false, PdDuplex_e::kTrue,
         PdTargetPaperSize_e::kAuto, PdFeedDir_e::kAuto},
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

        EXPECT_EQ(core.Member<DtDuplex>().Enum(), c.duplexAfter) << c.name;
        EXPECT_EQ(core.Member<DtTargetPaperSize>().Enum(), c.targetAfter) << c.name;
        EXPECT_EQ(core.Member<DtFeedDir>().Enum(), c.feedDirAfter) << c.name;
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
        PdDuplex_e duplex;
        PdStaple_e staple;
        PdTargetPaperSize_e target;
        PdBinding_e binding;
        char const* changed;
    };
    struct Case {
        char const* name;
        PdPunch_e punch;
        PdDuplex_e duplex;
        PdStaple_e staple;
        std::vector<PdPaperSizeConstraint_e> forbidA4;
        bool bTargetOnStack;
        After held, chain;
    };
    constexpr auto kA3 = PdTargetPaperSize_e::kA3;
    constexpr auto kAuto = PdTargetPaperSize_e::kAuto;
    const Case cases[] = {
        {"two holes duplex off",
         PdPunch_e::k2Holes,
         PdDuplex_e::kTrue,
         PdStaple_e::kNone,
         {PdPaperSizeConstraintPunch2HolesDuplex},
         false,
         {PdDuplex_e::kFalse, PdStaple_e::kNone, kAuto, PdBinding_e::kLeft, "Duplex"},
         {PdDuplex_e::kFalse, PdStaple_e::kNone, kAuto, PdBinding_e::kLeft, "Duplex"}},
        {"two holes duplex off and on again",
         PdPunch_e::k2Holes,
         PdDuplex_e::kTrue,
         PdStaple_e::kNone,
         {PdPaperSizeConstraintPunch2HolesDuplex, PdPaperSizeConstraintPunch2HolesSimplex},
         false,
         {PdDuplex_e::kTrue, PdStaple_e::kNone, kAuto, PdBinding_e::kLeft, ""},
         {PdDuplex_e::kTrue, PdStaple_e::kNone, kA3, PdBinding_e::kTop, "Binding TargetPaperSize"}},
        {"two holes staple dropped",
         PdPunch_e::k2Holes,
         PdDuplex_e::kFalse,
         PdStaple_e::k1StapleRight,
         {PdPaperSizeConstraintPunch2HolesStaple},
         false,
         {PdDuplex_e::kFalse, PdStaple_e::kNone, kAuto, PdBinding_e::kLeft, "Staple"},
         {PdDuplex_e::kFalse, PdStaple_e::kNone, kAuto, PdBinding_e::kLeft, "Staple"}},
        {"three holes two staples dropped",
         PdPunch_e::k3Holes,
         PdDuplex_e::kFalse,
         PdStaple_e::k2Staples,
         {PdPaperSizeConstraintPunch3Holes2Staples},
         false,
         {PdDuplex_e::kFalse, PdStaple_e::kNone, kAuto, PdBinding_e::kLeft, "Staple"},
         {PdDuplex_e::kFalse, PdStaple_e::kNone, kAuto, PdBinding_e::kLeft, "Staple"}},
        {"three holes one-staple list",
         PdPunch_e::k3Holes,
         PdDuplex_e::kFalse,
         PdStaple_e::k2Staples,
         {PdPaperSizeConstraintPunch3Holes1Staple},
         false,
         {PdDuplex_e::kFalse, PdStaple_e::k2Staples, kAuto, PdBinding_e::kLeft, ""},
         {PdDuplex_e::kFalse, PdStaple_e::k2Staples, kAuto, PdBinding_e::kLeft, ""}},
        {"four holes: larger target size",
         PdPunch_e::k4Holes,
         PdDuplex_e::kFalse,
         PdStaple_e::kNone,
         {PdPaperSizeConstraintPunch4Holes},
         false,
         {PdDuplex_e::kFalse, PdStaple_e::kNone, kA3, PdBinding_e::kLeft, "TargetPaperSize"},
         {PdDuplex_e::kFalse, PdStaple_e::kNone, kA3, PdBinding_e::kTop,
          "Binding TargetPaperSize"}},
        {"four holes while the target size is set",
         PdPunch_e::k4Holes,
         PdDuplex_e::kFalse,
         PdStaple_e::kNone,
         {PdPaperSizeConstraintPunch4Holes},
         true,
         {PdDuplex_e::kFalse, PdStaple_e::kNone, kAuto, PdBinding_e::kLeft, ""},
         {PdDuplex_e::kFalse, PdStaple_e::kNone, kAuto, PdBinding_e::kLeft, ""}},
        {"comb punch: larger target size",
         PdPunch_e::kGBCStreampunch,
         PdDuplex_e::kFalse,
         PdStaple_e::kNone,
         {PdPaperSizeConstraintGBCStreampunch},
         false,
         {PdDuplex_e::kFalse, PdStaple_e::kNone, kA3, PdBinding_e::kLeft, "TargetPaperSize"},
         {PdDuplex_e::kFalse, PdStaple_e::kNone, kA3, PdBinding_e::kTop,
          "Binding TargetPaperSize"}},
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

        After const& after = unit ? c.held : c.chain;
        EXPECT_EQ(core.Member<DtDuplex>().Enum(), after.duplex) << c.name;
        EXPECT_EQ(core.Member<DtStaple>().Enum(), after.staple) << c.name;
        EXPECT_EQ(core.Member<DtTargetPaperSize>().Enum(), after.target) << c.name;
        EXPECT_EQ(core.Member<DtBinding>().Enum(), after.binding) << c.name;
        EXPECT_EQ(PdDescribeDifferences(before, core), after.changed) << c.name;
        EXPECT_EQ(PdCheckConstrainedChange(before, core, changed, params, nStack), "") << c.name;
    }
}

}  // namespace
