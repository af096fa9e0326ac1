/*
 * Runs the chosen benchmarks between starting and stopping the toolkit. Each way of starting is
 * paired with its own cleanup, so `onDisplay` decides both ends: wxEntryStart with wxEntryCleanup,
 * wxInitialize with wxUninitialize.
 */
#include "bench/wx_bench_main.h"

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/init.h>

#include <cstdio>
#include <string>
#include <vector>

#include "wxUI/testing/private_display.h"

int TvRunWxBenchmarks(int argc, char** argv, bool onDisplay, void (*prepare)()) {
    // The display may restart the program: it needs the arguments before the library takes its own.
    std::vector<std::string> const arguments(argv, argv + argc);
    benchmark::Initialize(&argc, argv);
    if (onDisplay) {
        if (!TvEnsurePrivateDisplay(arguments)) return 1;
        // wxEntryStart uses the application object already set, so this one must be in place
        // first; wxEntryCleanup deletes it.
        wxApp::SetInstance(new wxApp);
        if (!wxEntryStart(argc, argv)) return 1;
    } else if (!wxInitialize()) {
        std::fputs("the toolkit did not start\n", stderr);
        return 1;
    }
    if (prepare != nullptr) prepare();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (onDisplay) {
        wxEntryCleanup();
    } else {
        wxUninitialize();
    }
    return 0;
}
