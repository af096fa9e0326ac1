// The tab paper panel: the tab-to-show choices and preview texts refreshed from a per-page list
// of many tab sheets, and a number-of-tabs change on the page with both tab sets' previews
// bound. Runs on a private X server like the GUI tests.
#include <benchmark/benchmark.h>
#include <wx/app.h>

#include <iterator>
#include <memory>

#include "core/model/tray_lists.h"
#include "wxUI/binding/panel_testing/panel_test_app.h"
#include "wxUI/binding/panel_testing/panel_test_host.h"
#include "wxUI/binding/spin_ctrl.h"
#include "wxUI/panels/panel_names.h"
#include "wxUI/panels/tab_settings/tab_settings_panel.h"

namespace {

// `count` tab sheets, one a page, as many as the record's list holds; returns how many it holds.
unsigned long StoreTabs(PdCoreData& record, unsigned short count) {
    PdTrayRanges_t list;
    for (unsigned short page = 1; page <= count; ++page) {
        PdRangeOf<PdTrayData>& entry = list.emplace_back();
        entry.m_value.m_nPrintType = PdPPSPrintType_e::kTab;
        entry.m_value.m_tabData.SetTabText("");
        entry.m_ranges.emplace_back(page, page);
    }
    auto& member = record.Member<DtPageSpecificTrays>();
    PdTrayRanges_t::const_iterator next;
    // `next` marks the entries that did not fit.
    (void)PdEncodeFromList(list, member.Data(), DtPageSpecificTrays::kSize, &next);
    return static_cast<unsigned long>(std::distance(list.cbegin(), next));
}

void BM_RefreshTabShow(benchmark::State& state) {
    auto world = std::make_unique<PdPanelTestApp>();
    world->app.GetCoreData().Member<DtTab1NumOfTabs>().SetVal(15);
    unsigned long const stored =
        StoreTabs(world->app.GetCoreData(), static_cast<unsigned short>(state.range(0)));
    auto* host = new PdPanelTestHost(&world->app, wxRect(0, 0, 1024, 768));
    auto* panel = static_cast<TabSettingsPanel*>(host->CreatePanel(PdPanelName::kTabSettings));
    // Every panel benchmarked is registered.
    (void)host->SelectPanel(PdPanelName::kTabSettings);
    for (auto _ : state) panel->RefreshTabShow();
    state.counters["stored"] = static_cast<double>(stored);
    delete host;
}
BENCHMARK(BM_RefreshTabShow)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_NumberOfTabsChange(benchmark::State& state) {
    auto world = std::make_unique<PdPanelTestApp>();
    auto* host = new PdPanelTestHost(&world->app, wxRect(0, 0, 1024, 768));
    auto* panel = static_cast<TabSettingsPanel*>(host->CreatePanel(PdPanelName::kTabSettings));
    // Every panel benchmarked is registered.
    (void)host->SelectPanel(PdPanelName::kTabSettings);
    auto* spin = static_cast<PdCcSpinCtrl*>(
        wxWindow::FindWindowByName("TABSETTINGS_SPIN_TAB1NUMOFTABS", panel));
    bool many = false;
    for (auto _ : state) {
        many = !many;
        spin->SetValue(many ? 15 : 5, true);
        wxTheApp->ProcessPendingEvents();
    }
    delete host;
    world->app.ClearUndoSteps();
}
BENCHMARK(BM_NumberOfTabsChange)->Unit(benchmark::kMicrosecond);

}  // namespace
