// The feature-info string of a record in which every setting differs from the baseline, with
// nothing disabled or hidden: building the entry list (every labelled step lists its setting)
// and encoding it. Reported: the entries and the string's length.

#include <benchmark/benchmark.h>

#include "app/feature_info.h"
#include "app/printer_driver_app.h"
#include "app/testing/every_setting_differs.h"
#include "app/testing/headless_ui.h"
#include "core/model/defaults.h"

namespace {

struct DifferingApp {
    DifferingApp() {
        PdAddDifferingProfiles(app);
        app.GetCoreData() = PdEverySettingDiffers(PdGetCoreDefaults());
    }
    PdHeadlessUi ui;
    PrinterDriverApp app{ui};
};

void BM_ConvertToFeatureInfo(benchmark::State& state) {
    DifferingApp differing;
    PrinterDriverApp& app = differing.app;
    PdFeatureInfoEntries entries;
    auto const language = static_cast<PdLanguage_e>(state.range(0));
    for (auto _ : state) {
        ConvertToFeatureInfo(app, language, PdGetCoreDefaults(), entries);
        benchmark::DoNotOptimize(entries);
    }
    state.counters["entries"] = static_cast<double>(entries.size());
}
BENCHMARK(BM_ConvertToFeatureInfo)
    ->Arg(PdLanguage_USEnglish)
    ->Arg(PdLanguage_Japanese)
    ->Unit(benchmark::kMicrosecond);

void BM_EncodeFeatureInfoString(benchmark::State& state) {
    DifferingApp differing;
    PrinterDriverApp& app = differing.app;
    PdFeatureInfoEntries entries;
    ConvertToFeatureInfo(app, PdLanguage_USEnglish, PdGetCoreDefaults(), entries);
    std::size_t length = 0;
    for (auto _ : state) {
        std::string const text = EncodeFeatureInfoString(entries);
        length = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["entries"] = static_cast<double>(entries.size());
    state.counters["bytes"] = static_cast<double>(length);
}
BENCHMARK(BM_EncodeFeatureInfoString)->Unit(benchmark::kMicrosecond);

}  // namespace
