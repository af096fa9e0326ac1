#pragma once
// One constrained change per iteration on a fresh copy of `start`, counted per change: rule
// bodies run ("steps"), trials on copies, record copies and depth-limit stops (which must stay
// zero). A change goes either rule to rule through the setting's wrapper, or in through the
// public constrained set as a panel's change does.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <list>

#include "core/constraints/constrained_set.h"
#include "core/constraints/constrained_set_ex.h"
#include "core/constraints/core_data_copy.h"
#include "core/constraints/trial_choosers.h"

class PdRuleChangeCounts {
public:
    // Reports the counts since construction, averaged over the iterations.
    void Report(benchmark::State& state) const {
        auto const perChange = [](std::size_t count) {
            return benchmark::Counter(static_cast<double>(count),
                                      benchmark::Counter::kAvgIterations);
        };
        state.counters["steps"] = perChange(PdGetConstrainedSetExCount() - m_nSteps);
        state.counters["trials"] = perChange(PdGetTrialCount() - m_nTrials);
        state.counters["copies"] = perChange(PdGetCoreDataCopyCount() - m_nCopies);
        state.counters["depth_stops"] = perChange(PdDepthLimitStops() - m_nStops);
    }

private:
    std::size_t m_nSteps = PdGetConstrainedSetExCount();
    std::size_t m_nTrials = PdGetTrialCount();
    std::size_t m_nCopies = PdGetCoreDataCopyCount();
    std::size_t m_nStops = PdDepthLimitStops();
};

template <typename Dt>
void PdBenchRuleChange(benchmark::State& state, PdCoreData const& start,
                       typename Dt::ConstMember_t value,
                       PdInstallableOptions const* options = nullptr) {
    PdRuleChangeCounts const counts;
    for (auto _ : state) {
        PdCoreData core = start;
        std::list<PdDataTraitReference> changed;
        PdConstrainedSetExParams params(changed, options, core);
        PdConstrainedSetWrapper<Dt>(core, value, params);
        benchmark::DoNotOptimize(core);
    }
    counts.Report(state);
}

template <typename Dt>
void PdBenchPublicChange(benchmark::State& state, PdCoreData const& start,
                         typename Dt::ConstMember_t value, PdInstallableOptions const* options) {
    PdRuleChangeCounts const counts;
    for (auto _ : state) {
        PdCoreData core = start;
        std::list<PdDataTraitReference> changed;
        PdConstrainedSet<Dt>(core, value, &changed, options, PdConstrainedSetFlagsEdited, nullptr);
        benchmark::DoNotOptimize(core);
    }
    counts.Report(state);
}
