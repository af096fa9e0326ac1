// The panels' pictures on the stock art: composing the cut marks of busy sheets (marks, centre
// marks and trim lines drawn pixel by pixel) and a cache hit asked for a box of a new size.
// Images need the toolkit but no display.
#include <benchmark/benchmark.h>
#include <wx/xrc/xmlres.h>

#include "bench/wx_bench_main.h"
#include "core/model/defaults.h"
#include "wxUI/controls/images.h"
#include "wxUI/preview/cut_marks_image.h"
#include "wxUI/preview/illustrations.h"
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

}  // namespace

int main(int argc, char** argv) {
    return TvRunWxBenchmarks(argc, argv, false, [] {
        wxImage::AddHandler(new wxPNGHandler);
        wxXmlResource::Get()->AddHandler(new wxImageXmlHandler);
        InitPanelImageResources();
    });
}
