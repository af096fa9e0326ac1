// The registration entries, the lists they are built from and the application's own listeners.

#include <gtest/gtest.h>

#include "app/listeners.h"
#include "app/printer_driver_app.h"
#include "app/testing/headless_ui.h"

namespace {

// Counts its calls and its destruction.
class Probe final : public SecondaryCoreDataListener {
public:
    // The counter belongs to the test and is held by reference, so it can still be read once the
    // probe is gone.
    explicit Probe(int& deleted) : m_deleted(deleted) {}
    ~Probe() override { ++m_deleted; }
    // Names no targets, so registering a probe asks the UI to watch no window.
    void GetTargetObjects(std::list<void const*>&) const override {}
    void OnCoreDataUpdate(PdUpdateFlags) override {}

private:
    int& m_deleted;
};

// Does nothing when called; it serves where only the registration entry matters.
class NoticeProbe final : public CoreDataListener {
public:
    void GetTargetObjects(std::list<void const*>&) const override {}
    void OnCoreDataUpdate(PdUpdateFlags, std::list<unsigned long> const&) override {}
};

// The language-change counterpart of Probe: it counts its destruction only.
class LanguageProbe final : public LocalizationListener {
public:
    explicit LanguageProbe(int& deleted) : m_deleted(deleted) {}
    ~LanguageProbe() override { ++m_deleted; }
    void GetTargetObjects(std::list<void const*>&) const override {}
    void OnLocalizationChange(PrinterDriverApp*, unsigned long) override {}

private:
    int& m_deleted;
};

// Whether the list refers to exactly these settings in this order. Settings are compared by
// address, so an equal value in another setting does not match.
bool Names(std::list<PdDataTraitReference> const& list,
           std::initializer_list<PdDataTrait const*> settings) {
    // Comparing the sizes first keeps `setting` from running past the end in the loop below.
    if (list.size() != settings.size()) return false;
    auto setting = settings.begin();
    for (PdDataTraitReference const& entry : list)
        if (&entry.Trait() != *setting++) return false;
    return true;
}

class ListenerEntries : public ::testing::Test {
protected:
    PdCoreData& core() { return app.GetCoreData(); }

    // Declared before the application, which is constructed with it; members are destroyed in
    // reverse order, so the UI also outlives the application.
    PdHeadlessUi ui;
    PrinterDriverApp app{ui};
    int deleted = 0;
};

TEST_F(ListenerEntries, EachRegistrationHoldsItsSettingsKindAndExceptions) {
    PdDataTrait const& copies = core().Member<DtNumCopies>();
    PdDataTrait const& staple = core().Member<DtStaple>();
    std::list<PdDataTraitReference> const two{copies, staple};
    TvSharedPointer<SecondaryCoreDataListener> const secondary(new Probe(deleted));

    // The ids 1, 2 and 3 form one sequence, although the first entry goes to another registry than
    // the other two.
    EXPECT_EQ(app.AddCoreDataListener(copies, TvSharedPointer<CoreDataListener>(new NoticeProbe)),
              1u);
    // The same list takes two roles: with kind 1 it becomes the exclusions and nothing is watched,
    // with kind 0 it becomes the watched settings and nothing is excluded.
    EXPECT_EQ(app.AddSecondaryCoreDataListener(two, secondary, 1), 2u);
    EXPECT_EQ(app.AddSecondaryCoreDataListener(two, secondary, 0), 3u);

    ASSERT_EQ(app.GetCoreDataListenerEntries().size(), 1u);
    PrinterDriverApp::CoreDataListenerEntry const& single = app.GetCoreDataListenerEntries().back();
    EXPECT_TRUE(Names(single.watched, {&copies}));
    EXPECT_EQ(single.kind, 0);
    EXPECT_TRUE(single.exclusions.empty());

    ASSERT_EQ(app.GetSecondaryListenerEntries().size(), 2u);
    // Entries are appended, so the front one is the kind 1 registration and the back one the kind
    // 0 registration.
    PrinterDriverApp::SecondaryCoreDataListenerEntry const& woken =
        app.GetSecondaryListenerEntries().front();
    EXPECT_TRUE(woken.watched.empty());
    EXPECT_EQ(woken.kind, 1);
    EXPECT_TRUE(Names(woken.exclusions, {&copies, &staple}));
    PrinterDriverApp::SecondaryCoreDataListenerEntry const& watching =
        app.GetSecondaryListenerEntries().back();
    EXPECT_TRUE(Names(watching.watched, {&copies, &staple}));
    EXPECT_EQ(watching.kind, 0);
    EXPECT_TRUE(watching.exclusions.empty());
}

// Follows one listener through a registrant's pointer, an entry, a copy of the entry and a
// self-assignment. It may be deleted only when the last of these holders lets go.
TEST_F(ListenerEntries, CopiesShareTheListenerUntilTheLastHolderGoes) {
    auto* listener = new Probe(deleted);
    // On the heap so that the test can choose the moment at which the entry is destroyed.
    auto entry = std::make_unique<PrinterDriverApp::SecondaryCoreDataListenerEntry>();
    {
        TvSharedPointer<SecondaryCoreDataListener> const registrant(listener);
        entry->listener = registrant;
        {
            PrinterDriverApp::SecondaryCoreDataListenerEntry const copy(*entry);
            EXPECT_EQ(copy.listener.Get(), listener);
        }
        // In a self-assignment source and target are the same holder; releasing the old listener
        // before taking the new one could delete it here.
        PrinterDriverApp::SecondaryCoreDataListenerEntry& self = *entry;
        *entry = self;
    }
    // The registrant and the copy are out of scope by now, which leaves the entry as the only
    // holder.
    EXPECT_EQ(deleted, 0) << "the entry still holds the listener";
    entry.reset();
    EXPECT_EQ(deleted, 1);
}

TEST_F(ListenerEntries, ALocalizationEntryAssignedToItselfKeepsItsListener) {
    PrinterDriverApp::LocalizationEntry entry;
    entry.kind = 1;
    entry.textId = 1464;
    entry.listener = TvSharedPointer<LocalizationListener>(new LanguageProbe(deleted));
    {
        PrinterDriverApp::LocalizationEntry const copy(entry);
        PrinterDriverApp::LocalizationEntry& self = entry;
        entry = self;
    }
    EXPECT_EQ(deleted, 0);
    EXPECT_EQ(entry.kind, 1);
    EXPECT_EQ(entry.textId, 1464u);
    // The copy ended with the block, so replacing this pointer with an empty one drops the last
    // reference.
    entry.listener = TvSharedPointer<LocalizationListener>();
    EXPECT_EQ(deleted, 1);
}

TEST_F(ListenerEntries, ListsForARegistration) {
    PdDataTrait const& copies = core().Member<DtNumCopies>();
    PdDataTrait const& staple = core().Member<DtStaple>();
    std::list<PdDataTraitReference> trays;
    // The returned reference is the list passed in, so calls can be chained without copying.
    EXPECT_EQ(&AppendTrait(trays, copies), &trays);
    std::list<PdDataTraitReference> const extended = CopyAndAppendTrait(trays, staple);
    // Still one entry: CopyAndAppendTrait added `staple` to its own copy.
    EXPECT_TRUE(Names(trays, {&copies}));
    EXPECT_TRUE(Names(extended, {&copies, &staple}));
}

struct Called {
    int calls = 0;
    unsigned flags = 0;
    PrinterDriverApp* app = nullptr;
};
// OnSecondary is a free function without an object to record in, so it reports through this
// global; the test that uses it clears it first.
Called g_called;

void OnSecondary(PdUpdateFlags flags, PrinterDriverApp* app) {
    ++g_called.calls;
    g_called.flags = flags.Get();
    g_called.app = app;
}

TEST_F(ListenerEntries, TheApplicationsStaticListenerCallsItsFunctionWithTheApplication) {
    g_called = {};
    PrinterDriverApp* const self = &app;
    // The temporary shared pointer lives until the end of the full statement, so the listener
    // exists for the whole call.
    MakeSecondaryCoreDataStaticListener(OnSecondary, self)
        ->OnCoreDataUpdate(PdUpdateFlags(kCoreDataValueChanged));
    EXPECT_EQ(g_called.calls, 1);
    EXPECT_EQ(g_called.flags, 1u);
    EXPECT_EQ(g_called.app, &app);
    // With a null function the listener is still made and can be called, but the count stays at 1.
    MakeSecondaryCoreDataStaticListener(nullptr, self)
        ->OnCoreDataUpdate(PdUpdateFlags(kCoreDataValueChanged));
    EXPECT_EQ(g_called.calls, 1);
}

}  // namespace
