// The application's lists: painting the visible rows of a 500-row tab tree, and sorting 2,000
// page-range cells by their pages. Runs on a private X server like the GUI tests.
#include <benchmark/benchmark.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>

#include <random>

#include "wxUI/binding/list_ctrl.h"
#include "wxUI/binding/tab_list_box.h"
#include "wxUI/binding/testing/tab_list_test_parent.h"

namespace {

// Paints its visible rows into any device context, as its paint handler does on the screen.
class PaintedTabList : public PdCcTabListBox {
public:
    void PaintVisibleRows(wxDC& dc) const {
        ReadTabColumns();
        wxRect row(0, 0, GetClientSize().x, 0);
        for (size_t line = GetVisibleRowsBegin(); line < GetVisibleRowsEnd(); ++line) {
            row.height = OnMeasureItem(line);
            OnDrawBackground(dc, row, line);
            OnDrawItem(dc, row, line);
            row.y += row.height;
        }
    }
};

// 500 rows: pages on tab paper of either tray, and pages on body paper with two sheets
// before or after them, scrolled to the middle. Argument 0: tabs allowed and nothing selected
// (no backgrounds); 1: every third row selected and tabs not allowed (red rows).
void BM_PaintTabTree500(benchmark::State& state) {
    auto* frame = new wxFrame(nullptr, wxID_ANY, "tabs");
    auto* parent = new PdTabListTestParent(frame, wxPoint(0, 0), wxSize(400, 420));
    auto* tab1 = new wxWindow(parent, wxID_ANY, wxPoint(120, 4), wxSize(30, 20));
    auto* tab2 = new wxWindow(parent, wxID_ANY, wxPoint(180, 4), wxSize(30, 20));
    parent->SetColumnHeaders(tab1, tab2);
    unsigned short page = 1;
    std::size_t rows = 0;
    while (rows < 500) {
        const unsigned char kind = static_cast<unsigned char>(page % 3);
        parent->Entries().push_back(kind == 0 ? PdTabTestEntry(page, 0, page % 2, 0)
                                              : PdTabTestEntry(page, 1, 0, kind, {0, 1}));
        rows += kind == 0 ? 1 : 3;
        ++page;
    }
    auto* list = new PaintedTabList;
    list->Create(parent, wxID_ANY, wxPoint(10, 30), wxSize(300, 380),
                 wxBORDER_THEME | wxLB_MULTIPLE);
    list->SetItemCount(parent->MapRows());
    const bool backgrounds = state.range(0) != 0;
    for (size_t row = 0; backgrounds && row < list->GetItemCount(); row += 3) list->Select(row);
    list->SetTabsAllowed(!backgrounds);
    frame->SetClientSize(400, 420);
    frame->Show();
    list->ScrollToRow(list->GetItemCount() / 2);

    wxBitmap bitmap(list->GetClientSize());
    wxMemoryDC dc(bitmap);
    for (auto _ : state) list->PaintVisibleRows(dc);
    state.counters["rows"] = static_cast<double>(list->GetItemCount());
    state.counters["visible"] =
        static_cast<double>(list->GetVisibleRowsEnd() - list->GetVisibleRowsBegin());
    dc.SelectObject(wxNullBitmap);
    frame->Destroy();
}
BENCHMARK(BM_PaintTabTree500)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

constexpr int kCells = 2000;

// Cells as users type them: one to three ranges, some reversed or overlapping, some junk.
wxString RandomPages(std::mt19937& random) {
    std::uniform_int_distribution<int> page(1, 400);
    std::uniform_int_distribution<int> parts(0, 3);
    const int count = parts(random);
    if (count == 0) return random() % 2 ? wxString() : wxString("all of them");
    wxString text;
    for (int i = 0; i < count; ++i) {
        if (i > 0) text += random() % 2 ? ";" : ",";
        text += wxString::Format("%d-%d", page(random), page(random));
    }
    return text;
}

void BM_SortPageRanges2000(benchmark::State& state) {
    auto* frame = new wxFrame(nullptr, wxID_ANY, "pages");
    auto* list = new PdCcListCtrl;
    // Fails only without a parent.
    (void)list->Create(frame, wxID_ANY, wxDefaultPosition, wxSize(400, 300));
    list->AppendColumn("Pages", 0, 200);
    list->SetColumnUserSort(0, new PdCcListCtrl::PageRangeSort);
    std::mt19937 random(11);
    {
        TvCcListCtrl::UpdateLock lock(list);
        for (int i = 0; i < kCells; ++i) list->AppendRow(RandomPages(random), nullptr);
    }
    frame->Show();
    bool descending = false;
    for (auto _ : state) {
        // Each run reverses the order the previous one left.
        list->SortByColumn(0, descending);
        descending = !descending;
    }
    state.SetItemsProcessed(state.iterations() * kCells);
    frame->Destroy();
}
BENCHMARK(BM_SortPageRanges2000)->Unit(benchmark::kMillisecond);

}  // namespace
