// A layout change runs many nested rules and final page-size checks, and a target-size choice
// that finds nothing runs every trial it may: both are paid on every user change.

#include <benchmark/benchmark.h>

#include <list>

#include "core/constraints/catalogue_override.h"
#include "core/constraints/trial_choosers.h"
#include "core/model/defaults.h"

namespace {

using Traits = std::list<PdDataTraitReference>;

// The record, the change list and the parameters that refer to them are made anew each time. On a
// reused record the layout would already be booklet from the second iteration on.
void BM_LayoutToBooklet(benchmark::State& state) {
    PdCoreData const defaults = PdGetCoreDefaults();
    for (auto _ : state) {
        PdCoreData core = defaults;
        Traits changed;
        PdConstrainedSetExParams params(changed, nullptr, core);
        PdConstrainedSetWrapper<DtLayout>(core, PdRuleValue<DtLayout>(PdLayout_e::kBooklet),
                                          params);
        benchmark::DoNotOptimize(core);
    }
}
BENCHMARK(BM_LayoutToBooklet);

// The override and the search name the same duplex limit list, which is how the four forbidden
// sizes reach the chooser. The record is const, so each iteration searches from the same state.
void BM_BestTargetSizeWhenNothingFits(benchmark::State& state) {
    PdPaperSizeCatalogueOverride const limits(
        PdPaperSizeConstraintDuplex,
        {PdForbiddenSize(3), PdForbiddenSize(2), PdForbiddenSize(21), PdForbiddenSize(15)});
    PdCoreData const core = PdGetCoreDefaults();
    Traits changed;
    PdConstrainedSetExParams params(changed, nullptr, core);
    std::size_t const start = PdGetTrialCount();
    for (auto _ : state) {
        benchmark::DoNotOptimize(GetBestMatchingTargetPaperSize(core, params, PdBestSizeLarge,
                                                                PdPaperSizeConstraintDuplex));
    }
    // The trial count is a running total, so the value from before the loop is subtracted and the
    // rest divided by the iterations: 400 more trials over 100 iterations report 4.
    state.counters["trials"] = benchmark::Counter(static_cast<double>(PdGetTrialCount() - start),
                                                  benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_BestTargetSizeWhenNothingFits);

}  // namespace
