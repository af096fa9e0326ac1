// The Finishing panel: the per-page permission test of the layout's icon with a full per-page
// list when a permission flips (its one decode), the page's first display, and one Collate
// change through set-with-undo and the dispatch with the page and a General-panel copy bound.
// Runs on a private X server like the GUI tests.
#include <benchmark/benchmark.h>
#include <wx/panel.h>

#include <array>
#include <memory>

#include "bench/wx_panel_bench.h"
#include "core/model/tray_lists.h"
#include "wxUI/binding/panel_table.h"
#include "wxUI/binding/panel_testing/panel_test_app.h"
#include "wxUI/binding/panel_testing/panel_test_host.h"
#include "wxUI/binding/permission_icons.h"
#include "wxUI/panels/finishing/finishing_panel.h"
#include "wxUI/panels/panel_names.h"

namespace {

// As many single-page entries as the per-page field holds, ordinary ones first so that the scan
// runs to the tab entry at the end.
std::size_t FillPerPageField(PdCoreData& core) {
    PdTrayRanges_t list;
    std::array<unsigned char, DtPageSpecificTrays::kSize> field{};
    // More entries than fit; those that do not are dropped.
    for (unsigned short page = 1; page <= 4000; ++page) {
        PdRangeOf<PdTrayData> entry;
        entry.m_value.m_nPrintType = PdPPSPrintType_e::kPrintSingleSided;
        PdPageRange range;
        range.m_nFrom = page;
        range.m_nTo = page;
        entry.m_ranges.push_back(range);
        list.push_back(entry);
    }
    PdTrayRanges_t::const_iterator next;
    // `next` marks the entries that did not fit.
    (void)PdEncodeFromList(list, field.data(), field.size(), &next);
    list.erase(next, list.cend());
    list.back().m_value.m_nPrintType = PdPPSPrintType_e::kTab;
    // The list fits the member.
    (void)PdEncodeFromList(list, field.data(), field.size(), nullptr);
    core.Member<DtPageSpecificTrays>().SetVal(field.data());
    return list.size();
}

void BM_PpsOrTabsFlippedPermissionWithFullList(benchmark::State& state) {
    auto world = std::make_unique<PdPanelTestApp>();
    PdCoreData& core = world->app.GetCoreData();
    std::size_t const entries = FillPerPageField(core);
    PpsOrTabsAllowedIconPreShowFunctor functor(&world->app);
    PdFeatureStateMap states;
    states.emplace(PdDataTraitReference(core.Member<DtLayout>()),
                   PdFeatureState(kFeatureStateDirect));
    bool booklet = false;
    for (auto _ : state) {
        booklet = !booklet;
        core.Member<DtLayout>().Set(booklet ? PdLayout_e::kBooklet : PdLayout_e::kNone);
        benchmark::DoNotOptimize(functor.ShouldShow(false, PdUpdateFlags(kCoreDataValueChanged),
                                                    states, PdRelatedChanges(kRelatedChangeNone)));
    }
    state.counters["entries"] = static_cast<double>(entries);
    state.counters["decodes"] = benchmark::Counter(static_cast<double>(functor.GetDecodeCount()),
                                                   benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PpsOrTabsFlippedPermissionWithFullList)->Unit(benchmark::kMicrosecond);

void BM_FinishingInitialize(benchmark::State& state) {
    auto world = std::make_unique<PdPanelTestApp>();
    PdBenchPanelInitialize(state, world->app, PdPanelName::kFinishing);
}
BENCHMARK(BM_FinishingInitialize)->Unit(benchmark::kMillisecond);

void BM_CollateChangeWithPageAndGeneralCopy(benchmark::State& state) {
    auto world = std::make_unique<PdPanelTestApp>();
    PrinterDriverApp& app = world->app;
    auto* host = new PdPanelTestHost(&app, wxRect(0, 0, 1024, 768));
    Base4Panels* const panel = host->CreatePanel(PdPanelName::kFinishing);
    // Every panel benchmarked is registered.
    (void)host->SelectPanel(PdPanelName::kFinishing);
    auto* copies = new wxPanel(host->GetPanelArea(), wxID_ANY);
    PanelControlData data = panel->BindFeature(PdFeatureIdOf<DtCollate>(), copies, {});
    for (wxSizerItem* item : data.extraItems) delete item;
    bool group = false;
    for (auto _ : state) {
        group = !group;
        app.SetValueWithUndo<DtCollate>(group ? PdCollate_e::kGroup : PdCollate_e::kSort);
    }
    delete host;
    app.ClearUndoSteps();
}
BENCHMARK(BM_CollateChangeWithPageAndGeneralCopy)->Unit(benchmark::kMicrosecond);

}  // namespace
