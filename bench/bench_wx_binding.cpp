// The bound controls' hot paths on the real application: a full refresh of the whole record
// reaching 300 bound controls, binding the 40 controls of a panel, and one character typed into
// the 800-character comment field. Runs on a private X server like the GUI tests.
#include <benchmark/benchmark.h>
#include <wx/frame.h>
#include <wx/panel.h>

#include <memory>
#include <string>
#include <vector>

#include "app/printer_driver_app.h"
#include "core/model/feature_of.h"
#include "wxUI/binding/check_box.h"
#include "wxUI/binding/choice.h"
#include "wxUI/binding/text_ctrl.h"
#include "wxUI/binding/wx_app_ui.h"

namespace {

// The enumerated settings of the record, in record order, repeated up to `count`: two options
// go to a check box, more to a choice.
std::vector<PdBoundSetting> EnumeratedSettings(std::size_t count) {
    std::vector<PdBoundSetting> all;
    for (PdCoreDataMember const& member : PdGetCoreDataMembers()) {
        PdEnumFeature const* const feature = PdGetFeatureOf(member).AsEnum();
        bool const number = member.storage == PdStorage_e::E8 ||
                            member.storage == PdStorage_e::E16 ||
                            member.storage == PdStorage_e::E32;
        if (feature != nullptr && number && feature->optionCount > 0)
            all.push_back(PdBoundSetting::Record(member));
    }
    std::vector<PdBoundSetting> settings;
    for (std::size_t k = 0; settings.size() < count; ++k) settings.push_back(all[k % all.size()]);
    return settings;
}

// A frame and an application on its wx UI.
struct BindingWorld {
    BindingWorld() {
        ui.SetApp(&app);
        frame = new wxFrame(nullptr, wxID_ANY, "binding");
        frame->Show();
    }
    ~BindingWorld() { frame->Destroy(); }
    BindingWorld(BindingWorld const&) = delete;
    BindingWorld& operator=(BindingWorld const&) = delete;

    // Makes and binds a control for each setting on a new panel.
    wxPanel* BindPanel(std::vector<PdBoundSetting> const& settings, bool timed,
                       benchmark::State* state) {
        auto* panel = new wxPanel(frame, wxID_ANY);
        std::vector<std::pair<wxWindow*, PdBoundSetting>> made;
        for (PdBoundSetting const& setting : settings) {
            if (setting.GetEnumFeature()->optionCount == 2) {
                auto* box = new PdCcCheckBox;
                box->Create(panel, wxID_ANY, wxString());
                made.emplace_back(box, setting);
            } else {
                auto* choice = new PdCcChoice;
                choice->Create(panel, wxID_ANY);
                made.emplace_back(choice, setting);
            }
        }
        if (timed) state->ResumeTiming();
        for (auto const& [window, setting] : made) {
            if (auto* box = dynamic_cast<PdCcCheckBox*>(window))
                box->BindToSetting(setting, &app, nullptr);
            else
                static_cast<PdCcChoice*>(window)->BindToSetting(setting, &app, nullptr);
            app.RefreshControl(window);
        }
        if (timed) state->PauseTiming();
        return panel;
    }

    PdWxAppUi ui;
    PrinterDriverApp app{ui};
    wxFrame* frame = nullptr;
};

void BM_FullRefresh451With300Controls(benchmark::State& state) {
    BindingWorld world;
    world.BindPanel(EnumeratedSettings(300), false, nullptr);
    PrinterDriverApp::TraitList all;
    for (PdCoreDataMember const& member : PdGetCoreDataMembers())
        all.push_back(member.trait(world.app.GetCoreData()));
    for (auto _ : state) world.app.DispatchCoreDataUpdate(all, kCoreDataFullRefresh, nullptr);
    state.counters["settings"] = static_cast<double>(all.size());
    state.counters["controls"] = static_cast<double>(world.app.GetCoreDataListenerEntries().size());
}
BENCHMARK(BM_FullRefresh451With300Controls)->Unit(benchmark::kMillisecond);

void BM_BindPanelOf40(benchmark::State& state) {
    BindingWorld world;
    std::vector<PdBoundSetting> const settings = EnumeratedSettings(40);
    for (auto _ : state) {
        state.PauseTiming();
        wxPanel* const panel = world.BindPanel(settings, true, &state);
        panel->Destroy();
        state.ResumeTiming();
    }
    state.counters["controls"] = static_cast<double>(settings.size());
}
BENCHMARK(BM_BindPanelOf40)->Unit(benchmark::kMillisecond);

// From the key event (the byte-limit check, the insertion, the text event) through the set with
// its undo step, the rules and the dispatch to the refreshed controls of a panel of 40.
void BM_TypeIntoCommentOf800(benchmark::State& state) {
    BindingWorld world;
    world.BindPanel(EnumeratedSettings(40), false, nullptr);
    auto* comment = new PdCcTextCtrl(world.frame, wxID_ANY);
    comment->BindToSetting(PdBoundSetting::Of<DtPIComment>(), &world.app, nullptr, 0, 800, nullptr);
    wxString const full(799, 'c');
    wxKeyEvent key(wxEVT_CHAR);
    key.m_keyCode = 'x';
    key.m_uniChar = 'x';
    key.SetEventObject(comment);
    for (auto _ : state) {
        state.PauseTiming();
        comment->SetValue(full);
        comment->SetInsertionPointEnd();
        state.ResumeTiming();
        wxKeyEvent typed(key);
        // The field's handlers skip a key they let through to the entry.
        typed.Skip(false);
        comment->GetEventHandler()->ProcessEvent(typed);
        if (typed.GetSkipped()) comment->EmulateKeyPress(key);
    }
    if (std::string(world.app.GetCoreData().Member<DtPIComment>().Val()).size() != 800)
        state.SkipWithError("the character did not reach the record");
    state.counters["characters"] = 800;
}
BENCHMARK(BM_TypeIntoCommentOf800)->Unit(benchmark::kMicrosecond);

}  // namespace
