// A stored form's page as the preview takes it: the header's size checked, then the picture
// decoded, for each type the printer sends, at a preview's size.
#include <benchmark/benchmark.h>
#include <wx/mstream.h>

#include <string>

#include "bench/wx_bench_main.h"
#include "wxUI/panels/forms/form_page_image.h"
#include "wxUI/panels/settings_resources.h"

namespace {

// A letter page at 100 dpi with some drawing on it.
std::string Page(wxBitmapType type) {
    wxImage image(850, 1100);
    image.SetRGB(wxRect(0, 0, 850, 1100), 255, 255, 255);
    for (int y = 100; y < 1000; y += 40) image.SetRGB(wxRect(100, y, 650, 3), 20, 20, 120);
    wxMemoryOutputStream out;
    image.SaveFile(out, type);
    std::string bytes(out.GetSize(), '\0');
    out.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

void BM_DecodeFormPage(benchmark::State& state, wxBitmapType type) {
    std::string const bytes = Page(type);
    for (auto _ : state) {
        wxImage image;
        if (!PdDecodeFormPage(bytes, image)) state.SkipWithError("the page did not decode");
        benchmark::DoNotOptimize(image);
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK_CAPTURE(BM_DecodeFormPage, tiff, wxBITMAP_TYPE_TIFF)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DecodeFormPage, png, wxBITMAP_TYPE_PNG)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DecodeFormPage, jpeg, wxBITMAP_TYPE_JPEG)->Unit(benchmark::kMillisecond);

void BM_HeaderCheckOnly(benchmark::State& state) {
    std::string const bytes = Page(wxBITMAP_TYPE_JPEG);
    for (auto _ : state) benchmark::DoNotOptimize(PdReadImageHeaderSize(bytes));
}
BENCHMARK(BM_HeaderCheckOnly);

}  // namespace

int main(int argc, char** argv) {
    return TvRunWxBenchmarks(argc, argv, true, [] { PdInitSettingsResources(); });
}
