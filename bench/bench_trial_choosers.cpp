// A target-size choice that finds nothing runs every trial it may, inside user changes that
// already run many nested rules.

#include <benchmark/benchmark.h>

#include <list>

#include "core/constraints/catalogue_override.h"
#include "core/constraints/trial_choosers.h"
#include "core/model/defaults.h"

namespace {

using Traits = std::list<PdDataTraitReference>;

void BM_BestTargetSizeWhenNothingFits(benchmark::State& state) {
    // This must be a named object: it then lives until the function returns, while an unnamed
    // temporary would be destroyed before the loop began.
    PdPaperSizeCatalogueOverride const limits(
        PdPaperSizeConstraintDuplex,
        {PdForbiddenSize(3), PdForbiddenSize(2), PdForbiddenSize(21), PdForbiddenSize(15)});
    PdCoreData const core = PdGetCoreDefaults();
    Traits changed;
    PdConstrainedSetExParams params(changed, nullptr, core);
    // The trial count is a running total, so its value is noted after the setup and subtracted at
    // the end.
    std::size_t const start = PdGetTrialCount();
    for (auto _ : state) {
        benchmark::DoNotOptimize(GetBestMatchingTargetPaperSize(core, params, PdBestSizeLarge,
                                                                PdPaperSizeConstraintDuplex));
    }
    // kAvgIterations divides the difference by the number of iterations: 1,200 trials over 100
    // iterations would be shown as 12.
    state.counters["trials"] = benchmark::Counter(static_cast<double>(PdGetTrialCount() - start),
                                                  benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_BestTargetSizeWhenNothingFits);

}  // namespace
