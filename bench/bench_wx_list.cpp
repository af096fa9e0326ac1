// The owner-drawn table's hot paths on 5,000 rows: sorting by text and by number, filling under
// an update lock, and the geometry at the bottom of a scrolled list; part of bench_wx_controls,
// whose main starts the private X server.
#include <benchmark/benchmark.h>
#include <wx/frame.h>

#include <cstdint>
#include <random>

#include "wxUI/controls/list_ctrl.h"

namespace {

constexpr int kListRows = 5000;

// A shown frame with a 400 x 300 list of two columns: a name and a number.
class ListFrame {
public:
    ListFrame() : m_frame(new wxFrame(nullptr, wxID_ANY, "list")) {
        m_list = new TvCcListCtrl;
        // Fails only without a parent.
        (void)m_list->Create(m_frame, wxID_ANY, wxDefaultPosition, wxSize(400, 300));
        m_list->AppendColumn("Name", 0, 200);
        m_list->AppendColumn("Size", 2, 100);
        m_list->SetColumnSortMode(1, TvCcListModel::kSortNumeric);
        m_frame->SetClientSize(400, 300);
        m_frame->Show();
    }
    ~ListFrame() { m_frame->Destroy(); }
    ListFrame(const ListFrame&) = delete;
    ListFrame& operator=(const ListFrame&) = delete;

    void Fill() {
        std::mt19937 random(7);
        std::uniform_int_distribution<int> number(0, 99999);
        TvCcListCtrl::UpdateLock lock(m_list);
        for (int i = 0; i < kListRows; ++i) {
            const int value = number(random);
            const auto row = m_list->AppendRow(wxString::Format("Tray %d paper", value), nullptr);
            m_list->SetCellText(row, 1, wxString::Format("%d", value % 977));
        }
    }

    TvCcListCtrl* List() const { return m_list; }

private:
    wxFrame* m_frame;
    TvCcListCtrl* m_list;
};

void SortBy(benchmark::State& state, std::uint64_t column) {
    ListFrame frame;
    frame.Fill();
    bool descending = false;
    for (auto _ : state) {
        // Each run reverses the order the previous one left.
        frame.List()->SortByColumn(column, descending);
        descending = !descending;
    }
    state.SetItemsProcessed(state.iterations() * kListRows);
}

void BM_SortText5000(benchmark::State& state) { SortBy(state, 0); }
BENCHMARK(BM_SortText5000)->Unit(benchmark::kMillisecond);

void BM_SortNumber5000(benchmark::State& state) { SortBy(state, 1); }
BENCHMARK(BM_SortNumber5000)->Unit(benchmark::kMillisecond);

void BM_FillUnderLock5000(benchmark::State& state) {
    ListFrame frame;
    for (auto _ : state) {
        state.PauseTiming();
        frame.List()->DeleteAllRows();
        state.ResumeTiming();
        frame.Fill();
    }
    state.SetItemsProcessed(state.iterations() * kListRows);
}
BENCHMARK(BM_FillUnderLock5000)->Unit(benchmark::kMillisecond);

// The list scrolled to its end; every other row hidden when asked.
void ScrolledToTheEnd(ListFrame& frame, bool hideHalf) {
    frame.Fill();
    if (hideHalf) {
        TvCcListCtrl::UpdateLock lock(frame.List());
        for (std::uint64_t row = 0; row < kListRows; row += 2) frame.List()->ShowRow(row, false);
    }
    frame.List()->SetTopRow(TvCcListModel::kNone);
}

void BM_HitTestRowAtTheBottom5000(benchmark::State& state) {
    ListFrame frame;
    ScrolledToTheEnd(frame, state.range(0) != 0);
    const int y = frame.List()->GetClientSize().y - 2;
    for (auto _ : state) benchmark::DoNotOptimize(frame.List()->HitTestRow(10, y, false));
}
BENCHMARK(BM_HitTestRowAtTheBottom5000)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_GetRowRectAtTheBottom5000(benchmark::State& state) {
    ListFrame frame;
    ScrolledToTheEnd(frame, state.range(0) != 0);
    const std::uint64_t last = frame.List()->GetLastRow(TvCcListModel::kShownRows);
    wxRect rect;
    for (auto _ : state) benchmark::DoNotOptimize(frame.List()->GetRowRect(last, rect));
}
BENCHMARK(BM_GetRowRectAtTheBottom5000)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
