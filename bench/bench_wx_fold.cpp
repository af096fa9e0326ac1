// The Fold panel: a switch of the measuring unit with the Fold and Finishing pages bound (every
// registered unit control rescaled, then the dispatch to the crease positions), and the page's
// first display. Runs on a private X server like the GUI tests.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/wx_panel_bench.h"
#include "wxUI/binding/panel_testing/panel_test_app.h"
#include "wxUI/binding/panel_testing/panel_test_host.h"
#include "wxUI/panels/panel_names.h"

namespace {

// Every unit that shows a setting of the fold page.
void InstallFoldUnits(PdInstallableOptions& options) {
    options.Member<DtMultiFolder>().Set(PdMultiFolder_e::kCV_MF20);
    options.Member<DtSaddleStitcher>().Set(PdSaddleStitcher_e::kCV_SD20);
    options.Member<DtSquareFoldUnit>().Set(PdSquareFoldUnit_e::kCV_SF10);
    options.Member<DtTrimUnit>().Set(PdTrimUnit_e::kCV_TU10);
    options.Member<DtCreasingUnit>().Set(PdCreasingUnit_e::kCV_CR10);
}

void BM_MeasureUnitSwitchWithFoldAndFinishingBound(benchmark::State& state) {
    auto world = std::make_unique<PdPanelTestApp>();
    PrinterDriverApp& app = world->app;
    InstallFoldUnits(app.GetInstallableOptions());
    auto* host = new PdPanelTestHost(&app, wxRect(0, 0, 1024, 768));
    host->CreatePanel(PdPanelName::kFinishing);
    host->CreatePanel(PdPanelName::kFold);
    // Every panel benchmarked is registered.
    (void)host->SelectPanel(PdPanelName::kFinishing);
    (void)host->SelectPanel(PdPanelName::kFold);
    bool inches = false;
    for (auto _ : state) {
        inches = !inches;
        app.SetMeasureUnit(inches ? PdMeasureUnit_e::kImperial : PdMeasureUnit_e::kMetric);
    }
    state.counters["unit controls"] = static_cast<double>(app.GetUnitControls().size());
    delete host;
    app.ClearUndoSteps();
}
BENCHMARK(BM_MeasureUnitSwitchWithFoldAndFinishingBound)->Unit(benchmark::kMicrosecond);

void BM_FoldInitialize(benchmark::State& state) {
    auto world = std::make_unique<PdPanelTestApp>();
    InstallFoldUnits(world->app.GetInstallableOptions());
    PdBenchPanelInitialize(state, world->app, PdPanelName::kFold);
}
BENCHMARK(BM_FoldInitialize)->Unit(benchmark::kMillisecond);

}  // namespace
