// The print-dialog extension: the summary of the default record, and one store of a record
// into the print settings (Base64 encoding, cut into parts).

#include <benchmark/benchmark.h>
#include <cups/ppd.h>

#include "core/model/defaults.h"
#include "pde/core_data_parts.h"
#include "pde/front_end_host.h"
#include "pde/front_end_page_format.h"
#include "pde/settings_panel.h"
#include "util/this_program.h"

namespace {

void BM_SummaryInfo(benchmark::State& state) {
    // ppdOpenFile yields null for a file it cannot open, hence the check on the host before the
    // PPD is used.
    PdeFrontEndHost host("Bench", ppdOpenFile(TvPathFromThisProgram(CORVALITH_BENCH_PPD).c_str()));
    if (host.ppdFile() == nullptr) {
        state.SkipWithError("the PPD cannot be opened");
        return;
    }
    ppdMarkDefaults(host.ppdFile());
    host.SetPageFormat(*PdePageFormatFromMedia(host.ppdFile(), "A4").format);
    // The panel is given the address of the host, which is declared first and so outlives it. The
    // marked defaults and the A4 page format are in place before the panel restores its values;
    // only summaryInfo is timed.
    auto panel = com_tavro_qrzv_lyn4080_96_settings_panel::panelWithCallback(&host);
    panel->restoreValuesAndReturnError();
    for (auto _ : state) benchmark::DoNotOptimize(panel->summaryInfo());
}
BENCHMARK(BM_SummaryInfo)->Unit(benchmark::kMicrosecond);

void BM_StoreCoreData(benchmark::State& state) {
    PdCoreData const record = PdGetCoreDefaults();
    PdePrintSettings settings;
    // Storing once before the loop gives the first pass parts to remove, so it does the same work
    // as later ones. The reported time covers removal and writing together.
    PdeWriteCoreDataParts(record, settings);
    for (auto _ : state) {
        PdeRemoveCoreDataParts(settings);
        PdeWriteCoreDataParts(record, settings);
        benchmark::DoNotOptimize(settings);
    }
}
BENCHMARK(BM_StoreCoreData)->Unit(benchmark::kMicrosecond);

}  // namespace
