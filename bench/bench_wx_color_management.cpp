// The Colour management panel: a refresh of its twelve profile choices over an unchanged list of
// 1,000 printer profiles (each choice walks its list once and refills nothing), and the user's
// pick of a colour configuration with every control and three General-panel copies bound: the
// set, the re-application of the printer's values and the dispatch. Runs on a private X server
// like the GUI tests.
#include <benchmark/benchmark.h>
#include <wx/panel.h>

#include <memory>
#include <string>

#include "core/model/feature_id.h"
#include "wxUI/binding/choice.h"
#include "wxUI/binding/panel_testing/panel_test_app.h"
#include "wxUI/binding/panel_testing/panel_test_host.h"
#include "wxUI/panels/panel_names.h"

namespace {

// 1,000 entries over the seven kinds: presets numbered from 1, the rest named.
void FillProfiles(PdColorProfiles_t& profiles) {
    profiles.clear();
    for (int k = 0; k < 1000; ++k) {
        PdColorProfileData& entry = profiles.emplace_back();
        int const kind = 1 + k % 7;
        if (kind == kColorProfilePreset)
            entry.InitColorPreset(1 + k, kColorPresetSelectable,
                                  ("Preset " + std::to_string(k)).c_str());
        else
            entry.Init(kind, -1, ("Profile " + std::to_string(k)).c_str());
    }
}

void BM_ProfileChoicesUnchangedRefresh(benchmark::State& state) {
    auto world = std::make_unique<PdPanelTestApp>();
    PrinterDriverApp& app = world->app;
    FillProfiles(app.GetColorProfiles());
    auto* host = new PdPanelTestHost(&app, wxRect(0, 0, 1024, 768));
    host->CreatePanel(PdPanelName::kColorManagement);
    // Every panel benchmarked is registered.
    (void)host->SelectPanel(PdPanelName::kColorManagement);
    PdCoreData const& core = app.GetCoreData();
    std::list<PdDataTraitReference> const settings = {
        core.Member<DtColorConfigurationPresets>(),
        core.Member<DtRGBDeviceLinkProfileImage>(),
        core.Member<DtRGBDeviceLinkProfileGraphics>(),
        core.Member<DtRGBDeviceLinkProfileText>(),
        core.Member<DtRGBSourceProfile>(),
        core.Member<DtCMYKDeviceLinkProfileImage>(),
        core.Member<DtCMYKDeviceLinkProfileGraphics>(),
        core.Member<DtCMYKDeviceLinkProfileText>(),
        core.Member<DtCMYKSimulationProfile>(),
        core.Member<DtDestinationProfile>(),
        core.Member<DtToneCurveImage>(),
        core.Member<DtToneCurveTextGraphics>()};
    for (auto _ : state) app.DispatchCoreDataUpdate(settings, kCoreDataRefreshOnly, nullptr);
    state.counters["profiles"] = 1000;
    delete host;
}
BENCHMARK(BM_ProfileChoicesUnchangedRefresh)->Unit(benchmark::kMicrosecond);

void BM_ColorConfigurationPick(benchmark::State& state) {
    auto world = std::make_unique<PdPanelTestApp>();
    PrinterDriverApp& app = world->app;
    for (int number : {3, 5}) {
        PdColorProfileData& entry = app.GetColorProfiles().emplace_back();
        entry.InitColorPreset(number, kColorPresetSelectable, "Preset");
        PdColorProfileSettings& values =
            app.GetColorManagementRecord().ProfileSettings[static_cast<unsigned int>(number)];
        values.SetPureBlack(static_cast<unsigned char>(number == 3 ? 1 : 2));
        values.SetBlackOverprint(static_cast<unsigned char>(number == 3 ? 0 : 1));
    }
    auto* host = new PdPanelTestHost(&app, wxRect(0, 0, 1024, 768));
    Base4Panels* const panel = host->CreatePanel(PdPanelName::kColorManagement);
    // Every panel benchmarked is registered.
    (void)host->SelectPanel(PdPanelName::kColorManagement);
    auto* copies = new wxPanel(host->GetPanelArea(), wxID_ANY);
    for (unsigned long id :
         {PdFeatureIdOf<DtColorManagement>(), PdFeatureIdOf<DtColorConfigurationPresets>(),
          PdFeatureIdOf<DtPureBlack>()}) {
        PanelControlData data = panel->BindFeature(id, copies, {});
        for (wxSizerItem* item : data.extraItems) delete item;
    }
    auto* presets = dynamic_cast<PdCcChoice*>(
        wxWindow::FindWindowByName("COLORMANAGEMENT_CH_COLORCONFIGURATIONPRESETS", panel));
    bool second = false;
    for (auto _ : state) {
        second = !second;
        presets->SetSelection(second ? 2 : 1, true);
    }
    delete host;
    app.ClearUndoSteps();
}
BENCHMARK(BM_ColorConfigurationPick)->Unit(benchmark::kMicrosecond);

}  // namespace
