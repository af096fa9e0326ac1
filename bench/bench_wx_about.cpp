// The About panel's logo while its window is dragged: a repaint at an unchanged size takes the
// scaled logo from its cache, a new size rescales it once. Runs on a private X server like the
// GUI tests, with the embedded logo.
#include <benchmark/benchmark.h>

#include "wxUI/controls/images.h"
#include "wxUI/panels/about/about_logo.h"

namespace {

// Arg 0: every repaint at the same size; arg 1: each repaint at a new width, as in a drag, with a
// band tall enough that the width decides the logo's size; arg 2: the same drag under a low
// band, which keeps the logo's size.
void BM_AboutLogoDuringDrag(benchmark::State& state) {
    wxImage const logo = TvCcLoadImage("ABOUT_IMG_LOGO");
    PdAboutLogo scaled;
    bool const moving = state.range(0) != 0;
    int const band = state.range(0) == 1 ? 1000 : 120;
    int width = 600;
    for (auto _ : state) {
        if (moving) width = width == 700 ? 600 : width + 1;
        benchmark::DoNotOptimize(scaled.ScaledTo(logo, wxSize(width, band)).GetWidth());
    }
    state.counters["rescales"] = scaled.Rescales();
}
BENCHMARK(BM_AboutLogoDuringDrag)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace
