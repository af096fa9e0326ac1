// The slowest single change a user can meet: ten random walks of 100,000 changes each, every
// change one setting with rules set to one of its pass values through the public constrained
// set, on the record the walk has reached (odd walks with every option installed). Reported:
// the CPU time per change (median; slowest, and which change of which walk that was, measured
// again from its start record among the slowest and the most tried changes met), the trials,
// the record copies per change and the record buffers taken from the heap (the thread's first
// few only). Then the slowest change again and again from its start record, so it is watched.

#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <cstddef>
#include <list>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "bench/every_rule_change.h"
#include "bench/rule_change_bench.h"
#include "core/constraints/constrained_set.h"
#include "core/constraints/core_data_copy.h"
#include "core/constraints/core_data_pool.h"
#include "core/constraints/testing/every_value.h"
#include "core/constraints/testing/record_builder.h"
#include "core/constraints/trial_choosers.h"

namespace {

constexpr int kWalks = 10;
constexpr std::size_t kStepsPerWalk = 100000;

using Change = PdRuleChange;

PdInstallableOptions const& EveryOption() {
    static PdInstallableOptions const s_options = PdEveryOptionInstalled();
    return s_options;
}

PdInstallableOptions const* WalkOptions(int walk) {
    return walk % 2 == 1 ? &EveryOption() : nullptr;
}

double ThreadCpuMicros() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

void Apply(PdCoreData& core, Change const& change, PdInstallableOptions const* options) {
    PdConstrainedSlots slots;
    slots.slots[0] = {change.member, change.value.Get()};
    slots.nCount = 1;
    std::list<PdDataTraitReference> changed;
    PdConstrainedSetSlots(core, slots, &changed, options, nullptr);
    benchmark::DoNotOptimize(core);
}

// A change met on a walk, with the record it started from.
struct Met {
    double micros = 0;
    std::size_t trials = 0;
    int walk = 0;
    Change const* change = nullptr;
    PdCoreData start;
};

// The `size` changes met that rank highest by `rank`.
template <typename Rank>
class Highest {
public:
    Highest(std::size_t size, Rank rank) : m_size(size), m_rank(rank) {}

    bool Wants(Met const& met) const {
        return m_met.size() < m_size || m_rank(*Lowest()) < m_rank(met);
    }
    void Add(Met const& met) {
        if (m_met.size() == m_size) m_met.erase(Lowest());
        m_met.push_back(met);
    }
    std::vector<Met> const& Get() const { return m_met; }

private:
    std::vector<Met>::const_iterator Lowest() const {
        return std::min_element(m_met.begin(), m_met.end(), [this](Met const& a, Met const& b) {
            return m_rank(a) < m_rank(b);
        });
    }

    std::size_t m_size;
    Rank m_rank;
    std::vector<Met> m_met;
};

constexpr std::size_t sc_nCandidates = 16;
constexpr int kRepeats = 5;

// The median CPU time of `met`'s change run again from its start record: a single time on a
// busy machine may hold an interrupt.
double Remeasure(Met const& met) {
    std::vector<double> micros;
    for (int i = 0; i < kRepeats; ++i) {
        PdCoreData core = met.start;
        double const begin = ThreadCpuMicros();
        Apply(core, *met.change, WalkOptions(met.walk));
        micros.push_back(ThreadCpuMicros() - begin);
    }
    std::sort(micros.begin(), micros.end());
    return micros[micros.size() / 2];
}

struct Walks {
    double medianMicros = 0;
    double slowestSampleMicros = 0;
    Met slowest;  // by the CPU time measured again
    std::size_t mostTrials = 0;
    std::size_t trials = 0;
    std::size_t copies = 0;
    std::size_t allocations = 0;
};

Walks RunWalks() {
    std::vector<Change> const& changes = PdEveryRuleChange();
    std::vector<double> micros;
    micros.reserve(kWalks * kStepsPerWalk);
    auto const byTime = [](Met const& met) { return met.micros; };
    auto const byTrials = [](Met const& met) { return met.trials; };
    Highest slowest(sc_nCandidates, byTime);
    Highest busiest(sc_nCandidates, byTrials);
    Walks result;
    std::size_t const trialsBefore = PdGetTrialCount();
    std::size_t const copiesBefore = PdGetCoreDataCopyCount();
    std::size_t const allocationsBefore = PdGetCoreDataAllocationCount();
    for (int walk = 0; walk < kWalks; ++walk) {
        std::mt19937_64 random(static_cast<std::mt19937_64::result_type>(walk) + 1);
        std::uniform_int_distribution<std::size_t> pick(0, changes.size() - 1);
        PdInstallableOptions const* options = WalkOptions(walk);
        PdCoreData core = PdCoreDataBuilder().Build();
        Met met;
        met.walk = walk;
        for (std::size_t step = 0; step < kStepsPerWalk; ++step) {
            met.change = &changes[pick(random)];
            met.start = core;
            std::size_t const trials = PdGetTrialCount();
            double const begin = ThreadCpuMicros();
            Apply(core, *met.change, options);
            met.micros = ThreadCpuMicros() - begin;
            met.trials = PdGetTrialCount() - trials;
            micros.push_back(met.micros);
            if (slowest.Wants(met)) slowest.Add(met);
            if (busiest.Wants(met)) busiest.Add(met);
        }
    }
    result.trials = PdGetTrialCount() - trialsBefore;
    result.copies = PdGetCoreDataCopyCount() - copiesBefore;
    result.allocations = PdGetCoreDataAllocationCount() - allocationsBefore;
    auto const middle = micros.begin() + static_cast<std::ptrdiff_t>(micros.size() / 2);
    std::nth_element(micros.begin(), middle, micros.end());
    result.medianMicros = *middle;
    result.slowestSampleMicros = *std::max_element(micros.begin(), micros.end());
    result.slowest.micros = -1;
    for (auto const* candidates : {&slowest.Get(), &busiest.Get()}) {
        for (Met const& met : *candidates) {
            result.mostTrials = std::max(result.mostTrials, met.trials);
            double const again = Remeasure(met);
            if (again <= result.slowest.micros) continue;
            result.slowest = met;
            result.slowest.micros = again;
        }
    }
    return result;
}

std::optional<Walks> g_walks;

std::string Describe(Met const& met) {
    PdPassValue const& value = met.change->value;
    return "walk " + std::to_string(met.walk) + ": " + met.change->member->name +
           " := " + (value.isText ? value.text.c_str() : std::to_string(value.number)) + " (" +
           std::to_string(met.trials) + " trials)";
}

void BM_RandomWalks(benchmark::State& state) {
    for (auto _ : state) g_walks = RunWalks();
    double const changes = static_cast<double>(kWalks * kStepsPerWalk);
    state.counters["changes"] = changes;
    state.counters["median_cpu_us"] = g_walks->medianMicros;
    state.counters["slowest_cpu_us"] = g_walks->slowest.micros;
    state.counters["slowest_sample_cpu_us"] = g_walks->slowestSampleMicros;
    state.counters["trials"] = static_cast<double>(g_walks->trials);
    state.counters["trials_max"] = static_cast<double>(g_walks->mostTrials);
    state.counters["copies_per_change"] = static_cast<double>(g_walks->copies) / changes;
    state.counters["heap_buffers"] = static_cast<double>(g_walks->allocations);
    state.SetLabel("slowest: " + Describe(g_walks->slowest));
}
BENCHMARK(BM_RandomWalks)->Iterations(1)->Unit(benchmark::kSecond);

void BM_RandomWalkSlowestChange(benchmark::State& state) {
    if (!g_walks) g_walks = RunWalks();
    Met const& worst = g_walks->slowest;
    PdInstallableOptions const* options = WalkOptions(worst.walk);
    PdRuleChangeCounts const counts;
    std::size_t const allocations = PdGetCoreDataAllocationCount();
    for (auto _ : state) {
        PdCoreData core = worst.start;
        Apply(core, *worst.change, options);
    }
    counts.Report(state);
    state.counters["heap_buffers"] =
        benchmark::Counter(static_cast<double>(PdGetCoreDataAllocationCount() - allocations),
                           benchmark::Counter::kAvgIterations);
    state.SetLabel(Describe(worst));
}
BENCHMARK(BM_RandomWalkSlowestChange)->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond);

}  // namespace
