// The Cover and Perfect binding panels: a cover paper profile chosen with both panels and a
// General-panel copy of the choice bound, and the five profile choices of the Cover panel
// refilled after every one of 500 profiles changed its name. Runs on a private X server like the
// GUI tests.
#include <benchmark/benchmark.h>
#include <wx/app.h>

#include <cstdio>
#include <memory>

#include "core/model/feature_id.h"
#include "wxUI/binding/panel_testing/panel_test_app.h"
#include "wxUI/binding/panel_testing/panel_test_host.h"
#include "wxUI/binding/paper_profile_choice.h"
#include "wxUI/panels/panel_names.h"

namespace {

// A cover-sized custom profile.
PdPaperProfileData CoverProfile(unsigned short index) {
    PdPaperProfileData profile;
    profile.m_nIndex = index;
    // The name is cut to fit the array and always terminated; index 12 gives "Cover 12".
    std::snprintf(profile.m_szName, sizeof profile.m_szName, "Cover %u", index);
    profile.m_nPageSize = kNoPageSize;
    profile.m_nWidth = 300000;
    profile.m_nHeight = 420000;
    profile.m_nFeedDir = PdFeedDir_e::kLongEdge;
    profile.m_nMediaType = PdMediaTypeAuto_e::kColorCopy;
    return profile;
}

std::unique_ptr<PdPanelTestApp> MakeWorld(unsigned short profiles) {
    auto world = std::make_unique<PdPanelTestApp>();
    PdInstallableOptions& options = world->app.GetInstallableOptions();
    options.Member<DtBinder>().Set(PdBinder_e::kCV_PB10);
    options.Member<DtPostInserter>().Set(PdPostInserter_e::kCV_PI10);
    // Indices run from 1 to the count asked for, so a call with 20 makes "Cover 1" to "Cover 20"
    // and none with index 0.
    for (unsigned short index = 1; index <= profiles; ++index)
        world->app.GetPaperProfiles().push_back(CoverProfile(index));
    world->app.GetCoreData().Member<DtPerfectBindMode>().Set(PdPerfectBindMode_e::k2In1);
    return world;
}

void BM_CoverProfileChange(benchmark::State& state) {
    auto world = MakeWorld(20);
    // The host works on the world's app, so it is deleted by hand at the end of the function,
    // before the world goes out of scope.
    auto* host = new PdPanelTestHost(&world->app, wxRect(0, 0, 1024, 768));
    host->CreatePanel(PdPanelName::kCover);
    Base4Panels* const binding = host->CreatePanel(PdPanelName::kPerfectBinding);
    // Every panel benchmarked is registered.
    (void)host->SelectPanel(PdPanelName::kCover);
    (void)host->SelectPanel(PdPanelName::kPerfectBinding);
    // A bare window outside the binding panel is the parent of the second control for the same
    // feature; its own parent destroys it.
    auto* other = new wxPanel(host->GetPanelArea(), wxID_ANY, wxPoint(0, 0), wxSize(600, 40));
    PanelControlData copy =
        binding->BindFeature(PdFeatureIdOf<DtPerfectBindPaperProfileIndex>(), other, {});
    // The copy is never laid out, so no sizer takes over these items and they have to be freed
    // here.
    for (wxSizerItem* item : copy.extraItems) delete item;
    // The search covers the binding panel and its descendants only, so it finds the panel's own
    // choice.
    auto* choice = static_cast<PdCcPaperProfileChoice*>(
        wxWindow::FindWindowByName("PERFECTBINDING_CH_PERFECTBINDPAPERPROFILEINDEX", binding));
    int const profile = choice->FindIndexByValue(7);
    bool on = false;
    for (auto _ : state) {
        on = !on;
        // The selection alternates between profile 7 and the first item, so each iteration changes
        // the value instead of setting the same one again.
        choice->SetSelection(on ? profile : 0, true);
        // Events queued by the change are handled within the iteration, so their cost is measured
        // and none pile up.
        wxTheApp->ProcessPendingEvents();
        // Emptied every time so that undo steps do not build up over the run.
        world->app.ClearUndoSteps();
    }
    delete host;
}
BENCHMARK(BM_CoverProfileChange)->Unit(benchmark::kMicrosecond);

void BM_RefillCoverProfileChoices(benchmark::State& state) {
    auto const count = static_cast<unsigned short>(state.range(0));
    auto world = MakeWorld(count);
    PrinterDriverApp& app = world->app;
    auto* host = new PdPanelTestHost(&app, wxRect(0, 0, 1024, 768));
    host->CreatePanel(PdPanelName::kCover);
    // Every panel benchmarked is registered.
    (void)host->SelectPanel(PdPanelName::kCover);
    PdCoreData const& core = app.GetCoreData();
    PrinterDriverApp::TraitList const choices{core.Member<DtPIFrontCoverPaperProfileIndex>(),
                                              core.Member<DtFrontCoverPaperProfileIndex>(),
                                              core.Member<DtBackCoverPaperProfileIndex>(),
                                              core.Member<DtPIBackCoverPaperProfileIndex>(),
                                              core.Member<DtPerfectBindPaperProfileIndex>()};
    // The round goes into every name, so profile 7 is "Cover 7/1" and then "Cover 7/2", and no
    // refill meets the names of the one before.
    unsigned round = 0;
    for (auto _ : state) {
        ++round;
        for (PdPaperProfileData& profile : app.GetPaperProfiles())
            std::snprintf(profile.m_szName, sizeof profile.m_szName, "Cover %u/%u",
                          profile.m_nIndex, round);
        // The names were written straight into the profile list without setting any feature, so
        // the update of the five choices is dispatched explicitly.
        app.DispatchCoreDataUpdate(choices, kCoreDataRefreshOnly, nullptr);
    }
    state.counters["profiles"] = count;
    delete host;
}
BENCHMARK(BM_RefillCoverProfileChoices)->Arg(500)->Unit(benchmark::kMillisecond);

}  // namespace
