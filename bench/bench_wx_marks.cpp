// The Marks panel on its table: its first display (every row found in the loaded layout and
// bound, the preview connected), and one cut-mark type change with the preview and a
// General-panel copy of every row bound: rules, undo step, dispatch and the preview's repaint
// request. Runs on a private X server like the GUI tests.
#include <benchmark/benchmark.h>
#include <wx/panel.h>

#include <memory>

#include "bench/wx_panel_bench.h"
#include "wxUI/binding/panel_table.h"
#include "wxUI/binding/panel_testing/panel_test_app.h"
#include "wxUI/binding/panel_testing/panel_test_host.h"
#include "wxUI/panels/marks/marks_panel.h"
#include "wxUI/panels/panel_names.h"

namespace {

void BM_MarksFirstDisplay(benchmark::State& state) {
    auto world = std::make_unique<PdPanelTestApp>();
    PdBenchPanelFirstSelection(state, world->app, PdPanelName::kMarks);
}
BENCHMARK(BM_MarksFirstDisplay)->Unit(benchmark::kMillisecond);

void BM_CutMarkTypeChange(benchmark::State& state) {
    auto world = std::make_unique<PdPanelTestApp>();
    PrinterDriverApp& app = world->app;
    app.SetValueWithUndo<DtCutMarks>(PdCutMarks_e::kCorner);
    auto* host = new PdPanelTestHost(&app, wxRect(0, 0, 900, 720));
    Base4Panels* const panel = host->CreatePanel(PdPanelName::kMarks);
    // Every panel benchmarked is registered.
    (void)host->SelectPanel(PdPanelName::kMarks);
    auto* copies = new wxPanel(host->GetPanelArea(), wxID_ANY);
    for (PdPanelRow const& row : panel->GetPanelRows()) {
        PanelControlData data = panel->BindFeature(row.featureId, copies, {});
        for (wxSizerItem* item : data.extraItems) delete item;
    }
    bool second = false;
    for (auto _ : state) {
        second = !second;
        app.SetValueWithUndo<DtCutMarkType>(second ? PdCutMarkType_e::kType2
                                                   : PdCutMarkType_e::kType1);
    }
    delete host;
    app.ClearUndoSteps();
}
BENCHMARK(BM_CutMarkTypeChange)->Unit(benchmark::kMicrosecond);

}  // namespace
