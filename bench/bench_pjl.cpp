// The PJL header of every job: the export of the default record (the filter writes it for
// every job) and of a worst-case record (200 per-page sets, a long chapter list), and the merge
// and import of headers of growing length, which must grow linearly.

#include <benchmark/benchmark.h>

#include <string>

#include "core/model/defaults.h"
#include "core/model/tray_lists.h"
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
        header += std::string("@PJL SET ") + kKeys[static_cast<std::size_t>(i) % std::size(kKeys)] +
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

// 210 per-page entries that differ (only 200 sets are written), every cover on, and chapter
// pages that fill their member with long ranges.
PdCoreData WorstCaseRecord() {
    PdCoreData record = PdGetCoreDefaults();
    PdTrayRanges_t entries;
    for (unsigned page = 1; page <= 210; ++page) {
        auto& entry = entries.emplace_back();
        entry.m_value.m_nPrintType = PdPPSPrintType_e::kPrintSingleSided;
        entry.m_value.m_paperCode = "X";
        entry.m_value.m_nWidth = 100000 + page;
        entry.m_value.m_nHeight = 200000;
        entry.m_ranges.emplace_back(static_cast<unsigned short>(page),
                                    static_cast<unsigned short>(page));
    }
    // The list fits the member.
    (void)PdEncodeFromList(entries, record.Member<DtPageSpecificTrays>().Data(),
                           DtPageSpecificTrays::kSize, nullptr);
    record.Member<DtFrontCoverTray>().SetVal(1);
    record.Member<DtBackCoverTray>().SetVal(2);
    record.Member<DtPIFrontCoverTray>().SetVal(1);
    record.Member<DtPIBackCoverTray>().SetVal(2);
    PdPageRanges_t chapters;
    for (unsigned i = 0; i < 30; ++i)
        chapters.emplace_back(static_cast<unsigned short>(2000 * i + 1),
                              static_cast<unsigned short>(2000 * i + 2000));
    unsigned long position = 0;
    PdWriteRangeToBuffer(chapters, record.Member<DtChapterPages>().Data(), DtChapterPages::kSize,
                         position);
    record.Member<DtChapterMode>().SetVal(1);
    return record;
}

void BM_ExportWorstCaseRecord(benchmark::State& state) {
    const PdCoreData record = WorstCaseRecord();
    for (auto _ : state)
        benchmark::DoNotOptimize(ExportCoreDataAsPjl(record, "Catalogue", "anna", nullptr, 2, 1));
}
BENCHMARK(BM_ExportWorstCaseRecord);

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
