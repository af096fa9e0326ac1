// A change of the installed options re-applies the rules to the whole record, stores the
// options and refreshes every listener once.

#include <gtest/gtest.h>

#include <cstring>

#include "app/printer_driver_app.h"
#include "app/testing/headless_ui.h"
#include "app/testing/merge_checker.h"
#include "core/constraints/constrained_set.h"
#include "core/model/defaults.h"

namespace {

TEST(InstallableOptionsChanged, ReappliesTheRulesStoresTheOptionsAndRefreshesOnce) {
    PdHeadlessUi ui;
    ui.m_bMainWindow = true;
    PrinterDriverApp app{ui};
    PdMemoryTextStore store;
    app.SetInstallableOptionsStorage(&store);
    PdMergeChecker checker(app, ui);
    // 2-up stored without its rules, so that the pass has something to bring in line.
    app.GetCoreData().Member<DtNUpCount>().Set(PdNUpCount_e::k2);
    app.DispatchCoreDataUpdate({}, kCoreDataNoUpdate, nullptr);
    // The expected value comes from setting the same 2-up through its rules on a copy, so the
    // record itself stays out of line until the pass runs.
    PdCoreData expected = app.GetCoreData();
    PdConstrainedSet<DtNUpCount>(expected, PdNUpCount_e::k2, nullptr, nullptr,
                                 PdConstrainedSetFlagsNone, nullptr);
    // If both already agreed here, the pass would have nothing to move and the checks below would
    // prove nothing.
    ASSERT_NE(expected.Member<DtCutMarkScope>(), app.GetCoreData().Member<DtCutMarkScope>());

    checker.Begin();
    PdInstallableOptions& options = app.GetInstallableOptions();
    // Set directly on the member, which records no change, so the list handed to the pass has to
    // name the option itself.
    options.Member<DtFactoryDefaultModeFaceUp>().Set(PdFactoryDefaultModeFaceUp_e::kInstalled);
    PrinterDriverApp::TraitList changed{options.Member<DtFactoryDefaultModeFaceUp>()};
    app.OnInstallableOptionsChanged(changed);

    // The pass appends to the caller's list: the option stays first and the one setting that moved
    // follows. 2-up is not listed, since its value stays.
    ASSERT_EQ(changed.size(), 2u);
    EXPECT_EQ(&changed.front().Trait(), &options.Member<DtFactoryDefaultModeFaceUp>());
    EXPECT_EQ(&changed.back().Trait(), &app.GetCoreData().Member<DtCutMarkScope>());
    EXPECT_EQ(app.GetCoreData().Member<DtCutMarkScope>(), expected.Member<DtCutMarkScope>());

    PdInstallableOptions stored;
    ASSERT_TRUE(PdLoadInstallableOptions(store, stored));
    EXPECT_EQ(std::memcmp(&stored, &options, sizeof stored), 0);

    EXPECT_EQ(checker.Dispatches(), 1);
    ASSERT_EQ(checker.Refreshes().size(), 1u);
    // The calls are indexed in the order of the member table: 1 is expected for the cut mark
    // scope, 0 for every other member.
    std::size_t k = 0;
    for (PdCoreDataMember const& member : PdGetCoreDataMembers())
        EXPECT_EQ(checker.ValueCalls()[k++], &member == &PdGetCoreDataMember<DtCutMarkScope>())
            << member.name;
}

}  // namespace
