// The Paper panel: its profile list filled with 1,000 profiles and sorted by name; one weight
// edit of a tray from the editor's acceptance to the refreshed row (rules, undo step, dispatch);
// and one gather of the trays' paper from a real snmpd on loopback. Runs on a private X server
// like the GUI tests.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

#include "device/testing/snmpd_fixture.h"
#include "wxUI/binding/list_ctrl.h"
#include "wxUI/binding/panel_testing/panel_test_app.h"
#include "wxUI/binding/panel_testing/panel_test_host.h"
#include "wxUI/binding/weight_choice.h"
#include "wxUI/controls/list_ctrl_event.h"
#include "wxUI/panels/panel_names.h"
#include "wxUI/panels/paper/paper_panel.h"

namespace {

// Measures three costs of one live panel, each benchmark building its own PaperPanelWorld so that
// nothing carries over between runs. The world owns an application and a host window, and the
// benchmarks reach the panel's lists and the application's data through it. Two of them fill their
// data first and then call a panel method in the timed loop. The weight edit instead sends the
// list the event an in-place editor would send, and checks the stored setting afterwards.
constexpr unsigned kProfiles = 1000;
// Ends in a dot because a column and a tray number are appended: column 11 of tray 2 becomes this
// prefix followed by "11.2".
constexpr char kTrayTable[] = "1.3.6.1.4.1.8817253.1.1.1.5.6.2.1.";
constexpr char kStatus[] = "1.3.6.1.4.1.8817253.1.1.1.5.6.1.0";

struct PaperPanelWorld {
    // Declared before host, whose initializer takes the address of its app.
    PdPanelTestApp world;
    PdPanelTestHost* host = new PdPanelTestHost(&world.app, wxRect(0, 0, 1024, 768));
    PaperPanel* panel = nullptr;

    PaperPanelWorld() {
        panel = dynamic_cast<PaperPanel*>(host->CreatePanel(PdPanelName::kPaper));
        // Every panel benchmarked is registered.
        (void)host->SelectPanel(PdPanelName::kPaper);
    }
    // The host goes first, in the destructor body; world is destroyed after it, so the application
    // outlives the windows that point to it.
    ~PaperPanelWorld() { delete host; }
    PaperPanelWorld(PaperPanelWorld const&) = delete;
    PaperPanelWorld& operator=(PaperPanelWorld const&) = delete;
};

void BM_FillProfileList1000Sorted(benchmark::State& state) {
    PaperPanelWorld w;
    PdPaperProfiles_t& profiles = w.world.app.GetPaperProfiles();
    for (unsigned k = 1; k <= kProfiles; ++k) {
        PdPaperProfileData profile;
        profile.m_nIndex = static_cast<unsigned short>(k);
        // 7919 shares no factor with 1000, so the names are all different but out of order: k = 1
        // gives "Profile 919", k = 2 "Profile 838", k = 1000 "Profile 0". The sort thus has real
        // work to do.
        std::snprintf(profile.m_szName, sizeof profile.m_szName, "Profile %u",
                      (k * 7919) % kProfiles);
        profile.m_nPageSize = PdEnumOfNumber<PdPageSize_e>(26);
        profile.m_nWidth = 100000 + k;
        profile.m_nHeight = 200000 + k;
        profiles.push_back(profile);
    }
    PdCcListCtrl* const list = w.panel->GetProfileList();
    // Chosen once before the loop, so that the timing covers the fills alone.
    list->SortByColumn(w.panel->ProfileColumn(PaperPanel::kProfileName), false);
    for (auto _ : state) w.panel->FillProfileList();
    state.counters["rows"] = static_cast<double>(list->GetRowCount());
}
BENCHMARK(BM_FillProfileList1000Sorted)->Unit(benchmark::kMillisecond);

void BM_TrayWeightEditAccepted(benchmark::State& state) {
    PaperPanelWorld w;
    PrinterDriverApp& app = w.world.app;
    PdCcListCtrl* const list = w.panel->GetTrayList();
    std::uint64_t const column = w.panel->TrayColumn(PaperPanel::kTrayMediaWeight);
    auto* const editor = new PdCcWeightChoice;
    editor->Create(list, wxID_ANY);
    editor->BindToSetting(app.GetCoreData().Member<DtMediaWeightTray1>(), &app, nullptr);
    // The row is found by its tag, 1, and not by its position; without such a row the search stops
    // at the row count.
    std::uint64_t row = 0;
    while (row < list->GetRowCount() && list->GetRowTag(row) != 1) ++row;
    unsigned value = 1;
    for (auto _ : state) {
        // Alternates 2, 1, 2 and so on, so no edit repeats the value of the one before.
        value = value == 1 ? 2 : 1;
        editor->SetSelection(editor->FindIndexByValue(value), false);
        TvCcListCtrlEvent accepted(TVCC_EVT_LIST_CHOICE_EDIT_DONE, row, column, editor);
        accepted.SetEventObject(list);
        // ProcessEvent runs the handlers before it returns, so their work falls inside the timed
        // iteration.
        list->GetEventHandler()->ProcessEvent(accepted);
    }
    // Compares with the last value sent, so a run whose final edit had no effect is reported as an
    // error and not as a fast time.
    if (app.GetCoreData().Member<DtMediaWeightTray1>().Val() != value)
        state.SkipWithError("the edit was not applied");
    app.ClearUndoSteps();
}
BENCHMARK(BM_TrayWeightEditAccepted)->Unit(benchmark::kMicrosecond);

void BM_TrayGatherFromSnmpd(benchmark::State& state) {
    SnmpdConfig config;
    // Must equal the read community set on the panel's side below, or the agent will not answer
    // its requests.
    config.community = "bench";
    config.objects.push_back(SnmpdInteger(kStatus, 7));
    for (int tray = 1; tray <= 2; ++tray) {
        std::string const t = "." + std::to_string(tray);
        config.objects.push_back(SnmpdInteger(kTrayTable + std::string("11") + t, 88));
        config.objects.push_back(SnmpdInteger(kTrayTable + std::string("14") + t, 2));
        config.objects.push_back(SnmpdText(kTrayTable + std::string("24") + t, "Blue"));
    }
    std::string why;
    // Started before the world because the port is known only then; being declared earlier, it
    // also outlives the panel that queries it.
    std::unique_ptr<SnmpdFixture> const snmpd = SnmpdFixture::Start(config, &why);
    if (snmpd == nullptr) {
        state.SkipWithError(why.c_str());
        return;
    }
    PaperPanelWorld w;
    DeviceAccessSettings& access = w.world.app.GetDeviceAccessSettings();
    access.deviceAddress = "127.0.0.1";
    access.snmpPort = snmpd->Port();
    access.snmpVersion = kDeviceSnmpV1;
    access.SetSnmpV12ReadCommunityName("bench");
    for (auto _ : state) w.panel->Gather(PaperGatherFlags(kPaperGatherTrays));
    // The fixture's total is divided by the iterations, giving requests per gather.
    state.counters["requests"] = benchmark::Counter(static_cast<double>(snmpd->RequestCount()),
                                                    benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_TrayGatherFromSnmpd)->Unit(benchmark::kMillisecond);

}  // namespace
