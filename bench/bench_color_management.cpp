// Re-applying the device's colour-management record in manual mode with every field of the walk
// flagged: each field costs a heap copy of the record and a trial change before its set.

#include <benchmark/benchmark.h>

#include "app/printer_driver_app.h"
#include "app/testing/headless_ui.h"

namespace {

// A device record whose every manual-walk field holds a value other than the defaults'.
void FillDeviceRecord(PdColorManagementRecord& device) {
    device.SetRGBConversion(2);
    device.SetCMYKConversion(2);
    device.SetRGBSourceProfile("Source");
    device.SetRGBRenderingIntentImage(1);
    device.SetRGBRenderingIntentText(1);
    device.SetRGBRenderingIntentGraphics(1);
    device.SetRGBSimulation(1);
    device.SetCMYKSimulationProfile("Simulation");
    device.SetPaperSimulation(1);
    device.SetDestinationProfile("Destination");
    device.SetPaperTypeLink(0);
    device.SetToneCurveImage("Image");
    device.SetToneCurveTextGraphics("TextGraphics");
    device.SetPureBlack(1);
    device.SetGrayReplacementRgb(2);
    device.SetGrayReplacementCmyk(2);
    device.SetBlackOverprint(1);
    device.SetCompositeOverprint(1);
    device.SetSpotColor(0);
    device.SetAlternativeColor(1);
    device.SetUseEmbeddedProfileRgb(1);
    device.SetUseEmbeddedProfileCmyk(1);
    device.SetPdfxOutputIntent(1);
}

void BM_ManualReapplicationEveryFieldFlagged(benchmark::State& state) {
    PdHeadlessUi ui;
    PrinterDriverApp app(ui);
    app.SetLaunchFlags(PdLaunchFlags(kLaunchVask));
    app.GetCoreData().Member<DtColorManagement>().Set(PdColorManagement_e::kManual);
    app.GetCoreData().Member<DtUseColorConfigurationSettings>().Set(
        PdUseColorConfigurationSettings_e::kFalse);
    FillDeviceRecord(app.GetColorManagementRecord());
    PdCoreData const start = app.GetCoreData();
    PdColorManagementRecord panel;
    std::size_t changes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        app.GetCoreData() = start;
        app.ClearUndoSteps();
        app.SetValueWithUndo<DtRGBConversion>(PdRGBConversion_e::kOff);
        state.ResumeTiming();
        app.ApplyColorManagementRecordWithUndo<DtColorManagement>(panel);
        changes += app.GetUndoSteps().back().nChangeCount;
    }
    // R1 to R9 with both conversions at 2 and the output intent of a plug-in call.
    state.counters["fields"] = 23;
    state.counters["changes"] =
        benchmark::Counter(static_cast<double>(changes), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ManualReapplicationEveryFieldFlagged)->Unit(benchmark::kMicrosecond);

// Carrying the device's record over at start-up with every field of the mode's walk set: mode 0
// the preset and its fourteen values, mode 1 the manual walk.
void BM_CarryOverEveryField(benchmark::State& state) {
    PdHeadlessUi ui;
    PrinterDriverApp app(ui);
    app.SetLaunchFlags(PdLaunchFlags(kLaunchVask));
    bool const byProfile = state.range(0) == 0;
    app.GetColorProfiles().emplace_back();
    app.GetColorProfiles().back().InitColorPreset(5, 0, "Office");
    PdColorManagementRecord& device = app.GetColorManagementRecord();
    FillDeviceRecord(device);
    device.SetColorConfigurationPresets("5");
    PdColorProfileSettings& preset = device.ProfileSettings[5];
    preset.SetPureBlack(1);
    preset.SetGrayReplacementRgb(2);
    preset.SetGrayReplacementCmyk(2);
    preset.SetBlackOverprint(1);
    preset.SetCompositeOverprint(1);
    preset.SetSpotColor(0);
    preset.SetAlternativeColor(1);
    preset.SetUseEmbeddedProfileRgb(1);
    preset.SetUseEmbeddedProfileCmyk(1);
    preset.SetRGBSimulation(1);
    preset.SetPdfxOutputIntent(1);
    preset.SetToneCurveImage("Image");
    preset.SetToneCurveTextGraphics("TextGraphics");
    app.GetCoreData().Member<DtColorManagement>().Set(byProfile ? PdColorManagement_e::kByProfile
                                                                : PdColorManagement_e::kManual);
    PdCoreData const start = app.GetCoreData();
    for (auto _ : state) {
        state.PauseTiming();
        app.GetCoreData() = start;
        app.ClearUndoSteps();
        PdColorManagementRecord user;
        state.ResumeTiming();
        app.ApplyColorManagementRecord(user);
    }
    state.SetLabel(byProfile ? "by profile" : "manual");
}
BENCHMARK(BM_CarryOverEveryField)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
