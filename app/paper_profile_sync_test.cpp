// The fourteen paper-profile listeners on the real rule engine: groups, covers and per-page trays
// follow the profile of their tray in set mode 2.

#include "app/paper_profile_sync.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "app/testing/app_fixture.h"
#include "app/testing/headless_ui.h"
#include "app/testing/set_checker.h"
#include "core/model/tray_lists.h"

namespace {

// The listeners come from the application's own start-up, without the printer.
class PaperProfileSync : public ::testing::Test {
protected:
    // Profile 3 is a visible A4 sheet and profile 5 a hidden one. The tests refer to them by these
    // indexes.
    void SetUp() override {
        PrinterDriverApp::StartupParameters p;
        p.launchFlags = PdLaunchFlags(kLaunchNoDevice);
        app.InitFromPdeParameters(p);
        app.GetPaperProfiles().push_back(Profile(3, 210000, 297000, 0));
        app.GetPaperProfiles().push_back(Profile(5, 100000, 150000, 1));
    }
    // Fields not set here keep the defaults of PdPaperProfileData. Sizes are in micrometres, so A4
    // is 210000 by 297000.
    static PdPaperProfileData Profile(unsigned short index, unsigned width, unsigned height,
                                      unsigned char hidden) {
        PdPaperProfileData profile;
        profile.m_nIndex = index;
        profile.m_nPageSize = PdPageSize_e::kA4;
        profile.m_nWidth = width;
        profile.m_nHeight = height;
        profile.m_nFeedDir = PdFeedDir_e::kLongEdge;
        std::strcpy(profile.m_szCustomMediaColorName, "Ivory");
        profile.m_nHidden = hidden;
        return profile;
    }
    PdCoreData& core() { return app.GetCoreData(); }
    // Changes a setting through the application, so the listeners run, and lets the checker
    // compare the state before and after. Direct writes through core() bypass both.
    template <typename Dt>
    void Set(typename Dt::ConstMember_t value) {
        checker.Begin();
        // Settings without a user form of the call need the set mode spelled out; NewAction makes
        // them a step like a user's own.
        if constexpr (PdHasSetForm<Dt>(kSetFormsUser))
            app.SetValueWithUndo<Dt>(value);
        else
            app.SetValueWithUndo<Dt>(value, PdSetMode_e::NewAction);
        EXPECT_EQ(checker.Check(), "") << PdGetCoreDataMember<Dt>().name;
    }
    // Sets tray profile index Dt to 3 by way of 0, so that it changes even on a tray holding 3.
    template <typename Dt>
    std::function<void()> ToProfile3() {
        // Returns the two calls for later use, so the case table can hold them unrun. The lambda
        // keeps the fixture pointer and must not outlive the test.
        return [this] {
            Set<Dt>(PdValueOfNumber<Dt>(0));
            Set<Dt>(PdValueOfNumber<Dt>(3));
        };
    }
    // The per-page entries of the record: one body entry on each of the given trays.
    void SetPerPageTrays(std::vector<PdPPSInputSlot_e> const& trays) {
        // Numbers the pages from 1 in the order given, so trays 1, 2, 1 become pages 1, 2 and 3.
        PdTrayRanges_t entries;
        unsigned short page = 1;
        for (PdPPSInputSlot_e const tray : trays) {
            PdRangeOf<PdTrayData> entry;
            entry.m_value.m_nTray = tray;
            entry.m_ranges.emplace_back(page, page);
            ++page;
            entries.push_back(entry);
        }
        std::vector<unsigned char> block(DtPageSpecificTrays::kSize, 0);
        // A failed assertion here leaves only this helper; the calling test goes on with the old
        // entries.
        ASSERT_TRUE(PdEncodeFromList(entries, block.data(), block.size(), nullptr));
        // Copies the block straight into the record: no listener runs and no undo step arises, so
        // the entries start without a profile.
        std::memcpy(core().Member<DtPageSpecificTrays>().Data(), block.data(), block.size());
    }
    // Decodes the record anew and returns a copy, so changing the result does not touch the
    // record.
    PdTrayRanges_t PerPageTrays() {
        PdTrayRanges_t entries;
        EXPECT_TRUE(PdDecodeToList(core().Member<DtPageSpecificTrays>().Val(),
                                   DtPageSpecificTrays::kSize, entries, false, false));
        return entries;
    }

    // Must stay the first member: ui and app refer into it, and the checker is built from app.
    // Members are initialised in the order of declaration.
    PdConfiguredApp configured;
    PdHeadlessUi& ui = configured.ui;
    PrinterDriverApp& app = configured.app;
    PdSetChecker checker{app};
};

// The zoom change puts a step between choosing the tray and giving it a profile, so the history
// holds states from before the profile.
TEST_F(PaperProfileSync, TheMainGroupFollowsItsTrayInEveryStep) {
    Set<DtInputSlot>(PdInputSlot_e::kTray1);
    Set<DtZoom>(150);
    Set<DtPaperProfileIndexTray1>(PdEnumOfNumber<PdPaperProfileIndexTray1_e>(3));
    EXPECT_EQ(core().Member<DtMainPaperProfileIndex>().Enum(),
              PdValueOfNumber<DtMainPaperProfileIndex>(3));
    // The record counts ten units to the micrometre: 210000 becomes 2100000.
    EXPECT_EQ(core().Member<DtMainPaperProfileWidth>().Val(), 2100000u);
    EXPECT_EQ(core().Member<DtMainPaperProfileHeight>().Val(), 2970000u);
    EXPECT_STREQ(core().Member<DtMainPaperProfileCustomMediaColorName>().Val(), "Ivory");
    // Even the snapshots taken before the profile was set must hold index 3, so undoing the zoom
    // cannot bring back a group without it.
    for (auto const& step : app.GetUndoSteps())
        EXPECT_EQ(step.snapshot.Member<DtMainPaperProfileIndex>().Enum(),
                  PdValueOfNumber<DtMainPaperProfileIndex>(3));

    // Taking the profile off the tray has to empty the whole group, not just its index: the width
    // returns to 0 and the name to an empty string.
    Set<DtPaperProfileIndexTray1>(PdEnumOfNumber<PdPaperProfileIndexTray1_e>(0));
    EXPECT_EQ(core().Member<DtMainPaperProfileIndex>().Enum(), PdMainPaperProfileIndex_e::kNone);
    EXPECT_EQ(core().Member<DtMainPaperProfileWidth>().Val(), 0u);
    EXPECT_STREQ(core().Member<DtMainPaperProfileCustomMediaColorName>().Val(), "");
}

// Covers the second trigger of a group, its selector. Giving tray 2 a profile leaves the cover
// alone while the cover uses another tray; choosing tray 2 afterwards brings index 3 over with no
// further change to the tray.
TEST_F(PaperProfileSync, ACoverFollowsTheTrayItIsPrintedFrom) {
    Set<DtPaperProfileIndexTray2>(PdEnumOfNumber<PdPaperProfileIndexTray2_e>(3));
    EXPECT_EQ(core().Member<DtFrontCoverPaperProfileIndex>().Enum(),
              PdFrontCoverPaperProfileIndex_e::kNone);
    Set<DtFrontCoverTray>(PdFrontCoverTray_e::kTray2);
    EXPECT_EQ(core().Member<DtFrontCoverPaperProfileIndex>().Enum(),
              PdValueOfNumber<DtFrontCoverPaperProfileIndex>(3));
    EXPECT_EQ(core().Member<DtMainPaperProfileIndex>().Enum(), PdMainPaperProfileIndex_e::kNone)
        << "the main tray is another";
}

TEST_F(PaperProfileSync, NothingFollowsAHiddenProfileOrASelectorThatIsNoTray) {
    Set<DtInputSlot>(PdInputSlot_e::kTray1);
    // Profile 5 exists and sits on the selected tray, so only its hidden mark keeps the group
    // empty.
    Set<DtPaperProfileIndexTray1>(PdEnumOfNumber<PdPaperProfileIndexTray1_e>(5));
    EXPECT_EQ(core().Member<DtMainPaperProfileIndex>().Enum(), PdMainPaperProfileIndex_e::kNone)
        << "hidden";

    Set<DtFrontCoverTray>(PdFrontCoverTray_e::kNone);
    PdCoreData const before = core();
    // Called directly, so the comparison sees the work of this one function and not that of other
    // listeners.
    SyncFrontCoverPaperProfile(PdUpdateFlags(kCoreDataValueChanged), &app);
    // Compares the whole record byte by byte, which also catches a change outside the cover group.
    EXPECT_EQ(std::memcmp(&before, &core(), sizeof before), 0);
}

// The cover of perfect binding takes only a profile of a cover's size; a group that holds the
// profile already is left alone.
TEST_F(PaperProfileSync, TheBindingCoverTakesOnlyACoverSizedProfile) {
    // Perfect binding needs a binder, so the option is installed before the group is set.
    app.SetInstallableOption<DtBinder>(1, 2);
    PdPaperProfileData cover = Profile(9, 330200, 472000, 0);
    // A cover has no standard page size; its width and height alone describe it.
    cover.m_nPageSize = kNoPageSize;
    app.GetPaperProfiles().push_back(cover);
    // Written straight into the record so that no listener acts; the group moves only at the
    // explicit calls below.
    core().Member<DtPerfectBindTray>().Set(PdPerfectBindTray_e::kTray1);
    core().Member<DtPaperProfileIndexTray1>().Set(PdEnumOfNumber<PdPaperProfileIndexTray1_e>(3));
    SyncPerfectBindPaperProfile(PdUpdateFlags(kCoreDataValueChanged), &app);
    EXPECT_EQ(core().Member<DtPerfectBindPaperProfileIndex>().Enum(),
              PdPerfectBindPaperProfileIndex_e::kNone)
        << "A4 is no cover";

    core().Member<DtPaperProfileIndexTray1>().Set(PdEnumOfNumber<PdPaperProfileIndexTray1_e>(9));
    SyncPerfectBindPaperProfile(PdUpdateFlags(kCoreDataValueChanged), &app);
    EXPECT_EQ(core().Member<DtPerfectBindPaperProfileIndex>().Enum(),
              PdValueOfNumber<DtPerfectBindPaperProfileIndex>(9));
    // 330200 micrometres give 3302000 in the record's unit.
    EXPECT_EQ(core().Member<DtPerfectBindPaperProfileWidth>().Val(), 3302000u);
    // The group was set without adding a step of its own to the history.
    EXPECT_TRUE(app.GetUndoSteps().empty());

    // The width is spoilt on purpose. Tray and group both hold index 9, so the function stops
    // before applying anything and the 1 stays.
    core().Member<DtPerfectBindPaperProfileWidth>().SetVal(1);
    SyncPerfectBindPaperProfile(PdUpdateFlags(kCoreDataValueChanged), &app);
    EXPECT_EQ(core().Member<DtPerfectBindPaperProfileWidth>().Val(), 1u) << "holds the index";
}

TEST_F(PaperProfileSync, OnlyRealValueChangesAct) {
    core().Member<DtInputSlot>().Set(PdInputSlot_e::kTray1);
    core().Member<DtPaperProfileIndexTray1>().Set(PdEnumOfNumber<PdPaperProfileIndexTray1_e>(3));
    // The first two values carry the value-changed bit together with a refresh bit, giving 4097
    // and 8193; the third, 640, lacks the value-changed bit.
    for (unsigned flags : {4096u | 1u, 8192u | 1u, 128u | 512u}) {
        SyncMainPaperProfile(PdUpdateFlags(static_cast<CoreDataUpdateFlags_e>(flags)), &app);
        EXPECT_EQ(core().Member<DtMainPaperProfileIndex>().Enum(), PdMainPaperProfileIndex_e::kNone)
            << flags;
    }
    // Without an application the call must return before it reads any record.
    SyncMainPaperProfile(PdUpdateFlags(kCoreDataValueChanged), nullptr);
    // The same record with a plain value change now brings the profile over, which shows that the
    // flags alone held it back before.
    SyncMainPaperProfile(PdUpdateFlags(kCoreDataValueChanged), &app);
    EXPECT_EQ(core().Member<DtMainPaperProfileIndex>().Enum(),
              PdValueOfNumber<DtMainPaperProfileIndex>(3));
}

TEST_F(PaperProfileSync, PerPageTraysFollowTheirTray) {
    // Tray 2 sits between two entries on tray 1, to show that the match is made per entry.
    SetPerPageTrays({PdPPSInputSlot_e::kTray1, PdPPSInputSlot_e::kTray2, PdPPSInputSlot_e::kTray1});
    Set<DtPaperProfileIndexTray1>(PdEnumOfNumber<PdPaperProfileIndexTray1_e>(3));
    std::vector<unsigned short> profiles;
    for (auto const& entry : PerPageTrays()) profiles.push_back(entry.m_value.m_nPaperProfile);
    EXPECT_EQ(profiles, (std::vector<unsigned short>{3, 0, 3}));
    EXPECT_TRUE(PerPageTrays().front().m_value.IsPageSizeByPaperProfile());
    // Looks at the first byte of the list only, in the latest step's snapshot and in the record.
    EXPECT_EQ(app.GetUndoSteps().back().snapshot.Member<DtPageSpecificTrays>().Val()[0],
              core().Member<DtPageSpecificTrays>().Val()[0]);

    Set<DtPaperProfileIndexTray1>(PdEnumOfNumber<PdPaperProfileIndexTray1_e>(0));
    // The tray 2 entry never had a profile and is expected to read the same as the two that lost
    // theirs.
    for (auto const& entry : PerPageTrays()) {
        EXPECT_EQ(entry.m_value.m_nPaperProfile, 0);
        EXPECT_TRUE(entry.m_value.IsPageSizeSameAsBody());
    }
}

// One case per registration: the registration's own trigger, set through the application as the
// user sets it, brings the profile of the tray into what that listener keeps in step. A missing
// registration leaves its case's record unchanged.
TEST_F(PaperProfileSync, EveryRegistrationActsOnItsOwnTrigger) {
    // The binder and post-inserter options are installed so that the cases for their trays can
    // take effect.
    app.SetInstallableOption<DtBinder>(1, 2);
    app.SetInstallableOption<DtPostInserter>(1, 2);
    PdPaperProfileData cover = Profile(9, 330200, 472000, 0);
    cover.m_nPageSize = kNoPageSize;
    app.GetPaperProfiles().push_back(cover);
    // Every tray holds a profile before any trigger, so only the trigger can bring it over.
    core().Member<DtPaperProfileIndexTray1>().Set(PdEnumOfNumber<PdPaperProfileIndexTray1_e>(9));
    // Trays 2, PI 1 and PI 2 already hold 3. Their per-page cases therefore go through 0, as
    // setting 3 again would be no change.
    core().Member<DtPaperProfileIndexTray2>().Set(PdEnumOfNumber<PdPaperProfileIndexTray2_e>(3));
    core().Member<DtPaperProfileIndexPITray1>().Set(
        PdEnumOfNumber<PdPaperProfileIndexPITray1_e>(3));
    core().Member<DtPaperProfileIndexPITray2>().Set(
        PdEnumOfNumber<PdPaperProfileIndexPITray2_e>(3));
    struct Case {
        char const* registration;
        std::function<void()> trigger;
        std::function<unsigned()> followed;
        // Does nothing unless a case needs its own starting state; the per-page cases use it to
        // write their entry.
        std::function<void()> prepare = [] {};
    };
    // The tray is captured by value because the case runs after the loop that creates it has
    // ended.
    auto const perPage = [this](PdPPSInputSlot_e tray, std::function<void()> set) {
        return Case{"per-page tray", set,
                    [this] { return unsigned{PerPageTrays().front().m_value.m_nPaperProfile}; },
                    [this, tray] { SetPerPageTrays({tray}); }};
    };
    std::vector<Case> cases = {
        {"main paper", [this] { Set<DtInputSlot>(PdInputSlot_e::kTray2); },
         [this] { return unsigned{core().Member<DtMainPaperProfileIndex>().Val()}; }},
        {"front cover", [this] { Set<DtFrontCoverTray>(PdFrontCoverTray_e::kTray2); },
         [this] { return unsigned{core().Member<DtFrontCoverPaperProfileIndex>().Val()}; }},
        {"back cover", [this] { Set<DtBackCoverTray>(PdBackCoverTray_e::kTray2); },
         [this] { return unsigned{core().Member<DtBackCoverPaperProfileIndex>().Val()}; }},
        {"post-inserter front cover",
         [this] { Set<DtPIFrontCoverTray>(PdPIFrontCoverTray_e::kPITray1); },
         [this] { return unsigned{core().Member<DtPIFrontCoverPaperProfileIndex>().Val()}; }},
        {"post-inserter back cover",
         [this] { Set<DtPIBackCoverTray>(PdPIBackCoverTray_e::kPITray2); },
         [this] { return unsigned{core().Member<DtPIBackCoverPaperProfileIndex>().Val()}; }},
        {"perfect-binding cover", [this] { Set<DtPerfectBindTray>(PdPerfectBindTray_e::kTray1); },
         [this] { return unsigned{core().Member<DtPerfectBindPaperProfileIndex>().Val()}; }},
    };
    // In the order of the cases above. The last is 9 because the binding cover refuses the A4
    // profile 3 and takes the cover-sized one on tray 1.
    std::vector<unsigned> expected = {3, 3, 3, 3, 3, 9};
    for (auto const& [tray, set] :
         std::initializer_list<std::pair<PdPPSInputSlot_e, std::function<void()>>>{
             {PdPPSInputSlot_e::kTray1, ToProfile3<DtPaperProfileIndexTray1>()},
             {PdPPSInputSlot_e::kTray2, ToProfile3<DtPaperProfileIndexTray2>()},
             {PdPPSInputSlot_e::kTray3, ToProfile3<DtPaperProfileIndexTray3>()},
             {PdPPSInputSlot_e::kTray4, ToProfile3<DtPaperProfileIndexTray4>()},
             {PdPPSInputSlot_e::kTray5, ToProfile3<DtPaperProfileIndexTray5>()},
             {PdPPSInputSlot_e::kMBT, ToProfile3<DtPaperProfileIndexMBT>()},
             {PdPPSInputSlot_e::kPITray1, ToProfile3<DtPaperProfileIndexPITray1>()},
             {PdPPSInputSlot_e::kPITray2, ToProfile3<DtPaperProfileIndexPITray2>()},
         })
        cases.push_back(perPage(tray, set));
    // One 3 for each per-page case, keeping expected as long as cases.
    expected.insert(expected.end(), 8, 3);
    // Stops the test before the loop could read past the end of expected when a case is added to
    // one list only.
    ASSERT_EQ(cases.size(), 14u) << "one case per registration";
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(std::string(cases[i].registration) + " " + std::to_string(i));
        cases[i].prepare();
        // Must differ beforehand, or the check after the trigger would pass even with no listener
        // at work. The cases share one record, so their order matters.
        EXPECT_NE(cases[i].followed(), expected[i]) << "before its trigger";
        cases[i].trigger();
        EXPECT_EQ(cases[i].followed(), expected[i]);
    }
}

// A window is destroyed before any trigger, and the main group must still follow its tray: the
// listeners belong to the application and not to a window.
TEST_F(PaperProfileSync, TheListenersSurviveAnyWindow) {
    PdHeadlessWindow window;
    ui.WatchWindowDestroy(&window);
    ui.DestroyWindow(app, window);
    Set<DtInputSlot>(PdInputSlot_e::kTray1);
    Set<DtPaperProfileIndexTray1>(PdEnumOfNumber<PdPaperProfileIndexTray1_e>(3));
    EXPECT_EQ(core().Member<DtMainPaperProfileIndex>().Enum(),
              PdValueOfNumber<DtMainPaperProfileIndex>(3));
}

TEST_F(PaperProfileSync, UnregisteredListenersActNoMore) {
    // The fixture's start-up has already registered the listeners, so this removes a full set.
    app.UnregisterPaperProfileListeners();
    Set<DtInputSlot>(PdInputSlot_e::kTray1);
    Set<DtPaperProfileIndexTray1>(PdEnumOfNumber<PdPaperProfileIndexTray1_e>(3));
    EXPECT_EQ(core().Member<DtMainPaperProfileIndex>().Enum(), PdMainPaperProfileIndex_e::kNone);

    app.RegisterPaperProfileListeners();
    // The tray holds 3 from before and registering does not catch up on it. Going through 0 makes
    // the return to 3 a real change that the new listeners see.
    Set<DtPaperProfileIndexTray1>(PdEnumOfNumber<PdPaperProfileIndexTray1_e>(0));
    Set<DtPaperProfileIndexTray1>(PdEnumOfNumber<PdPaperProfileIndexTray1_e>(3));
    EXPECT_EQ(core().Member<DtMainPaperProfileIndex>().Enum(),
              PdValueOfNumber<DtMainPaperProfileIndex>(3));
}

}  // namespace
