// The tab previews in preview-sized windows drawn through a buffered DC, as their paint handlers
// draw them: the stack of 15 tab sheets, the magnified tab with five lines of stacked vertical
// text, and the hit test a pointer move runs. Runs on a private X server like the GUI tests.
#include <benchmark/benchmark.h>
#include <wx/dcbuffer.h>
#include <wx/dcclient.h>
#include <wx/frame.h>

#include "wxUI/controls/parent_drawn_panel.h"
#include "wxUI/preview/tab_preview.h"

namespace {

const wxSize kStackSize(200, 250);
const wxSize kTabSize(120, 200);

// A shown frame with one parent-drawn window of the given size.
struct PreviewWindow {
    explicit PreviewWindow(wxSize size) {
        frame = new wxFrame(nullptr, wxID_ANY, "bench");
        window = new TvCcParentDrawnPanel(frame, wxID_ANY, wxPoint(0, 0), size);
        frame->SetClientSize(size);
        frame->Show();
    }
    ~PreviewWindow() { frame->Destroy(); }

    wxFrame* frame;
    TvCcParentDrawnPanel* window;
};

void BM_DrawTabPreviewGeneric(benchmark::State& state) {
    PreviewWindow preview(kStackSize);
    for (auto _ : state) {
        wxClientDC client(preview.window);
        wxBufferedDC dc(&client, kStackSize);
        DrawTabPreviewGeneric(dc, kStackSize, preview.frame->GetFont(), PdPageSize_e::kQRA4Tab1, 10,
                              50, 50, 200, 15, 4);
    }
}
BENCHMARK(BM_DrawTabPreviewGeneric)->Unit(benchmark::kMicrosecond);

void BM_DrawTabPreviewStackedText(benchmark::State& state) {
    PreviewWindow preview(kTabSize);
    const std::string text =
        "\xe7\xac\xac\xe4\xb8\x80\xe7\xab\xa0\r"  // five lines of
        "ABC\r"                                   // Japanese and Latin
        "\xe6\xa6\x82\xe8\xa6\x81\r"              // characters
        "2024\r"
        "\xe4\xbb\x98\xe9\x8c\xb2";
    for (auto _ : state) {
        wxClientDC client(preview.window);
        wxBufferedDC dc(&client, kTabSize);
        DrawTabPreviewOrientationAndPosition(dc, wxRect(kTabSize), 3, 1, PdPageSize_e::kQRA4Tab1,
                                             10, 1.0, 9, 200, 0, false, false, "Ryumin-Light",
                                             *wxBLACK, text, kTabPreviewWithPaper);
    }
}
BENCHMARK(BM_DrawTabPreviewStackedText)->Unit(benchmark::kMicrosecond);

// A pointer move over the stack: every tab's hit box is tried.
void BM_HitTestTabPreviewOnMove(benchmark::State& state) {
    int y = 0;
    for (auto _ : state) {
        y = (y + 7) % kStackSize.y;
        benchmark::DoNotOptimize(HitTestTabPreview(kStackSize, PdPageSize_e::kQRA4Tab1, 10, 50, 50,
                                                   200, 15, wxPoint(62, y), 0));
    }
}
BENCHMARK(BM_HitTestTabPreviewOnMove);

}  // namespace
