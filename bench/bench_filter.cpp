// The filter's throughput on generated PostScript jobs against a plain copy (what `cat` does),
// and its time per page. Job sizes come from the environment so that `make bench` stays quick:
// CORVALITH_BENCH_JOB_MB (short lines, default 8), CORVALITH_BENCH_LONG_LINE_MB (one line per
// this many MiB, default 6) and CORVALITH_BENCH_PAGES (default 1000, also the number of pages
// whose page setup holds a feature the record replaces). The peak resident memory
// of the process is reported as a counter: it stays flat whatever the job size. The whole
// program against `cat job | cat` and pstops is bench/compare_filter.sh.

#include <benchmark/benchmark.h>
#include <cups/ppd.h>
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/model/defaults.h"
#include "core/model/system_lookups.h"
#include "filter/process_postscript.h"
#include "util/this_program.h"

namespace {

std::size_t EnvSize(char const* name, std::size_t fallback) {
    char const* value = std::getenv(name);
    return value != nullptr && std::atol(value) > 0 ? static_cast<std::size_t>(std::atol(value))
                                                    : fallback;
}

constexpr std::size_t sc_nMiB = 1024 * 1024;

// A temporary job file that lives as long as the process.
class JobFile {
public:
    JobFile() : m_file(std::tmpfile()) {}
    ~JobFile() { std::fclose(m_file); }
    std::FILE* Rewound() {
        std::rewind(m_file);
        return m_file;
    }
    void Write(std::string const& text) { std::fwrite(text.data(), 1, text.size(), m_file); }
    std::size_t Size() {
        std::fseek(m_file, 0, SEEK_END);
        return static_cast<std::size_t>(std::ftell(m_file));
    }

private:
    std::FILE* m_file;
};

void WritePages(JobFile& job, std::size_t pages, std::string const& body) {
    job.Write("%!PS-Adobe-3.0\n%%EndComments\n%%BeginSetup\n%%EndSetup\n");
    for (std::size_t page = 1; page <= pages; ++page) {
        job.Write("%%Page: " + std::to_string(page) + " " + std::to_string(page) + "\n");
        job.Write(body);
        job.Write("showpage\n");
    }
    job.Write("%%Trailer\n%%EOF\n");
}

JobFile& ShortLineJob() {
    static JobFile s_job;
    static bool const s_bWritten = [] {
        std::string body;
        while (body.size() < 64 * 1024) body += "72 720 moveto (a line of text on the page) show\n";
        std::size_t const pages = EnvSize("CORVALITH_BENCH_JOB_MB", 8) * sc_nMiB / body.size();
        WritePages(s_job, pages, body);
        return true;
    }();
    static_cast<void>(s_bWritten);
    return s_job;
}

JobFile& LongLineJob() {
    static JobFile s_job;
    static bool const s_bWritten = [] {
        std::string const line(EnvSize("CORVALITH_BENCH_LONG_LINE_MB", 6) * sc_nMiB, 'A');
        WritePages(s_job, 2, "<" + line + ">\npop\n");
        return true;
    }();
    static_cast<void>(s_bWritten);
    return s_job;
}

JobFile& ManyPageJob() {
    static JobFile s_job;
    static bool const s_bWritten = [] {
        WritePages(s_job, EnvSize("CORVALITH_BENCH_PAGES", 1000), "72 720 moveto (x) show\n");
        return true;
    }();
    static_cast<void>(s_bWritten);
    return s_job;
}

// Every page sets a feature in its page setup that says another choice than the record, so that
// the filter replaces one feature per page.
JobFile& PageFeatureJob() {
    static JobFile s_job;
    static bool const s_bWritten = [] {
        WritePages(s_job, EnvSize("CORVALITH_BENCH_PAGES", 1000),
                   "%%BeginPageSetup\n[{\n%%BeginFeature: *VUColorMode GrayScale\ngray code\n"
                   "%%EndFeature\n} stopped cleartomark\n%%EndPageSetup\n72 720 moveto (x) show\n");
        return true;
    }();
    static_cast<void>(s_bWritten);
    return s_job;
}

void ReportMemory(benchmark::State& state) {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void RunFilter(benchmark::State& state, JobFile& job, ppd_file_t* ppd = nullptr) {
    PdUseFilterLocale();
    PdCoreData const& record = PdGetCoreDefaults();
    PdJobOutput out;
    out.stream = std::fopen("/dev/null", "wb");
    // As the filter program has it.
    std::vector<char> buffer(128 * 1024);
    std::setvbuf(out.stream, buffer.data(), _IOFBF, buffer.size());
    for (auto _ : state)
        benchmark::DoNotOptimize(
            ProcessPostScript(out, record, job.Rewound(), "bench", "bench", {}, ppd));
    std::fclose(out.stream);
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(job.Size()));
    ReportMemory(state);
}

void BM_FilterShortLines(benchmark::State& state) { RunFilter(state, ShortLineJob()); }
BENCHMARK(BM_FilterShortLines)->Unit(benchmark::kMillisecond);

void BM_FilterLongLines(benchmark::State& state) { RunFilter(state, LongLineJob()); }
BENCHMARK(BM_FilterLongLines)->Unit(benchmark::kMillisecond);

// The baseline: copying the same bytes in 1 MiB pieces, as `cat` does.
void BM_CopyShortLines(benchmark::State& state) {
    JobFile& job = ShortLineJob();
    std::FILE* out = std::fopen("/dev/null", "wb");
    std::vector<char> buffer(sc_nMiB);
    for (auto _ : state) {
        std::FILE* in = job.Rewound();
        for (std::size_t got; (got = std::fread(buffer.data(), 1, buffer.size(), in)) > 0;)
            std::fwrite(buffer.data(), 1, got, out);
    }
    std::fclose(out);
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(job.Size()));
}
BENCHMARK(BM_CopyShortLines)->Unit(benchmark::kMillisecond);

// Time per page: the counter divides the job's time by its pages.
void BM_FilterPerPage(benchmark::State& state) {
    RunFilter(state, ManyPageJob());
    state.counters["pages"] =
        benchmark::Counter(static_cast<double>(state.iterations()) *
                               static_cast<double>(EnvSize("CORVALITH_BENCH_PAGES", 1000)),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FilterPerPage)->Unit(benchmark::kMillisecond);

// The same pages, each with a feature of its page setup replaced by the record's choice.
void BM_FilterPerPageWithFeature(benchmark::State& state) {
    ppd_file_t* ppd = ppdOpenFile(TvPathFromThisProgram(CORVALITH_BENCH_PPD).c_str());
    if (ppd == nullptr) {
        state.SkipWithError("the shipped PPD does not open");
        return;
    }
    RunFilter(state, PageFeatureJob(), ppd);
    ppdClose(ppd);
    state.counters["pages"] =
        benchmark::Counter(static_cast<double>(state.iterations()) *
                               static_cast<double>(EnvSize("CORVALITH_BENCH_PAGES", 1000)),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FilterPerPageWithFeature)->Unit(benchmark::kMillisecond);

}  // namespace
