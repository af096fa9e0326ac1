// The trim-line rules on their own: every other rule body holds to the generic body in the unit
// tests; the chain tests run the same changes through every rule.

#include <gtest/gtest.h>

#include <functional>

#include "core/constraints/generic_body_hold.h"
#include "core/constraints/rules/switch_off_test_support.h"
#include "core/constraints/testing/case_number.h"
#include "core/constraints/testing/rule_cases.h"

namespace {

namespace trimLine = pd_enum_TrimLine;
namespace trimBox = pd_enum_TrimUsePdfTrimBox;
namespace cutMarks = pd_enum_CutMarks;
namespace numbering = pd_enum_SetNumberingMode;
namespace nup = pd_enum_NUpCount;

constexpr long long kFullSize = 100;

PD_RULE_TEST(TrimLineRule, ALineTakesBackMarksNUpFitNumberingAndZoom,
             PdHoldOtherRuleBodies<DtTrimLine>) {
    std::vector<PdCaseNumber> const lines = {trimLine::kSolidLine, trimLine::kBrokenLine};
    std::vector<PdSwitchOffCase> cases = PdTakeBackCases(
        {
            {"CutMarks", PdValuesFrom(cutMarks::kCorner, cutMarks::kCornerCenter), cutMarks::kOff},
            {"NUpCount", PdValuesFrom(nup::k2, nup::k16Reverse), nup::k1},
            {"ScaleToFit", {PdScaleToFit_e::kTrue}, PdScaleToFit_e::kFalse},
            {"SetNumberingMode",
             {numbering::kStampForAllPages, numbering::kStampFor1stPage},
             numbering::kOff},
        },
        lines, PdOffAndBeyond(trimLine::kOff, trimLine::kBrokenLine));
    for (PdCaseNumber const line : lines) {
        for (PdCaseNumber const zoom : {25LL, 99LL, 101LL, 400LL}) {
            cases.push_back({"any zoom to 100, even while the zoom is set", line, "Zoom", zoom,
                             kFullSize, nullptr, true});
        }
        cases.push_back({"a line keeps the trim box", line, "TrimUsePdfTrimBox", trimBox::kTrue,
                         trimBox::kTrue});
    }
    for (PdCaseNumber const other : PdOffAndBeyond(trimLine::kOff, trimLine::kBrokenLine)) {
        cases.push_back({"no line keeps the zoom", other, "Zoom", 150, 150});
    }
    cases.push_back(
        {"off: no trim box", trimLine::kOff, "TrimUsePdfTrimBox", trimBox::kTrue, trimBox::kFalse});
    cases.push_back({"beyond the options keeps the trim box", PdNumberOf(trimLine::kBrokenLine) + 1,
                     "TrimUsePdfTrimBox", trimBox::kTrue, trimBox::kTrue});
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
            PdRunFinishingChange<DtTrimLine>(start, trimLine::kSolidLine, context);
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
        {{"a solid line", trimBox::kTrue, "TrimLine", trimLine::kOff, trimLine::kSolidLine},
         {"a broken line stays", trimBox::kTrue, "TrimLine", trimLine::kBrokenLine,
          trimLine::kBrokenLine},
         {"no trim box adds no line", trimBox::kFalse, "TrimLine", trimLine::kOff, trimLine::kOff},
         {"beyond the options adds no line", trimBox::kOnePastTheOptions, "TrimLine",
          trimLine::kOff, trimLine::kOff}},
        unit);
}

// The marks' rules together, every other rule body held: each change ends in one of the two
// kinds of marks, and the trim box goes with the line (settings in record order).
TEST(MarksChain, CutMarksAndTrimLineTakeEachOtherBack) {
    PdHoldOtherRuleBodies<DtCutMarks, DtCutMarkDuplex, DtTrimLine, DtTrimUsePdfTrimBox> const hold;
    PdCoreData const lined = PdCoreDataBuilder()
                                 .Set<DtDuplex>(PdDuplex_e::kFalse)
                                 .Set<DtTrimLine>(trimLine::kBrokenLine)
                                 .Set<DtTrimUsePdfTrimBox>(trimBox::kTrue)
                                 .Build();
    PdCoreData const marked =
        PdCoreDataBuilder().Set<DtCutMarks>(cutMarks::kCornerCenter).Set<DtZoom>(150).Build();
    struct Case {
        char const* what;
        PdCoreData start;
        std::function<PdCoreData(PdCoreData const&)> change;
        char const* changed;
    };
    Case const cases[] = {
        {"centre marks: no line, no trim box", lined,
         [](PdCoreData const& start) {
             return PdRunFinishingChange<DtCutMarks>(start, cutMarks::kCenter);
         },
         "CutMarks TrimLine TrimUsePdfTrimBox"},
        {"front-side marks: two-sided, corner marks, no line, no trim box", lined,
         [](PdCoreData const& start) {
             return PdRunFinishingChange<DtCutMarkDuplex>(start, PdCutMarkDuplex_e::kOnlyFront);
         },
         "Duplex CutMarks CutMarkDuplex TrimLine TrimUsePdfTrimBox"},
        {"the trim box: a solid line, no marks, full size", marked,
         [](PdCoreData const& start) {
             return PdRunFinishingChange<DtTrimUsePdfTrimBox>(start, trimBox::kTrue);
         },
         "Zoom CutMarks TrimLine TrimUsePdfTrimBox"},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(PdDescribeDifferences(c.start, c.change(c.start)), c.changed);
    }
}

}  // namespace
