// The imposition-quality rule on its own: every other rule body holds to the generic body in the
// unit tests; the chain tests run the same changes through every rule.

#include <gtest/gtest.h>

#include "core/constraints/generic_body_hold.h"
#include "core/constraints/rules/remedy_test_support.h"
#include "core/constraints/rules/switch_off_test_support.h"
#include "core/constraints/testing/rule_cases.h"
#include "core/model/testing/case_value.h"

namespace {

using ImposQualityHold = PdHoldOtherRuleBodies<DtImposQuality>;

// The rule never looks at the gutter's size, so one nonzero amount, used with both signs, is
// enough.
constexpr long long sc_nGutter = 50000;

PdCoreData ImposQualityWithLayout(PdLayout_e value) {
    return PdCoreDataBuilder().Set<DtLayout>(value).Build();
}

// High quality turns only the layouts listed in the rule's row into a booklet. The two lists here
// repeat that split by hand, so a layout moved into or out of the row must move here as well.
PD_RULE_TEST(ImposQualityRule, HighQualityMakesABookletOfOnePagePerSide, ImposQualityHold) {
    std::vector<PdCaseValue> const madeBooklet =
        PdVs<DtLayout>({PdLayout_e::kNone, PdLayout_e::k4in1Horizontal, PdLayout_e::k4in1Vertical,
                        PdLayout_e::k2Repeat, PdLayout_e::k4Repeat, PdLayout_e::k8Repeat});
    // These are outside the row: the booklet is already the goal, and adhesive binding, 2in1 and
    // the reverse repeats are left as they are under high quality.
    std::vector<PdCaseValue> const kept =
        PdVs<DtLayout>({PdLayout_e::kAdhBinding, PdLayout_e::kBooklet, PdLayout_e::k2in1,
                        PdLayout_e::k2RepeatReverseLeft, PdLayout_e::k2RepeatReverseRight,
                        PdLayout_e::k2RepeatReverseTop, PdLayout_e::k2RepeatReverseBottom});
    std::vector<PdSwitchOffCase<DtImposQuality>> cases;
    PdAddSwitchOffs(cases, "a booklet", PdImposQuality_e::kHigh, madeBooklet,
                    PdV<DtLayout>(PdLayout_e::kBooklet));
    for (PdCaseValue const& from : kept) {
        cases.push_back({"stays", PdImposQuality_e::kHigh, from, from});
    }
    // Normal quality and numbers past the options must not start the booklet row, which asks for
    // high quality exactly.
    for (PdCaseOf<DtImposQuality> const other :
         PdOffAndBeyond<DtImposQuality>(PdImposQuality_e::kNormal, PdImposQuality_e::kHigh)) {
        for (PdCaseValue const& from : madeBooklet) {
            cases.push_back({"normal or beyond keeps the layout", other, from, from});
        }
    }
    PdCheckSwitchOffs<DtImposQuality>(PdCoreDataBuilder().Build(), cases, unit);

    // On adhesive binding, so that the layout stays.
    PdCheckSwitchOffs<DtImposQuality>(
        ImposQualityWithLayout(PdLayout_e::kAdhBinding),
        PdTakeBackCases<DtImposQuality>(
            {{PdValuesFrom<DtNUpCount>(PdNUpCount_e::k2, PdNUpCount_e::k16Reverse),
              PdV<DtNUpCount>(PdNUpCount_e::k1)}},
            {PdImposQuality_e::kHigh},
            PdOffAndBeyond<DtImposQuality>(PdImposQuality_e::kNormal, PdImposQuality_e::kHigh)),
        unit);
}

// The gutter goes only when the quality is normal and the layout is 2in1 at the same time. It is
// forced, so it becomes 0 even while the gutter itself is being set.
PD_RULE_TEST(ImposQualityRule, NormalQualityLeavesNoGutterIn2In1, ImposQualityHold) {
    PdCheckSwitchOffs<DtImposQuality>(
        ImposQualityWithLayout(PdLayout_e::k2in1),
        {{"no gutter, even while it is set", PdImposQuality_e::kNormal, PdV<DtGutter>(sc_nGutter),
          PdV<DtGutter>(0), nullptr, true},
         {"a negative gutter too", PdImposQuality_e::kNormal, PdV<DtGutter>(-sc_nGutter),
          PdV<DtGutter>(0), nullptr, true},
         {"no gutter being set is set again", PdImposQuality_e::kNormal, PdV<DtGutter>(0),
          PdV<DtGutter>(0), nullptr, true},
         {"high keeps the gutter", PdImposQuality_e::kHigh, PdV<DtGutter>(sc_nGutter),
          PdV<DtGutter>(sc_nGutter)},
         {"beyond the options keeps it", pd_enum_ImposQuality::kOnePastTheOptions,
          PdV<DtGutter>(sc_nGutter), PdV<DtGutter>(sc_nGutter)}},
        unit);
    // The same quality and gutter under adhesive binding show that the layout half of the
    // condition counts too.
    PdCheckSwitchOffs<DtImposQuality>(
        ImposQualityWithLayout(PdLayout_e::kAdhBinding),
        {{"another layout keeps the gutter", PdImposQuality_e::kNormal, PdV<DtGutter>(sc_nGutter),
          PdV<DtGutter>(sc_nGutter)}},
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
        // Whether full bleed is still on after the change.
        bool bKept;
    };
    Case const cases[] = {
        {"zoom 100: no room", PdImposQuality_e::kNormal, 100, false, false},
        {"zoom 90: room", PdImposQuality_e::kNormal, 90, false, true},
        {"plug-in mode", PdImposQuality_e::kNormal, 100, true, true},
        {"high quality", PdImposQuality_e::kHigh, 100, false, true},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        PdPrinterDataBuilder printer;
        printer.SetVaskMode(c.bPlugIn);
        // Adhesive binding keeps the other parts of the rule quiet: high quality does not turn it
        // into a booklet, and normal quality clears the gutter only in 2in1. Full bleed is then
        // the only side effect left to see.
        PdCoreData const start = PdA4Job()
                                     .Set<DtLayout>(PdLayout_e::kAdhBinding)
                                     .Set<DtZoom>(c.zoom)
                                     .Set<DtFullBleed>(PdFullBleed_e::kTrue)
                                     .Build();
        PdCoreData const after =
            PdRunFinishingChange<DtImposQuality>(start, c.quality, {nullptr, {}, printer.Get()});
        // The same change with full bleed named on the stack. The rule may not touch it then, so
        // it stays on even at zoom 100 with normal quality.
        PdCoreData const held = PdRunFinishingChange<DtImposQuality>(
            start, c.quality, {nullptr, {"FullBleed"}, printer.Get()});
        // The chain run still goes through both changes but skips the comparison, because other
        // rules may alter more settings than the expected record shows.
        if (!unit) continue;
        PdCoreData expected = PdCoreDataBuilder(start).Set<DtImposQuality>(c.quality).Build();
        if (!c.bKept) expected.Member<DtFullBleed>().Set(PdFullBleed_e::kFalse);
        // Comparing the differences from the start, rather than whole records, makes a failure
        // name the settings that went wrong.
        EXPECT_EQ(PdDescribeDifferences(start, after), PdDescribeDifferences(start, expected));
        EXPECT_EQ(PdDescribeDifferences(start, held),
                  PdDescribeDifferences(
                      start, PdCoreDataBuilder(start).Set<DtImposQuality>(c.quality).Build()))
            << "on the stack";
    }
}

// Checked at compile time: the one fixed value that other rules give this setting is normal, so a
// different value stops the build here.
static_assert(PdFixedRuleValue<DtImposQuality>::sc_value == PdImposQuality_e::kNormal);

}  // namespace
