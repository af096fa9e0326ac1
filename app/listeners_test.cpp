/*
 * Tests the listener templates directly, without registering them. The callbacks are free
 * functions that record their arguments in one shared record, which each test clears before use.
 * The tests cover which bound data count as target windows, that a listener calls with its own
 * copy of the data, and that null functions or targets are skipped.
 */
#include "app/listeners.h"

#include <gtest/gtest.h>

#include "app/printer_driver_app.h"
#include "app/testing/headless_ui.h"

namespace {

// What the callbacks last received, with a running count of calls. The count tells a skipped call
// from one that passed the same values.
struct Seen {
    int calls = 0;
    PdHeadlessWindow const* window = nullptr;
    PrinterDriverApp* app = nullptr;
    unsigned flags = 0;
};
Seen g_seen;

// Takes a window and an application as one bound datum, which exercises the target search inside a
// pair.
void OnPair(PdUpdateFlags flags, std::list<unsigned long> const&,
            std::pair<PdHeadlessWindow*, PrinterDriverApp*> const& data) {
    ++g_seen.calls;
    g_seen.flags = flags.Get();
    g_seen.window = data.first;
    g_seen.app = data.second;
}

void OnSecondaryUpdate(PdUpdateFlags flags, PrinterDriverApp* app) {
    ++g_seen.calls;
    g_seen.flags = flags.Get();
    g_seen.app = app;
}

// Stores the text id in `flags`, so the tests can check it without a field of its own.
void OnLanguage(PrinterDriverApp*, unsigned long id, PdHeadlessWindow* window) {
    ++g_seen.calls;
    g_seen.flags = static_cast<unsigned>(id);
    g_seen.window = window;
}

using PairListener =
    CoreDataStaticListenerWithData<decltype(&OnPair),
                                   std::pair<PdHeadlessWindow*, PrinterDriverApp*>>;
using AppListener =
    SecondaryCoreDataStaticListenerWithData<decltype(&OnSecondaryUpdate), PrinterDriverApp*>;
using ChoiceListener = LocalizationStaticListenerWithData<decltype(&OnLanguage), PdHeadlessWindow*>;

TEST(Listeners, TargetsAreTheWindowsAmongTheBoundData) {
    g_seen = {};
    PdHeadlessWindow window;
    PdHeadlessUi ui;
    PrinterDriverApp running(ui);
    PrinterDriverApp* app = &running;
    PairListener withWindow(OnPair, {&window, app});
    // A null window in the pair is left out of the targets, so this listener names none.
    PairListener withoutWindow(OnPair, {nullptr, app});
    AppListener appOnly(OnSecondaryUpdate, app);
    ChoiceListener choice(OnLanguage, &window);

    EXPECT_TRUE(withWindow.HasTargetObject(&window));
    // The application is bound too but is not of a window type, so it is no target, and its
    // destruction is not tracked through the listener.
    EXPECT_FALSE(withWindow.HasTargetObject(app));
    // Null is never a target, whether or not the listener has a window.
    EXPECT_FALSE(withWindow.HasTargetObject(nullptr));
    EXPECT_FALSE(withoutWindow.HasTargetObject(nullptr));
    EXPECT_FALSE(appOnly.HasTargetObject(app));
    EXPECT_TRUE(choice.HasTargetObject(&window));
}

TEST(Listeners, CallTheirFunctionWithTheirOwnCopyOfTheData) {
    g_seen = {};
    PdHeadlessWindow window;
    PdHeadlessUi ui;
    PrinterDriverApp running(ui);
    PrinterDriverApp* app = &running;
    std::unique_ptr<PairListener> listener;
    {
        std::pair<PdHeadlessWindow*, PrinterDriverApp*> data(&window, app);
        listener = std::make_unique<PairListener>(OnPair, data);
        // Overwrites the source after the listener was made. If the listener referred to it
        // instead of keeping a copy, the call below would record null for both pointers.
        data = {nullptr, nullptr};
    }
    listener->OnCoreDataUpdate(PdUpdateFlags(kCoreDataValueChanged), {});
    EXPECT_EQ(g_seen.calls, 1);
    EXPECT_EQ(g_seen.window, &window);
    EXPECT_EQ(g_seen.app, app);

    AppListener(OnSecondaryUpdate, app).OnCoreDataUpdate(PdUpdateFlags(kCoreDataFullRefresh));
    // The record keeps the last call only, so each value is checked before the next listener runs.
    EXPECT_EQ(g_seen.flags, 4096u);
    ChoiceListener(OnLanguage, &window).OnLocalizationChange(nullptr, 77);
    EXPECT_EQ(g_seen.flags, 77u);
    EXPECT_EQ(g_seen.calls, 3);
}

TEST(Listeners, NullFunctionsAndTargetsDoNothing) {
    g_seen = {};
    // Both the function and the data are null here; the test for a null function comes before the
    // call, so the data is never passed on.
    PairListener(nullptr, {nullptr, nullptr})
        .OnCoreDataUpdate(PdUpdateFlags(kCoreDataValueChanged), {});
    AppListener(nullptr, nullptr).OnCoreDataUpdate(PdUpdateFlags(kCoreDataValueChanged));
    ChoiceListener(nullptr, nullptr).OnLocalizationChange(nullptr, 1);
    // The member writes to the global record and not to the object, so a call would show in the
    // count.
    struct Target {
        void On(PdUpdateFlags) { ++g_seen.calls; }
    } target;
    // Function set but target null: calling through it would be undefined, so Call returns first.
    SecondaryCoreDataMemberListener<Target, void (Target::*)(PdUpdateFlags)>(nullptr, &Target::On)
        .OnCoreDataUpdate(PdUpdateFlags(kCoreDataValueChanged));
    // The reverse case, a target without a member function, is skipped by the same test.
    SecondaryCoreDataMemberListener<Target, void (Target::*)(PdUpdateFlags)>(&target, nullptr)
        .OnCoreDataUpdate(PdUpdateFlags(kCoreDataValueChanged));
    EXPECT_EQ(g_seen.calls, 0);
    // With both set, the same listener type does call, which shows that the zero above came from
    // the null arguments.
    SecondaryCoreDataMemberListener<Target, void (Target::*)(PdUpdateFlags)>(&target, &Target::On)
        .OnCoreDataUpdate(PdUpdateFlags(kCoreDataValueChanged));
    EXPECT_EQ(g_seen.calls, 1);
}

}  // namespace
