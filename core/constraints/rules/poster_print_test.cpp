// The poster rule on its own: every other rule body holds to the generic body in the unit tests;
// the chain tests run the same changes through every rule.

#include <gtest/gtest.h>

#include <cstdlib>
#include <iterator>
#include <string>

#include "core/constraints/generic_body_hold.h"
#include "core/constraints/rules/switch_off_test_support.h"
#include "core/constraints/testing/case_number.h"
#include "core/constraints/testing/rule_cases.h"
#include "core/model/child_process_test_util.h"
#include "core/model/custom_target_paper_size.h"
#include "core/model/paper_conversions.h"
#include "core/model/system_lookups.h"

namespace {

using PosterPrintHold = PdHoldOtherRuleBodies<DtPosterPrint>;

namespace poster = pd_enum_PosterPrint;
namespace target = pd_enum_TargetPaperSize;

constexpr PdCaseNumber sc_modes[] = {poster::kCentral, poster::kPartial, poster::kDivided,
                                     poster::kCentralDivided};

// A one-sided job with its target size chosen, so that only the row under test acts.
PdCoreData SizedJob() {
    return PdCoreDataBuilder()
        .Set<DtDuplex>(PdDuplex_e::kFalse)
        .Set<DtTargetPaperSize>(target::kA3)
        .Build();
}

PD_RULE_TEST(PosterRule, EdgeCases, PosterPrintHold) {
    PdCheckChanges<DtPosterPrint>(
        SizedJob(),
        {
            {"divided: Z-fold and bypass front cover off, each through its rule",
             {{"Fold", PdFold_e::kZFold}, {"FrontCoverTray", PdFrontCoverTray_e::kMBT}},
             poster::kDivided,
             {{"Fold", PdFold_e::kNone}, {"FrontCoverTray", PdFrontCoverTray_e::kNone}}},
            {"off changes nothing but itself",
             {{"PosterPrint", poster::kCentral},
              {"Fold", PdFold_e::kZFold},
              {"Layout", PdLayout_e::kBooklet},
              {"TargetPaperSize", target::kAuto}},
             poster::kOff,
             {}},
            {"a mode beyond the options matches no row",
             {{"Duplex", PdDuplex_e::kTrue}, {"TargetPaperSize", target::kAuto}},
             poster::kOnePastTheOptions,
             {}},
        },
        unit);
}

// The thirteen rows of every mode, each value of each target.
PD_RULE_TEST(PosterRule, EveryModeSwitchesOffWhatItExcludes, PosterPrintHold) {
    std::vector<PdTakeBack> rows = PdOneSheetPerPageTakeBacks();
    rows.push_back({"SquareFold", {PdSquareFold_e::kTrue}, PdSquareFold_e::kFalse});
    rows.push_back({"CutMarks", PdValuesFrom(PdCutMarks_e::kCorner, PdCutMarks_e::kCornerCenter),
                    PdCutMarks_e::kOff});
    PdCheckSwitchOffs<DtPosterPrint>(
        SizedJob(),
        PdTakeBackCases(rows, {std::begin(sc_modes), std::end(sc_modes)},
                        PdOffAndBeyond(poster::kOff, poster::kCentralDivided)),
        unit);
}

// The size the rule picks in this process: the default page size is looked up once per process,
// so the regions themselves are shown in children below.
PdTargetPaperSize_e PosterSizeHere() {
    constexpr int inchRegion = 1;
    return PdGetPaperRegion(PdGetDefaultPageSize()) == inchRegion ? target::kLetter : target::kA4;
}

// Sizes already chosen, the custom size last.
constexpr PdTargetPaperSize_e kChosenSizes[] = {target::kA3, target::kLetter, target::kA4,
                                                kCustomTargetPaperSize};

PD_RULE_TEST(PosterRule, ChoosesATargetSizeOnlyWhereNoneIsChosen, PosterPrintHold) {
    std::vector<PdSwitchOffCase> cases;
    for (PdCaseNumber const mode : sc_modes) {
        cases.push_back(
            {"no size: the region's", mode, "TargetPaperSize", target::kAuto, PosterSizeHere()});
        for (PdCaseNumber const size : kChosenSizes) {
            cases.push_back({"a chosen size stays", mode, "TargetPaperSize", size, size});
        }
    }
    cases.push_back(
        {"off chooses none", poster::kOff, "TargetPaperSize", target::kAuto, target::kAuto});
    cases.push_back({"unknown mode chooses none", poster::kOnePastTheOptions, "TargetPaperSize",
                     target::kAuto, target::kAuto});
    PdCheckSwitchOffs<DtPosterPrint>(
        PdCoreDataBuilder(SizedJob()).Set<DtTargetPaperSize>(target::kAuto).Build(), cases, unit);
}

// In a child process: the size for the measurement system the parent chose.
void ExpectTargetSizeFollowsTheLocale() {
    PosterPrintHold const hold;
    bool const metric = std::string(std::getenv("CHILD_UNIT")) == "metric";
    PdCoreData const after = PdRunFinishingChange<DtPosterPrint>(
        PdCoreDataBuilder().Set<DtTargetPaperSize>(target::kAuto).Build(), poster::kCentral);
    EXPECT_EQ(after.Member<DtTargetPaperSize>().Enum(), metric ? target::kA4 : target::kLetter);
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
static_assert(PdFixedRuleValue<DtPosterPrint>::sc_value == poster::kOff);

}  // namespace
