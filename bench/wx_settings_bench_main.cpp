// The main of the settings window's panel benchmarks: on a display, with the program's resources.
#include "bench/wx_bench_main.h"
#include "wxUI/panels/settings_resources.h"

int main(int argc, char** argv) {
    return TvRunWxBenchmarks(argc, argv, true, PdInitSettingsResources);
}
