// The panels' pictures on the stock art: composing the cut marks of busy sheets (marks, centre
// marks and trim lines drawn pixel by pixel) and a cache hit asked for a box of a new size; the
// print preview composed for busy settings, fitted into a new box, and the General panel's three
// quick-print pictures after a change of a preview setting, first composed, then found.
// Images need the toolkit but no display.
#include <benchmark/benchmark.h>
#include <wx/xrc/xmlres.h>

#include <array>

#include "bench/wx_bench_main.h"
#include "core/model/defaults.h"
#include "wxUI/controls/images.h"
#include "wxUI/preview/cut_marks_image.h"
#include "wxUI/preview/illustration_caches.h"
#include "wxUI/preview/illustrations.h"
#include "wxUI/preview/print_preview.h"
#include "wxUI/preview/rectangle_outline.h"
#include "wxUI/resources/embedded_resources.h"

namespace {

// Corner and centre marks per page, broken trim lines with their margin.
PdCoreData BusyMarks(PdLayout_e layout, PdNUpCount_e nup) {
    PdCoreData core = PdGetCoreDefaults();
    core.Member<DtCutMarks>().Set(PdCutMarks_e::kCornerCenter);
    core.Member<DtCutMarkScope>().Set(PdCutMarkScope_e::kPerPage);
    core.Member<DtCutLength>().SetVal(3);
    core.Member<DtCutMarkHoriShift>().SetVal(2);
    core.Member<DtTrimLine>().Set(PdTrimLine_e::kBrokenLine);
    core.Member<DtTrimLineMargin>().SetVal(2);
    core.Member<DtLayout>().Set(layout);
    core.Member<DtNUpCount>().Set(nup);
    return core;
}

void ComposeMarks(benchmark::State& state, PdLayout_e layout, PdNUpCount_e nup) {
    const CutMarksImageKey key(BusyMarks(layout, nup));
    for (auto _ : state) benchmark::DoNotOptimize(ComposeCutMarksImage(key));
}

// Sixteen pages a sheet: the sheet's marks and the two-row split, the centre marks.
void BM_ComposeCutMarks16Up(benchmark::State& state) {
    ComposeMarks(state, PdLayout_e::kNone, PdNUpCount_e::k16);
}
BENCHMARK(BM_ComposeCutMarks16Up);

// Eight pages a sheet: 32 marks, eight grey frames and sixteen trim-line outlines.
void BM_ComposeCutMarks8Up(benchmark::State& state) {
    ComposeMarks(state, PdLayout_e::k8Repeat, PdNUpCount_e::k1);
}
BENCHMARK(BM_ComposeCutMarks8Up);

void BM_DrawRectangleOutline(benchmark::State& state) {
    wxImage paper(155, 220);
    paper.InitAlpha();
    const bool solid = state.range(0) != 0;
    for (auto _ : state) {
        DrawRectangleOutline(paper, solid, {20, 20}, {130, 200}, 0, 255, 255);
        benchmark::DoNotOptimize(paper.GetData());
    }
    state.SetLabel(solid ? "solid" : "broken");
}
BENCHMARK(BM_DrawRectangleOutline)->Arg(1)->Arg(0);

// The settings cached: each call asks for another of forty box sizes, twice the copies an
// entry keeps, so that every call resamples the composed picture.
void BM_CutMarksCacheHitNewBox(benchmark::State& state) {
    const PdCoreData core = BusyMarks(PdLayout_e::kNone, PdNUpCount_e::k16);
    CreateCutMarksImage(core, wxSize(155, 220));
    int height = 120;
    for (auto _ : state) {
        height = height == 159 ? 120 : height + 1;
        benchmark::DoNotOptimize(CreateCutMarksImage(core, wxSize(1000, height)));
    }
}
BENCHMARK(BM_CutMarksCacheHitNewBox);

void BM_CutMarksCacheHitSameBox(benchmark::State& state) {
    const PdCoreData core = BusyMarks(PdLayout_e::kNone, PdNUpCount_e::k16);
    CreateCutMarksImage(core, wxSize(120, 150));
    for (auto _ : state) benchmark::DoNotOptimize(CreateCutMarksImage(core, wxSize(120, 150)));
}
BENCHMARK(BM_CutMarksCacheHitSameBox);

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
