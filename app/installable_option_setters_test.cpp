// The installed options' setters and their gathering from a real snmpd: undo bookkeeping by
// mode, the derivation, one store and one full refresh per change, nothing for a printer that
// reports what the application already has.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/printer_driver_app.h"
#include "app/testing/headless_ui.h"
#include "app/testing/merge_checker.h"
#include "app/testing/on_value_listener.h"
#include "core/constraints/installable_options_fit.h"
#include "core/model/memory_text_store.h"
#include "device/host_manager.h"
#include "device/snmp_test_support.h"

namespace {

using namespace snmptest;

class InstallableOptionSetters : public ::testing::Test {
protected:
    InstallableOptionSetters() {
        m_ui.m_bMainWindow = true;
        m_app.SetInstallableOptionsStorage(&m_store);
    }
    bool Stored(PdInstallableOptions& options) const {
        return PdLoadInstallableOptions(m_store, options);
    }
    bool SameOptions(PdInstallableOptions const& a, PdInstallableOptions const& b) const {
        return std::memcmp(&a, &b, sizeof a) == 0;
    }

    PdHeadlessUi m_ui;
    PrinterDriverApp m_app{m_ui};
    PdMemoryTextStore m_store;
    HostManager::ScopedClockForTesting m_clock{[] { return HostManager::Clock::now(); }};
};

TEST_F(InstallableOptionSetters, TheModesDecideTheUndoBookkeeping) {
    struct Case {
        int mode;
        std::size_t steps;
    };
    for (Case const c : {Case{0, 1}, Case{1, 0}, Case{2, 0}}) {
        PdHeadlessUi ui;
        PrinterDriverApp app(ui);
        PdMemoryTextStore store;
        app.SetInstallableOptionsStorage(&store);
        PdMergeChecker checker(app, ui);
        checker.Begin();
        app.SetInstallableOption<DtStapler>(static_cast<unsigned char>(PdStapler_e::kCV_FS20),
                                            c.mode);
        PdInstallableOptions const& options = app.GetInstallableOptions();
        EXPECT_EQ(options.Member<DtStapler>(), PdStapler_e::kCV_FS20) << c.mode;
        EXPECT_EQ(options.Member<DtInstallableOptionsConfigured>().Enum(),
                  PdInstallableOptionsConfigured_e::kTrue)
            << c.mode;
        EXPECT_EQ(app.GetUndoSteps().size(), c.steps) << c.mode;
        EXPECT_EQ(checker.Refreshes().size(), 1u) << c.mode;
        PdInstallableOptions stored;
        ASSERT_TRUE(PdLoadInstallableOptions(store, stored)) << c.mode;
        EXPECT_TRUE(std::memcmp(&stored, &options, sizeof stored) == 0) << c.mode;
    }
}

TEST_F(InstallableOptionSetters, AUsersChangeFitsEveryUndoSnapshot) {
    // A setting that needs the stapler, kept in an earlier step's snapshot.
    m_app.SetInstallableOption<DtStapler>(static_cast<unsigned char>(PdStapler_e::kCV_FS20), 2);
    m_app.SetValueWithUndo<DtNumCopies>(2);
    ASSERT_EQ(m_app.GetUndoSteps().size(), 1u);
    PdCoreData& snapshot = m_app.GetUndoSteps().front().snapshot;
    snapshot.Member<DtStaple>().Set(PdStaple_e::k1StapleLeft);
    unsigned long long const countBefore = m_app.GetUndoSteps().front().nChangeCount;

    m_app.SetInstallableOption<DtStapler>(static_cast<unsigned char>(PdStapler_e::kNone), 0);
    PdCoreData expected = snapshot;
    std::list<PdDataTraitReference> fitted;
    PdResetConstrainedToInstallableOptions(m_app.GetInstallableOptions(), expected, &fitted);
    EXPECT_TRUE(fitted.empty()) << "the first snapshot was fitted already";
    EXPECT_NE(snapshot.Member<DtStaple>(), PdStaple_e::k1StapleLeft);
    EXPECT_GT(m_app.GetUndoSteps().front().nChangeCount, countBefore);
}

// The option word is also the object the reachability check asks for.
SnmpdConfig OptionsPrinter(int optionBits) {
    SnmpdConfig config = BaseConfig();
    config.objects = {SnmpdInteger(kStatusOid, optionBits)};
    return config;
}

// What the staples' listener is told: whether a set runs, and the marks of the last change on
// the staples and on the saddle unit.
struct Told {
    bool inSet;
    unsigned staple;
    unsigned saddle;
    bool operator==(Told const&) const = default;
};

void RecordTold(PrinterDriverApp& app, std::vector<Told>& told) {
    PdDataTrait const* const staple = &app.GetCoreData().Member<DtStaple>();
    PdDataTrait const* const saddle = &app.GetInstallableOptions().Member<DtSaddleUnit>();
    app.AddCoreDataListener(
        *staple, TvSharedPointer<CoreDataListener>(new PdOnValueListener([a = &app, t = &told,
                                                                          staple, saddle] {
            t->push_back({a->GetSetValueContext().first, a->GetLastChangeState(staple).Get(),
                          a->GetLastChangeState(saddle).Get()});
        })));
}

// After its refresh, a user's pick tells the record settings the rules moved once more, inside a
// set and marked as the rules' answer to the pick, which is what constraint marks read; a change
// from the printer, or one that moves no record setting, tells nothing more.
TEST_F(InstallableOptionSetters, AUsersPickTellsTheRecordSettingsTheRulesMovedAsItsAnswer) {
    struct Case {
        char const* name;
        int mode;
        PdStaple_e staple;
        std::vector<Told> told;
    };
    unsigned const consequence = kFeatureStateConsequence;
    Case const kCases[] = {
        {"a pick of its own", 0, PdStaple_e::k2Staples, {{false, 0, 0}, {true, consequence, 1}}},
        {"a pick joining the last change",
         1,
         PdStaple_e::k2Staples,
         {{false, 0, 0}, {true, consequence, consequence | kFeatureStateExtra}}},
        {"from the printer", 2, PdStaple_e::k2Staples, {{false, 0, 0}}},
        {"staples the rules leave", 0, PdStaple_e::k1StapleLeft, {}},
    };
    for (Case const& c : kCases) {
        SCOPED_TRACE(c.name);
        PdHeadlessUi ui;
        ui.m_bMainWindow = true;
        PrinterDriverApp app(ui);
        PdMemoryTextStore store;
        app.SetInstallableOptionsStorage(&store);
        app.SetInstallableOption<DtStapler>(static_cast<unsigned char>(PdStapler_e::kCV_FS30), 2);
        app.SetValueWithUndo<DtStaple>(c.staple);
        ASSERT_EQ(app.GetCoreData().Member<DtStaple>(), c.staple);
        std::vector<Told> told;
        RecordTold(app, told);
        app.SetInstallableOption<DtSaddleUnit>(1, c.mode);
        EXPECT_EQ(app.GetInstallableOptions().Member<DtStapler>(), PdStapler_e::kCV_FS20);
        EXPECT_EQ(told, c.told);
        EXPECT_FALSE(app.GetSetValueContext().first) << "the set has ended";
    }
}

TEST_F(InstallableOptionSetters, GatheringSetsEachChangedOptionWithOneRefresh) {
    // Saddle stitcher (bit 11), paper sources PF20 (bit 2).
    SNMPTEST_START(snmpd, OptionsPrinter((1 << 11) | (1 << 2)));
    m_app.GetDeviceAccessSettings() = V1Settings(snmpd->Port());
    m_app.SetValueWithUndo<DtNumCopies>(2);
    PdMergeChecker checker(m_app, m_ui);
    checker.Begin();
    ASSERT_TRUE(m_app.GatherInstallableOptions());
    PdInstallableOptions const& options = m_app.GetInstallableOptions();
    EXPECT_EQ(options.Member<DtSaddleStitcher>(), PdSaddleStitcher_e::kCV_SD10);
    EXPECT_EQ(options.Member<DtPaperSources>(), PdPaperSources_e::kCV_PF20);
    EXPECT_EQ(options.Member<DtInstallableOptionsConfigured>().Enum(),
              PdInstallableOptionsConfigured_e::kTrue);
    EXPECT_EQ(checker.Refreshes().size(), 1u);
    EXPECT_EQ(m_app.GetUndoSteps().size(), 1u) << "set mode 2 opens no step";
    PdInstallableOptions stored;
    ASSERT_TRUE(Stored(stored));
    EXPECT_TRUE(SameOptions(stored, options));

    // The same report again calls no setter: no refresh, no store.
    m_store = PdMemoryTextStore();
    checker.Begin();
    ASSERT_TRUE(m_app.GatherInstallableOptions());
    EXPECT_TRUE(checker.Refreshes().empty());
    EXPECT_FALSE(Stored(stored));
}

// A gather that the rules answer tells the record settings they moved, as a pick does, though it
// opens no undo step: an FS30 reported with the saddle unit becomes an FS20, which cannot staple
// twice.
TEST_F(InstallableOptionSetters, AGatherTellsTheRecordSettingsTheRulesMovedAsItsAnswer) {
    // Stapler FS30 (bit 14), saddle unit (bit 16).
    SNMPTEST_START(snmpd, OptionsPrinter((1 << 14) | (1 << 16)));
    m_app.GetDeviceAccessSettings() = V1Settings(snmpd->Port());
    m_app.SetInstallableOption<DtStapler>(static_cast<unsigned char>(PdStapler_e::kCV_FS30), 2);
    m_app.SetValueWithUndo<DtStaple>(PdStaple_e::k2Staples);
    std::size_t const steps = m_app.GetUndoSteps().size();
    std::vector<Told> told;
    RecordTold(m_app, told);
    ASSERT_TRUE(m_app.GatherInstallableOptions());
    EXPECT_EQ(m_app.GetInstallableOptions().Member<DtStapler>(), PdStapler_e::kCV_FS20);
    EXPECT_NE(m_app.GetCoreData().Member<DtStaple>(), PdStaple_e::k2Staples);
    EXPECT_EQ(told, (std::vector<Told>{{false, 0, 0},
                                       {true, kFeatureStateConsequence, kFeatureStateDirect}}));
    EXPECT_FALSE(m_app.GetSetValueContext().first) << "the set has ended";
    EXPECT_EQ(m_app.GetUndoSteps().size(), steps);
}

TEST_F(InstallableOptionSetters, AFailedGatherChangesNothing) {
    SnmpdConfig config = BaseConfig();
    config.objects.clear();  // no option word
    SNMPTEST_START(snmpd, config);
    m_app.GetDeviceAccessSettings() = V1Settings(snmpd->Port());
    m_app.GetInstallableOptions().Member<DtStapler>().Set(PdStapler_e::kCV_FS10);
    PdInstallableOptions const before = m_app.GetInstallableOptions();
    PdMergeChecker checker(m_app, m_ui);
    checker.Begin();
    EXPECT_FALSE(m_app.GatherInstallableOptions());
    EXPECT_TRUE(SameOptions(before, m_app.GetInstallableOptions()));
    EXPECT_TRUE(checker.Refreshes().empty());
    PdInstallableOptions stored;
    EXPECT_FALSE(Stored(stored));
}

}  // namespace
