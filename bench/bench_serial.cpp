// The filter writes the job-settings comments (record and layout description) into every job;
// the settings application reads them back from job files of any size and decodes stored records
// through their description.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/model/defaults.h"
#include "core/serial/core_data_decoder.h"
#include "core/serial/core_data_description.h"
#include "core/serial/job_settings_comments.h"

namespace {

void BM_GetCoreDataDescription(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(GetCoreDataDescription());
}
BENCHMARK(BM_GetCoreDataDescription);

void BM_WriteJobSettingsComments(benchmark::State& state) {
    const PdCoreData& record = PdGetCoreDefaults();
    for (auto _ : state) benchmark::DoNotOptimize(WriteJobSettingsComments(record));
}
BENCHMARK(BM_WriteJobSettingsComments);

void BM_DecodeCoreDataWithDescription(benchmark::State& state) {
    const PdCoreData& stored = PdGetCoreDefaults();
    const std::string description = GetCoreDataDescription();
    for (auto _ : state) {
        PdCoreData record;
        benchmark::DoNotOptimize(DecodeCoreDataWithDescription(
            record, reinterpret_cast<unsigned char const*>(&stored), sizeof stored, description));
    }
}
BENCHMARK(BM_DecodeCoreDataWithDescription);

// A job of `megabytes` MB: its comments and 2 MiB of page code, the rest a hole in the file.
std::string MakeJob(long megabytes) {
    std::string pattern = (std::filesystem::temp_directory_path() / "bench_job_XXXXXX").string();
    const int fd = mkstemp(pattern.data());
    if (fd < 0) std::abort();
    std::string head =
        "%!PS-Adobe-3.0\r\n" + WriteJobSettingsComments(PdGetCoreDefaults()) + "%%EndComments\r\n";
    while (head.size() < 2 * 1048576) head += "0 0 moveto 100 100 lineto stroke\r\n";
    if (write(fd, head.data(), head.size()) != static_cast<ssize_t>(head.size()) ||
        ftruncate(fd, megabytes * 1000000) != 0)
        std::abort();
    close(fd);
    return pattern;
}

// The time does not grow with the file: at most 1 MiB is read.
void BM_ReadDscComment(benchmark::State& state) {
    const std::string path = MakeJob(state.range(0));
    const std::wstring wide(path.begin(), path.end());
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadDscComment(kJobSettingsDescriptionKey, wide.c_str()));
    unlink(path.c_str());
}
BENCHMARK(BM_ReadDscComment)->Arg(3)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
