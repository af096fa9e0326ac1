// Taking over a whole record: the rule pass over every setting on the default record and on a
// record far from it (every enumerated setting one choice on, every option installed), and one
// whole merge at start-up. Reported per pass: the engine's steps and record copies, and how
// many settings the rules changed.

#include <benchmark/benchmark.h>

#include <list>

#include "app/printer_driver_app.h"
#include "app/testing/headless_ui.h"
#include "core/constraints/constrained_set_ex.h"
#include "core/constraints/core_data_copy.h"
#include "core/constraints/testing/every_value.h"
#include "core/model/defaults.h"
#include "core/model/feature_of.h"
#include "core/model/verify.h"
#include "core/uistate/constrained_set_all.h"

namespace {

// Every enumerated setting moved to its next choice, then repaired where that is invalid: valid
// values that the rules have not brought in line with each other.
PdCoreData FarRecord() {
    PdCoreData record = PdGetCoreDefaults();
    for (PdCoreDataMember const& member : PdGetCoreDataMembers()) {
        PdEnumFeature const* choices = PdGetFeatureOf(member).AsEnum();
        if (choices == nullptr || choices->optionCount < 2) continue;
        long long const value = PdGetMemberNumber(record, member);
        PdSetMemberNumber(record, member, (value + 1) % choices->optionCount);
    }
    (void)PdVerifyCoreData(record);  // only the repair is measured
    return record;
}

void ConstrainedSetAll(benchmark::State& state, PdCoreData const& start,
                       PdInstallableOptions const& options) {
    std::list<PdPageSizeData> const pageSizes;
    PdPaperProfiles_t const paperProfiles;
    PdColorProfiles_t const colorProfiles;
    PdCoreData record = start;
    PdUiState uiState;
    PdUiStateParams const params;
    uiState.Update(record, options, &params);
    std::size_t changes = 0;
    std::size_t const stepsBefore = PdGetConstrainedSetExCount();
    std::size_t const copiesBefore = PdGetCoreDataCopyCount();
    for (auto _ : state) {
        record = start;
        std::list<PdDataTraitReference> changed;
        PdConstrainedSetAll(record, &options,
                            TvSharedPointer<BruFoPrinterData>(new BruFoPrinterData(
                                pageSizes, paperProfiles, colorProfiles, false)),
                            uiState, changed);
        changes = changed.size();
        benchmark::DoNotOptimize(record);
    }
    auto const perPass = benchmark::Counter::kAvgIterations;
    state.counters["changes"] = static_cast<double>(changes);
    state.counters["steps"] = benchmark::Counter(
        static_cast<double>(PdGetConstrainedSetExCount() - stepsBefore), perPass);
    state.counters["copies"] =
        benchmark::Counter(static_cast<double>(PdGetCoreDataCopyCount() - copiesBefore), perPass);
}

void BM_ConstrainedSetAllDefaultRecord(benchmark::State& state) {
    ConstrainedSetAll(state, PdGetCoreDefaults(), PdInstallableOptions());
}
BENCHMARK(BM_ConstrainedSetAllDefaultRecord)->Unit(benchmark::kMillisecond);

void BM_ConstrainedSetAllFarRecord(benchmark::State& state) {
    ConstrainedSetAll(state, FarRecord(), PdEveryOptionInstalled());
}
BENCHMARK(BM_ConstrainedSetAllFarRecord)->Unit(benchmark::kMillisecond);

// The print dialog's record taken over at start-up, every setting copied, onto the defaults.
void BM_MergeAtStartUp(benchmark::State& state) {
    PdHeadlessUi ui;
    PrinterDriverApp app(ui);
    app.SetLaunchMode(2);
    app.GetInstallableOptions() = PdEveryOptionInstalled();
    PdCoreData const incoming = FarRecord();
    PdPlatformData const platform;
    for (auto _ : state) {
        app.GetCoreData() = PdGetCoreDefaults();
        app.MergeCoreData(&platform, &incoming, kMergeCoreDataAll);
        benchmark::DoNotOptimize(app.GetCoreData());
    }
}
BENCHMARK(BM_MergeAtStartUp)->Unit(benchmark::kMillisecond);

}  // namespace
