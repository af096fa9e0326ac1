// A trial context is made before every trial change of the page-size remedies, often many times
// in one user change: rebasing the stack and the list must stay linear in their lengths.

#include <benchmark/benchmark.h>

#include <list>

#include "core/constraints/constrained_set_ex_params.h"
#include "core/constraints/transcode_core_data_traits.h"
#include "core/model/core_data_members.h"
#include "core/model/defaults.h"

namespace {

using Traits = std::list<PdDataTraitReference>;

// `count` settings of `core`, spread over the record, last first.
Traits SpreadSettings(PdCoreData const& core, long count) {
    Traits list;
    const auto members = PdGetCoreDataMembers();
    for (long i = 0; i < count; ++i) {
        list.push_front(members[static_cast<std::size_t>(i * 7) % members.size()].trait(core));
    }
    return list;
}

void BM_ChangeRelativeCoreData(benchmark::State& state) {
    PdCoreData core = PdGetCoreDefaults();
    const PdCoreData copy = core;
    Traits changed;
    PdConstrainedSetExParams params(changed, nullptr, core);
    params.m_stack = SpreadSettings(core, state.range(0));
    for (auto _ : state) {
        Traits given;
        PdConstrainedSetExParams trial = params.ChangeRelativeCoreData(copy, given);
        benchmark::DoNotOptimize(trial.m_stack);
    }
}
BENCHMARK(BM_ChangeRelativeCoreData)->Arg(1)->Arg(16)->Arg(256);

void BM_TranscodeCoreDataTraits(benchmark::State& state) {
    const PdCoreData core = PdGetCoreDefaults();
    const PdCoreData copy = core;
    const Traits source = SpreadSettings(core, state.range(0));
    for (auto _ : state) {
        Traits target;
        TranscodeCoreDataTraits(core, source, copy, target);
        benchmark::DoNotOptimize(target);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_TranscodeCoreDataTraits)->RangeMultiplier(4)->Range(1, 1024)->Complexity();

}  // namespace
