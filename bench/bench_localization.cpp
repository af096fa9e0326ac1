// Looking texts up by key: the feature-info builder asks for about 450 customised labels per call.

#include <benchmark/benchmark.h>

#include "core/features/localization.h"
#include "core/features/localization_table.h"

namespace {

// Turns each id into its key and looks that key up again, so the time includes fetching the key.
// The sum uses every result, which keeps the lookups from being optimised away.
void BM_FindLocalizationIdOverAllKeys(benchmark::State& state) {
    for (auto _ : state) {
        unsigned long sum = 0;
        for (unsigned long id = 0; id < kLocalizationEndRow; ++id) {
            sum += FindLocalizationId(GetLocalizationKey(id));
        }
        benchmark::DoNotOptimize(sum);
    }
    // One iteration handles the whole table, so the rate is given per lookup and not per pass.
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(kLocalizationEndRow));
}
BENCHMARK(BM_FindLocalizationIdOverAllKeys);

void BM_GetCustomizedLocalizationIdOverAllIds(benchmark::State& state) {
    for (auto _ : state) {
        unsigned long sum = 0;
        for (unsigned long id = 0; id < kLocalizationEndRow; ++id) {
            sum += GetCustomizedLocalizationId(id);
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(kLocalizationEndRow));
}
BENCHMARK(BM_GetCustomizedLocalizationIdOverAllIds);

// One text per iteration, moving on to the next id each time so that the bench does not repeat a
// single row. After kLocalizationRowCount - 1 the id wraps to 0.
void BM_LocalizeFeature(benchmark::State& state) {
    unsigned long id = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(LocalizeFeature(PdLanguage_Japanese, id));
        id = (id + 1) % kLocalizationRowCount;
    }
}
BENCHMARK(BM_LocalizeFeature);

}  // namespace
