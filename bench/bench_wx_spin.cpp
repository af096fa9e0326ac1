// One spin step as an arrow key makes it: the text parsed into a position, the step scaled and
// snapped, the new position shown and put back; part of bench_wx_controls, whose main starts the
// private X server.
#include <benchmark/benchmark.h>
#include <wx/frame.h>

#include "wxUI/controls/spin_ctrl.h"

namespace {

void BM_SpinStepTenths(benchmark::State& state) {
    auto* frame = new wxFrame(nullptr, wxID_ANY, "spin");
    auto* spin = new TvCcSpinCtrl;
    // Fails only without a parent.
    (void)spin->Create(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, "spin");
    spin->SetUnitScaling(10, 0, 1, 1, 0, TvCcSpinCtrl::kOpenDecimals, nullptr);
    spin->SetRange(0, 3000);
    TvCcSpinCtrlButton* button = spin->GetSpinButton();
    int direction = 1;
    for (auto _ : state) {
        // Up and down across the range, so that no step stops at an end.
        const int value = spin->GetValue();
        if (value >= 3000) direction = -1;
        if (value <= 0) direction = 1;
        button->Spin(direction);
    }
    frame->Destroy();
}
BENCHMARK(BM_SpinStepTenths)->Unit(benchmark::kMicrosecond);

}  // namespace
