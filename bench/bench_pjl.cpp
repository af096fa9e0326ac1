// The PJL header of every job: the export of the default record (the filter writes it for
// every job), and the merge and import of headers of growing length, which must grow linearly.

#include <benchmark/benchmark.h>

#include <string>

#include "core/model/defaults.h"
#include "core/pdl/pjl_export.h"
#include "core/pdl/pjl_import.h"
#include "core/pdl/pjl_job_header.h"

namespace {

// A header of `lines` SET lines: keys the export writes, repeated, and keys it never writes.
std::string LongHeader(std::int64_t lines) {
    static const char* const kKeys[] = {"DUPLEX",   "LAYOUT",    "APPKEY",  "MEDIASOURCE",
                                        "OTHERKEY", "TOMBOSIZE", "JOBNAME", "INFONIN1"};
    std::string header = "\x1b%-12345X@PJL\r\n";
    for (std::int64_t i = 0; i < lines; ++i)
        header += std::string("@PJL SET ") + kKeys[i % std::size(kKeys)] +
                  std::to_string(i % 97 == 0 ? 0 : 1) + "=\"V\"\r\n";
    header += "@PJL ENTER LANGUAGE=POSTSCRIPT\r\n";
    return header;
}

void BM_ExportDefaultRecord(benchmark::State& state) {
    PdCoreData const& record = PdGetCoreDefaults();
    for (auto _ : state)
        benchmark::DoNotOptimize(
            ExportCoreDataAsPjl(record, "Quarterly report", "anna", nullptr, 1, 0));
}
BENCHMARK(BM_ExportDefaultRecord);

void BM_MergeHeader(benchmark::State& state) {
    const std::string header = LongHeader(state.range(0));
    PdCoreData const& record = PdGetCoreDefaults();
    for (auto _ : state)
        benchmark::DoNotOptimize(
            BuildPjlJobHeader(record, header, nullptr, nullptr, nullptr, 2, 1, 1));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_MergeHeader)->RangeMultiplier(10)->Range(10, 10000)->Complexity(benchmark::oN);

void BM_ImportHeader(benchmark::State& state) {
    const std::string header = LongHeader(state.range(0));
    for (auto _ : state) {
        PdCoreData record = PdGetCoreDefaults();
        ImportCoreDataFromPjl(header, record, 1);
        benchmark::DoNotOptimize(record);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ImportHeader)->RangeMultiplier(10)->Range(10, 10000)->Complexity(benchmark::oN);

}  // namespace
