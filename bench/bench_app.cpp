// The settings application core: a full-refresh dispatch of every setting to 500 listeners, the
// undo-step builder putting back a record that differs in every setting, and the undo values
// of all settings made and asked.

#include <benchmark/benchmark.h>

#include <cstring>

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

}  // namespace
