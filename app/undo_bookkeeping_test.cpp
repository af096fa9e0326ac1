// The undo-step builder and the change counts, on the application's own record.

#include <gtest/gtest.h>

#include <cstring>

#include "app/printer_driver_app.h"
#include "app/testing/headless_ui.h"
#include "core/model/defaults.h"

namespace {

// Calls the builder and the counter directly, outside a running set, so the depth is 0. Changes
// made through core() go straight into the record and open no step, which lets a test decide
// exactly what differs from a snapshot.
class UndoBookkeeping : public ::testing::Test {
protected:
    PdCoreData& core() { return app.GetCoreData(); }
    PdDataTrait const& copies() { return core().Member<DtNumCopies>(); }
    PdDataTrait const& staple() { return core().Member<DtStaple>(); }
    // Opens a step for `setting` with the given change count.
    void Open(PdDataTrait const& setting, unsigned long long count,
              std::list<PdDataTraitReference> merged = {}) {
        PrinterDriverApp::UndoFunctors none;
        (void)app.BuildUndoStep(0, setting, &none, nullptr);
        // A new step starts with count 0 and an empty list, so the wanted values are written in
        // afterwards.
        PrinterDriverApp::UndoStep& top = app.GetUndoSteps().back();
        top.nChangeCount = count;
        top.changed = std::move(merged);
    }

    PdHeadlessUi ui;
    PrinterDriverApp app{ui};
    PrinterDriverApp::UndoFunctors functors;
    // One placeholder entry tells the outcomes apart: it stays when the builder leaves the list
    // alone and disappears when even an empty list is assigned.
    std::list<PdDataTraitReference> putBack{PdDataTraitReference(gc_invalidDataTrait)};
};

TEST_F(UndoBookkeeping, OnlyATopLevelUserActionBuildsAStep) {
    struct Case {
        char const* what;
        int mode;
    };
    for (Case const& c : {Case{"mode 1", 1}, Case{"mode 2", 2}}) {
        EXPECT_FALSE(app.BuildUndoStep(c.mode, copies(), &functors, &putBack)) << c.what;
        EXPECT_TRUE(app.GetUndoSteps().empty()) << c.what;
        EXPECT_EQ(putBack.size(), 1u) << c.what;
    }
}

TEST_F(UndoBookkeeping, TheFirstStepSnapshotsTheRecord) {
    EXPECT_FALSE(app.BuildUndoStep(0, copies(), &functors, &putBack));
    ASSERT_EQ(app.GetUndoSteps().size(), 1u);
    PrinterDriverApp::UndoStep const& step = app.GetUndoSteps().back();
    EXPECT_EQ(std::memcmp(&step.snapshot, &core(), sizeof(PdCoreData)), 0);
    EXPECT_EQ(step.nChangeCount, 0u);
    EXPECT_TRUE(&step.setting.Trait() == &copies());
    EXPECT_TRUE(functors.empty());
    EXPECT_EQ(putBack.size(), 1u);
}

// The count of 5 would be enough to put values back, so the differing setting alone must prevent
// it.
TEST_F(UndoBookkeeping, AnotherSettingAddsAStepAndLeavesTheListAlone) {
    Open(copies(), 5, {core().Member<DtCollate>()});
    EXPECT_FALSE(app.BuildUndoStep(0, staple(), &functors, &putBack));
    ASSERT_EQ(app.GetUndoSteps().size(), 2u);
    EXPECT_EQ(app.GetUndoSteps().front().nChangeCount, 5u);
    EXPECT_EQ(putBack.size(), 1u);
}

// The step for the copies lies below the one for the staple. Only the top step is compared, so the
// 9 stays and a third step is added.
TEST_F(UndoBookkeeping, AnotherStepInBetweenPutsNothingBack) {
    Open(copies(), 5);
    Open(staple(), 5);
    core().Member<DtNumCopies>().SetVal(9);
    EXPECT_FALSE(app.BuildUndoStep(0, copies(), &functors, &putBack));
    EXPECT_TRUE(functors.empty());
    EXPECT_EQ(app.GetUndoSteps().size(), 3u);
}

// Putting back starts at two changes. With 0 or 1 the new value 9 stays and enters the new
// snapshot, yet the old step's list is still handed over.
TEST_F(UndoBookkeeping, TheSameSettingWithFewChangesPutsNothingBack) {
    for (unsigned long long count : {0ull, 1ull}) {
        app.ClearUndoSteps();
        Open(copies(), count, {core().Member<DtCollate>()});
        core().Member<DtNumCopies>().SetVal(9);
        EXPECT_FALSE(app.BuildUndoStep(0, copies(), &functors, &putBack)) << count;
        EXPECT_TRUE(functors.empty()) << count;
        EXPECT_EQ(core().Member<DtNumCopies>().Val(), 9) << count;
        ASSERT_EQ(putBack.size(), 1u);
        EXPECT_TRUE(&putBack.front().Trait() == &core().Member<DtCollate>());
        ASSERT_EQ(app.GetUndoSteps().size(), 1u);
        EXPECT_EQ(app.GetUndoSteps().back().snapshot.Member<DtNumCopies>().Val(), 9) << count;
    }
}

// Five things change, but the builder walks the member table, which covers three of them. The
// version and the favorite index are outside it and keep their new values.
TEST_F(UndoBookkeeping, TheSameSettingWithChangesPutsBackWhatDiffers) {
    Open(copies(), 2);
    PdCoreData const snapshot = core();
    core().Member<DtStaple>().Set(PdStaple_e::k2Staples);
    core().Member<DtNumCopies>().SetVal(7);
    // Flipping one bit far inside the array shows that the comparison covers more than its start.
    core().Member<DtPageSpecificTrays>().Data()[18201] ^= 1;
    core().SetCoreDataVersion(core().CoreDataVersion() + 1);
    core().GetFavoriteSettingsData().m_nIndex = 3;

    EXPECT_TRUE(app.BuildUndoStep(0, copies(), &functors, &putBack));
    ASSERT_EQ(functors.size(), 3u);
    char const* const inRecordOrder[] = {"Staple", "NumCopies", "PageSpecificTrays"};
    auto functor = functors.begin();
    for (char const* name : inRecordOrder) {
        EXPECT_STREQ((*functor)->Member().name, name);
        // The functor was made before the copy back, so it holds the changed value and differs
        // from the restored record.
        EXPECT_FALSE((*functor)->IsValueEqual(core())) << name;
        ++functor;
    }
    for (PdCoreDataMember const& member : PdGetCoreDataMembers())
        EXPECT_TRUE(PdIsMemberValueEqual(member, core(), snapshot)) << member.name;
    EXPECT_EQ(core().CoreDataVersion(), snapshot.CoreDataVersion() + 1);
    EXPECT_EQ(app.GetUndoSteps().size(), 1u);
    EXPECT_EQ(app.GetUndoSteps().back().snapshot.GetFavoriteSettingsData().m_nIndex, 3);

    // The entry put in here must vanish, since CollectUndoTraits clears the list before it fills
    // it.
    std::list<PdDataTraitReference> traits{copies()};
    CollectUndoTraits(traits, functors);
    ASSERT_EQ(traits.size(), 3u);
    EXPECT_TRUE(&traits.front().Trait() == &staple());
}

TEST_F(UndoBookkeeping, TextsCompareUpToTheirTerminator) {
    Open(copies(), 2);
    char* name = core().Member<DtFileName>().Data();
    std::memset(name, 0, 253);
    std::strcpy(name, "report");
    name[200] = 'x';  // behind the terminator
    PdCoreData& snapshot = app.GetUndoSteps().back().snapshot;
    // Seven bytes are the six letters and the terminator, so the x at position 200 is not carried
    // into the snapshot.
    std::memcpy(snapshot.Member<DtFileName>().Data(), name, 7);
    std::memset(core().Member<DtPageSizeName>().Data(), 'A', 128);  // no terminator at all
    std::memset(snapshot.Member<DtPageSizeName>().Data(), 'A', 128);

    EXPECT_FALSE(app.BuildUndoStep(0, copies(), &functors, &putBack));
    EXPECT_TRUE(functors.empty());
    // A put-back copies the member's full size and would have overwritten this byte.
    EXPECT_EQ(core().Member<DtFileName>().Val()[200], 'x');
}

// The count of 4 allows a put-back but no member differs, so the result is false. The step is
// renewed with count 0, and its empty list replaces the placeholder.
TEST_F(UndoBookkeeping, ARecordEqualToTheSnapshotStillReplacesTheStep) {
    Open(copies(), 4);
    EXPECT_FALSE(app.BuildUndoStep(0, copies(), &functors, &putBack));
    EXPECT_TRUE(functors.empty());
    ASSERT_EQ(app.GetUndoSteps().size(), 1u);
    EXPECT_EQ(app.GetUndoSteps().back().nChangeCount, 0u);
    EXPECT_TRUE(putBack.empty());
}

TEST_F(UndoBookkeeping, TheStackKeepsItsNewestSteps) {
    PdDataTrait const* settings[] = {&copies(), &staple()};
    // Alternating settings keep a step from replacing the one before, so the stack really grows
    // past its limit. The last k is kMaxUndoSteps + 4, which gives the copies on top as long as
    // the limit is even.
    for (std::size_t k = 0; k < PrinterDriverApp::kMaxUndoSteps + 5; ++k)
        (void)app.BuildUndoStep(0, *settings[k % 2], &functors, nullptr);
    EXPECT_EQ(app.GetUndoSteps().size(), PrinterDriverApp::kMaxUndoSteps);
    EXPECT_TRUE(&app.GetUndoSteps().back().setting.Trait() == &copies());
}

TEST_F(UndoBookkeeping, ChangeCountsByMode) {
    std::list<PdDataTraitReference> const three{copies(), staple(), core().Member<DtCollate>()};
    app.AddChangesToUndoStep(0, copies(), three);  // no step: nothing
    Open(copies(), 7);
    PrinterDriverApp::UndoStep const& top = app.GetUndoSteps().back();

    app.AddChangesToUndoStep(0, copies(), three);
    EXPECT_EQ(top.nChangeCount, 3u);
    // Mode 2 matches neither branch, so the 3 that mode 0 wrote over the 7 stays until mode 1 adds
    // three more.
    app.AddChangesToUndoStep(2, copies(), three);
    EXPECT_EQ(top.nChangeCount, 3u);
    app.AddChangesToUndoStep(1, copies(), three);  // at rest (depth 0): counted, not listed
    EXPECT_EQ(top.nChangeCount, 6u);
    EXPECT_TRUE(top.changed.empty());
}

}  // namespace
