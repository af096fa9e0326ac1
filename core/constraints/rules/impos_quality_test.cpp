// The imposition-quality rule on its own: every other rule body holds to the generic body in the
// unit tests; the chain tests run the same changes through every rule.

#include <gtest/gtest.h>

#include "core/constraints/generic_body_hold.h"
#include "core/constraints/rules/remedy_test_support.h"
#include "core/constraints/rules/switch_off_test_support.h"
#include "core/constraints/testing/case_number.h"
#include "core/constraints/testing/rule_cases.h"

namespace {

using ImposQualityHold = PdHoldOtherRuleBodies<DtImposQuality>;

namespace quality = pd_enum_ImposQuality;
namespace layout = pd_enum_Layout;
namespace nup = pd_enum_NUpCount;

constexpr long long sc_nGutter = 50000;

PdCoreData ImposQualityWithLayout(PdCaseNumber value) {
    return PdCoreDataBuilder()
        .Set<DtLayout>(PdValueOfNumber<DtLayout>(static_cast<unsigned int>(value)))
        .Build();
}

PD_RULE_TEST(ImposQualityRule, HighQualityMakesABookletOfOnePagePerSide, ImposQualityHold) {
    std::vector<PdCaseNumber> const madeBooklet = {layout::kNone,         layout::k4in1Horizontal,
                                                   layout::k4in1Vertical, layout::k2Repeat,
                                                   layout::k4Repeat,      layout::k8Repeat};
    std::vector<PdCaseNumber> const kept = {layout::kAdhBinding,
                                            layout::kBooklet,
                                            layout::k2in1,
                                            layout::k2RepeatReverseLeft,
                                            layout::k2RepeatReverseRight,
                                            layout::k2RepeatReverseTop,
                                            layout::k2RepeatReverseBottom};
    std::vector<PdSwitchOffCase> cases;
    PdAddSwitchOffs(cases, "a booklet", quality::kHigh, "Layout", madeBooklet, layout::kBooklet);
    for (PdCaseNumber const from : kept) {
        cases.push_back({"stays", quality::kHigh, "Layout", from, from});
    }
    for (PdCaseNumber const other : PdOffAndBeyond(quality::kNormal, quality::kHigh)) {
        for (PdCaseNumber const from : madeBooklet) {
            cases.push_back({"normal or beyond keeps the layout", other, "Layout", from, from});
        }
    }
    PdCheckSwitchOffs<DtImposQuality>(PdCoreDataBuilder().Build(), cases, unit);

    // On adhesive binding, so that the layout stays.
    PdCheckSwitchOffs<DtImposQuality>(
        ImposQualityWithLayout(layout::kAdhBinding),
        PdTakeBackCases({{"NUpCount", PdValuesFrom(nup::k2, nup::k16Reverse), nup::k1}},
                        {quality::kHigh}, PdOffAndBeyond(quality::kNormal, quality::kHigh)),
        unit);
}

PD_RULE_TEST(ImposQualityRule, NormalQualityLeavesNoGutterIn2In1, ImposQualityHold) {
    PdCheckSwitchOffs<DtImposQuality>(
        ImposQualityWithLayout(layout::k2in1),
        {{"no gutter, even while it is set", quality::kNormal, "Gutter", sc_nGutter, 0, nullptr,
          true},
         {"a negative gutter too", quality::kNormal, "Gutter", -sc_nGutter, 0, nullptr, true},
         {"no gutter being set is set again", quality::kNormal, "Gutter", 0, 0, nullptr, true},
         {"high keeps the gutter", quality::kHigh, "Gutter", sc_nGutter, sc_nGutter},
         {"beyond the options keeps it", quality::kOnePastTheOptions, "Gutter", sc_nGutter,
          sc_nGutter}},
        unit);
    PdCheckSwitchOffs<DtImposQuality>(
        ImposQualityWithLayout(layout::kAdhBinding),
        {{"another layout keeps the gutter", quality::kNormal, "Gutter", sc_nGutter, sc_nGutter}},
        unit);
}

// An A4 page on A4 paper leaves room for full bleed only below a zoom of 100; high quality and
// plug-in mode always allow it.
PD_RULE_TEST(ImposQualityRule, FullBleedEndsWhereItNoLongerFits, ImposQualityHold) {
    struct Case {
        char const* what;
        PdImposQuality_e quality;
        unsigned int zoom;
        bool bPlugIn;
        bool bKept;
    };
    Case const cases[] = {
        {"zoom 100: no room", quality::kNormal, 100, false, false},
        {"zoom 90: room", quality::kNormal, 90, false, true},
        {"plug-in mode", quality::kNormal, 100, true, true},
        {"high quality", quality::kHigh, 100, false, true},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        PdPrinterDataBuilder printer;
        printer.SetVaskMode(c.bPlugIn);
        PdCoreData const start = PdA4Job()
                                     .Set<DtLayout>(layout::kAdhBinding)
                                     .Set<DtZoom>(c.zoom)
                                     .Set<DtFullBleed>(PdFullBleed_e::kTrue)
                                     .Build();
        PdCoreData const after =
            PdRunFinishingChange<DtImposQuality>(start, c.quality, {nullptr, {}, printer.Get()});
        PdCoreData const held = PdRunFinishingChange<DtImposQuality>(
            start, c.quality, {nullptr, {"FullBleed"}, printer.Get()});
        if (!unit) continue;
        PdCoreData expected = PdCoreDataBuilder(start).Set<DtImposQuality>(c.quality).Build();
        if (!c.bKept) expected.Member<DtFullBleed>().Set(PdFullBleed_e::kFalse);
        EXPECT_EQ(PdDescribeDifferences(start, after), PdDescribeDifferences(start, expected));
        EXPECT_EQ(PdDescribeDifferences(start, held),
                  PdDescribeDifferences(
                      start, PdCoreDataBuilder(start).Set<DtImposQuality>(c.quality).Build()))
            << "on the stack";
    }
}

static_assert(PdFixedRuleValue<DtImposQuality>::sc_value == quality::kNormal);

}  // namespace
