// The print preview on the stock art: composing busy pictures (a miss), fitting a cached one into
// a new box (a hit), and the General panel's three quick-print pictures after a change of a
// preview setting, first composed, then found. Images need the toolkit but no display.
#include <benchmark/benchmark.h>
#include <wx/xrc/xmlres.h>

#include <array>

#include "bench/wx_bench_main.h"
#include "core/model/defaults.h"
#include "wxUI/controls/images.h"
#include "wxUI/preview/illustration_caches.h"
#include "wxUI/preview/print_preview.h"
#include "wxUI/resources/embedded_resources.h"

namespace {

PdCoreData BookletWithStaples() {
    PdCoreData core = PdGetCoreDefaults();
    core.Member<DtLayout>().Set(PdLayout_e::kBooklet);
    core.Member<DtDuplex>().Set(PdDuplex_e::kTrue);
    core.Member<DtStaple>().Set(PdStaple_e::k2Staples);
    core.Member<DtStitch>().Set(PdStitch_e::k2Positions);
    return core;
}

PdCoreData SixteenUpWithPunch() {
    PdCoreData core = PdGetCoreDefaults();
    core.Member<DtNUpCount>().Set(PdNUpCount_e::k16);
    core.Member<DtPunch>().Set(PdPunch_e::k4Holes);
    core.Member<DtDuplex>().Set(PdDuplex_e::kTrue);
    return core;
}

void Compose(benchmark::State& state, const PdCoreData& core) {
    const PrintPreviewImageKey key(core);
    for (auto _ : state) benchmark::DoNotOptimize(ComposePrintPreview(key, core));
}

void BM_ComposeTwoSidedBookletWithStaples(benchmark::State& state) {
    Compose(state, BookletWithStaples());
}
BENCHMARK(BM_ComposeTwoSidedBookletWithStaples);

void BM_ComposeSixteenUpWithPunch(benchmark::State& state) { Compose(state, SixteenUpWithPunch()); }
BENCHMARK(BM_ComposeSixteenUpWithPunch);

// The settings cached: each call asks for another of forty box sizes, twice the copies an
// entry keeps, so that every call resamples the composed picture.
void BM_PrintPreviewHitNewBox(benchmark::State& state) {
    const PdCoreData core = BookletWithStaples();
    PrintPreviewImage(core, wxSize(160, 160));
    int width = 120;
    for (auto _ : state) {
        width = width == 159 ? 120 : width + 1;
        benchmark::DoNotOptimize(PrintPreviewImage(core, wxSize(width, 1000)));
    }
}
BENCHMARK(BM_PrintPreviewHitNewBox);

// The record with each quick-print preset applied: 1-sided, 2-sided, booklet.
std::array<PdCoreData, 3> QuickPrintRecords(const PdCoreData& core) {
    std::array<PdCoreData, 3> records{core, core, core};
    for (std::size_t i = 0; i < 2; ++i) {
        records[i].Member<DtDuplex>().Set(i == 0 ? PdDuplex_e::kFalse : PdDuplex_e::kTrue);
        records[i].Member<DtFold>().Set(PdFold_e::kNone);
        records[i].Member<DtLayout>().Set(PdLayout_e::kNone);
        records[i].Member<DtNUpCount>().Set(PdNUpCount_e::k1);
    }
    records[2].Member<DtLayout>().Set(PdLayout_e::kBooklet);
    records[2].Member<DtDuplex>().Set(PdDuplex_e::kTrue);
    records[2].Member<DtStitch>().Set(PdStitch_e::k2Positions);
    return records;
}

// The colour mode changed: the three pictures are composed anew (the cache is emptied so that
// every iteration misses), or found in the cache.
void QuickPrintPictures(benchmark::State& state, bool miss) {
    PdCoreData core = PdGetCoreDefaults();
    core.Member<DtStaple>().Set(PdStaple_e::k1StapleLeft);
    core.Member<DtColorMode>().Set(PdColorMode_e::kGrayScale);
    const auto records = QuickPrintRecords(core);
    for (const PdCoreData& record : records) PrintPreviewImage(record, wxSize(150, 170));
    for (auto _ : state) {
        if (miss) g_printPreviewImageCache.clear();
        for (const PdCoreData& record : records) {
            benchmark::DoNotOptimize(PrintPreviewImage(record, wxSize(150, 170)));
        }
    }
}

void BM_QuickPrintPicturesMiss(benchmark::State& state) { QuickPrintPictures(state, true); }
BENCHMARK(BM_QuickPrintPicturesMiss);

void BM_QuickPrintPicturesHit(benchmark::State& state) { QuickPrintPictures(state, false); }
BENCHMARK(BM_QuickPrintPicturesHit);

}  // namespace

int main(int argc, char** argv) {
    return TvRunWxBenchmarks(argc, argv, false, [] {
        wxImage::AddHandler(new wxPNGHandler);
        wxXmlResource::Get()->AddHandler(new wxImageXmlHandler);
        InitPanelImageResources();
    });
}
