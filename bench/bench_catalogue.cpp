// The rules ask the paper-size catalogue many times per change, and the binding
// and feed-direction trials compare two whole records: both must stay cheap.

#include <benchmark/benchmark.h>

#include "core/constraints/binding_feed_trial.h"
#include "core/model/defaults.h"

namespace {

// One call per kind, over all 63 kinds, for a size most lists name.
void BM_IsPageSizeAllowedAllKinds(benchmark::State& state) {
    PdInstallableOptions options;
    options.Member<DtStapler>().Set(PdStapler_e::kCV_FS10);
    options.Member<DtPunchUnit>().Set(PdPunchUnit_e::kCV_PK10_2H3H);
    options.Member<DtMultiFolder>().Set(PdMultiFolder_e::kCV_MF10);
    PdFinalPageSize page;
    page.m_nPageSize = PdPageSize_e::kStatement;  // Statement
    page.m_nFeedDir = PdFeedDir_e::kShortEdge;
    for (auto _ : state) {
        unsigned allowed = 0;
        for (unsigned kind = 0; kind < kPaperSizeConstraintKinds; ++kind) {
            allowed +=
                PdIsPageSizeAllowed(page, static_cast<PdPaperSizeConstraint_e>(kind), &options);
        }
        benchmark::DoNotOptimize(allowed);
    }
    state.SetItemsProcessed(state.iterations() * kPaperSizeConstraintKinds);
}
BENCHMARK(BM_IsPageSizeAllowedAllKinds);

// The worst trial: every setting equal, so all 449 are compared before the page
// test.
void BM_BindingOrFeedDirTrial(benchmark::State& state) {
    PdCoreData const current = PdGetCoreDefaults();
    PdCoreData changed = current;
    changed.Member<DtFeedDir>().Set(PdFeedDir_e::kAuto);
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            IsBindingOrFeedDirOrIsEqual(changed, current, nullptr, PdPaperSizeConstraintDuplex));
    }
}
BENCHMARK(BM_BindingOrFeedDirTrial);

}  // namespace
