// The rules ask the paper-size catalogue many times per change, and the binding
// and feed-direction trials compare two whole records: both must stay cheap.

#include <benchmark/benchmark.h>

#include "core/constraints/binding_feed_trial.h"
#include "core/model/defaults.h"

namespace {

// One call per kind, over all 63 kinds, for a size most lists name.
void BM_IsPageSizeAllowedAllKinds(benchmark::State& state) {
    PdInstallableOptions options;
    options.Member<DtStapler>().Set(static_cast<PdStapler_e>(1));
    options.Member<DtPunchUnit>().Set(static_cast<PdPunchUnit_e>(2));
    options.Member<DtMultiFolder>().Set(static_cast<PdMultiFolder_e>(1));
    PdFinalPageSize page;
    page.m_nPageSize = static_cast<PdPageSize_e>(20);  // Statement
    page.m_nFeedDir = static_cast<PdFeedDir_e>(2);
    for (auto _ : state) {
        unsigned allowed = 0;
        for (unsigned kind = 0; kind < sc_nPaperSizeConstraintKinds; ++kind) {
            allowed +=
                PdIsPageSizeAllowed(page, static_cast<PdPaperSizeConstraint_e>(kind), &options);
        }
        benchmark::DoNotOptimize(allowed);
    }
    state.SetItemsProcessed(state.iterations() * sc_nPaperSizeConstraintKinds);
}
BENCHMARK(BM_IsPageSizeAllowedAllKinds);

// The worst trial: every setting equal, so all 449 are compared before the page
// test.
void BM_BindingOrFeedDirTrial(benchmark::State& state) {
    PdCoreData const current = PdGetCoreDefaults();
    PdCoreData changed = current;
    changed.Member<DtFeedDir>().Set(static_cast<PdFeedDir_e>(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            IsBindingOrFeedDirOrIsEqual(changed, current, nullptr, PdPaperSizeConstraintDuplex));
    }
}
BENCHMARK(BM_BindingOrFeedDirTrial);

}  // namespace
