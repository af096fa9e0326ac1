#pragma once
// A settings panel's first display, timed alone: each round makes a test host and the panel by
// its class name, times the panel's Initialize, and takes the host down untimed.

#include <benchmark/benchmark.h>

#include "wxUI/binding/panel_testing/panel_test_host.h"

inline void PdBenchPanelInitialize(benchmark::State& state, PrinterDriverApp& app,
                                   char const* panelClass) {
    for (auto _ : state) {
        state.PauseTiming();
        auto* host = new PdPanelTestHost(&app, wxRect(0, 0, 1024, 768));
        Base4Panels* const panel = host->CreatePanel(panelClass);
        state.ResumeTiming();
        panel->Initialize();
        state.PauseTiming();
        delete host;
        state.ResumeTiming();
    }
}
