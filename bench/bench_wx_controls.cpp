// The control library's hot paths: wrapping a long label, finding a window in a large tree and
// resampling a preview picture. Runs on a private X server like the GUI tests.
#include <benchmark/benchmark.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/panel.h>

#include <string>
#include <vector>

#include "wxUI/controls/images.h"
#include "wxUI/controls/label_wrap.h"
#include "wxUI/controls/window_helpers.h"

namespace {

void BM_WrapText300(benchmark::State& state) {
    wxBitmap bitmap(8, 8);
    wxMemoryDC dc(bitmap);
    dc.SetFont(wxFont(wxFontInfo(10).FaceName("DejaVu Sans")));
    wxString label;
    while (label.length() < 300) label += "Staple the finished sets at the top left corner. ";
    label.Truncate(300);
    for (auto _ : state) {
        benchmark::DoNotOptimize(TvCcWrapText(&dc, label, 200, TvCcWrapFlags_e::kNone));
    }
}
BENCHMARK(BM_WrapText300)->Unit(benchmark::kMicrosecond);

// 10 panels of 10 panels of 10 panels below the root: 1,000 windows; the one sought is last.
void BM_FindWindow1000(benchmark::State& state) {
    auto* frame = new wxFrame(nullptr, wxID_ANY, "tree");
    auto* root = new wxPanel(frame, wxID_ANY);
    int count = 0;
    for (int i = 0; i < 10; ++i) {
        auto* a = new wxPanel(root, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0,
                              wxString::Format("p%d", count++));
        for (int j = 0; j < 9; ++j) {
            auto* b = new wxPanel(a, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0,
                                  wxString::Format("p%d", count++));
            for (int k = 0; k < 10; ++k) {
                new wxPanel(b, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0,
                            wxString::Format("p%d", count++));
            }
        }
    }
    const wxString last = wxString::Format("p%d", count - 1);
    for (auto _ : state) benchmark::DoNotOptimize(TvCcFindWindow(last, root, nullptr));
    state.counters["windows"] = count + 1;
    frame->Destroy();
}
BENCHMARK(BM_FindWindow1000)->Unit(benchmark::kMicrosecond);

void BM_ResampleBicubic400To200(benchmark::State& state) {
    wxImage source(400, 400);
    for (int y = 0; y < 400; ++y) {
        for (int x = 0; x < 400; ++x) {
            source.SetRGB(x, y, static_cast<unsigned char>(x), static_cast<unsigned char>(y),
                          static_cast<unsigned char>(x ^ y));
        }
    }
    for (auto _ : state) benchmark::DoNotOptimize(TvCcResampleBicubic(source, 200, 200));
}
BENCHMARK(BM_ResampleBicubic400To200)->Unit(benchmark::kMillisecond);

}  // namespace
