#pragma once
// One constrained change per iteration, on a fresh copy of `start`, through the rule's wrapper;
// counted per change: rule bodies run ("steps"), trials on copies and depth-limit stops.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <list>

#include "core/constraints/constrained_set_ex.h"
#include "core/constraints/trial_choosers.h"

template <typename Dt>
void PdBenchRuleChange(benchmark::State& state, PdCoreData const& start,
                       typename Dt::ConstMember_t value,
                       PdInstallableOptions const* options = nullptr) {
    std::size_t const steps = PdGetConstrainedSetExCount();
    std::size_t const trials = PdGetTrialCount();
    std::size_t const stops = PdDepthLimitStops();
    for (auto _ : state) {
        PdCoreData core = start;
        std::list<PdDataTraitReference> changed;
        PdConstrainedSetExParams params(changed, options, core);
        PdConstrainedSetWrapper<Dt>(core, value, params);
        benchmark::DoNotOptimize(core);
    }
    auto const perChange = [&state](std::size_t count) {
        return benchmark::Counter(static_cast<double>(count), benchmark::Counter::kAvgIterations);
    };
    state.counters["steps"] = perChange(PdGetConstrainedSetExCount() - steps);
    state.counters["trials"] = perChange(PdGetTrialCount() - trials);
    state.counters["depth_stops"] = perChange(PdDepthLimitStops() - stops);
}
