// What a pick forced on other settings, once the picked setting goes off again: a rule that
// turns it off leaves the forced values as they are (the rules keep no memory of what forced
// what); picking the setting again at once takes its last pick back, forced values included,
// as the undo step of that pick is merged; a pick of another setting in between ends that step.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/printer_driver_app.h"
#include "app/testing/headless_ui.h"
#include "core/constraints/testing/change_checker.h"
#include "core/constraints/testing/record_builder.h"

namespace {

struct SwitchedOffCase {
    char const* what;
    std::function<void(PrinterDriverApp&)> picks;
    // The whole change from the record before the picks, by option names.
    char const* change;
};

SwitchedOffCase const kSwitchedOffCases[] = {
    {"grouping turns the multi letter fold off and keeps its face-up, reversed output",
     [](PrinterDriverApp& app) {
         app.SetValueWithUndo<DtFold>(PdFold_e::kMultiLetterFold);
         app.SetValueWithUndo<DtCollate>(PdCollate_e::kGroup);
     },
     "FaceUp=True NTo1=True Collate=Group"},
    {"the fold picked off again takes its face-up, reversed output back",
     [](PrinterDriverApp& app) {
         app.SetValueWithUndo<DtFold>(PdFold_e::kMultiLetterFold);
         app.SetValueWithUndo<DtFold>(PdFold_e::kNone);
     },
     ""},
    {"with a pick in between, the fold picked off keeps its face-up, reversed output",
     [](PrinterDriverApp& app) {
         app.SetValueWithUndo<DtFold>(PdFold_e::kMultiLetterFold);
         app.SetValueWithUndo<DtGlossy>(PdGlossy_e::kTrue);
         app.SetValueWithUndo<DtFold>(PdFold_e::kNone);
     },
     "FaceUp=True NTo1=True Glossy=True"},
    {"grouping turns 4-up off and keeps the marks on each sheet",
     [](PrinterDriverApp& app) {
         app.SetValueWithUndo<DtNUpCount>(PdNUpCount_e::k4);
         app.SetValueWithUndo<DtCollate>(PdCollate_e::kGroup);
     },
     "Collate=Group CutMarkScope=PerSheet"},
    {"N-up picked off again takes the marks back to each page",
     [](PrinterDriverApp& app) {
         app.SetValueWithUndo<DtNUpCount>(PdNUpCount_e::k4);
         app.SetValueWithUndo<DtNUpCount>(PdNUpCount_e::k1);
     },
     ""},
};

TEST(SwitchedOffConsequences, ARuleKeepsThemAPickOfTheSameSettingTakesThemBack) {
    for (SwitchedOffCase const& c : kSwitchedOffCases) {
        SCOPED_TRACE(c.what);
        PdHeadlessUi ui;
        PrinterDriverApp app{ui};
        // A folder that makes multi letter folds.
        app.GetInstallableOptions() = PdInstallableOptionsBuilder()
                                          .Set<DtMultiFolder>(PdMultiFolder_e::kCV_MF10)
                                          .Set<DtSaddleStitcher>(PdSaddleStitcher_e::kCV_SD10)
                                          .Build();
        PdCoreData const before = app.GetCoreData();
        c.picks(app);
        EXPECT_EQ(PdDescribeChange(before, app.GetCoreData()), c.change);
    }
}

}  // namespace
