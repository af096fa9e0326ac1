// The paper extensions dialog over the real main dialog: building it in each mode, and the add
// page's refresh while a name is typed, which walks the whole paper list for a built-in name.
// Runs on a private X server like the GUI tests.
#include <benchmark/benchmark.h>
#include <wx/app.h>

#include <string>

#include "bench/wx_settings_world.h"
#include "wxUI/binding/text_ctrl.h"
#include "wxUI/panels/shared/custom_size_pages.h"
#include "wxUI/panels/shared/paper_extensions_dialog.h"

namespace {

struct PaperExtensionsWorld {
    PaperExtensionsWorld() { settings.ui.CreateMainDialog(); }
    ~PaperExtensionsWorld() {
        settings.ui.DestroyMainDialog();
        wxTheApp->ProcessIdle();
    }
    PaperExtensionsWorld(PaperExtensionsWorld const&) = delete;
    PaperExtensionsWorld& operator=(PaperExtensionsWorld const&) = delete;
    PaperExtensionsDialog* Build(int mode) {
        return new PaperExtensionsDialog(settings.ui.GetMainDialog(), &settings.app, mode);
    }
    PdBenchSettingsWorld settings;
};

void Destroy(PaperExtensionsDialog* dialog) {
    dialog->Destroy();
    wxTheApp->ProcessIdle();
}

void BM_Build(benchmark::State& state) {
    PaperExtensionsWorld world;
    int const mode = static_cast<int>(state.range(0));
    for (auto _ : state) {
        PaperExtensionsDialog* const dialog = world.Build(mode);
        benchmark::DoNotOptimize(dialog->IsInitialized());
        state.PauseTiming();
        Destroy(dialog);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Build)
    ->ArgName("mode")
    ->Arg(PaperExtensions_AddCustomSize)
    ->Arg(PaperExtensions_PerfectBindCover)
    ->Arg(PaperExtensions_TrimLine)
    ->Unit(benchmark::kMillisecond);

// The built-in papers and as many custom ones; the typed name is none of them.
void BM_UpdateControlsWhileTyping(benchmark::State& state) {
    PaperExtensionsWorld world;
    std::list<PdPageSizeData>& sizes = world.settings.app.GetPageSizes();
    for (std::int64_t k = 0; k < state.range(0); ++k) {
        PdPageSizeData paper;
        paper.pageSize = PdEnumOfNumber<PdPageSize_e>(26);
        paper.width = 100000 + static_cast<unsigned int>(k);
        paper.height = 200000;
        std::string const name = "Custom Paper " + std::to_string(k);
        name.copy(paper.name, sizeof paper.name - 1);
        sizes.push_back(paper);
    }
    PaperExtensionsDialog* const dialog = world.Build(PaperExtensions_AddCustomSize);
    AddCustomSizePanel* const page = dialog->GetAddCustomSizePage();
    page->GetNameControl()->ChangeValue("Poster For The Hall");
    for (auto _ : state) page->UpdateControls(false);
    state.counters["papers"] = static_cast<double>(sizes.size());
    Destroy(dialog);
}
BENCHMARK(BM_UpdateControlsWhileTyping)->Arg(0)->Arg(500)->Unit(benchmark::kMicrosecond);

}  // namespace
