// The settings application core: a full-refresh dispatch of every setting to 500 listeners, the
// undo-step builder putting back a record that differs in every setting, the undo values of
// all settings made and asked, and the set with undo: one user change, a setting changed
// again and again, and a value for the whole history, also on a full undo stack. The sort of a
// paper-size list by group and name, each name decoded once and decoded at every comparison.

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

#include "app/page_size_order.h"
#include "app/printer_driver_app.h"
#include "app/testing/headless_ui.h"

namespace {

class CountingListener final : public CoreDataListener {
public:
    explicit CountingListener(unsigned long& calls) : m_calls(calls) {}
    void GetTargetObjects(std::list<void const*>&) const override {}
    void OnCoreDataUpdate(PdUpdateFlags, std::list<unsigned long> const&) override { ++m_calls; }

private:
    unsigned long& m_calls;
};

void BM_FullRefreshDispatch(benchmark::State& state) {
    PdHeadlessUi ui;
    PrinterDriverApp app(ui);
    unsigned long calls = 0;
    auto const members = PdGetCoreDataMembers();
    std::list<PdDataTraitReference> all;
    for (PdCoreDataMember const& member : members) all.push_back(member.trait(app.GetCoreData()));
    for (std::size_t k = 0; k < 500; ++k)
        app.AddCoreDataListener(members[k % members.size()].trait(app.GetCoreData()),
                                TvSharedPointer<CoreDataListener>(new CountingListener(calls)));
    for (auto _ : state) app.DispatchCoreDataUpdate(all, kCoreDataFullRefresh, nullptr);
    state.counters["settings"] = static_cast<double>(all.size());
    state.counters["listener_calls"] =
        benchmark::Counter(static_cast<double>(calls), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FullRefreshDispatch)->Unit(benchmark::kMicrosecond);

// Every byte of every setting changed, so that each compares different.
PdCoreData DifferentEverywhere(PdCoreData const& record) {
    PdCoreData other = record;
    for (PdCoreDataMember const& member : PdGetCoreDataMembers()) {
        unsigned char* bytes = PdGetMemberBytes(other, member);
        for (unsigned long k = 0; k < member.size; ++k)
            bytes[k] = static_cast<unsigned char>(bytes[k] ^ 0x5A);
    }
    return other;
}

void BM_BuildUndoStepPutsBackEverySetting(benchmark::State& state) {
    PdHeadlessUi ui;
    PrinterDriverApp app(ui);
    PdDataTrait const& key = app.GetCoreData().Member<DtNumCopies>();
    PdCoreData const snapshot = app.GetCoreData();
    PdCoreData const changed = DifferentEverywhere(snapshot);
    std::size_t putBack = 0;
    for (auto _ : state) {
        state.PauseTiming();
        app.ClearUndoSteps();
        app.GetUndoSteps().push_back({key, snapshot, 2, 0, {}});
        app.GetCoreData() = changed;
        PrinterDriverApp::UndoFunctors functors;
        state.ResumeTiming();
        benchmark::DoNotOptimize(app.BuildUndoStep(0, key, &functors, nullptr));
        putBack = functors.size();
        state.PauseTiming();
        functors.clear();
        state.ResumeTiming();
    }
    state.counters["put_back"] = static_cast<double>(putBack);
}
BENCHMARK(BM_BuildUndoStepPutsBackEverySetting)->Unit(benchmark::kMicrosecond);

void BM_UndoValuesOfEverySettingMadeAndAsked(benchmark::State& state) {
    PdHeadlessUi ui;
    PrinterDriverApp app(ui);
    PdCoreData const& record = app.GetCoreData();
    PdCoreData const other = DifferentEverywhere(record);
    std::size_t equal = 0;
    for (auto _ : state) {
        PrinterDriverApp::UndoFunctors functors;
        for (PdCoreDataMember const& member : PdGetCoreDataMembers())
            functors.push_back(TvSharedPointer<PrinterDriverApp::UndoDataFunctor>(
                new PrinterDriverApp::UndoDataFunctor(member, member.trait(record))));
        equal = 0;
        for (auto const& functor : functors) {
            if (functor->IsValueEqual(record)) ++equal;
            if (functor->IsValueEqual(other)) ++equal;
        }
        benchmark::DoNotOptimize(equal);
    }
    state.counters["equal"] = static_cast<double>(equal);
}
BENCHMARK(BM_UndoValuesOfEverySettingMadeAndAsked)->Unit(benchmark::kMicrosecond);

// The application with `listeners` listeners spread over the settings.
struct ListenedApp {
    explicit ListenedApp(std::size_t listeners) {
        auto const members = PdGetCoreDataMembers();
        for (std::size_t k = 0; k < listeners; ++k)
            app.AddCoreDataListener(members[k % members.size()].trait(app.GetCoreData()),
                                    TvSharedPointer<CoreDataListener>(new CountingListener(calls)));
    }
    PdHeadlessUi ui;
    PrinterDriverApp app{ui};
    unsigned long calls = 0;
};

PdDuplex_e OtherDuplex(PrinterDriverApp& app) {
    return app.GetCoreData().Member<DtDuplex>() == PdDuplex_e::kTrue ? PdDuplex_e::kFalse
                                                                     : PdDuplex_e::kTrue;
}

void BM_SetValueWithUndoUserChange(benchmark::State& state) {
    ListenedApp world(300);
    for (auto _ : state) {
        state.PauseTiming();
        world.app.ClearUndoSteps();
        PdDuplex_e const value = OtherDuplex(world.app);
        state.ResumeTiming();
        world.app.SetValueWithUndo<DtDuplex>(value);
    }
    state.counters["listener_calls"] =
        benchmark::Counter(static_cast<double>(world.calls), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SetValueWithUndoUserChange)->Unit(benchmark::kMicrosecond);

// Each change after the first replaces the step of the one before and puts back its values.
void BM_SetValueWithUndoSameSettingTwentyTimes(benchmark::State& state) {
    ListenedApp world(300);
    for (auto _ : state) {
        state.PauseTiming();
        world.app.ClearUndoSteps();
        state.ResumeTiming();
        for (int k = 0; k < 20; ++k) world.app.SetValueWithUndo<DtDuplex>(OtherDuplex(world.app));
    }
    state.counters["steps"] = static_cast<double>(world.app.GetUndoSteps().size());
}
BENCHMARK(BM_SetValueWithUndoSameSettingTwentyTimes)->Unit(benchmark::kMicrosecond);

// An undo stack of `steps` steps of another setting under 300 listeners: a user's change on a
// full stack, a value for the whole history (one apply per step: its cost follows the stack,
// which the cap bounds; 200 steps, laid in directly, show the cost beyond the cap), and the tray
// list's end of an edit that also resets the tray's profile.
struct FullStack : ListenedApp {
    explicit FullStack(std::size_t steps = PrinterDriverApp::kMaxUndoSteps) : ListenedApp(300) {
        PdDataTrait const& key = app.GetCoreData().Member<DtZoom>();
        while (app.GetUndoSteps().size() < steps)
            app.GetUndoSteps().push_back({key, app.GetCoreData(), 1, 0, {}});
    }
};

void BM_UserSetOnAFullStack(benchmark::State& state) {
    FullStack world;
    unsigned long k = 0;
    for (auto _ : state) {
        // Two settings in turn, so that each change makes a step of its own and drops the oldest.
        bool const on = (++k / 2) % 2 == 0;
        if (k % 2 == 0)
            world.app.SetValueWithUndo<DtDuplex>(on ? PdDuplex_e::kTrue : PdDuplex_e::kFalse);
        else
            world.app.SetValueWithUndo<DtCollate>(on ? PdCollate_e::kGroup : PdCollate_e::kSort);
    }
    state.counters["steps"] = static_cast<double>(world.app.GetUndoSteps().size());
}
BENCHMARK(BM_UserSetOnAFullStack)->Unit(benchmark::kMicrosecond);

void BM_WholeHistorySet(benchmark::State& state) {
    FullStack world(static_cast<std::size_t>(state.range(0)));
    bool fine = false;
    for (auto _ : state) {
        fine = !fine;
        world.app.SetValueWithUndo<DtMediaTypeTray1>(
            fine ? PdMediaTypeTray1_e::kFine : PdMediaTypeTray1_e::kPlain, PdSetMode_e::Everywhere);
    }
    state.counters["steps"] = static_cast<double>(world.app.GetUndoSteps().size());
}
BENCHMARK(BM_WholeHistorySet)
    ->Arg(PrinterDriverApp::kMaxUndoSteps)
    ->Arg(200)
    ->Unit(benchmark::kMicrosecond);

void BM_TrayListEditWithProfileResetOnAFullStack(benchmark::State& state) {
    FullStack world;
    world.app.GetSnmpTrayPaperSettings()[0].mediaType = {true, 1};
    bool fine = false;
    for (auto _ : state) {
        fine = !fine;
        world.app.GetCoreData().Member<DtPaperProfileIndexTray1>().SetVal(4);
        world.app.EndTrayListEdit(1, PrinterDriverApp::TrayListField_e::MediaType, fine ? 3 : 5);
    }
    state.counters["steps"] = static_cast<double>(world.app.GetUndoSteps().size());
}
BENCHMARK(BM_TrayListEditWithProfileResetOnAFullStack)->Unit(benchmark::kMicrosecond);

// The standard sizes and 200 custom ones of the three origins, in an order the sort must change.
std::list<PdPageSizeData> PaperSizeList() {
    std::list<PdPageSizeData> list;
    for (unsigned i = 0; i < 260; ++i) {
        PdPageSizeData entry;
        entry.pageSize = i < 60 ? PdEnumOfNumber<PdPageSize_e>(i) : kNoPageSize;
        entry.type = PdEnumOfNumber<PdPageSizeType_e>(i % 3);
        const std::string name = "Paper " + std::to_string((i * 7919) % 1000);
        std::strncpy(entry.name, name.c_str(), sizeof entry.name - 1);
        list.push_front(entry);
    }
    return list;
}

void BM_SortPaperSizesDecodingOnce(benchmark::State& state) {
    const std::list<PdPageSizeData> unsorted = PaperSizeList();
    for (auto _ : state) {
        std::list<PdPageSizeData> list = unsorted;
        PdSortPageSizes(list);
        benchmark::DoNotOptimize(list.front());
    }
}
BENCHMARK(BM_SortPaperSizesDecodingOnce)->Unit(benchmark::kMicrosecond);

void BM_SortPaperSizesDecodingPerComparison(benchmark::State& state) {
    const std::list<PdPageSizeData> unsorted = PaperSizeList();
    for (auto _ : state) {
        std::list<PdPageSizeData> list = unsorted;
        list.sort(PdPageSizeDataLess);
        benchmark::DoNotOptimize(list.front());
    }
}
BENCHMARK(BM_SortPaperSizesDecodingPerComparison)->Unit(benchmark::kMicrosecond);

}  // namespace
