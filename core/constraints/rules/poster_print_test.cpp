// The poster rule on its own: every other rule body holds to the generic body in the unit tests;
// the chain tests run the same changes through every rule.

#include <gtest/gtest.h>

#include <cstdlib>
#include <iterator>
#include <string>

#include "core/constraints/generic_body_hold.h"
#include "core/constraints/rules/switch_off_test_support.h"
#include "core/constraints/testing/rule_cases.h"
#include "core/model/child_process_test_util.h"
#include "core/model/custom_target_paper_size.h"
#include "core/model/paper_conversions.h"
#include "core/model/system_lookups.h"
#include "core/model/testing/case_value.h"

namespace {

using PosterPrintHold = PdHoldOtherRuleBodies<DtPosterPrint>;

std::vector<PdCaseOf<DtPosterPrint>> const kModes = {
    PdPosterPrint_e::kCentral, PdPosterPrint_e::kPartial, PdPosterPrint_e::kDivided,
    PdPosterPrint_e::kCentralDivided};

// A one-sided job with its target size chosen, so that only the row under test acts.
PdCoreData SizedJob() {
    return PdCoreDataBuilder()
        .Set<DtDuplex>(PdDuplex_e::kFalse)
        .Set<DtTargetPaperSize>(PdTargetPaperSize_e::kA3)
        .Build();
}

PD_RULE_TEST(PosterRule, EdgeCases, PosterPrintHold) {
    PdCheckChanges<DtPosterPrint>(
        SizedJob(),
        {
            {"divided: Z-fold and bypass front cover off, each through its rule",
             {PdV<DtFold>(PdFold_e::kZFold), PdV<DtFrontCoverTray>(PdFrontCoverTray_e::kMBT)},
             PdPosterPrint_e::kDivided,
             {PdV<DtFold>(PdFold_e::kNone), PdV<DtFrontCoverTray>(PdFrontCoverTray_e::kNone)}},
            {"off changes nothing but itself",
             {PdV<DtPosterPrint>(PdPosterPrint_e::kCentral), PdV<DtFold>(PdFold_e::kZFold),
              PdV<DtLayout>(PdLayout_e::kBooklet),
              PdV<DtTargetPaperSize>(PdTargetPaperSize_e::kAuto)},
             PdPosterPrint_e::kOff,
             {}},
            {"a mode beyond the options matches no row",
             {PdV<DtDuplex>(PdDuplex_e::kTrue), PdV<DtTargetPaperSize>(PdTargetPaperSize_e::kAuto)},
             pd_enum_PosterPrint::kOnePastTheOptions,
             {}},
        },
        unit);
}

// The thirteen rows of every mode, each value of each target.
PD_RULE_TEST(PosterRule, EveryModeSwitchesOffWhatItExcludes, PosterPrintHold) {
    std::vector<PdTakeBack> rows = PdOneSheetPerPageTakeBacks();
    rows.push_back(
        {PdVs<DtSquareFold>({PdSquareFold_e::kTrue}), PdV<DtSquareFold>(PdSquareFold_e::kFalse)});
    rows.push_back({PdValuesFrom<DtCutMarks>(PdCutMarks_e::kCorner, PdCutMarks_e::kCornerCenter),
                    PdV<DtCutMarks>(PdCutMarks_e::kOff)});
    PdCheckSwitchOffs<DtPosterPrint>(
        SizedJob(),
        PdTakeBackCases<DtPosterPrint>(
            rows, kModes,
            PdOffAndBeyond<DtPosterPrint>(PdPosterPrint_e::kOff, PdPosterPrint_e::kCentralDivided)),
        unit);
}

// The size the rule picks in this process: the default page size is looked up once per process,
// so the regions themselves are shown in children below.
PdTargetPaperSize_e PosterSizeHere() {
    return PdGetPaperRegion(PdGetDefaultPageSize()) == kPdInchRegion ? PdTargetPaperSize_e::kLetter
                                                                     : PdTargetPaperSize_e::kA4;
}

// Sizes already chosen, the custom size last.
constexpr PdTargetPaperSize_e kChosenSizes[] = {PdTargetPaperSize_e::kA3,
                                                PdTargetPaperSize_e::kLetter,
                                                PdTargetPaperSize_e::kA4, kCustomTargetPaperSize};

PD_RULE_TEST(PosterRule, ChoosesATargetSizeOnlyWhereNoneIsChosen, PosterPrintHold) {
    std::vector<PdSwitchOffCase<DtPosterPrint>> cases;
    for (PdCaseOf<DtPosterPrint> const mode : kModes) {
        cases.push_back({"no size: the region's", mode,
                         PdV<DtTargetPaperSize>(PdTargetPaperSize_e::kAuto),
                         PdV<DtTargetPaperSize>(PosterSizeHere())});
        for (PdTargetPaperSize_e const size : kChosenSizes) {
            cases.push_back({"a chosen size stays", mode, PdV<DtTargetPaperSize>(size),
                             PdV<DtTargetPaperSize>(size)});
        }
    }
    cases.push_back({"off chooses none", PdPosterPrint_e::kOff,
                     PdV<DtTargetPaperSize>(PdTargetPaperSize_e::kAuto),
                     PdV<DtTargetPaperSize>(PdTargetPaperSize_e::kAuto)});
    cases.push_back({"unknown mode chooses none", pd_enum_PosterPrint::kOnePastTheOptions,
                     PdV<DtTargetPaperSize>(PdTargetPaperSize_e::kAuto),
                     PdV<DtTargetPaperSize>(PdTargetPaperSize_e::kAuto)});
    PdCheckSwitchOffs<DtPosterPrint>(
        PdCoreDataBuilder(SizedJob()).Set<DtTargetPaperSize>(PdTargetPaperSize_e::kAuto).Build(),
        cases, unit);
}

// In a child process: the size for the measurement system the parent chose.
void ExpectTargetSizeFollowsTheLocale() {
    PosterPrintHold const hold;
    bool const metric = std::string(std::getenv("CHILD_UNIT")) == "metric";
    PdCoreData const after = PdRunFinishingChange<DtPosterPrint>(
        PdCoreDataBuilder().Set<DtTargetPaperSize>(PdTargetPaperSize_e::kAuto).Build(),
        PdPosterPrint_e::kCentral);
    EXPECT_EQ(after.Member<DtTargetPaperSize>().Enum(),
              metric ? PdTargetPaperSize_e::kA4 : PdTargetPaperSize_e::kLetter);
}

TEST(PosterRule, TargetSizeFollowsTheLocaleOfEachProcess) {
    if (InTestChild()) return ExpectTargetSizeFollowsTheLocale();
    std::vector<std::pair<std::string, std::string>> const environments[] = {
        {{"LANG", "de_DE.UTF-8"}, {"CHILD_UNIT", "metric"}},
        {{"LANG", "en_US.UTF-8"}, {"CHILD_UNIT", "inch"}},
        {{"LANG", "en_US.UTF-8"}, {"LC_MEASUREMENT", "en_GB.UTF-8"}, {"CHILD_UNIT", "metric"}},
    };
    for (auto const& environment : environments) {
        std::string output;
        EXPECT_TRUE(RunThisTestInChild(environment, output)) << output;
    }
}

// Other rules reach poster printing with one value only.
static_assert(PdFixedRuleValue<DtPosterPrint>::sc_value == PdPosterPrint_e::kOff);

}  // namespace
