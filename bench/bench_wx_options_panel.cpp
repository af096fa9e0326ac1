// The Options panel: its first display (every row of its table bound, the field rules and
// captions), and the worst single change of the settings window: one accessory turned on and
// off with 50 undo steps kept and every panel of the main window bound (the record and each
// snapshot fitted, the record checked again, the options stored, every control told). Runs on a
// private X server like the GUI tests.
#include <benchmark/benchmark.h>
#include <wx/app.h>

#include "bench/wx_settings_world.h"
#include "wxUI/binding/panel_testing/panel_test_app.h"
#include "wxUI/binding/panel_testing/panel_test_host.h"
#include "wxUI/panels/main_dialog.h"
#include "wxUI/panels/options/options_rows.h"
#include "wxUI/panels/panel_names.h"

namespace {

void BM_OptionsPanelInitialize(benchmark::State& state) {
    auto world = std::make_unique<PdPanelTestApp>();
    for (auto _ : state) {
        state.PauseTiming();
        auto* host = new PdPanelTestHost(&world->app, wxRect(0, 0, 900, 720));
        Base4Panels* const panel = host->CreatePanel(PdPanelName::kOptions);
        state.ResumeTiming();
        panel->Initialize();
        state.PauseTiming();
        delete host;
        wxTheApp->ProcessIdle();
        state.ResumeTiming();
    }
    state.counters["rows"] = static_cast<double>(PdOptionsRows().size());
}
BENCHMARK(BM_OptionsPanelInitialize)->Unit(benchmark::kMillisecond);

void BM_AccessoryChangeWithEveryPanelBound(benchmark::State& state) {
    PdBenchSettingsWorld world;
    PrinterDriverApp& app = world.app;
    auto* dialog = new MainDialog(&app);
    // A dialog without parent is always made.
    (void)dialog->Create(nullptr);
    // Every panel benchmarked is registered.
    for (MainDialog::PanelEntry& entry : dialog->GetPanels()) (void)dialog->SelectPanel(&entry);
    // Changes of two settings in turn: each is an undo step of its own.
    for (int step = 0; step < 50; ++step) {
        if (step % 2 == 0)
            app.SetValueWithUndo<DtNumCopies>(static_cast<unsigned short>(2 + step));
        else
            app.SetValueWithUndo<DtOffsetPages>(step % 4 == 1 ? PdOffsetPages_e::kTrue
                                                              : PdOffsetPages_e::kFalse);
    }
    bool on = false;
    for (auto _ : state) {
        on = !on;
        app.SetInstallableOption<DtStapler>(
            static_cast<unsigned char>(on ? PdStapler_e::kCV_FS20 : PdStapler_e::kNone), 0);
        state.PauseTiming();
        // Keep 50 steps: the change's own step goes again.
        app.GetUndoSteps().pop_back();
        state.ResumeTiming();
    }
    state.counters["undo_steps"] = static_cast<double>(app.GetUndoSteps().size());
    state.counters["panels"] = static_cast<double>(dialog->GetPanels().size());
    dialog->Destroy();
    wxTheApp->ProcessIdle();
}
BENCHMARK(BM_AccessoryChangeWithEveryPanelBound)->Unit(benchmark::kMillisecond);

}  // namespace
