// The update dispatch and the listener registries, on the UI state the rules compute for the
// default record (Layout is offered with two option values shown, Fold with option values
// enabled, Staple enabled, Orientation disabled, PosterPrint hidden).

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <vector>

#include "app/printer_driver_app.h"
#include "app/testing/headless_ui.h"

namespace {

// One call as a listener received it; values stays empty for a secondary listener, which is given
// none.
struct DispatchCall {
    int listener;
    unsigned flags;
    std::list<unsigned long> values;
};

class Recorder final : public CoreDataListener {
public:
    Recorder(std::vector<DispatchCall>& log, int id, PdHeadlessWindow const* window = nullptr,
             std::function<void()> action = {})
        : m_log(log), m_nId(id), m_pWindow(window), m_action(std::move(action)) {}
    void GetTargetObjects(std::list<void const*>& targets) const override {
        if (m_pWindow != nullptr) targets.push_back(m_pWindow);
    }
    void OnCoreDataUpdate(PdUpdateFlags flags, std::list<unsigned long> const& values) override {
        m_log.push_back({m_nId, flags.Get(), values});
        // The action waits for a value change; announcements of the UI state are only logged.
        if (m_action && flags.IsSet(kCoreDataValueChanged)) m_action();
    }

private:
    std::vector<DispatchCall>& m_log;
    int m_nId;
    PdHeadlessWindow const* m_pWindow;
    std::function<void()> m_action;
};

class SecondaryRecorder final : public SecondaryCoreDataListener {
public:
    SecondaryRecorder(std::vector<DispatchCall>& log, int id,
                      PdHeadlessWindow const* window = nullptr, std::function<void()> action = {})
        : m_log(log), m_nId(id), m_pWindow(window), m_action(std::move(action)) {}
    void GetTargetObjects(std::list<void const*>& targets) const override {
        if (m_pWindow != nullptr) targets.push_back(m_pWindow);
    }
    // Called at most once per dispatch for each registration, with the joined flags, so the action
    // runs on each call.
    void OnCoreDataUpdate(PdUpdateFlags flags) override {
        m_log.push_back({m_nId, flags.Get(), {}});
        if (m_action) m_action();
    }

private:
    std::vector<DispatchCall>& m_log;
    int m_nId;
    PdHeadlessWindow const* m_pWindow;
    std::function<void()> m_action;
};

class UpdateDispatch : public ::testing::Test {
protected:
    PdCoreData& core() { return app.GetCoreData(); }
    unsigned long Listen(PdDataTrait const& setting, int id,
                         PdHeadlessWindow const* window = nullptr,
                         std::function<void()> action = {}) {
        return app.AddCoreDataListener(setting, TvSharedPointer<CoreDataListener>(new Recorder(
                                                    log, id, window, std::move(action))));
    }
    // With kind 0 the settings are the ones watched; with kinds 1 to 3 they act as the exclusions.
    unsigned long ListenSecondary(std::list<PdDataTraitReference> const& settings, int id, int kind,
                                  PdHeadlessWindow const* window = nullptr,
                                  std::function<void()> action = {}) {
        return app.AddSecondaryCoreDataListener(
            settings,
            TvSharedPointer<SecondaryCoreDataListener>(
                new SecondaryRecorder(log, id, window, std::move(action))),
            kind);
    }
    // A setting that the default record's UI state names in none of its lists.
    PdDataTrait const& Quiet() {
        // The UI state is filled by a dispatch, so one has to run before its lists are read. A
        // listener on the setting found here then hears value changes alone.
        app.DispatchCoreDataUpdate({}, 0, nullptr);
        PdUiState const& state = app.GetUiState();
        for (PdCoreDataMember const& member : PdGetCoreDataMembers()) {
            PdDataTrait const& setting = member.trait(core());
            bool listed = false;
            for (auto const* list : {&state.GetShowList(), &state.GetEnableList(),
                                     &state.GetDisableList(), &state.GetHideList()})
                for (PdUiStateEntry const& entry : *list)
                    listed = listed || &entry.setting.Trait() == &setting;
            if (!listed) return setting;
        }
        ADD_FAILURE() << "every setting is in the UI state";
        return gc_invalidDataTrait;
    }
    // Counts calls whose flags are exactly 1, a value change with no other bit; a call with joined
    // flags such as 1 | 32 is left out.
    int ValueCalls(int id) const {
        int calls = 0;
        for (DispatchCall const& call : log)
            calls += call.listener == id && call.flags == 1 ? 1 : 0;
        return calls;
    }
    std::vector<unsigned> FlagsOf(int id) const {
        std::vector<unsigned> flags;
        for (DispatchCall const& call : log)
            if (call.listener == id) flags.push_back(call.flags);
        return flags;
    }

    PdHeadlessUi ui;
    PrinterDriverApp app{ui};
    std::vector<DispatchCall> log;
};

TEST_F(UpdateDispatch, ShowAndEnableComeBeforeTheValuesDisableAndHideAfter) {
    Listen(core().Member<DtLayout>(), 1);
    Listen(core().Member<DtStaple>(), 2);
    Listen(core().Member<DtOrientation>(), 3);
    Listen(core().Member<DtPosterPrint>(), 4);
    Listen(core().Member<DtFold>(), 5);
    // Layout stands in the list twice, yet its listener must hear of one value change.
    app.DispatchCoreDataUpdate(
        {core().Member<DtLayout>(), core().Member<DtStaple>(), core().Member<DtOrientation>(),
         core().Member<DtPosterPrint>(), core().Member<DtFold>(), core().Member<DtLayout>()},
        0, nullptr);
    // Phases: shown, enabled, values, disabled, hidden.
    auto const phase = [](unsigned flags) {
        // In each pair the lower bit is for single option values and the higher for the whole
        // setting: 256 and 512 for shown, 64 and 128 for enabled, 16 and 32 for disabled. What is
        // left, 1024 and 2048, is hidden.
        if ((flags & (256 | 512)) != 0) return 0;
        if ((flags & (64 | 128)) != 0) return 1;
        if (flags == 1) return 2;
        if ((flags & (16 | 32)) != 0) return 3;
        return 4;
    };
    int last = 0;
    for (DispatchCall const& call : log) {
        EXPECT_GE(phase(call.flags), last) << call.listener << " " << call.flags;
        last = phase(call.flags);
        // Values come exactly with the four option bits; the whole-setting bits and a value change
        // carry an empty list.
        EXPECT_EQ(call.values.empty(), (call.flags & (16 | 64 | 256 | 1024)) == 0);
    }
    for (int id = 1; id <= 5; ++id) EXPECT_EQ(ValueCalls(id), 1) << id;
    EXPECT_EQ(FlagsOf(1).front(), 256u) << "two values of Layout shown";
    EXPECT_EQ(log.front().values.size(), 2u);
    // Orientation is disabled for the default record, so its value change comes first and 32 after
    // it.
    EXPECT_EQ(FlagsOf(3), (std::vector<unsigned>{1, 32}));
    EXPECT_TRUE(app.GetLastUpdateFlags({core().Member<DtLayout>()})
                    .IsSet(PdUpdateFlags(static_cast<CoreDataUpdateFlags_e>(1 | 256))));
    // The flags of the settings asked for are joined: 1 from both, 32 from Orientation, 2048 from
    // PosterPrint.
    EXPECT_EQ(
        app.GetLastUpdateFlags({core().Member<DtOrientation>(), core().Member<DtPosterPrint>()})
            .Get(),
        1u | 32u | 2048u);
    EXPECT_EQ(app.GetLastUpdateFlags({}).Get(), 0u);
}

TEST_F(UpdateDispatch, OptionValuesComeWithTheirList) {
    app.DispatchCoreDataUpdate({}, 0, nullptr);
    PdUiStateEntry const* withValues = nullptr;
    for (PdUiStateEntry const& entry : app.GetUiState().GetDisableList())
        if (!entry.values.empty() && !app.GetUiState().GetEnableList().empty()) withValues = &entry;
    ASSERT_NE(withValues, nullptr) << "the default record disables some option values";
    // Copied because withValues points into the UI state, which the next dispatch clears and
    // builds anew.
    std::list<unsigned long> const values = withValues->values;
    Listen(withValues->setting.Trait(), 1);
    app.DispatchCoreDataUpdate({}, 0, nullptr);
    // 16 announces disabled option values; calls with other bits, such as enabled values of the
    // same setting, are left out.
    std::vector<DispatchCall> sixteens;
    for (DispatchCall const& call : log)
        if (call.flags == 16) sixteens.push_back(call);
    ASSERT_EQ(sixteens.size(), 1u);
    EXPECT_EQ(sixteens.front().values, values);
}

TEST_F(UpdateDispatch, AnEmptyUpdateStillAnnouncesTheUiState) {
    PdDataTrait const& quiet = Quiet();
    Listen(core().Member<DtOrientation>(), 1);
    ListenSecondary({quiet}, 2, 0);
    app.DispatchCoreDataUpdate({}, 0, nullptr);
    // Orientation is disabled for the default record, which is announced even though nothing
    // changed. The quiet setting gets no flag and no value changed, so its secondary listener
    // sleeps.
    EXPECT_EQ(FlagsOf(1), std::vector<unsigned>{32});
    EXPECT_TRUE(FlagsOf(2).empty());

    app.DispatchCoreDataUpdate({core().Member<DtStaple>()}, 0, nullptr);
    // The quiet setting has no flags of its own, so it counts as enabled (128) and shown (512);
    // bit 1 is absent because the change was Staple's.
    EXPECT_EQ(FlagsOf(2), std::vector<unsigned>{128 | 512}) << "woken by any value change";
}

TEST_F(UpdateDispatch, ReadOnlyDisablesEverythingButThreePreferences) {
    app.SetLaunchFlags(PdLaunchFlags(kLaunchReadOnly));
    // The read-only pass disables settings that have a listener, so these have to be registered
    // before the dispatch.
    Listen(core().Member<DtZoom>(), 1);
    Listen(app.GetPreferences().language, 2);
    Listen(app.GetPreferences().gatherOnStartup, 3);
    app.DispatchCoreDataUpdate({}, 0, nullptr);
    EXPECT_FALSE(app.GetUiState().IsEnabled(core().Member<DtZoom>()));
    EXPECT_TRUE(app.GetUiState().IsEnabled(app.GetPreferences().language));
    EXPECT_FALSE(app.GetUiState().IsEnabled(app.GetPreferences().gatherOnStartup));
    EXPECT_EQ(FlagsOf(1), std::vector<unsigned>{32});
    EXPECT_TRUE(FlagsOf(2).empty());
}

// A refresh of one control reaches that control's listeners alone, UI state included.
TEST_F(UpdateDispatch, AControlRestrictsEveryAnnouncementToItsListeners) {
    PdHeadlessWindow mine, other;
    Listen(core().Member<DtOrientation>(), 1, &mine);
    Listen(core().Member<DtOrientation>(), 2, &other);
    ListenSecondary({core().Member<DtOrientation>()}, 3, 0, &mine);
    ListenSecondary({core().Member<DtOrientation>()}, 4, 0, &other);
    app.DispatchCoreDataUpdate({core().Member<DtOrientation>()}, 0, &mine);
    EXPECT_EQ(FlagsOf(1), (std::vector<unsigned>{1, 32}));
    EXPECT_TRUE(FlagsOf(2).empty());
    // The secondary listener gets one joined call: value changed, disabled, and shown for want of
    // a hide bit.
    EXPECT_EQ(FlagsOf(3), (std::vector<unsigned>{1 | 32 | 512}));
    EXPECT_TRUE(FlagsOf(4).empty());

    log.clear();
    app.RefreshControl(&other);
    EXPECT_TRUE(FlagsOf(1).empty());
    EXPECT_EQ(FlagsOf(2), (std::vector<unsigned>{1, 32}));
    // RefreshControl adds 8192, which appears in the joined flags only; the plain listener above
    // still gets 1 and 32.
    EXPECT_EQ(FlagsOf(4), (std::vector<unsigned>{1 | 32 | 512 | 8192}));
    EXPECT_TRUE(FlagsOf(3).empty());
    log.clear();
    // A null control means no restriction in DispatchCoreDataUpdate, but RefreshControl(nullptr)
    // calls no listener at all.
    app.RefreshControl(nullptr);
    EXPECT_TRUE(log.empty());
}

TEST_F(UpdateDispatch, SecondaryKindsAndExclusions) {
    PdDataTrait const& a = core().Member<DtZoom>();
    PdDataTrait const& b = core().Member<DtNumCopies>();
    PdDataTrait const& option = app.GetInstallableOptions().Member<DtStapler>();
    struct Case {
        char const* what;
        int kind;
        std::list<PdDataTraitReference> exclusions;
        std::list<PdDataTraitReference> changed;
        bool woken;
    };
    // The listed settings become exclusions, since the kinds are 1 to 3. An option change wakes
    // kind 2 through the last rule, a changed value that is not excluded, with or without
    // exclusions. With nothing changed, the UI state alone does not wake the listener.
    std::vector<Case> const cases = {
        {"excluded change alone", 1, {a}, {a}, false},
        {"another change", 1, {a}, {b}, true},
        {"no exclusions, a record setting", 1, {}, {a}, true},
        {"no exclusions, an option setting", 1, {}, {option}, true},
        {"record kind, option change", 2, {}, {option}, true},
        {"record kind, option change, exclusions", 2, {a}, {option}, true},
        {"option kind, record change excluded", 3, {a}, {a}, false},
        {"nothing changed", 1, {}, {}, false},
    };
    for (Case const& c : cases) {
        log.clear();
        unsigned long const id = ListenSecondary(c.exclusions, 1, c.kind);
        app.DispatchCoreDataUpdate(c.changed, 0, nullptr);
        EXPECT_EQ(!FlagsOf(1).empty(), c.woken) << c.what;
        // Removed again, so the next case is heard by its own listener alone.
        app.RemoveListener(id);
    }
}

TEST_F(UpdateDispatch, AFullRefreshResetsTheLastChange) {
    app.SetValueWithUndo<DtZoom>(120);
    // A full refresh is recognised by equality, so with a second flag beside it the last change,
    // that of Zoom, is kept.
    app.DispatchCoreDataUpdate({}, kCoreDataFullRefresh | kCoreDataValueChanged, nullptr);
    EXPECT_FALSE(app.GetLastChangeList(0)->empty());
    // With the one flag by itself both lists are emptied, though they can still be asked for.
    app.DispatchCoreDataUpdate({}, kCoreDataFullRefresh, nullptr);
    ASSERT_NE(app.GetLastChangeList(0), nullptr);
    EXPECT_TRUE(app.GetLastChangeList(0)->empty());
    EXPECT_TRUE(app.GetLastChangeList(1)->empty());
}

TEST_F(UpdateDispatch, RemovalDuringADispatchSkipsTheEntry) {
    PdDataTrait const& quiet = Quiet();
    unsigned long second = 0;
    // second is captured by reference and filled in below, before the dispatch runs the action.
    Listen(quiet, 1, nullptr, [&] { app.RemoveListener(second); });
    second = Listen(quiet, 2);
    Listen(quiet, 3);
    app.DispatchCoreDataUpdate({quiet}, 0, nullptr);
    EXPECT_EQ(ValueCalls(1), 1);
    // Listener 2 was removed while the walk stood at listener 1, so it is skipped and the walk
    // goes on to 3.
    EXPECT_TRUE(FlagsOf(2).empty());
    EXPECT_EQ(ValueCalls(3), 1);
    // Numbers that belong to no listener are ignored.
    app.RemoveListener(0);
    app.RemoveListener(999);
}

TEST_F(UpdateDispatch, AListenerRegisteredDuringADispatchIsReached) {
    PdDataTrait const& quiet = Quiet();
    bool registered = false;
    Listen(quiet, 1, nullptr, [&] {
        // Registers once; without the flag each further value change would add another listener 2.
        if (!registered) Listen(quiet, 2);
        registered = true;
    });
    app.DispatchCoreDataUpdate({quiet}, 0, nullptr);
    // The new entry lands behind listener 1 in the index, whose size is read again at each step,
    // so the same walk reaches it.
    EXPECT_EQ(ValueCalls(2), 1);
}

TEST_F(UpdateDispatch, AWindowClosedByItsListenerIsErasedWhenTheDispatchEnds) {
    PdDataTrait const& quiet = Quiet();
    PdHeadlessWindow window;
    // Closes the window in the middle of the walk. Its other listeners, plain and secondary, must
    // then stay silent, while listener 4 without a window is still called.
    Listen(quiet, 1, &window, [&] { ui.DestroyWindow(app, window); });
    Listen(quiet, 2, &window);
    ListenSecondary({quiet}, 3, 0, &window);
    Listen(quiet, 4);
    app.DispatchCoreDataUpdate({quiet}, 0, nullptr);
    EXPECT_EQ(ValueCalls(1), 1);
    EXPECT_TRUE(FlagsOf(2).empty());
    EXPECT_TRUE(FlagsOf(3).empty());
    EXPECT_EQ(ValueCalls(4), 1);
    log.clear();
    app.DispatchCoreDataUpdate({quiet}, 0, nullptr);
    // Only listener 4 is left, and a quiet setting yields no call but the value change.
    EXPECT_EQ(log.size(), 1u);
    ui.DestroyWindow(app, window);  // already gone: nothing
    app.OnListenerWindowDestroy(nullptr);
}

TEST_F(UpdateDispatch, NestedDispatchesLeaveTheirFlagsAndTheOuterAddsItsOwn) {
    Listen(core().Member<DtZoom>(), 1, nullptr, [&] { app.SetValueWithUndo<DtGutter>(4); });
    Listen(core().Member<DtGutter>(), 2);
    app.SetValueWithUndo<DtZoom>(120);
    EXPECT_EQ(ValueCalls(2), 1);
    EXPECT_EQ(core().Member<DtGutter>().Val(), 4);
    // The inner dispatch has cleared and filled the flag map before the outer one adds its bits,
    // so both changes can be read afterwards.
    EXPECT_TRUE(app.GetLastUpdateFlags({core().Member<DtGutter>()}).IsSet(kCoreDataValueChanged));
    EXPECT_TRUE(app.GetLastUpdateFlags({core().Member<DtZoom>()}).IsSet(kCoreDataValueChanged));
}

TEST_F(UpdateDispatch, RegistrationWatchesTheListenersWindowsAndRefreshesTheFavourite) {
    PdHeadlessWindow window;
    // A null listener is not registered, and the caller gets 0 instead of a number.
    EXPECT_EQ(app.AddCoreDataListener(core().Member<DtZoom>(), {}), 0u);
    unsigned long const first = Listen(core().Member<DtZoom>(), 1, &window);
    unsigned long const second = ListenSecondary({core().Member<DtZoom>()}, 2, 0, &window);
    EXPECT_EQ(second, first + 1);
    EXPECT_EQ(ui.m_watched.count(&window), 1u);
    app.DispatchCoreDataUpdate({}, 0, nullptr);
    // The favourite selection is refreshed only while there is a main window, so the first
    // dispatch counts nothing.
    EXPECT_EQ(ui.m_nFavoriteUpdates, 0);
    ui.m_bMainWindow = true;
    app.DispatchCoreDataUpdate({}, 0, nullptr);
    EXPECT_EQ(ui.m_nFavoriteUpdates, 1);
}

TEST_F(UpdateDispatch, LocalizationEntriesAreUpdatedOrAppendedAndGoWithTheirWindow) {
    PdHeadlessWindow window;
    PrinterDriverApp::LocalizationEntry entry;
    entry.window = &window;
    entry.textId = 5;
    // The result false means that the entry was appended, true that a matching one was found and
    // updated.
    EXPECT_FALSE(app.AddLocalizationEntry(entry));
    EXPECT_TRUE(app.AddLocalizationEntry(entry));
    // The text is not part of the match: a new textId replaces the old one in the same entry.
    entry.textId = 6;
    EXPECT_TRUE(app.AddLocalizationEntry(entry));
    entry.kind = 2;
    entry.item = 3;
    EXPECT_FALSE(app.AddLocalizationEntry(entry));
    using Relabel = void (*)(PrinterDriverApp*, unsigned long, PdHeadlessWindow*);
    PdHeadlessWindow choice;
    PrinterDriverApp::LocalizationEntry listener;
    listener.kind = 1;
    listener.listener = TvSharedPointer<LocalizationListener>(
        new LocalizationStaticListenerWithData<Relabel, PdHeadlessWindow*>(nullptr, &choice));
    EXPECT_FALSE(app.AddLocalizationEntry(listener));
    listener.listener = app.MakePageSizeLocalizationListener();
    EXPECT_FALSE(app.AddLocalizationEntry(listener));
    // Behind the application's own listener.
    ASSERT_EQ(app.GetLocalizationEntries().size(), 5u);
    // Five entries: the application's own listener first, then the window's text entry, now with
    // text 6, its entry of kind 2, and the two listener entries.
    EXPECT_EQ(std::next(app.GetLocalizationEntries().begin())->textId, 6u);
    // The window takes its two entries along and choice takes the listener built with it; the null
    // call removes nothing, which leaves two of five.
    app.OnLocalizedWindowDestroy(&window);
    app.OnLocalizedWindowDestroy(&choice);
    app.OnLocalizedWindowDestroy(nullptr);
    ASSERT_EQ(app.GetLocalizationEntries().size(), 2u) << "the application's own listeners stay";
    EXPECT_TRUE(app.GetLocalizationEntries().back().listener.Get() == listener.listener.Get());
}

}  // namespace
