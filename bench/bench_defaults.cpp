// The default record and the schema checksum are built once per process and then read on every
// record that is created, verified or encoded; the filter verifies the record of every job.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <random>

#include "core/model/defaults.h"
#include "core/model/schema_checksum.h"
#include "core/model/verify.h"

namespace {

// The first call of the process, timed once; registered first so that it is the first call.
template <auto Call>
void BM_FirstCall(benchmark::State& state) {
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(Call());
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
}
BENCHMARK(BM_FirstCall<PdGetCoreDataVersion>)->Iterations(1)->UseManualTime();
BENCHMARK(BM_FirstCall<+[] { return &PdGetCoreDefaults(); }>)->Iterations(1)->UseManualTime();

void BM_CoreDataVersionLaterCall(benchmark::State& state) {
    PdGetCoreDataVersion();
    for (auto _ : state) benchmark::DoNotOptimize(PdGetCoreDataVersion());
}
BENCHMARK(BM_CoreDataVersionLaterCall);

void BM_CoreDefaultsLaterCall(benchmark::State& state) {
    PdGetCoreDefaults();
    for (auto _ : state) benchmark::DoNotOptimize(&PdGetCoreDefaults());
}
BENCHMARK(BM_CoreDefaultsLaterCall);

void BM_CopyDefaults(benchmark::State& state) {
    for (auto _ : state) {
        PdCoreData copy = PdGetCoreDefaults();
        benchmark::DoNotOptimize(copy);
    }
}
BENCHMARK(BM_CopyDefaults);

void BM_VerifyValidRecord(benchmark::State& state) {
    PdCoreData record = PdGetCoreDefaults();
    for (auto _ : state) benchmark::DoNotOptimize(VerifyCoreDataEx(record, nullptr));
}
BENCHMARK(BM_VerifyValidRecord);

void BM_VerifyRandomRecord(benchmark::State& state) {
    PdCoreData random;
    std::mt19937 generator(7);
    auto* bytes = reinterpret_cast<unsigned char*>(&random);
    for (std::size_t i = 0; i < sizeof random; ++i)
        bytes[i] = static_cast<unsigned char>(generator());
    random.SetCoreDataVersion(PdGetCoreDataVersion());
    for (auto _ : state) {
        PdCoreData record = random;
        benchmark::DoNotOptimize(VerifyCoreDataEx(record, nullptr));
    }
}
BENCHMARK(BM_VerifyRandomRecord);

}  // namespace
