// The trim-line rules on their own: every other rule body holds to the generic body in the unit
// tests; the chain tests run the same changes through every rule.

#include <gtest/gtest.h>

#include <functional>

#include "core/constraints/generic_body_hold.h"
#include "core/constraints/rules/switch_off_test_support.h"
#include "core/constraints/testing/rule_cases.h"
#include "core/model/testing/case_value.h"

namespace {

constexpr long long kFullSize = 100;

PD_RULE_TEST(TrimLineRule, ALineTakesBackMarksNUpFitNumberingAndZoom,
             PdHoldOtherRuleBodies<DtTrimLine>) {
    std::vector<PdCaseOf<DtTrimLine>> const lines = {PdTrimLine_e::kSolidLine,
                                                     PdTrimLine_e::kBrokenLine};
    std::vector<PdSwitchOffCase<DtTrimLine>> cases = PdTakeBackCases<DtTrimLine>(
        {
            {PdValuesFrom<DtCutMarks>(PdCutMarks_e::kCorner, PdCutMarks_e::kCornerCenter),
             PdV<DtCutMarks>(PdCutMarks_e::kOff)},
            {PdValuesFrom<DtNUpCount>(PdNUpCount_e::k2, PdNUpCount_e::k16Reverse),
             PdV<DtNUpCount>(PdNUpCount_e::k1)},
            {PdVs<DtScaleToFit>({PdScaleToFit_e::kTrue}),
             PdV<DtScaleToFit>(PdScaleToFit_e::kFalse)},
            {PdVs<DtSetNumberingMode>(
                 {PdSetNumberingMode_e::kStampForAllPages, PdSetNumberingMode_e::kStampFor1stPage}),
             PdV<DtSetNumberingMode>(PdSetNumberingMode_e::kOff)},
        },
        lines, PdOffAndBeyond<DtTrimLine>(PdTrimLine_e::kOff, PdTrimLine_e::kBrokenLine));
    for (PdCaseOf<DtTrimLine> const line : lines) {
        for (long long const zoom : {25LL, 99LL, 101LL, 400LL}) {
            cases.push_back({"any zoom to 100, even while the zoom is set", line, PdV<DtZoom>(zoom),
                             PdV<DtZoom>(kFullSize), nullptr, true});
        }
        cases.push_back({"a line keeps the trim box", line,
                         PdV<DtTrimUsePdfTrimBox>(PdTrimUsePdfTrimBox_e::kTrue),
                         PdV<DtTrimUsePdfTrimBox>(PdTrimUsePdfTrimBox_e::kTrue)});
    }
    for (PdCaseOf<DtTrimLine> const other :
         PdOffAndBeyond<DtTrimLine>(PdTrimLine_e::kOff, PdTrimLine_e::kBrokenLine)) {
        cases.push_back({"no line keeps the zoom", other, PdV<DtZoom>(150), PdV<DtZoom>(150)});
    }
    cases.push_back({"off: no trim box", PdTrimLine_e::kOff,
                     PdV<DtTrimUsePdfTrimBox>(PdTrimUsePdfTrimBox_e::kTrue),
                     PdV<DtTrimUsePdfTrimBox>(PdTrimUsePdfTrimBox_e::kFalse)});
    cases.push_back({"beyond the options keeps the trim box", pd_enum_TrimLine::kOnePastTheOptions,
                     PdV<DtTrimUsePdfTrimBox>(PdTrimUsePdfTrimBox_e::kTrue),
                     PdV<DtTrimUsePdfTrimBox>(PdTrimUsePdfTrimBox_e::kTrue)});
    PdCheckSwitchOffs<DtTrimLine>(PdCoreDataBuilder().Build(), cases, unit);
}

// The forced zoom sets 100 again while the zoom is being set, and so runs its rule once more.
PD_RULE_TEST(TrimLineRule, AZoomOf100BeingSetIsSetAgain, PdHoldOtherRuleBodies<DtTrimLine>) {
    PdCoreData const start = PdCoreDataBuilder().Set<DtZoom>(kFullSize).Build();
    for (auto const& [onStack, nRuns] : {std::pair{false, 1u}, std::pair{true, 2u}}) {
        SCOPED_TRACE(onStack ? "zoom being set" : "zoom free");
        std::size_t const nBefore = PdGetConstrainedSetExCount();
        PdFinishingContext context;
        if (onStack) context.onStack = {"Zoom"};
        PdCoreData const after =
            PdRunFinishingChange<DtTrimLine>(start, PdTrimLine_e::kSolidLine, context);
        if (unit) {
            EXPECT_EQ(PdGetConstrainedSetExCount() - nBefore, nRuns);
        }
        EXPECT_EQ(after.Member<DtZoom>().Val(), kFullSize);
    }
}

PD_RULE_TEST(TrimUsePdfTrimBoxRule, TheTrimBoxNeedsALine,
             PdHoldOtherRuleBodies<DtTrimUsePdfTrimBox>) {
    PdCheckSwitchOffs<DtTrimUsePdfTrimBox>(
        PdCoreDataBuilder().Build(),
        {{"a solid line", PdTrimUsePdfTrimBox_e::kTrue, PdV<DtTrimLine>(PdTrimLine_e::kOff),
          PdV<DtTrimLine>(PdTrimLine_e::kSolidLine)},
         {"a broken line stays", PdTrimUsePdfTrimBox_e::kTrue,
          PdV<DtTrimLine>(PdTrimLine_e::kBrokenLine), PdV<DtTrimLine>(PdTrimLine_e::kBrokenLine)},
         {"no trim box adds no line", PdTrimUsePdfTrimBox_e::kFalse,
          PdV<DtTrimLine>(PdTrimLine_e::kOff), PdV<DtTrimLine>(PdTrimLine_e::kOff)},
         {"beyond the options adds no line", pd_enum_TrimUsePdfTrimBox::kOnePastTheOptions,
          PdV<DtTrimLine>(PdTrimLine_e::kOff), PdV<DtTrimLine>(PdTrimLine_e::kOff)}},
        unit);
}

// The marks' rules together, every other rule body held: each change ends in one of the two
// kinds of marks, and the trim box goes with the line (settings in record order).
TEST(MarksChain, CutMarksAndTrimLineTakeEachOtherBack) {
    PdHoldOtherRuleBodies<DtCutMarks, DtCutMarkDuplex, DtTrimLine, DtTrimUsePdfTrimBox> const hold;
    PdCoreData const lined = PdCoreDataBuilder()
                                 .Set<DtDuplex>(PdDuplex_e::kFalse)
                                 .Set<DtTrimLine>(PdTrimLine_e::kBrokenLine)
                                 .Set<DtTrimUsePdfTrimBox>(PdTrimUsePdfTrimBox_e::kTrue)
                                 .Build();
    PdCoreData const marked =
        PdCoreDataBuilder().Set<DtCutMarks>(PdCutMarks_e::kCornerCenter).Set<DtZoom>(150).Build();
    struct Case {
        char const* what;
        PdCoreData start;
        std::function<PdCoreData(PdCoreData const&)> change;
        char const* changed;
    };
    Case const cases[] = {
        {"centre marks: no line, no trim box", lined,
         [](PdCoreData const& start) {
             return PdRunFinishingChange<DtCutMarks>(start, PdCutMarks_e::kCenter);
         },
         "CutMarks TrimLine TrimUsePdfTrimBox"},
        {"front-side marks: two-sided, corner marks, no line, no trim box", lined,
         [](PdCoreData const& start) {
             return PdRunFinishingChange<DtCutMarkDuplex>(start, PdCutMarkDuplex_e::kOnlyFront);
         },
         "Duplex CutMarks CutMarkDuplex TrimLine TrimUsePdfTrimBox"},
        {"the trim box: a solid line, no marks, full size", marked,
         [](PdCoreData const& start) {
             return PdRunFinishingChange<DtTrimUsePdfTrimBox>(start, PdTrimUsePdfTrimBox_e::kTrue);
         },
         "Zoom CutMarks TrimLine TrimUsePdfTrimBox"},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(PdDescribeDifferences(c.start, c.change(c.start)), c.changed);
    }
}

}  // namespace
