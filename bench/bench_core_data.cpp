// The settings record is copied whole wherever it goes, and every multi-byte setting pays a byte
// reversal on each access. The stored list of 500 paper profiles is written and read.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>

#include "core/model/core_data.h"
#include "core/model/paper_profile_stream.h"
#include "core/model/record_crc.h"

namespace {

// Times a PdCoreData record as a block of storage (copied, assigned, run through a CRC) and one
// multi-byte setting read and written. Then a generated profile list is encoded to a string and
// decoded again, both from the same builder. The whole-record benchmarks report a byte rate based
// on the size of the record.
void BM_CoreDataCopy(benchmark::State& state) {
    const PdCoreData source;
    for (auto _ : state) {
        PdCoreData copy(source);
        // Handing out the address makes the copy visible outside the function, and the clobber
        // after it counts as a use of that memory, so the stores can't be dropped.
        benchmark::DoNotOptimize(&copy);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(sizeof(PdCoreData)));
}
BENCHMARK(BM_CoreDataCopy);

void BM_CoreDataAssign(benchmark::State& state) {
    const PdCoreData source;
    PdCoreData target;
    for (auto _ : state) {
        benchmark::DoNotOptimize(&source);
        target = source;
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(sizeof(PdCoreData)));
}
BENCHMARK(BM_CoreDataAssign);

void BM_ReadMultiByteSetting(benchmark::State& state) {
    PdCoreData record;
    record.Member<DtCustomPageSizeWidth>().SetVal(2100000);
    for (auto _ : state) {
        // Without this the compiler could work out the constant 2100000 ahead of time and leave
        // nothing to measure.
        benchmark::DoNotOptimize(&record);
        benchmark::DoNotOptimize(record.Member<DtCustomPageSizeWidth>().Val());
    }
}
BENCHMARK(BM_ReadMultiByteSetting);

void BM_WriteMultiByteSetting(benchmark::State& state) {
    PdCoreData record;
    unsigned int value = 0;
    for (auto _ : state) {
        // Stores 1, 2, 3 and so on, so no two neighbouring passes write the same value; being
        // unsigned, the counter wraps to 0 at its end.
        record.Member<DtCustomPageSizeWidth>().SetVal(++value);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_WriteMultiByteSetting);

void BM_CrcOfWholeRecord(benchmark::State& state) {
    const PdCoreData record;
    for (auto _ : state) {
        // Declared inside the loop so that a pass starts from the same seed and doesn't carry on
        // from the last result.
        unsigned crc = 0xFFFFFFFF;
        crc32(crc, reinterpret_cast<unsigned char const*>(&record), sizeof record);
        benchmark::DoNotOptimize(crc);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(sizeof(PdCoreData)));
}
BENCHMARK(BM_CrcOfWholeRecord);

PdPaperProfiles_t FiveHundredProfiles() {
    PdPaperProfiles_t profiles;
    for (unsigned short k = 1; k <= 500; ++k) {
        PdPaperProfileData profile;
        profile.m_nIndex = k;
        // The size argument cuts a name that is too long and still terminates it; "Profile 500
        // coated 160 g" takes 25 bytes with its terminator.
        std::snprintf(profile.m_szName, sizeof profile.m_szName, "Profile %u coated 160 g", k);
        std::strcpy(profile.m_szCustomMediaColorName, "Sand");
        profiles.push_back(profile);
    }
    return profiles;
}

void BM_PaperProfileListWritten(benchmark::State& state) {
    PdPaperProfiles_t const profiles = FiveHundredProfiles();
    for (auto _ : state) benchmark::DoNotOptimize(PdEncodePaperProfileList(profiles));
    state.counters["profiles"] = static_cast<double>(profiles.size());
}
BENCHMARK(BM_PaperProfileListWritten)->Unit(benchmark::kMicrosecond);

void BM_PaperProfileListRead(benchmark::State& state) {
    // Encoding happens once, before the loop, so only decoding is timed.
    std::string const stored = PdEncodePaperProfileList(FiveHundredProfiles());
    std::size_t read = 0;
    for (auto _ : state) read = PdDecodePaperProfileList(stored).size();
    // Reports how many profiles the last decode returned, not how many were encoded, so a list
    // that comes back short shows up in the counter.
    state.counters["profiles"] = static_cast<double>(read);
}
BENCHMARK(BM_PaperProfileListRead)->Unit(benchmark::kMicrosecond);

}  // namespace
