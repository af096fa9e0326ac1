// The General page's user area built again, as every size event of the page builds it: 7 and 30
// rows of the page's own bound quick settings, the 30 in two columns with rows dropped. Runs on
// a private X server like the GUI tests.
#include <benchmark/benchmark.h>
#include <wx/app.h>

#include <array>

#include "bench/wx_settings_world.h"
#include "core/model/feature_id.h"
#include "wxUI/panels/general/generic_panel.h"
#include "wxUI/panels/main_dialog.h"
#include "wxUI/panels/panel_names.h"

namespace {

using World = PdBenchSettingsWorld;

// The quick settings the default record shows: page size, orientation, tray, colour, copies.
constexpr std::array<unsigned long, 5> kShownQuickSettings = {
    PdFeatureIdOf<DtPageSize>(), PdFeatureIdOf<DtOrientation>(), PdFeatureIdOf<DtInputSlot>(),
    PdFeatureIdOf<DtColorMode>(), PdFeatureIdOf<DtNumCopies>()};

void BM_RebuildArea(benchmark::State& state) {
    World world;
    auto* dialog = new MainDialog(&world.app);
    // A dialog without parent is always made.
    (void)dialog->Create(nullptr);
    dialog->Show();
    wxTheApp->ProcessIdle();
    auto* general = dynamic_cast<GenericPanel*>(dialog->GetCurrentPanel());
    if (general == nullptr) {
        state.SkipWithError("the General page is not current");
        dialog->Destroy();
        return;
    }
    std::list<PanelFeatureEntry> rows{
        {PdPanelName::kGeneric, GenericPanel::kQuickPrintGroupId, true}};
    for (long k = 0; k < state.range(0); ++k)
        rows.push_back(
            {PdPanelName::kGeneric,
             kShownQuickSettings[static_cast<std::size_t>(k) % kShownQuickSettings.size()], true});
    general->BuildCustomControls(rows, false, nullptr);
    for (auto _ : state) {
        wxSizeEvent size(general->GetSize(), general->GetId());
        size.SetEventObject(general);
        general->GetEventHandler()->ProcessEvent(size);
    }
    dialog->Destroy();
    wxTheApp->ProcessIdle();
}
BENCHMARK(BM_RebuildArea)->ArgName("rows")->Arg(7)->Arg(30)->Unit(benchmark::kMillisecond);

}  // namespace
