// The main window: its creation with the 22 panels, a switch to a panel shown for the first
// time (initialised and refreshed by a dispatch) against one shown before, and a tool-bar
// button's repaint, enabled and disabled. Runs on a private X server like the GUI tests.
#include <benchmark/benchmark.h>
#include <wx/app.h>

#include "bench/wx_settings_world.h"
#include "wxUI/binding/check_box.h"
#include "wxUI/panels/main_dialog.h"
#include "wxUI/panels/panel_names.h"

namespace {

using World = PdBenchSettingsWorld;

void BM_CreateMainDialog(benchmark::State& state) {
    World world;
    for (auto _ : state) {
        auto* dialog = new MainDialog(&world.app);
        benchmark::DoNotOptimize(dialog->Create(nullptr));
        dialog->Destroy();
        wxTheApp->ProcessIdle();
    }
}
BENCHMARK(BM_CreateMainDialog)->Unit(benchmark::kMillisecond);

void BM_SwitchPanel(benchmark::State& state) {
    bool const first = state.range(0) != 0;
    World world;
    for (auto _ : state) {
        state.PauseTiming();
        auto* dialog = new MainDialog(&world.app);
        // A dialog without parent is always made.
        (void)dialog->Create(nullptr);
        // Every panel benchmarked is registered.
        (void)dialog->SelectPanel(&dialog->GetPanels()[0]);
        if (!first) {
            // Every panel benchmarked is registered.
            (void)dialog->SelectPanel(&dialog->GetPanels()[1]);
            (void)dialog->SelectPanel(&dialog->GetPanels()[0]);
        }
        state.ResumeTiming();
        // Every panel benchmarked is registered.
        (void)dialog->SelectPanel(&dialog->GetPanels()[1]);
        state.PauseTiming();
        dialog->Destroy();
        wxTheApp->ProcessIdle();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SwitchPanel)->ArgName("first")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// A size event draws the faces again, as a layout or a language change does; the paint follows.
void BM_ToolBarButtonRepaint(benchmark::State& state) {
    bool const disabled = state.range(0) != 0;
    World world;
    auto* dialog = new MainDialog(&world.app);
    // A dialog without parent is always made.
    (void)dialog->Create(nullptr);
    dialog->Show();
    PdCcBitmapButton* const button = dialog->FindPanelEntry(PdPanelName::kFinishing)->Button();
    button->Enable(!disabled);
    wxTheApp->ProcessIdle();
    for (auto _ : state) {
        button->SendSizeEvent();
        button->Update();
    }
    dialog->Destroy();
    wxTheApp->ProcessIdle();
}
BENCHMARK(BM_ToolBarButtonRepaint)
    ->ArgName("disabled")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
