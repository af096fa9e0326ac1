#include <gtest/gtest.h>

#include <list>
#include <vector>

#include "core/constraints/catalogue_override.h"
#include "core/constraints/rule_bodies.h"
#include "core/constraints/testing/change_checker.h"
#include "core/constraints/testing/record_builder.h"

namespace {

// Target paper sizes.

#ifndef PD_WITHOUT_PRINTED_SIDE_RULES
// The faces' sizes: the top sheet inside and the last sheet outside share one list, the other
// two faces another. The default record prints A4 with no target paper size.
TEST(PrintedSideRules, FacesInForceRepairTheTargetSize) {
    struct Case {
        char const* name;
        bool bSetFirst;  // else the last sheet's face is set
        unsigned ringBinding, first, last, value;
        std::vector<PdPaperSizeConstraint> insideFirst, outsideFirst;
        bool bTargetOnStack;
        PdTargetPaperSize_e targetAfter;
    };
    std::vector<PdPaperSizeConstraint> const noA4 = {PdForbiddenSize(PdTargetPaperSize_e::kA4)};
    std::vector<PdPaperSizeConstraint> const noLarge = {PdForbiddenSize(PdTargetPaperSize_e::kA4),
                                                        PdForbiddenSize(PdTargetPaperSize_e::kA3),
                                                        PdForbiddenSize(21), PdForbiddenSize(15)};
    constexpr auto kAuto = PdTargetPaperSize_e::kAuto;
    const Case cases[] = {
        {"no ring binding", true, 0, 1, 1, 0, noA4, noA4, false, kAuto},
        {"size allowed", true, 1, 1, 1, 0, {}, {}, false, kAuto},
        {"top sheet inside", true, 1, 1, 1, 0, noA4, {}, false, PdTargetPaperSize_e::kA3},
        {"top sheet outside", true, 1, 0, 0, 1, {}, noA4, false, PdTargetPaperSize_e::kA3},
        {"face not in force", true, 1, 0, 0, 1, noA4, {}, false, kAuto},
        {"last sheet outside", false, 1, 1, 0, 1, noA4, {}, false, PdTargetPaperSize_e::kA3},
        {"setting the last repairs the top",
         false,
         1,
         0,
         1,
         1,
         noA4,
         {},
         false,
         PdTargetPaperSize_e::kA3},
        {"nothing fits: first candidate",
         true,
         1,
         1,
         1,
         0,
         noLarge,
         {},
         false,
         PdTargetPaperSize_e::kA4},
        {"target size being set", true, 1, 1, 1, 0, noA4, {}, true, kAuto},
    };
    for (auto const& c : cases) {
        PdPaperSizeCatalogueOverride const firstInside(PdPaperSizeConstraintRingBindingFirstInside,
                                                       c.insideFirst);
        PdPaperSizeCatalogueOverride const lastOutside(PdPaperSizeConstraintRingBindingLastOutside,
                                                       c.insideFirst);
        PdPaperSizeCatalogueOverride const firstOutside(
            PdPaperSizeConstraintRingBindingFirstOutside, c.outsideFirst);
        PdPaperSizeCatalogueOverride const lastInside(PdPaperSizeConstraintRingBindingLastInside,
                                                      c.outsideFirst);
        PdCoreData core = PdCoreDataBuilder()
                              .Set<DtPageSize>(PdPageSize_e::kA4)
                              .Set<DtRingBinding>(PdValueOfNumber<DtRingBinding>(c.ringBinding))
                              .Set<DtPrintedSideFirst>(PdValueOfNumber<DtPrintedSideFirst>(c.first))
                              .Set<DtPrintedSideLast>(PdValueOfNumber<DtPrintedSideLast>(c.last))
                              .Build();
        const PdCoreData before = core;
        std::list<PdDataTraitReference> changed;
        PdConstrainedSetExParams params(changed, nullptr, core);
        if (c.bTargetOnStack) params.m_stack.push_back(core.Member<DtTargetPaperSize>());
        const std::size_t nStack = params.m_stack.size();

        if (c.bSetFirst) {
            PdConstrainedSetWrapper<DtPrintedSideFirst>(core, PdPrintedSideFirst_e(c.value),
                                                        params);
            EXPECT_EQ(core.Member<DtPrintedSideFirst>().Enum(),
                      PdValueOfNumber<DtPrintedSideFirst>(c.value))
                << c.name;
        } else {
            PdConstrainedSetWrapper<DtPrintedSideLast>(core, PdPrintedSideLast_e(c.value), params);
            EXPECT_EQ(core.Member<DtPrintedSideLast>().Enum(),
                      PdValueOfNumber<DtPrintedSideLast>(c.value))
                << c.name;
        }

        EXPECT_EQ(core.Member<DtTargetPaperSize>().Enum(), c.targetAfter) << c.name;
        EXPECT_EQ(PdCheckConstrainedChange(before, core, changed, params, nStack), "") << c.name;
    }
}
#else
// The print-dialog extension's variant: the faces are stored and nothing else follows, even
// where the ring binding's lists forbid the size.
TEST(PrintedSideRules, FacesRunTheGenericBody) {
    EXPECT_TRUE(PdIsRuleBodyLeftOut(PdGetCoreDataMember<DtPrintedSideFirst>()));
    EXPECT_TRUE(PdIsRuleBodyLeftOut(PdGetCoreDataMember<DtPrintedSideLast>()));
    PdPaperSizeCatalogueOverride const firstInside(PdPaperSizeConstraintRingBindingFirstInside,
                                                   {PdForbiddenSize(PdTargetPaperSize_e::kA4)});
    PdCoreData core = PdCoreDataBuilder()
                          .Set<DtPageSize>(PdPageSize_e::kA4)
                          .Set<DtRingBinding>(PdRingBinding_e::kTrue)
                          .Set<DtPrintedSideFirst>(PdPrintedSideFirst_e::kOutside)
                          .Build();
    const PdCoreData before = core;
    std::list<PdDataTraitReference> changed;
    PdConstrainedSetExParams params(changed, nullptr, core);
    PdConstrainedSetWrapper<DtPrintedSideFirst>(core, PdPrintedSideFirst_e::kInside, params);
    EXPECT_EQ(PdDescribeDifferences(before, core), "PrintedSideFirst");
    EXPECT_EQ(PdCheckConstrainedChange(before, core, changed, params, 0), "");
}
#endif

}  // namespace
