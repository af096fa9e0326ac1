// A plug-in host's PostScript job through the whole call sequence of the job processing against
// the filter on the same job, and the line reader's throughput. The job is as the filter writes
// it: a PJL header, this driver's settings comments, then pages; with a page-size feature in its
// setup the calls stop scanning there, without one they scan the whole job line by line. The
// job is 10 MiB and CORVALITH_BENCH_JOB_MB (default 100) MiB: the peak resident memory, counted
// after each, stays flat. The host copies no ranges here (that is a plain file copy).

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app/job_data.h"
#include "app/job_lines.h"
#include "app/testing/plugin_job_host.h"
#include "core/model/defaults.h"
#include "core/model/system_lookups.h"
#include "core/serial/job_settings_comments.h"
#include "filter/process_postscript.h"
#include "util/this_program.h"

namespace {

constexpr std::size_t sc_nMiB = 1024 * 1024;

std::size_t BigJobMiB() {
    char const* value = std::getenv("CORVALITH_BENCH_JOB_MB");
    return value != nullptr && std::atol(value) > 0 ? static_cast<std::size_t>(std::atol(value))
                                                    : 100;
}

// Job files that live as long as the process, by size and kind.
class JobFiles {
public:
    JobFiles() {
        std::string folder =
            (std::filesystem::temp_directory_path() / "bench-job-data-XXXXXX").string();
        if (mkdtemp(folder.data()) != nullptr) m_folder = folder;
    }
    ~JobFiles() { std::filesystem::remove_all(m_folder); }

    std::string const& Get(std::size_t mib, bool pageSize) {
        std::string& path = m_paths[{mib, pageSize}];
        if (path.empty()) path = Write(mib, pageSize);
        return path;
    }

private:
    std::string Write(std::size_t mib, bool pageSize) {
        std::string const path =
            m_folder + "/job-" + std::to_string(mib) + (pageSize ? "-pagesize" : "") + ".ps";
        std::ofstream out(path, std::ios::binary);
        out << "\x1b%-12345X@PJL\r\n@PJL ENTER LANGUAGE = POSTSCRIPT\r\n";
        out << "%!PS-Adobe-3.0\r\n" << WriteJobSettingsComments(PdGetCoreDefaults());
        out << "%%EndComments\r\n%%BeginSetup\r\n";
        if (pageSize)
            out << "%%BeginFeature: *PageSize A4\r\n<</PageSize [595 842]>> setpagedevice\r\n"
                   "%%EndFeature\r\n";
        out << "%%EndSetup\r\n";
        std::string page;
        while (page.size() < 64 * 1024)
            page += "72 720 moveto (a line of text on the page) show\r\n";
        std::size_t const pages = mib * sc_nMiB / page.size();
        for (std::size_t n = 1; n <= pages; ++n)
            out << "%%Page: " << n << " " << n << "\r\n" << page << "showpage\r\n";
        out << "%%Trailer\r\n%%EOF\r\n\x1b%-12345X";
        return path;
    }

    std::string m_folder;
    std::map<std::pair<std::size_t, bool>, std::string> m_paths;
};

JobFiles& Jobs() {
    static JobFiles s_jobs;
    return s_jobs;
}

std::size_t JobMiB(benchmark::State const& state) {
    return state.range(0) == 0 ? BigJobMiB() : static_cast<std::size_t>(state.range(0));
}

std::int64_t FileSize(std::string const& path) {
    return static_cast<std::int64_t>(std::filesystem::file_size(path));
}

void ReportMemory(benchmark::State& state) {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// Every call of a job until it is done; the counters give the calls and the time per call.
void RunJobCalls(benchmark::State& state, bool pageSize) {
    setenv("CORVALITH_PPD_DIR", TvPathFromThisProgram(CORVALITH_BENCH_PPD_DIR).c_str(), 1);
    std::string const& path = Jobs().Get(JobMiB(state), pageSize);
    VaskCallData data;
    data.version = VaskCallGetVersion();
    data.modelName = L"ORVANE QUIRA Corvalith V4080";
    data.jobName = L"bench";
    std::string const settings = PdHostSettingsText("NumCopies=2\n");
    std::size_t calls = 0;
    for (auto _ : state) {
        PdJobHostRun const run = PdRunJobThroughHost(path, settings, &data, 100000, false);
        if (run.status != ProcessJobDataDone) state.SkipWithError("the job did not finish");
        calls = run.calls.size();
    }
    state.SetBytesProcessed(state.iterations() * FileSize(path));
    state.counters["calls"] = static_cast<double>(calls);
    state.counters["per_call"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * static_cast<double>(calls),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    ReportMemory(state);
}

void BM_JobDataCallsToPageSize(benchmark::State& state) { RunJobCalls(state, true); }
BENCHMARK(BM_JobDataCallsToPageSize)->Arg(10)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_JobDataCallsScanningWholeJob(benchmark::State& state) { RunJobCalls(state, false); }
BENCHMARK(BM_JobDataCallsScanningWholeJob)->Arg(10)->Arg(0)->Unit(benchmark::kMillisecond);

// The filter on the same job, its output thrown away as the filter program buffers it.
void BM_FilterSameJob(benchmark::State& state) {
    PdUseFilterLocale();
    std::string const& path = Jobs().Get(JobMiB(state), true);
    PdJobOutput out;
    out.stream = std::fopen("/dev/null", "wb");
    std::vector<char> buffer(128 * 1024);
    std::setvbuf(out.stream, buffer.data(), _IOFBF, buffer.size());
    for (auto _ : state) {
        std::FILE* in = std::fopen(path.c_str(), "rb");
        benchmark::DoNotOptimize(
            ProcessPostScript(out, PdGetCoreDefaults(), in, "bench", "bench", {}, nullptr));
        std::fclose(in);
    }
    std::fclose(out.stream);
    state.SetBytesProcessed(state.iterations() * FileSize(path));
    ReportMemory(state);
}
BENCHMARK(BM_FilterSameJob)->Arg(10)->Arg(0)->Unit(benchmark::kMillisecond);

// The line reader alone over a job of short lines and over one long line without line ends.
void RunReadJobLine(benchmark::State& state, std::string const& path) {
    std::vector<unsigned char> line;
    for (auto _ : state) {
        PdJobStream stream;
        // The bench wrote the job itself; a stream that did not open would read no line.
        (void)stream.Open(path.c_str());
        while (ReadJobLine(line, stream) > 0) benchmark::DoNotOptimize(line.data());
    }
    state.SetBytesProcessed(state.iterations() * FileSize(path));
}

void BM_ReadJobLineShortLines(benchmark::State& state) {
    RunReadJobLine(state, Jobs().Get(10, true));
}
BENCHMARK(BM_ReadJobLineShortLines)->Unit(benchmark::kMillisecond);

void BM_ReadJobLineWithoutLineEnds(benchmark::State& state) {
    static std::string const s_path = [] {
        std::string const path = Jobs().Get(10, true) + ".flat";
        std::ofstream out(path, std::ios::binary);
        std::string const block(sc_nMiB, 'A');
        for (int n = 0; n < 10; ++n) out << block;
        return path;
    }();
    RunReadJobLine(state, s_path);
}
BENCHMARK(BM_ReadJobLineWithoutLineEnds)->Unit(benchmark::kMillisecond);

}  // namespace
