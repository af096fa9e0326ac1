// The owner-drawn table's painting and selection on many rows: a full repaint of 30 rows on
// screen out of 5,000, a Shift range over 5,000 rows and a check box toggled over 1,000
// selected rows; part of bench_wx_controls, whose main starts the private X server.
#include <benchmark/benchmark.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>

#include <cstdint>

#include "wxUI/controls/list_ctrl.h"

namespace {

constexpr int kInputRows = 5000;

// Paints into a bitmap the way the paint handler paints the window.
class PaintedList : public TvCcListCtrl {
public:
    void PaintInto(wxDC& dc) { PaintAll(dc); }
};

// A shown frame with a list of a name, a check box and a number per row, 30 rows high.
class InputFrame {
public:
    InputFrame() : m_frame(new wxFrame(nullptr, wxID_ANY, "list")) {
        m_list = new PaintedList;
        // Fails only without a parent.
        (void)m_list->Create(m_frame, wxID_ANY, wxDefaultPosition, wxSize(400, 300));
        m_list->AppendColumn("Name", 0, 200);
        m_list->AppendColumn("On", 1, 40);
        m_list->AppendColumn("Size", 2, 100);
        m_list->SetColumnDefaultKind(1, TvCcListModel::kCellCheckBox);
        {
            TvCcListCtrl::UpdateLock lock(m_list);
            for (int i = 0; i < kInputRows; ++i) {
                const auto row = m_list->AppendRow(wxString::Format("Tray %d paper", i), nullptr);
                m_list->SetCellKind(row, 1, TvCcListModel::kCellCheckBox);
                m_list->SetCellText(row, 2, wxString::Format("%d", i % 977));
            }
        }
        m_frame->SetClientSize(400, m_list->GetHeaderHeight() + 30 * m_list->GetRowHeight(0) + 8);
        m_list->SetSize(m_frame->GetClientSize());
        m_frame->Show();
    }
    ~InputFrame() { m_frame->Destroy(); }
    InputFrame(const InputFrame&) = delete;
    InputFrame& operator=(const InputFrame&) = delete;

    PaintedList* List() const { return m_list; }

private:
    wxFrame* m_frame;
    PaintedList* m_list;
};

void BM_RepaintThirtyOf5000(benchmark::State& state) {
    InputFrame frame;
    PaintedList* list = frame.List();
    list->SetTopRow(2000);
    list->SelectRange(2000, 2010, 2);
    wxBitmap bitmap(list->GetClientSize());
    wxMemoryDC dc(bitmap);
    for (auto _ : state) list->PaintInto(dc);
    state.counters["rows_on_screen"] =
        static_cast<double>(list->GetLastRowOnScreen() - list->GetTopRow() + 1);
}
BENCHMARK(BM_RepaintThirtyOf5000)->Unit(benchmark::kMillisecond);

void BM_ShiftSelect5000(benchmark::State& state) {
    InputFrame frame;
    PaintedList* list = frame.List();
    for (auto _ : state) {
        list->HandleSelectClick(0, false, false, 2);
        list->HandleSelectClick(kInputRows - 1, true, false, 2);
    }
    state.SetItemsProcessed(state.iterations() * kInputRows);
}
BENCHMARK(BM_ShiftSelect5000)->Unit(benchmark::kMillisecond);

void BM_ToggleOver1000Selected(benchmark::State& state) {
    InputFrame frame;
    PaintedList* list = frame.List();
    list->SelectRange(0, 999, 2);
    for (auto _ : state) list->ToggleCell(500, 1);
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_ToggleOver1000Selected)->Unit(benchmark::kMillisecond);

}  // namespace
