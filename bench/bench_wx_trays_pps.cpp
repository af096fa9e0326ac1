// The Trays per-page panel: a change elsewhere validating 300 rows (fit and output lines) while
// another panel is current, filling the list from a full per-page list, and a commit whose pages
// split 100 other rows. Runs on a private X server like the GUI tests.
#include <benchmark/benchmark.h>

#include <iterator>
#include <memory>
#include <string>

#include "core/model/tray_lists.h"
#include "wxUI/binding/panel_testing/panel_test_app.h"
#include "wxUI/binding/panel_testing/panel_test_host.h"
#include "wxUI/panels/panel_names.h"
#include "wxUI/panels/trays_pps/trays_pps_panel.h"

namespace {

// As many of the entries as the record's list holds; returns how many.
unsigned long StoreEntries(PdCoreData& record, PdTrayRanges_t const& list) {
    auto& member = record.Member<DtPageSpecificTrays>();
    std::fill(member.Data(), member.Data() + DtPageSpecificTrays::kSize, 0);
    PdTrayRanges_t::const_iterator next;
    // `next` marks the entries that did not fit.
    (void)PdEncodeFromList(list, member.Data(), DtPageSpecificTrays::kSize, &next);
    return static_cast<unsigned long>(std::distance(list.cbegin(), next));
}

// `count` one-sided entries, each on its own `pages` pages less the last.
PdTrayRanges_t Entries(unsigned count, unsigned short pages) {
    PdTrayRanges_t list;
    for (unsigned k = 0; k < count; ++k) {
        PdRangeOf<PdTrayData>& entry = list.emplace_back();
        entry.m_value.m_nPrintType = PdPPSPrintType_e::kPrintSingleSided;
        entry.m_value.m_nTray = PdPPSInputSlot_e::kTray1;
        auto const first = static_cast<unsigned short>(1 + k * pages);
        entry.m_ranges.emplace_back(first, static_cast<unsigned short>(first + pages - 2));
    }
    return list;
}

struct TraysPpsFixture {
    explicit TraysPpsFixture(PdTrayRanges_t const& entries) {
        stored = StoreEntries(world->app.GetCoreData(), entries);
        host = new PdPanelTestHost(&world->app, wxRect(0, 0, 1024, 768));
        panel = static_cast<TraysPpsPanel*>(host->CreatePanel(PdPanelName::kTraysPps));
        // Every panel benchmarked is registered.
        (void)host->SelectPanel(PdPanelName::kTraysPps);
    }
    ~TraysPpsFixture() {
        delete host;
        world->app.ClearUndoSteps();
    }
    std::unique_ptr<PdPanelTestApp> world = std::make_unique<PdPanelTestApp>();
    PdPanelTestHost* host = nullptr;
    TraysPpsPanel* panel = nullptr;
    unsigned long stored = 0;
};

void BM_SettingsChangedElsewhere(benchmark::State& state) {
    TraysPpsFixture fixture(Entries(static_cast<unsigned>(state.range(0)), 10));
    fixture.host->CreatePanel(PdPanelName::kPostProcessing);
    // Every panel benchmarked is registered.
    (void)fixture.host->SelectPanel(PdPanelName::kPostProcessing);
    for (auto _ : state) fixture.panel->OnSettingsChanged(PdUpdateFlags(kCoreDataValueChanged));
    state.counters["rows"] = static_cast<double>(fixture.panel->GetPageList()->GetRowCount());
}
BENCHMARK(BM_SettingsChangedElsewhere)->Arg(300)->Unit(benchmark::kMicrosecond);

void BM_FillFromFullList(benchmark::State& state) {
    TraysPpsFixture fixture(Entries(5000, 2));
    PdTrayRanges_t entries;
    fixture.panel->ReadPageTrays(entries);
    for (auto _ : state) fixture.panel->FillList(entries);
    state.counters["rows"] = static_cast<double>(fixture.panel->GetPageList()->GetRowCount());
}
BENCHMARK(BM_FillFromFullList)->Unit(benchmark::kMillisecond);

void BM_CommitSplitting100Rows(benchmark::State& state) {
    // Row 0 takes the middle page of each of the 100 rows after it.
    PdTrayRanges_t entries = Entries(101, 100);
    entries.front().m_ranges = {{30000, 30000}};
    TraysPpsFixture fixture(entries);
    PdPageRanges_t middles;
    for (unsigned short k = 1; k <= 100; ++k)
        middles.emplace_back(static_cast<unsigned short>(k * 100 + 50),
                             static_cast<unsigned short>(k * 100 + 50));
    PdTrayRanges_t shown;
    fixture.panel->ReadPageTrays(shown);
    for (auto _ : state) {
        state.PauseTiming();
        fixture.panel->FillList(shown);
        PdRangeOf<PdTrayData>* edited = fixture.panel->GetRowData(0);
        edited->m_ranges = middles;
        state.ResumeTiming();
        fixture.panel->CommitRow(edited, PdCheckPpsPageRanges, 0, false);
    }
    state.counters["rows"] = static_cast<double>(fixture.panel->GetPageList()->GetRowCount());
}
BENCHMARK(BM_CommitSplitting100Rows)->Unit(benchmark::kMillisecond);

}  // namespace
