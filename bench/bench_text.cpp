// Settings files and every plug-in call carry a whole record as Name=Value text (about 90 KB).

#include <benchmark/benchmark.h>

#include <string>

#include "core/model/defaults.h"
#include "core/text/core_data_text.h"
#include "core/text/settings_file.h"

namespace {

// Only the export itself is timed: the defaults are fetched once before the loop, and the loop's
// end stops the clock.
void BM_ExportCoreDataAsText(benchmark::State& state) {
    const PdCoreData& record = PdGetCoreDefaults();
    for (auto _ : state) benchmark::DoNotOptimize(ExportCoreDataAsText(record));
    // The text's length comes from one more export, made after the timed loop so that it adds
    // nothing to the result.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(ExportCoreDataAsText(record).size()));
}
BENCHMARK(BM_ExportCoreDataAsText);

// The text is made once up front. Every pass imports into the same record, so from the second pass
// on the import writes over a record that an earlier pass has already filled.
void BM_ImportCoreDataFromText(benchmark::State& state) {
    const std::string text = ExportCoreDataAsText(PdGetCoreDefaults());
    PdCoreData record;
    for (auto _ : state) benchmark::DoNotOptimize(ImportCoreDataFromText(text, record));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ImportCoreDataFromText);

// A settings file of the default record: written, and read back.
void BM_WriteSettingsFile(benchmark::State& state) {
    PdPlatformData const platform;
    for (auto _ : state)
        benchmark::DoNotOptimize(PdWriteSettingsFile(PdGetCoreDefaults(), platform));
}
BENCHMARK(BM_WriteSettingsFile);

// The file text is written once before the loop, so the timing covers reading alone, and the
// throughput counts bytes of file text.
void BM_ReadSettingsFile(benchmark::State& state) {
    std::string const file = PdWriteSettingsFile(PdGetCoreDefaults(), PdPlatformData());
    for (auto _ : state) benchmark::DoNotOptimize(PdReadSettingsFile(file));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(file.size()));
}
BENCHMARK(BM_ReadSettingsFile);

}  // namespace
