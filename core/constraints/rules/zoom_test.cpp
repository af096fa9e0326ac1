#include <gtest/gtest.h>

#include <vector>

#include "core/constraints/generic_body_hold.h"
#include "core/constraints/rules/remedy_test_support.h"

namespace {

// An A4 page on A4 paper needs a zoom below 100 to leave room for full bleed.
TEST(ZoomRule, FullBleedBookletNUpAndTrimLinesFollowTheZoom) {
    PdHoldOtherRuleBodies<DtZoom> const hold;
    struct Case {
        char const* name;
        unsigned int zoom;
        bool bPlugIn;
        PdValues start, expected;
    };
    Case const cases[] = {
        {"100: full bleed does not fit",
         100,
         false,
         {PdV<DtFullBleed>(PdFullBleed_e::kTrue)},
         {PdV<DtFullBleed>(PdFullBleed_e::kFalse)}},
        {"90: full bleed fits", 90, false, {PdV<DtFullBleed>(PdFullBleed_e::kTrue)}, {}},
        {"plug-in mode allows full bleed", 100, true, {PdV<DtFullBleed>(PdFullBleed_e::kTrue)}, {}},
        {"99: booklet 4-up reverse to 1-up",
         99,
         false,
         {PdV<DtLayout>(PdLayout_e::kBooklet), PdV<DtNUpCount>(PdNUpCount_e::k4Reverse)},
         {PdV<DtNUpCount>(PdNUpCount_e::k1)}},
        {"99: N-up without booklet stays",
         99,
         false,
         {PdV<DtNUpCount>(PdNUpCount_e::k4Reverse)},
         {}},
        {"100: booklet N-up stays",
         100,
         false,
         {PdV<DtLayout>(PdLayout_e::kBooklet), PdV<DtNUpCount>(PdNUpCount_e::k16)},
         {}},
        {"150: solid trim line off",
         150,
         false,
         {PdV<DtTrimLine>(PdTrimLine_e::kSolidLine)},
         {PdV<DtTrimLine>(PdTrimLine_e::kOff)}},
        {"99: broken trim line off",
         99,
         false,
         {PdV<DtTrimLine>(PdTrimLine_e::kBrokenLine)},
         {PdV<DtTrimLine>(PdTrimLine_e::kOff)}},
        {"100: trim line stays", 100, false, {PdV<DtTrimLine>(PdTrimLine_e::kBrokenLine)}, {}},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        PdPrinterDataBuilder printer;
        printer.SetVaskMode(c.bPlugIn);
        PdRuleRunInputs inputs;
        inputs.printer = printer.Get();
        PdCoreData const start = PdWith(PdA4Job().Set<DtZoom>(80).Build(), c.start);
        PdValues expected = c.expected;
        expected.push_back(PdV<DtZoom>(c.zoom));
        for (PdRulePath const path : kRulePaths) {
            PdCoreData const after = PdRunOnPath<DtZoom>(path, start, c.zoom, inputs);
            EXPECT_EQ(PdDescribeDifferences(PdWith(start, expected), after), "");
        }
    }
}

TEST(ZoomRule, SettingsBeingSetStay) {
    PdHoldOtherRuleBodies<DtZoom> const hold;
    PdRuleRunInputs inputs;
    inputs.beingSet = {&PdGetCoreDataMember<DtFullBleed>(), &PdGetCoreDataMember<DtNUpCount>(),
                       &PdGetCoreDataMember<DtTrimLine>()};
    PdCoreData const start = PdA4Job()
                                 .Set<DtFullBleed>(PdFullBleed_e::kTrue)
                                 .Set<DtLayout>(PdLayout_e::kBooklet)
                                 .Set<DtNUpCount>(PdNUpCount_e::k2)
                                 .Set<DtTrimLine>(PdTrimLine_e::kSolidLine)
                                 .Build();
    for (PdRulePath const path : kRulePaths) {
        PdCoreData const after = PdRunOnPath<DtZoom>(path, start, 120u, inputs);
        EXPECT_EQ(PdDescribeDifferences(start, after), "Zoom");
    }
}

}  // namespace
