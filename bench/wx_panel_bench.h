#pragma once
// A settings panel's first display, timed alone: each round makes a test host and the panel by
// its class name untimed, times the step, and takes the host down untimed.

#include <benchmark/benchmark.h>

#include <cstddef>

#include "wxUI/binding/panel_testing/panel_test_host.h"

inline void PdBenchPanelInitialize(benchmark::State& state, PrinterDriverApp& app,
                                   wchar_t const* panelClass) {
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

// The same, timing the main dialog's first selection of the panel (initialise, lay out, refresh);
// the panel's row count is reported.
inline void PdBenchPanelFirstSelection(benchmark::State& state, PrinterDriverApp& app,
                                       wchar_t const* panelClass) {
    std::size_t rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto* host = new PdPanelTestHost(&app, wxRect(0, 0, 900, 720));
        rows = host->CreatePanel(panelClass)->GetPanelRows().size();
        state.ResumeTiming();
        // Every panel benchmarked is registered.
        (void)host->SelectPanel(panelClass);
        state.PauseTiming();
        delete host;
        state.ResumeTiming();
    }
    state.counters["rows"] = static_cast<double>(rows);
}
