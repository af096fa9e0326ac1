// The panels' constraint icons and lazy binding: one user change with 22 panel-button icons and
// 150 control icons registered (every dispatch evaluates every icon), against the same change
// without icons; and the first display of a panel with 40 bound features. Runs on a private X
// server like the GUI tests.
#include <benchmark/benchmark.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/sstream.h>
#include <wx/xml/xml.h>
#include <wx/xrc/xmlres.h>

#include <cctype>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "bench/wx_bench_main.h"
#include "core/model/feature_id.h"
#include "wxUI/binding/hosted_panel.h"
#include "wxUI/binding/panel_base.h"
#include "wxUI/binding/panel_testing/panel_test_app.h"
#include "wxUI/binding/panel_testing/panel_test_host.h"
#include "wxUI/binding/panel_testing/test_panels.h"
#include "wxUI/controls/spin_ctrl.h"
#include "wxUI/resources/embedded_resources.h"

namespace {

// Toggles black overprint, which the rules answer by changing pure black.
void ToggleOverprint(PrinterDriverApp& app) {
    bool const on = app.GetCoreData().Member<DtBlackOverprint>() == PdBlackOverprint_e::kTrue;
    app.SetValueWithUndo<DtBlackOverprint>(on ? PdBlackOverprint_e::kFalse
                                              : PdBlackOverprint_e::kTrue);
}

void BM_UserChange(benchmark::State& state) {
    bool const withIcons = state.range(0) != 0;
    auto world = std::make_unique<PdPanelTestApp>();
    PrinterDriverApp& app = world->app;
    auto* frame = new wxFrame(nullptr, wxID_ANY, "icons", wxPoint(0, 0), wxSize(800, 600));
    frame->Show();
    auto* panel = new Base4Panels;
    panel->Create(frame, wxID_ANY);
    int icons = 0;
    auto addIcon = [&](std::list<PdDataTraitReference> const& settings) {
        auto* control = new wxButton(panel, wxID_ANY, "c");
        auto* icon = new PdCcConstraintIcon;
        // The control is not null.
        (void)icon->Create(control, PdIconPlacement(static_cast<ConstraintIconPlacement_e>(34)));
        icon->BindTraits(settings, &app);
        ++icons;
    };
    if (withIcons) {
        // One icon per tool-bar button over a page's worth of settings, then one per control.
        for (unsigned long page = 0; page < 22; ++page) {
            std::list<PdDataTraitReference> settings;
            for (unsigned long id = kPdFirstFeatureId + page * 20;
                 id < kPdFirstFeatureId + page * 20 + 20; ++id)
                settings.push_back(*PdFindFeatureTrait(app.GetCoreData(), id));
            addIcon(settings);
        }
        for (unsigned long id = kPdFirstFeatureId; icons < 22 + 150; ++id)
            addIcon({*PdFindFeatureTrait(app.GetCoreData(), id)});
    }
    for (auto _ : state) ToggleOverprint(app);
    state.counters["icons"] = icons;
    delete frame;
    app.ClearUndoSteps();
}
BENCHMARK(BM_UserChange)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A panel binding the first 40 enumerated settings of one byte as choices.
class FortyPanel : public PdTestPanel {
public:
    wxString const& GetPanelKey() const override {
        static wxString const s_key = "BENCH";
        return s_key;
    }
    static std::vector<PdTestPanelFeature>& List() {
        static std::vector<PdTestPanelFeature> s_list;
        return s_list;
    }

protected:
    std::span<PdTestPanelFeature const> Features() const override { return List(); }

private:
    wxDECLARE_DYNAMIC_CLASS(FortyPanel);
};
wxIMPLEMENT_DYNAMIC_CLASS(FortyPanel, Base4Panels);

void LoadFortyPanelLayout() {
    // Names stay where they are: the feature rows point into them.
    static std::deque<std::string> s_names;
    wxString rows;
    for (PdCoreDataMember const& member : PdGetCoreDataMembers()) {
        if (member.storage != PdStorage_e::E8 || FortyPanel::List().size() == 40) continue;
        std::string& name = s_names.emplace_back(member.name);
        for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        FortyPanel::List().push_back({PdFeatureIdOf(member), true, name.c_str()});
        rows += "<object class=\"sizeritem\"><object class=\"wxStaticText\" name=\"BENCH_LBL_" +
                name + "\"><label>x</label></object></object>";
        rows += "<object class=\"sizeritem\"><object class=\"wxChoice\" name=\"BENCH_CH_" + name +
                "\" subclass=\"PdCcChoice\"/></object>";
    }
    wxString const text =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><resource version=\"2.3.0.1\">"
        "<object class=\"wxPanel\" name=\"FortyPanel\"><object class=\"wxBoxSizer\">"
        "<orient>wxVERTICAL</orient>" +
        rows + "</object></object></resource>";
    wxStringInputStream stream(text);
    auto* document = new wxXmlDocument(stream);
    wxXmlResource::Get()->LoadDocument(document, "memory:FortyPanel.xrc");
}

void BM_FirstDisplayOf40Features(benchmark::State& state) {
    auto world = std::make_unique<PdPanelTestApp>();
    for (auto _ : state) {
        state.PauseTiming();
        auto* host = new PdPanelTestHost(&world->app, wxRect(0, 0, 800, 1200));
        host->Show();
        host->CreatePanel("FortyPanel");
        state.ResumeTiming();
        // Every panel benchmarked is registered.
        (void)host->SelectPanel("FortyPanel");
        state.PauseTiming();
        delete host;
        state.ResumeTiming();
    }
    state.counters["features"] = static_cast<double>(FortyPanel::List().size());
}
BENCHMARK(BM_FirstDisplayOf40Features)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return TvRunWxBenchmarks(argc, argv, true, [] {
        wxXmlResource::Get()->InitAllHandlers();
        wxXmlResource::Get()->AddHandler(new TvCcSpinCtrlXmlHandler);
        PdInitPanelTestResources();
        InitMainLayoutResources();
        LoadFortyPanelLayout();
    });
}
