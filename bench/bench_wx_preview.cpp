// The preview's composition: pasting a sheet-sized picture with alpha, fetching a fitted copy
// from a scaled cache on a hit and for a new box, and the page order of a 16-up job. Images need
// the toolkit but no display.
#include <benchmark/benchmark.h>

#include "bench/wx_bench_main.h"
#include "wxUI/preview/composed_image_cache.h"
#include "wxUI/preview/image_composition.h"
#include "wxUI/preview/page_order.h"

namespace {

// 390 x 328, every colour and alpha byte varying, as the print preview's landscape sheet.
wxImage SheetPicture() {
    wxImage image(390, 328, false);
    image.InitAlpha();
    unsigned char* data = image.GetData();
    unsigned char* alpha = image.GetAlpha();
    for (int i = 0; i < 390 * 328; ++i) {
        data[3 * i] = static_cast<unsigned char>(i);
        data[3 * i + 1] = static_cast<unsigned char>(i / 7);
        data[3 * i + 2] = static_cast<unsigned char>(i / 13);
        alpha[i] = static_cast<unsigned char>(i / 3);
    }
    return image;
}

void BM_PasteImage(benchmark::State& state) {
    const bool merge = state.range(0) != 0;
    const wxImage source = SheetPicture();
    wxImage canvas(390, 328);
    ClearToTransparentWhite(canvas);
    for (auto _ : state) {
        PasteImage(source, canvas, 0, 0, merge);
        benchmark::DoNotOptimize(canvas.GetData());
    }
    state.SetLabel(merge ? "merge" : "normal");
}
BENCHMARK(BM_PasteImage)->Arg(0)->Arg(1);

struct BenchKey {
    int value;
    bool operator==(const BenchKey&) const = default;
};

void BM_FetchScaledImageHit(benchmark::State& state) {
    ScaledImageCache<BenchKey> cache;
    InsertScaledImage(cache, SheetPicture(), BenchKey{1}, wxSize(200, 200));
    for (auto _ : state) benchmark::DoNotOptimize(FetchScaledImage(cache, 0, wxSize(200, 200)));
}
BENCHMARK(BM_FetchScaledImageHit);

void BM_FetchScaledImageNewBox(benchmark::State& state) {
    ScaledImageCache<BenchKey> cache;
    InsertScaledImage(cache, SheetPicture(), BenchKey{1}, wxSize(390, 328));
    int width = 100;
    for (auto _ : state) {
        // Forty widths, twice the variants kept: every box is new to the entry.
        width = width == 139 ? 100 : width + 1;
        benchmark::DoNotOptimize(FetchScaledImage(cache, 0, wxSize(width, 1000)));
    }
}
BENCHMARK(BM_FetchScaledImageNewBox);

void BM_BuildPageOrderTable(benchmark::State& state) {
    PageOrderTable table;
    for (auto _ : state) {
        BuildPageOrderTable(table, 4, 4, 6, kPageOrderRightToLeft);
        benchmark::DoNotOptimize(table.pageAtPosition.size());
    }
}
BENCHMARK(BM_BuildPageOrderTable);

}  // namespace

int main(int argc, char** argv) { return TvRunWxBenchmarks(argc, argv, false); }
