// The Screen panel's own logic: a resolution change that moves all four frequencies (with a
// General-panel copy of each frequency bound, so the dispatch reaches two controls a setting),
// and relabelling both screen-type choices as a language change does. Runs on a private X
// server like the GUI tests.
#include <benchmark/benchmark.h>
#include <wx/panel.h>

#include <memory>

#include "core/model/feature_id.h"
#include "wxUI/binding/choice.h"
#include "wxUI/binding/panel_testing/panel_test_app.h"
#include "wxUI/binding/panel_testing/panel_test_host.h"
#include "wxUI/binding/radio_button.h"
#include "wxUI/panels/panel_names.h"
#include "wxUI/panels/screen/screen_panel.h"
#include "wxUI/panels/screen/screen_type_labels.h"

namespace {

// A user's click on the button, as its command event.
void Click(PdCcRadioButton* button) {
    button->SetValue(true);
    wxCommandEvent event(wxEVT_RADIOBUTTON, button->GetId());
    event.SetEventObject(button);
    event.SetInt(1);
    button->ProcessWindowEvent(event);
}

void BM_ResolutionChangeMovesFourFrequencies(benchmark::State& state) {
    auto world = std::make_unique<PdPanelTestApp>();
    PrinterDriverApp& app = world->app;
    app.GetCoreData().Member<DtScreeningMode>().Set(PdScreeningMode_e::kCustom);
    auto* host = new PdPanelTestHost(&app, wxRect(0, 0, 1024, 768));
    Base4Panels* const panel = host->CreatePanel(PdPanelName::kScreen);
    // Every panel benchmarked is registered.
    (void)host->SelectPanel(PdPanelName::kScreen);
    auto* copies = new wxPanel(host->GetPanelArea(), wxID_ANY);
    for (unsigned long id :
         {PdFeatureIdOf<DtScreenFreqCyan>(), PdFeatureIdOf<DtScreenFreqMagenta>(),
          PdFeatureIdOf<DtScreenFreqYellow>(), PdFeatureIdOf<DtScreenFreqBlack>()}) {
        PanelControlData data = panel->BindFeature(id, copies, {});
        for (wxSizerItem* item : data.extraItems) delete item;
    }
    auto* to600 = static_cast<PdCcRadioButton*>(
        wxWindow::FindWindowByName("SCREEN_RB_RESOLUTION_600DPI", panel));
    auto* to1200 = static_cast<PdCcRadioButton*>(
        wxWindow::FindWindowByName("SCREEN_RB_RESOLUTION_1200DPI", panel));
    // From 1200 dpi with every colour at 120 lpi, each click moves all four.
    Click(to1200);
    app.SetValueWithUndo<DtScreenFreqCyan>(PdScreenFreqCyan_e::k120);
    app.SetValueWithUndo<DtScreenFreqMagenta>(PdScreenFreqMagenta_e::k120);
    app.SetValueWithUndo<DtScreenFreqYellow>(PdScreenFreqYellow_e::k120);
    app.SetValueWithUndo<DtScreenFreqBlack>(PdScreenFreqBlack_e::k120);
    bool low = false;
    for (auto _ : state) {
        low = !low;
        Click(low ? to600 : to1200);
    }
    if (static_cast<unsigned>(app.GetCoreData().Member<DtScreenFreqYellow>().Val()) !=
        (low ? 18u : 20u))
        state.SkipWithError("the frequencies did not move");
    delete host;
    app.ClearUndoSteps();
}
BENCHMARK(BM_ResolutionChangeMovesFourFrequencies)->Unit(benchmark::kMicrosecond);

void BM_RelabelBothScreenTypeChoices(benchmark::State& state) {
    auto world = std::make_unique<PdPanelTestApp>();
    PrinterDriverApp& app = world->app;
    auto* host = new PdPanelTestHost(&app, wxRect(0, 0, 1024, 768));
    Base4Panels* const panel = host->CreatePanel(PdPanelName::kScreen);
    // Every panel benchmarked is registered.
    (void)host->SelectPanel(PdPanelName::kScreen);
    app.ChangeLanguage(PdLanguage_German);
    auto* image =
        static_cast<PdCcChoice*>(wxWindow::FindWindowByName("SCREEN_CH_SCREENTYPEIMAGE", panel));
    auto* textGraphics = static_cast<PdCcChoice*>(
        wxWindow::FindWindowByName("SCREEN_CH_SCREENTYPETEXTGRAPHICS", panel));
    PdInstallableOptions& options = app.GetInstallableOptions();
    bool other = false;
    for (auto _ : state) {
        // Other names each time, so that every item gets a new text.
        other = !other;
        auto const dot = static_cast<PdScreenTypeNameImageDot1_e>(other ? 3 : 8);
        options.Member<DtScreenTypeNameImageDot1>().Set(dot);
        options.Member<DtScreenTypeNameImageDot2>().Set(
            static_cast<PdScreenTypeNameImageDot2_e>(dot));
        options.Member<DtScreenTypeNameImageError>().Set(
            static_cast<PdScreenTypeNameImageError_e>(other ? 1 : 3));
        options.Member<DtScreenTypeNameTextGraphicsDot1>().Set(
            static_cast<PdScreenTypeNameTextGraphicsDot1_e>(dot));
        options.Member<DtScreenTypeNameTextGraphicsDot2>().Set(
            static_cast<PdScreenTypeNameTextGraphicsDot2_e>(dot));
        RelabelImageScreenTypes(&app, static_cast<unsigned long>(-1), image);
        RelabelTextGraphicsScreenTypes(&app, static_cast<unsigned long>(-1), textGraphics);
    }
    app.ChangeLanguage(PdLanguage_USEnglish);
    delete host;
}
BENCHMARK(BM_RelabelBothScreenTypeChoices)->Unit(benchmark::kMicrosecond);

}  // namespace
