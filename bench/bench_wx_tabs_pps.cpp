// The Tabs per-page panel: drawing a screen of tab rows with 1,000 entries (each row looked up
// as a paint does), matching 100 entries to 100 typed pages, and one keystroke in the tab text
// with a full per-page list (normalise, encode, store). Runs on a private X server like the GUI
// tests.
#include <benchmark/benchmark.h>

#include <wx/dcmemory.h>

#include <memory>
#include <string>

#include "core/model/tray_lists.h"
#include "wxUI/binding/panel_testing/panel_test_app.h"
#include "wxUI/binding/panel_testing/panel_test_host.h"
#include "wxUI/binding/tab_list_box.h"
#include "wxUI/binding/text_ctrl.h"
#include "wxUI/panels/panel_names.h"
#include "wxUI/panels/tabs_pps/tabs_pps_panel.h"

namespace {

PdTabEntry Tab(unsigned short page, std::string const& text) {
    PdTabEntry entry;
    entry.m_value.m_nPrintType = PdPPSPrintType_e::kTab;
    entry.m_value.m_tabData.SetTabText(text);
    entry.m_ranges.emplace_back(page, page);
    return entry;
}

// As many one-page tabs with the text as the record's list holds.
void StoreTabs(PdCoreData& record, unsigned count, std::string const& text) {
    PdTrayRanges_t list;
    for (unsigned k = 0; k < count; ++k)
        list.push_back(Tab(static_cast<unsigned short>(k + 1), text));
    auto& member = record.Member<DtPageSpecificTrays>();
    PdTrayRanges_t::const_iterator next;
    // `next` marks the entries that did not fit.
    (void)PdEncodeFromList(list, member.Data(), DtPageSpecificTrays::kSize, &next);
    list.erase(next, list.end());
    // The list fits the member.
    (void)PdEncodeFromList(list, member.Data(), DtPageSpecificTrays::kSize, nullptr);
}

struct TabsPpsFixture {
    TabsPpsFixture(unsigned count, std::string const& text) {
        StoreTabs(world->app.GetCoreData(), count, text);
        host = new PdPanelTestHost(&world->app, wxRect(0, 0, 1024, 768));
        panel = static_cast<TabsPpsPanel*>(host->CreatePanel(PdPanelName::kTabsPps));
        host->Show();
        // Every panel benchmarked is registered.
        (void)host->SelectPanel(PdPanelName::kTabsPps);
    }
    ~TabsPpsFixture() {
        delete host;
        world->app.ClearUndoSteps();
    }
    std::unique_ptr<PdPanelTestApp> world = std::make_unique<PdPanelTestApp>();
    PdPanelTestHost* host = nullptr;
    TabsPpsPanel* panel = nullptr;
};

// Reaches the list's row drawing, which a paint calls for each row it shows. GTK paints only
// on its frame clock, so a refresh alone would draw nothing within the loop.
struct RowPainter : PdCcTabListBox {
    using PdCcTabListBox::OnDrawItem;
};

// The rows at the end of the list, the farthest from the first entry, drawn into a bitmap.
// More entries than the record holds: the panel's list is filled directly.
void BM_PaintTabRows1000Entries(benchmark::State& state) {
    TabsPpsFixture fixture(0, "");
    for (unsigned short page = 1; page <= 1000; ++page)
        fixture.panel->TabEntries().Entries().push_back(Tab(page, ""));
    fixture.panel->SetRowCount(fixture.panel->GetRowCount());
    PdCcTabListBox* const list = fixture.panel->GetTabList();
    list->ScrollToRow(list->GetItemCount());
    wxSize const size = list->GetClientSize();
    wxBitmap bitmap(size);
    wxMemoryDC dc(bitmap);
    auto const draw = &RowPainter::OnDrawItem;
    std::size_t const first = list->GetVisibleRowsBegin();
    for (auto _ : state) {
        for (std::size_t row = first; row < list->GetVisibleRowsEnd(); ++row) {
            int const top = static_cast<int>(row - first) * PdCcTabListBox::kRowHeight;
            (list->*draw)(dc, wxRect(0, top, size.x, PdCcTabListBox::kRowHeight), row);
        }
    }
    state.counters["entries"] = static_cast<double>(fixture.panel->TabEntries().Entries().size());
    state.counters["visible"] =
        static_cast<double>(list->GetVisibleRowsEnd() - list->GetVisibleRowsBegin());
}
BENCHMARK(BM_PaintTabRows1000Entries)->Unit(benchmark::kMicrosecond);

// Entries on the odd pages 1 to 199 against the typed pages 51 to 150: half stay, the others
// move to the nearest free page.
void BM_ApplySectionPages100(benchmark::State& state) {
    PdTabEntryList entries;
    for (unsigned short page = 1; page < 200; page = static_cast<unsigned short>(page + 2))
        entries.Entries().push_back(Tab(page, "text"));
    PdPageRanges_t typed;
    typed.emplace_back(51, 150);
    for (auto _ : state) {
        state.PauseTiming();
        PdTabEntryList list = entries;
        state.ResumeTiming();
        list.ApplySectionPages(typed);
        benchmark::DoNotOptimize(list.Entries().size());
    }
}
BENCHMARK(BM_ApplySectionPages100)->Unit(benchmark::kMicrosecond);

// Tabs with 200-character texts fill the list; the first row is selected and one character is
// typed and taken away by turns.
void BM_TabTextKeystrokeFullList(benchmark::State& state) {
    TabsPpsFixture fixture(200, std::string(200, 't'));
    PdCcTabListBox* const list = fixture.panel->GetTabList();
    list->Select(0);
    fixture.panel->UpdateControls();
    auto* const text = static_cast<PdCcTextCtrl*>(
        wxWindow::FindWindowByName("TABSPPS_TXT_TABTEXT", fixture.panel));
    wxString const shorter(199, 't');
    wxString const longer(200, 't');
    bool grow = false;
    for (auto _ : state) {
        text->SetText(grow ? longer : shorter, true);
        grow = !grow;
    }
    state.counters["entries"] = static_cast<double>(fixture.panel->TabEntries().Entries().size());
}
BENCHMARK(BM_TabTextKeystrokeFullList)->Unit(benchmark::kMicrosecond);

}  // namespace
