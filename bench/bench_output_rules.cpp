// Duplex, the dialog's page size and the binding side run on every job the filter prepares and
// on every change in the settings application; their page-size remedies try changes on copies.

#include <benchmark/benchmark.h>

#include <list>

#include "bench/rule_change_bench.h"
#include "core/constraints/catalogue_override.h"
#include "core/constraints/platform_data_merge.h"
#include "core/constraints/trial_choosers.h"
#include "core/model/defaults.h"

namespace {

using Traits = std::list<PdDataTraitReference>;

void CountPerIteration(benchmark::State& state, std::size_t trialsBefore, std::size_t stopsBefore) {
    state.counters["trials"] = benchmark::Counter(
        static_cast<double>(PdGetTrialCount() - trialsBefore), benchmark::Counter::kAvgIterations);
    state.counters["depth_stops"] = benchmark::Counter(
        static_cast<double>(PdDepthLimitStops() - stopsBefore), benchmark::Counter::kAvgIterations);
}

// "Thick9" paper in the automatic tray, A4, face down; both duplex output orders forbid A4, so
// the remedies of several groups run their trials.
void BM_DuplexOnThick9WithAForbiddenSize(benchmark::State& state) {
    PdPaperSizeCatalogueOverride const faceDown(PdPaperSizeConstraintDuplexFaceDown,
                                                {PdForbiddenSize(PdTargetPaperSize_e::kA4)});
    PdPaperSizeCatalogueOverride const faceUp(PdPaperSizeConstraintDuplexFaceUp,
                                              {PdForbiddenSize(PdTargetPaperSize_e::kA4)});
    PdCoreData start = PdGetCoreDefaults();
    start.Member<DtPageSize>().Set(PdPageSize_e::kA4);
    start.Member<DtInputSlot>().Set(PdInputSlot_e::kAuto);
    start.Member<DtMediaWeightAuto>().Set(PdMediaWeightAuto_e::kThick9);
    start.Member<DtDuplex>().Set(PdDuplex_e::kFalse);
    start.Member<DtFaceUp>().Set(PdFaceUp_e::kFalse);
    PdBenchRuleChange<DtDuplex>(state, start, PdDuplex_e::kTrue);
}
BENCHMARK(BM_DuplexOnThick9WithAForbiddenSize);

// The print dialog's Letter paper merged into the default record, as the filter does per job.
void BM_DialogPageSizeOnTheDefaults(benchmark::State& state) {
    PdPlatformData platform;
    platform.m_PageSize.Set(PdPageSize_e::kLetter);
    PdCoreData const defaults = PdGetCoreDefaults();
    std::size_t const trials = PdGetTrialCount();
    std::size_t const stops = PdDepthLimitStops();
    for (auto _ : state) {
        PdCoreData core = defaults;
        Traits changed;
        PlatformData2CoreData(&core, &platform, nullptr, InputSlotHandling_Keep, &changed, nullptr);
        benchmark::DoNotOptimize(core);
    }
    CountPerIteration(state, trials, stops);
}
BENCHMARK(BM_DialogPageSizeOnTheDefaults);

// Left to top binding with two staples: the feed follows the side and the final page-size
// check runs.
void BM_BindingChangeWithTwoStaples(benchmark::State& state) {
    PdCoreData start = PdGetCoreDefaults();
    start.Member<DtStaple>().Set(PdStaple_e::k2Staples);
    start.Member<DtBinding>().Set(PdBinding_e::kLeft);
    PdBenchRuleChange<DtBinding>(state, start, PdBinding_e::kTop);
}
BENCHMARK(BM_BindingChangeWithTwoStaples);

}  // namespace
