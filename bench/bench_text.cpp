// Settings files and every plug-in call carry a whole record as Name=Value text (about 90 KB).

#include <benchmark/benchmark.h>

#include <string>

#include "core/model/defaults.h"
#include "core/text/core_data_text.h"

namespace {

void BM_ExportCoreDataAsText(benchmark::State& state) {
    const PdCoreData& record = PdGetCoreDefaults();
    for (auto _ : state) benchmark::DoNotOptimize(ExportCoreDataAsText(record));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(ExportCoreDataAsText(record).size()));
}
BENCHMARK(BM_ExportCoreDataAsText);

void BM_ImportCoreDataFromText(benchmark::State& state) {
    const std::string text = ExportCoreDataAsText(PdGetCoreDefaults());
    PdCoreData record;
    for (auto _ : state) benchmark::DoNotOptimize(ImportCoreDataFromText(text, record));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ImportCoreDataFromText);

}  // namespace
