// The set with undo on the real rule engine: undo steps, bookkeeping, dispatch and the checks
// every set must pass.

#include <gtest/gtest.h>

#include <functional>

#include "app/printer_driver_app.h"
#include "app/testing/headless_ui.h"
#include "app/testing/set_checker.h"

namespace {

// Runs a function whenever one setting's value is announced.
class OnValue final : public CoreDataListener {
public:
    explicit OnValue(std::function<void()> action) : m_action(std::move(action)) {}
    void GetTargetObjects(std::list<void const*>&) const override {}
    void OnCoreDataUpdate(PdUpdateFlags flags, std::list<unsigned long> const&) override {
        if (flags.IsSet(kCoreDataValueChanged)) m_action();
    }

private:
    std::function<void()> m_action;
};

class SetValueWithUndo : public ::testing::Test {
protected:
    PdCoreData& core() { return app.GetCoreData(); }
    unsigned long When(PdDataTrait const& setting, std::function<void()> action) {
        return app.AddCoreDataListener(
            setting, TvSharedPointer<CoreDataListener>(new OnValue(std::move(action))));
    }
    // Sets and checks the invariant.
    template <typename Dt>
    void Set(typename Dt::ConstMember_t value, PdSetMode_e mode = PdSetMode_e::NewAction) {
        checker.Begin();
        app.SetValueWithUndo<Dt>(value, mode);
        EXPECT_EQ(checker.Check(), "") << PdGetCoreDataMember<Dt>().name;
    }
    bool InList(int which, PdDataTrait const& setting) {
        auto const* list = app.GetLastChangeList(which);
        return list != nullptr && PdIsTraitInTraits(*list, setting);
    }

    PdHeadlessUi ui;
    PrinterDriverApp app{ui};
    PdSetChecker checker{app};
};

TEST_F(SetValueWithUndo, AUserActionOpensAStepAndDescribesItself) {
    PdCoreData const before = core();
    Set<DtNumCopies>(5);
    EXPECT_EQ(core().Member<DtNumCopies>().Val(), 5);
    ASSERT_EQ(app.GetUndoSteps().size(), 1u);
    auto const& step = app.GetUndoSteps().back();
    EXPECT_EQ(step.snapshot.Member<DtNumCopies>().Val(), before.Member<DtNumCopies>().Val());
    EXPECT_GE(step.nChangeCount, 1u);
    EXPECT_EQ(app.GetLastChangeState(&core().Member<DtNumCopies>()).Get(), 1u);
    EXPECT_FALSE(app.GetSetValueContext().first);
    EXPECT_EQ(app.GetSetValueContext().second, 0);
}

TEST_F(SetValueWithUndo, ARepeatedChangePutsBackTheEarlierConsequences) {
    PdCoreData const before = core();
    // The first value brings a consequence with it, as part of the same action.
    When(core().Member<DtNumCopies>(), [this] {
        if (core().Member<DtNumCopies>().Val() == 5)
            app.SetValueWithUndo<DtZoom>(120, PdSetMode_e::SameAction);
    });
    Set<DtNumCopies>(5);
    ASSERT_EQ(core().Member<DtZoom>().Val(), 120);
    EXPECT_GE(app.GetUndoSteps().back().nChangeCount, 2u);
    EXPECT_TRUE(InList(2, core().Member<DtZoom>())) << "a nested set is extra";

    unsigned merged = 0;
    When(core().Member<DtNumCopies>(),
         [&] { merged = app.GetLastChangeState(&core().Member<DtNumCopies>()).Get(); });
    Set<DtNumCopies>(3);
    EXPECT_EQ(core().Member<DtNumCopies>().Val(), 3);
    EXPECT_TRUE(core().Member<DtZoom>() == before.Member<DtZoom>());
    EXPECT_TRUE(checker.Announced().count(&core().Member<DtZoom>()));
    EXPECT_EQ(merged, 1u | 4u) << "listeners of the dispatch see the action merged";
    EXPECT_FALSE(app.GetLastChangeInfo().m_bMerged);
    ASSERT_EQ(app.GetUndoSteps().size(), 1u);
    EXPECT_TRUE(app.GetUndoSteps().back().snapshot.Member<DtZoom>() == before.Member<DtZoom>());
}

TEST_F(SetValueWithUndo, ChangesOfTheCurrentActionJoinItsStep) {
    Set<DtNumCopies>(5);
    auto const& step = app.GetUndoSteps().back();
    auto const count = step.nChangeCount;
    Set<DtZoom>(120, PdSetMode_e::SameAction);
    EXPECT_EQ(app.GetUndoSteps().size(), 1u);
    EXPECT_GT(step.nChangeCount, count);
    EXPECT_TRUE(PdIsTraitInTraits(step.changed, core().Member<DtZoom>()));
    EXPECT_TRUE(InList(0, core().Member<DtNumCopies>())) << "the earlier action stays";
    EXPECT_TRUE(InList(2, core().Member<DtZoom>()));

    // The same change again, now put back with the step.
    Set<DtNumCopies>(4);
    EXPECT_TRUE(InList(2, core().Member<DtZoom>())) << "put back with the replaced step";
}

TEST_F(SetValueWithUndo, ANestedUserActionCountsIntoTheStepWithoutListing) {
    When(core().Member<DtNumCopies>(), [this] {
        if (!(core().Member<DtZoom>() == 120)) app.SetValueWithUndo<DtZoom>(120);
    });
    Set<DtNumCopies>(5);
    ASSERT_EQ(app.GetUndoSteps().size(), 1u);
    EXPECT_TRUE(app.GetUndoSteps().back().changed.empty());
    EXPECT_GE(app.GetUndoSteps().back().nChangeCount, 2u);
    EXPECT_TRUE(InList(2, core().Member<DtZoom>()));
    EXPECT_FALSE(InList(0, core().Member<DtZoom>()));
}

TEST_F(SetValueWithUndo, ModeTwoReachesEverySnapshotAndOpensNoStep) {
    Set<DtNumCopies>(5);
    Set<DtZoom>(120);
    ASSERT_EQ(app.GetUndoSteps().size(), 2u);
    std::vector<unsigned long long> counts;
    for (auto const& step : app.GetUndoSteps()) counts.push_back(step.nChangeCount);

    Set<DtZoom>(150, PdSetMode_e::Everywhere);
    EXPECT_EQ(core().Member<DtZoom>().Val(), 150);
    ASSERT_EQ(app.GetUndoSteps().size(), 2u);
    auto count = counts.begin();
    for (auto const& step : app.GetUndoSteps()) {
        EXPECT_EQ(step.snapshot.Member<DtZoom>().Val(), 150);
        EXPECT_GT(step.nChangeCount, *count++);
    }
    EXPECT_TRUE(InList(0, core().Member<DtZoom>())) << "mode 2 keeps the last action";
}

TEST_F(SetValueWithUndo, ModeTwoWithoutStepsChangesOnlyTheRecord) {
    Set<DtZoom>(150, PdSetMode_e::Everywhere);
    EXPECT_EQ(core().Member<DtZoom>().Val(), 150);
    EXPECT_TRUE(app.GetUndoSteps().empty());
}

TEST_F(SetValueWithUndo, AValueTheOptionsExcludeIsNotApplied) {
    PdCoreData const before = core();
    Set<DtInputSlot>(PdInputSlot_e::kTray5);
    EXPECT_TRUE(core().Member<DtInputSlot>() == before.Member<DtInputSlot>());
    EXPECT_FALSE(InList(0, core().Member<DtInputSlot>()));
    EXPECT_EQ(app.GetUndoSteps().size(), 1u) << "the step is still made";
}

TEST_F(SetValueWithUndo, RunawayChainsStopAtTheNestingLimit) {
    unsigned long long calls = 0;
    When(core().Member<DtZoom>(), [&] {
        ++calls;
        app.SetValueWithUndo<DtZoom>(core().Member<DtZoom>().Val() == 100 ? 101 : 100,
                                     PdSetMode_e::SameAction);
    });
    app.SetValueWithUndo<DtZoom>(120);
    EXPECT_EQ(calls, PrinterDriverApp::sc_nMaxSetValueDepth);
    EXPECT_FALSE(app.GetSetValueContext().first);
    EXPECT_EQ(app.GetUndoSteps().size(), 1u);
}

}  // namespace
