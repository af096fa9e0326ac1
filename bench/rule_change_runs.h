#pragma once
// One user change through the public constrained set, repeated on a fresh copy of a record, with
// the trials, record copies and depth-limit stops it makes counted per change.

#include <benchmark/benchmark.h>

#include <list>

#include "core/constraints/constrained_set.h"
#include "core/constraints/core_data_copy.h"
#include "core/constraints/trial_choosers.h"

template <typename Dt>
void PdBenchRuleChanges(benchmark::State& state, PdCoreData const& start,
                        typename Dt::ConstMember_t value, PdInstallableOptions const* options) {
    std::size_t const trials = PdGetTrialCount();
    std::size_t const copies = PdGetCoreDataCopyCount();
    std::size_t const stops = PdDepthLimitStops();
    for (auto _ : state) {
        PdCoreData core = start;
        std::list<PdDataTraitReference> changed;
        PdConstrainedSet<Dt>(core, value, &changed, options, PdConstrainedSetFlagsEdited, nullptr);
        benchmark::DoNotOptimize(core);
    }
    auto const perChange = [&state](std::size_t count) {
        return benchmark::Counter(static_cast<double>(count), benchmark::Counter::kAvgIterations);
    };
    state.counters["trials"] = perChange(PdGetTrialCount() - trials);
    state.counters["copies"] = perChange(PdGetCoreDataCopyCount() - copies);
    state.counters["depth stops"] = perChange(PdDepthLimitStops() - stops);
}
