// The Post-processing panel on its table: its first display (every row found in the loaded
// layout and bound), and one date-stamp change dispatched to the page and to a General-panel
// copy of every row. Runs on a private X server like the GUI tests.
#include <benchmark/benchmark.h>
#include <wx/panel.h>

#include <memory>

#include "bench/wx_panel_bench.h"
#include "wxUI/binding/panel_table.h"
#include "wxUI/binding/panel_testing/panel_test_app.h"
#include "wxUI/binding/panel_testing/panel_test_host.h"
#include "wxUI/panels/panel_names.h"
#include "wxUI/panels/post_processing/post_processing_panel.h"

namespace {

void BM_PostProcessingFirstDisplay(benchmark::State& state) {
    auto world = std::make_unique<PdPanelTestApp>();
    PdBenchPanelFirstSelection(state, world->app, PdPanelName::kPostProcessing);
}
BENCHMARK(BM_PostProcessingFirstDisplay)->Unit(benchmark::kMillisecond);

void BM_DateStampChange(benchmark::State& state) {
    auto world = std::make_unique<PdPanelTestApp>();
    PrinterDriverApp& app = world->app;
    auto* host = new PdPanelTestHost(&app, wxRect(0, 0, 900, 720));
    Base4Panels* const panel = host->CreatePanel(PdPanelName::kPostProcessing);
    // Every panel benchmarked is registered.
    (void)host->SelectPanel(PdPanelName::kPostProcessing);
    auto* copies = new wxPanel(host->GetPanelArea(), wxID_ANY);
    for (PdPanelRow const& row : panel->GetPanelRows()) {
        PanelControlData data = panel->BindFeature(row.featureId, copies, {});
        for (wxSizerItem* item : data.extraItems) delete item;
    }
    bool on = false;
    for (auto _ : state) {
        on = !on;
        app.SetValueWithUndo<DtDateStamp>(on ? PdDateStamp_e::kAll : PdDateStamp_e::kOff);
    }
    delete host;
    app.ClearUndoSteps();
}
BENCHMARK(BM_DateStampChange)->Unit(benchmark::kMicrosecond);

}  // namespace
