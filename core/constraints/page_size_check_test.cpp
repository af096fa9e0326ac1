#include "core/constraints/page_size_check.h"

#include <gtest/gtest.h>

#include <cstring>
#include <list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/constraints/catalogue_override.h"
#include "core/constraints/generic_body_hold.h"
#include "core/constraints/rules/remedy_test_support.h"
#include "core/constraints/testing/change_checker.h"
#include "core/constraints/testing/record_builder.h"
#include "core/constraints/testing/rule_cases.h"
#include "core/model/core_data_members.h"
#include "core/model/testing/case_value.h"

namespace {

// The rules these cases were worked out against; every other rule body is held to the generic
// body (it stores what it is given and changes nothing else), so the cases keep their meaning as
// the other rules land. Their chain variants run the same changes through every rule and end
// with the same values: on these A4 records no rule reached adds a change of its own.
using PageSizeCheckHold = PdHoldOtherRuleBodies<DtFeedDir, DtTargetPaperSize>;

using Traits = std::list<PdDataTraitReference>;
using Values = std::vector<PdCaseValue>;

// An A4 job, fed automatically, without a target size.
PdCoreData Start(Values const& values) {
    PdCoreData core = PdCoreDataBuilder()
                          .Set<DtPageSize>(PdPageSize_e::kA4)
                          .Set<DtOrientation>(PdOrientation_e::kPort)
                          .Set<DtFeedDir>(PdFeedDir_e::kAuto)
                          .Set<DtTargetPaperSize>(PdTargetPaperSize_e::kAuto)
                          .Build();
    for (PdCaseValue const& v : values) {
        PdSetMemberNumber(core, v.Member(), v.Number());
    }
    return core;
}

PdPageSizeData CustomPaper() {
    PdPageSizeData d;
    d.pageSize = kNoPageSize;
    d.type = PdPageSizeType_e::kFromEngine;
    d.width = 210000;
    d.height = 297000;
    std::strcpy(d.name, "Reported");
    return d;
}

struct PageSizeCheckCase {
    char const* what;
    Values start;
    std::optional<PdPaperSizeConstraint_e> limited;  // forbids A4 (target 3) outright
    PdCoreDataMember const* beingSet;
    bool bPrinterData;
    std::string differences;
};

PD_RULE_TEST(PageSizeCheck, RepairsInTheOrderFeedBindingGiveWayTarget, PageSizeCheckHold) {
    PdCoreDataMember const* const none = nullptr;
    const PageSizeCheckCase kCases[] = {
        {"within all limits", {}, std::nullopt, none, false, ""},
        {"automatic tray: a target size that fits",
         {PdV<DtInputSlot>(PdInputSlot_e::kAuto)},
         PdPaperSizeConstraintAutoTray,
         none,
         false,
         "TargetPaperSize"},
        {"no target size while the page size is being set",
         {PdV<DtInputSlot>(PdInputSlot_e::kAuto)},
         PdPaperSizeConstraintAutoTray,
         &PdGetCoreDataMember<DtPageSize>(),
         false,
         ""},
        // The list does not depend on duplex: after it gave way a target size is still chosen.
        {"duplex gives way",
         {PdV<DtDuplex>(PdDuplex_e::kTrue)},
         PdPaperSizeConstraintDuplex,
         none,
         false,
         "Duplex TargetPaperSize"},
        {"duplex being set: a target size instead",
         {PdV<DtDuplex>(PdDuplex_e::kTrue)},
         PdPaperSizeConstraintDuplex,
         &PdGetCoreDataMember<DtDuplex>(),
         false,
         "TargetPaperSize"},
        {"envelope in the automatic tray gives way",
         {PdV<DtInputSlot>(PdInputSlot_e::kAuto),
          PdV<DtMediaTypeAuto>(PdMediaTypeAuto_e::kEnvelope)},
         PdPaperSizeConstraintEnvelope,
         none,
         false,
         "MediaTypeAuto"},
        {"envelope kept: the printer's custom paper as target",
         {PdV<DtInputSlot>(PdInputSlot_e::kAuto),
          PdV<DtMediaTypeAuto>(PdMediaTypeAuto_e::kEnvelope)},
         PdPaperSizeConstraintEnvelope,
         &PdGetCoreDataMember<DtMediaTypeAuto>(),
         true,
         "TargetPaperSize CustomTargetPaperSizeWidth CustomTargetPaperSizeHeight "
         "TargetPaperSizeType TargetPaperSizeName"},
        {"envelope kept, no custom paper known: target left alone",
         {PdV<DtInputSlot>(PdInputSlot_e::kAuto),
          PdV<DtMediaTypeAuto>(PdMediaTypeAuto_e::kEnvelope)},
         PdPaperSizeConstraintEnvelope,
         &PdGetCoreDataMember<DtMediaTypeAuto>(),
         false,
         ""},
        {"full bleed on a page without room for it",
         {PdV<DtFullBleed>(PdFullBleed_e::kTrue)},
         std::nullopt,
         none,
         false,
         "FullBleed"},
        {"full bleed in high imposition quality",
         {PdV<DtFullBleed>(PdFullBleed_e::kTrue), PdV<DtImposQuality>(PdImposQuality_e::kHigh)},
         std::nullopt,
         none,
         false,
         ""},
        {"full bleed being set",
         {PdV<DtFullBleed>(PdFullBleed_e::kTrue)},
         std::nullopt,
         &PdGetCoreDataMember<DtFullBleed>(),
         false,
         ""},
    };
    for (const PageSizeCheckCase& c : kCases) {
        SCOPED_TRACE(c.what);
        std::optional<PdPaperSizeCatalogueOverride> limits;
        if (c.limited) limits.emplace(*c.limited, std::vector{PdForbiddenSize(3)});
        PdCoreData core = Start(c.start);
        PdCoreData const before = core;
        Traits changed;
        PdConstrainedSetExParams params(changed, nullptr, core);
        PdPrinterDataBuilder printer;
        printer.AddPageSize(CustomPaper());
        if (c.bPrinterData) params.m_pPrinterData = printer.Get();
        std::optional<PdSetStackEntry> entry;
        if (c.beingSet != nullptr) entry.emplace(params, c.beingSet->trait(core));
        std::size_t const depth = params.m_stack.size();
        CheckPageSizeConstraints(core, params);
        EXPECT_EQ(PdDescribeDifferences(before, core), c.differences);
        EXPECT_EQ(PdCheckConstrainedChange(before, core, changed, params, depth), "");
    }
}

PD_RULE_TEST(PageSizeCheck, OnlyTheAutomaticTrayLimitOfTheMediaWeightIsTested, PageSizeCheckHold) {
    // Thick9 forbids A4; the lighter weights' limit would also refuse the A3 chosen for it.
    PdPaperSizeCatalogueOverride const thick9(PdPaperSizeConstraintAutoTrayThick9,
                                              {PdForbiddenSize(3)});
    PdPaperSizeCatalogueOverride const light(PdPaperSizeConstraintAutoTray,
                                             {PdForbiddenSize(3), PdForbiddenSize(2)});
    PdCoreData core = Start({PdV<DtInputSlot>(PdInputSlot_e::kAuto),
                             PdV<DtMediaWeightAuto>(PdMediaWeightAuto_e::kThick9)});
    PdCoreData const before = core;
    Traits changed;
    PdConstrainedSetExParams params(changed, nullptr, core);
    CheckPageSizeConstraints(core, params);
    EXPECT_EQ(core.Member<DtTargetPaperSize>().Enum(), PdTargetPaperSize_e::kA3);
    EXPECT_EQ(PdCheckConstrainedChange(before, core, changed, params, 0), "");
}

PD_RULE_TEST(PageSizeCheck, FixedFeedGoesToAutomaticAndNothingElse, PageSizeCheckHold) {
    PdPaperSizeCatalogueOverride const limits(PdPaperSizeConstraintFeedDirection,
                                              {PdForbiddenSize(3, 1)});
    PdCoreData core = Start({PdV<DtFeedDir>(PdFeedDir_e::kLongEdge)});
    PdCoreData const before = core;
    Traits changed;
    PdConstrainedSetExParams params(changed, nullptr, core);
    CheckPageSizeConstraints(core, params);
    EXPECT_EQ(PdDescribeDifferences(before, core), "FeedDir");
    EXPECT_EQ(core.Member<DtFeedDir>().Enum(), PdFeedDir_e::kAuto);
    EXPECT_EQ(PdCheckConstrainedChange(before, core, changed, params, 0), "");
}

PD_RULE_TEST(PageSizeCheck, CustomTargetTakesThePrintersSizeInTenThousandthsOfAMillimetre,
             PageSizeCheckHold) {
    PdPaperSizeCatalogueOverride const limits(PdPaperSizeConstraintEnvelope, {PdForbiddenSize(3)});
    PdCoreData core = Start({PdV<DtInputSlot>(PdInputSlot_e::kAuto),
                             PdV<DtMediaTypeAuto>(PdMediaTypeAuto_e::kEnvelope)});
    Traits changed;
    PdConstrainedSetExParams params(changed, nullptr, core);
    PdPrinterDataBuilder printer;
    printer.AddPageSize(CustomPaper());
    params.m_pPrinterData = printer.Get();
    PdSetStackEntry const envelope(params, core.Member<DtMediaTypeAuto>());
    CheckPageSizeConstraints(core, params);
    EXPECT_EQ(core.Member<DtTargetPaperSize>().Val(), 28);
    EXPECT_EQ(core.Member<DtCustomTargetPaperSizeWidth>().Val(), 2100000u);
    EXPECT_EQ(core.Member<DtCustomTargetPaperSizeHeight>().Val(), 2970000u);
    EXPECT_EQ(core.Member<DtTargetPaperSizeType>().Enum(), PdTargetPaperSizeType_e::kFromEngine);
    EXPECT_STREQ(core.Member<DtTargetPaperSizeName>().Val(), "Reported");
}

}  // namespace
