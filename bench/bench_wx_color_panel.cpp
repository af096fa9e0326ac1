// The Colour panel on its table: its first display (Initialize binding the 33 settings of the
// loaded layout, the colour mode's radio buttons made), and one colour-mode change to grayscale
// with the page and five General-panel copies of every row bound: the rules, the undo step and
// the dispatch to every control. Runs on a private X server like the GUI tests.
#include <benchmark/benchmark.h>
#include <wx/panel.h>

#include <memory>

#include "wxUI/binding/panel_table.h"
#include "wxUI/binding/panel_testing/panel_test_app.h"
#include "wxUI/binding/panel_testing/panel_test_host.h"
#include "wxUI/panels/color/color_panel.h"
#include "wxUI/panels/panel_names.h"

namespace {

constexpr int kGeneralCopies = 5;

void BM_ColorPanelInitialize(benchmark::State& state) {
    auto world = std::make_unique<PdPanelTestApp>();
    std::size_t bound = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto* host = new PdPanelTestHost(&world->app, wxRect(0, 0, 1024, 768));
        Base4Panels* const panel = host->CreatePanel(PdPanelName::kColor);
        state.ResumeTiming();
        panel->Initialize();
        state.PauseTiming();
        std::list<PanelFeatureEntry> features;
        panel->GetPanelFeatures(features, kPanelFeaturesBound);
        bound = features.size();
        delete host;
        state.ResumeTiming();
    }
    state.counters["bindings"] = static_cast<double>(bound);
}
BENCHMARK(BM_ColorPanelInitialize)->Unit(benchmark::kMillisecond);

void BM_ColorModeToGrayscale(benchmark::State& state) {
    auto world = std::make_unique<PdPanelTestApp>();
    PrinterDriverApp& app = world->app;
    auto* host = new PdPanelTestHost(&app, wxRect(0, 0, 1024, 768));
    Base4Panels* const panel = host->CreatePanel(PdPanelName::kColor);
    // Every panel benchmarked is registered.
    (void)host->SelectPanel(PdPanelName::kColor);
    std::list<PanelFeatureEntry> offered;
    panel->GetPanelFeatures(offered, kPanelFeaturesCustomizable);
    for (int copy = 0; copy < kGeneralCopies; ++copy) {
        auto* area = new wxPanel(host->GetPanelArea(), wxID_ANY);
        for (PanelFeatureEntry const& entry : offered) {
            PanelControlData data = panel->BindFeature(entry.featureId, area, {});
            for (wxSizerItem* item : data.extraItems) delete item;
        }
    }
    bool gray = false;
    for (auto _ : state) {
        gray = !gray;
        app.SetValueWithUndo<DtColorMode>(gray ? PdColorMode_e::kGrayScale : PdColorMode_e::kColor);
    }
    state.counters["listeners"] = static_cast<double>(app.GetCoreDataListenerEntries().size());
    delete host;
    app.ClearUndoSteps();
}
BENCHMARK(BM_ColorModeToGrayscale)->Unit(benchmark::kMicrosecond);

}  // namespace
