#pragma once
// The work a benchmarked rule change does per change: rule steps, trials on copies and
// depth-limit stops (which must stay zero), as counters of the benchmark.

#include <benchmark/benchmark.h>

#include <cstddef>

#include "core/constraints/constrained_set_ex.h"
#include "core/constraints/trial_choosers.h"

class PdRuleStepCounts {
public:
    // Reports the counts since construction, averaged over the iterations.
    void Report(benchmark::State& state) const {
        auto const perChange = [](std::size_t count) {
            return benchmark::Counter(static_cast<double>(count),
                                      benchmark::Counter::kAvgIterations);
        };
        state.counters["steps"] = perChange(PdGetConstrainedSetExCount() - m_nSteps);
        state.counters["trials"] = perChange(PdGetTrialCount() - m_nTrials);
        state.counters["depth_stops"] = perChange(PdDepthLimitStops() - m_nStops);
    }

private:
    std::size_t m_nSteps = PdGetConstrainedSetExCount();
    std::size_t m_nTrials = PdGetTrialCount();
    std::size_t m_nStops = PdDepthLimitStops();
};
