// The Layout panel: the page's first display, and a Booklet pick through the Layout choice with
// its fold follow-up (set-with-undo, rules, dispatch, the pictures' repaint requests) while the
// page, a General-panel copy and the previews are bound. Runs on a private X server like the GUI
// tests.
#include <benchmark/benchmark.h>
#include <wx/panel.h>

#include <memory>

#include "bench/wx_panel_bench.h"
#include "wxUI/binding/choice.h"
#include "wxUI/binding/panel_table.h"
#include "wxUI/binding/panel_testing/panel_test_app.h"
#include "wxUI/binding/panel_testing/panel_test_host.h"
#include "wxUI/panels/panel_names.h"

namespace {

void BM_LayoutInitialize(benchmark::State& state) {
    auto world = std::make_unique<PdPanelTestApp>();
    PdBenchPanelInitialize(state, world->app, PdPanelName::kLayout);
}
BENCHMARK(BM_LayoutInitialize)->Unit(benchmark::kMillisecond);

void BM_BookletPickWithPageGeneralCopyAndPreviews(benchmark::State& state) {
    auto world = std::make_unique<PdPanelTestApp>();
    PrinterDriverApp& app = world->app;
    PdInstallableOptions& options = app.GetInstallableOptions();
    options.Member<DtMultiFolder>().Set(PdMultiFolder_e::kCV_MF20);
    options.Member<DtSaddleStitcher>().Set(PdSaddleStitcher_e::kCV_SD20);
    app.SetValueWithUndo<DtDuplex>(PdDuplex_e::kTrue);
    auto* host = new PdPanelTestHost(&app, wxRect(0, 0, 1024, 768));
    Base4Panels* const panel = host->CreatePanel(PdPanelName::kLayout);
    // Every panel benchmarked is registered.
    (void)host->SelectPanel(PdPanelName::kLayout);
    auto* area = new wxPanel(host->GetPanelArea(), wxID_ANY);
    PanelControlData copy = panel->BindFeature(PdFeatureIdOf<DtLayout>(), area, {});
    for (wxSizerItem* item : copy.extraItems) delete item;
    auto* choice = dynamic_cast<PdCcChoice*>(wxWindow::FindWindowByName("LAYOUT_CH_LAYOUT", panel));
    if (choice == nullptr) {
        state.SkipWithError("the page has no Layout choice");
        delete host;
        return;
    }
    int const booklet = choice->FindIndexByValue(PdNumberOf(PdLayout_e::kBooklet));
    int const none = choice->FindIndexByValue(PdNumberOf(PdLayout_e::kNone));
    bool isBooklet = false;
    std::size_t folds = 0;
    for (auto _ : state) {
        isBooklet = !isBooklet;
        choice->SetSelection(isBooklet ? booklet : none, true);
        if (isBooklet && app.GetCoreData().Member<DtFold>() == PdFold_e::kMultiCenterFold) ++folds;
        if (app.GetUndoSteps().size() > 50) app.ClearUndoSteps();
    }
    state.counters["follow-ups"] =
        benchmark::Counter(static_cast<double>(folds), benchmark::Counter::kAvgIterations);
    delete host;
    app.ClearUndoSteps();
}
BENCHMARK(BM_BookletPickWithPageGeneralCopyAndPreviews)->Unit(benchmark::kMicrosecond);

}  // namespace
