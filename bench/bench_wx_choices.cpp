// The choice's value operations on a long paper list and the drawing of one image-button face
// with a wrapped label; part of bench_wx_controls, whose main starts the private X server.
#include <benchmark/benchmark.h>
#include <wx/frame.h>
#include <wx/panel.h>

#include <string>

#include "wxUI/controls/bitmap_button.h"
#include "wxUI/controls/choice.h"

namespace {

constexpr unsigned kPaperSizes = 150;

// A frame holding a choice with 150 items valued 0..149, destroyed with the fixture.
class Frame {
public:
    Frame() : m_frame(new wxFrame(nullptr, wxID_ANY, "bench")) {
        m_choice = new TvCcChoice;
        m_choice->Create(new wxPanel(m_frame, wxID_ANY), wxID_ANY);
        for (unsigned value = 0; value < kPaperSizes; ++value) {
            const std::string keyword = "Paper" + std::to_string(value);
            m_choice->AppendItem(keyword,
                                 m_choice->NewItemData(std::uint64_t{value}, keyword.c_str(), ""));
        }
        m_choice->SetSelection(75);
    }
    ~Frame() { m_frame->Destroy(); }
    Frame(const Frame&) = delete;
    Frame& operator=(const Frame&) = delete;

    TvCcChoice* Choice() const { return m_choice; }
    wxFrame* Window() const { return m_frame; }

private:
    wxFrame* m_frame;
    TvCcChoice* m_choice = nullptr;
};

// Hides every other value one by one (a scan each time once the first is gone), then shows them
// back; the counter is per hidden value.
void BM_HideValue150(benchmark::State& state) {
    Frame frame;
    TvCcChoice* choice = frame.Choice();
    for (auto _ : state) {
        for (unsigned value = 0; value < kPaperSizes; value += 2) choice->HideValue(value);
        state.PauseTiming();
        choice->ShowAllItems();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kPaperSizes / 2);
}
BENCHMARK(BM_HideValue150)->Unit(benchmark::kMillisecond);

// Shows 75 hidden values back in value order.
void BM_ShowAllItems150(benchmark::State& state) {
    Frame frame;
    TvCcChoice* choice = frame.Choice();
    for (auto _ : state) {
        state.PauseTiming();
        for (unsigned value = 0; value < kPaperSizes; value += 2) choice->HideValue(value);
        state.ResumeTiming();
        choice->ShowAllItems();
    }
}
BENCHMARK(BM_ShowAllItems150)->Unit(benchmark::kMillisecond);

// Enables 75 disabled values.
void BM_EnableAllItems150(benchmark::State& state) {
    Frame frame;
    TvCcChoice* choice = frame.Choice();
    for (auto _ : state) {
        state.PauseTiming();
        for (unsigned value = 1; value < kPaperSizes; value += 2) choice->DisableValue(value);
        state.ResumeTiming();
        choice->EnableAllItems();
    }
}
BENCHMARK(BM_EnableAllItems150)->Unit(benchmark::kMillisecond);

void BM_RenderWrappedFace(benchmark::State& state) {
    Frame frame;
    wxImage image(64, 64);
    image.SetRGB(wxRect(0, 0, 64, 64), 40, 90, 200);
    auto* button = new TvCcBitmapButton;
    button->Create(frame.Window(), wxID_ANY, wxBitmap(image), wxDefaultPosition, wxSize(80, 80),
                   wxBORDER_NONE);
    button->SetLabel("Booklet with cover sheet and saddle stitching");
    for (auto _ : state) benchmark::DoNotOptimize(button->RenderFace(false, true));
}
BENCHMARK(BM_RenderWrappedFace)->Unit(benchmark::kMicrosecond);

}  // namespace
