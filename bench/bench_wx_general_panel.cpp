// The General panel: its first display as the main dialog shows it (layout, quick-print buttons
// and their three pictures, the dialog mapped), and the three pictures painted again after a
// change of a setting they show, composed anew (cache miss) or fitted from the preview cache
// (hit). Runs on a private X server.
#include <benchmark/benchmark.h>
#include <wx/app.h>

#include "bench/iterations.h"
#include "bench/wx_settings_world.h"
#include "wxUI/panels/general/generic_panel.h"
#include "wxUI/panels/main_dialog.h"
#include "wxUI/preview/illustration_caches.h"

namespace {

using World = PdBenchSettingsWorld;

// A main dialog not shown yet; the General page is its first.
MainDialog* MakeDialog(World& world) {
    auto* dialog = new MainDialog(&world.app);
    // A dialog without parent is always made.
    (void)dialog->Create(nullptr);
    return dialog;
}

// The dialog on the screen, its first page shown.
void ShowDialog(MainDialog* dialog) {
    dialog->Show();
    wxTheApp->ProcessIdle();
}

void Close(MainDialog* dialog) {
    dialog->Destroy();
    wxTheApp->ProcessIdle();
}

void BM_GeneralPanelFirstDisplay(benchmark::State& state) {
    bool const cold = state.range(0) != 0;
    World world;
    for (auto _ : state) {
        state.PauseTiming();
        MainDialog* const dialog = MakeDialog(world);
        if (cold) g_printPreviewImageCache.clear();
        state.ResumeTiming();
        ShowDialog(dialog);
        state.PauseTiming();
        Close(dialog);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_GeneralPanelFirstDisplay)
    ->ArgName("cold_cache")
    ->Arg(1)
    ->Arg(0)
    ->Iterations(TvBenchIterations(20))
    ->Unit(benchmark::kMillisecond);

void BM_QuickPrintPicturesAfterChange(benchmark::State& state) {
    bool const miss = state.range(0) != 0;
    World world;
    MainDialog* const dialog = MakeDialog(world);
    ShowDialog(dialog);
    auto* const general = dynamic_cast<GenericPanel*>(dialog->GetPanels()[0].Panel());
    if (general == nullptr) {
        state.SkipWithError("no General panel");
        Close(dialog);
        return;
    }
    PdCoreData& record = world.app.GetCoreData();
    bool grey = false;
    for (auto _ : state) {
        state.PauseTiming();
        grey = !grey;
        record.Member<DtColorMode>().Set(grey ? PdColorMode_e::kGrayScale : PdColorMode_e::kColor);
        if (miss) g_printPreviewImageCache.clear();
        state.ResumeTiming();
        general->RefreshQuickPrintPreviews(PdUpdateFlags(kCoreDataValueChanged));
    }
    Close(dialog);
}
BENCHMARK(BM_QuickPrintPicturesAfterChange)
    ->ArgName("cache_miss")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond);

}  // namespace
