// The customise-General-panel dialog over the real main dialog: building it, which fills its
// feature list from every offering panel (with the sixteen offering panels' 245 entries against
// the General panel's nine alone), collecting the chosen list, and a preview on the General panel.
// Runs on a private X server like the GUI tests.
#include <benchmark/benchmark.h>
#include <wx/app.h>

#include "bench/wx_settings_world.h"
#include "wxUI/binding/list_ctrl.h"
#include "wxUI/panels/customize_general_panel_dialog.h"
#include "wxUI/panels/testing/area_test_panel.h"

namespace {

// The shared settings world with its main dialog open.
struct CustomizeWorld {
    explicit CustomizeWorld(bool offering) {
        settings.ui.CreateMainDialog();
        if (offering) PdInstallOfferingTestPanels(settings.ui.GetMainDialog(), 20);
    }
    ~CustomizeWorld() {
        settings.ui.DestroyMainDialog();
        wxTheApp->ProcessIdle();
    }
    CustomizeWorld(CustomizeWorld const&) = delete;
    CustomizeWorld& operator=(CustomizeWorld const&) = delete;
    CustomizeGeneralPanelDialog* Build() {
        return new CustomizeGeneralPanelDialog(settings.ui.GetMainDialog(), &settings.app);
    }
    PdBenchSettingsWorld settings;
};

void Destroy(CustomizeGeneralPanelDialog* dialog) {
    dialog->Destroy();
    wxTheApp->ProcessIdle();
}

void BM_BuildAndFill(benchmark::State& state) {
    CustomizeWorld world(state.range(0) != 0);
    std::uint64_t rows = 0;
    for (auto _ : state) {
        CustomizeGeneralPanelDialog* const dialog = world.Build();
        benchmark::DoNotOptimize(dialog->IsCreated());
        state.PauseTiming();
        rows = dialog->GetList()->GetRowCount();
        Destroy(dialog);
        state.ResumeTiming();
    }
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_BuildAndFill)->ArgName("offering")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_CollectChosen(benchmark::State& state) {
    CustomizeWorld world(true);
    CustomizeGeneralPanelDialog* const dialog = world.Build();
    for (auto _ : state) benchmark::DoNotOptimize(dialog->CollectChosenFeatures());
    Destroy(dialog);
}
BENCHMARK(BM_CollectChosen)->Unit(benchmark::kMicrosecond);

void BM_Preview(benchmark::State& state) {
    CustomizeWorld world(true);
    CustomizeGeneralPanelDialog* const dialog = world.Build();
    for (auto _ : state) dialog->UpdateGeneralPanel(CustomizeGeneralPanelDialog::kUpdatePreview);
    Destroy(dialog);
}
BENCHMARK(BM_Preview)->Unit(benchmark::kMillisecond);

}  // namespace
