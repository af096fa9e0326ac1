// The paper-size and paper-profile choices on the real application: refreshing a bound size
// choice over a list of 300 sizes (100 custom) when nothing changed and after a rebuild,
// finding the record's size in it, and rebuilding the profile choice for 500 profiles.
#include <benchmark/benchmark.h>
#include <wx/frame.h>

#include <cstdio>
#include <list>

#include "app/printer_driver_app.h"
#include "core/features/feature_definitions.h"
#include "wxUI/binding/paper_profile_choice.h"
#include "wxUI/binding/size_choice.h"
#include "wxUI/binding/wx_app_ui.h"

namespace {

// Times how choices are refilled from the application's lists and how an entry is found again.
// SizeChoiceWorld sets up an application, a shown frame and one bound size choice, after replacing
// the application's page sizes with the made-up list from Sizes(). The size benchmarks then
// refresh or search that choice, while the profile benchmark borrows only the application and the
// frame for a choice of its own. Item counts and the selected index are reported as counters, so a
// run that did nothing shows.
constexpr unsigned kSizes = 300;
// Must not exceed kSizes: the unsigned difference taken in Sizes() would wrap and leave no custom
// entry.
constexpr unsigned kCustomSizes = 100;

std::list<PdPageSizeData> Sizes() {
    std::list<PdPageSizeData> sizes;
    for (unsigned k = 0; k < kSizes; ++k) {
        PdPageSizeData entry;
        // The custom entries come last: k = 200 to 299.
        bool const custom = k >= kSizes - kCustomSizes;
        entry.pageSize = custom ? kNoPageSize : PdEnumOfNumber<PdPageSize_e>(k % 26);
        entry.type = PdEnumOfNumber<PdPageSizeType_e>(k % 3);
        // Each entry gets its own width and height, so a size identifies one entry; k = 299 gives
        // 399000 by 499000.
        entry.width = 100000 + k * 1000;
        entry.height = 200000 + k * 1000;
        std::snprintf(entry.name, sizeof entry.name, "%s %u", custom ? "Custom" : "Size", k);
        sizes.push_back(entry);
    }
    return sizes;
}

struct SizeChoiceWorld {
    SizeChoiceWorld() {
        // The two objects need each other: app is constructed with ui, and ui learns of app only
        // here, before any window exists.
        ui.SetApp(&app);
        frame = new wxFrame(nullptr, wxID_ANY, "sizes");
        frame->Show();
        std::list<PdPageSizeData> sizes = Sizes();
        // Done before the choice is created and bound, so it never sees another list. The previous
        // entries end up in the local list and go with it.
        app.GetPageSizes().swap(sizes);
        choice = new PdCcTargetPaperSizeChoice;
        choice->Create(frame, wxID_ANY);
        choice->BindToSetting(app.GetCoreData().Member<DtTargetPaperSize>(), &app, nullptr);
    }
    ~SizeChoiceWorld() { frame->Destroy(); }
    SizeChoiceWorld(SizeChoiceWorld const&) = delete;
    SizeChoiceWorld& operator=(SizeChoiceWorld const&) = delete;

    void Refresh() {
        RefreshSizeItems(
            choice, &app, 2, false,
            [](PdPageSizeData const& e) -> unsigned long {
                return PdNumberOf(PdPageSizeToTargetPaperSize(e.pageSize));
            },
            nullptr);
    }

    // Has to stay above app, since members are initialized in order of declaration and app takes a
    // reference to it.
    PdWxAppUi ui;
    PrinterDriverApp app{ui};
    wxFrame* frame = nullptr;
    PdCcTargetPaperSizeChoice* choice = nullptr;
};

void BM_RefreshSizeItemsUnchanged(benchmark::State& state) {
    SizeChoiceWorld world;
    for (auto _ : state) world.Refresh();
    state.counters["items"] = static_cast<double>(world.choice->GetCount());
}
BENCHMARK(BM_RefreshSizeItemsUnchanged)->Unit(benchmark::kMicrosecond);

void BM_RefreshSizeItemsRebuilt(benchmark::State& state) {
    SizeChoiceWorld world;
    for (auto _ : state) {
        state.PauseTiming();
        std::list<PdPageSizeData> fresh = Sizes();
        // The contents are equal to the old ones but the entries are new objects. The old entries
        // stay alive in fresh until the iteration ends, after Refresh.
        world.app.GetPageSizes().swap(fresh);
        state.ResumeTiming();
        world.Refresh();
    }
    state.counters["items"] = static_cast<double>(world.choice->GetCount());
}
BENCHMARK(BM_RefreshSizeItemsRebuilt)->Unit(benchmark::kMillisecond);

// The record's custom size is the last entry's, found only by size (third pass).
void BM_SelectRecordSize(benchmark::State& state) {
    SizeChoiceWorld world;
    PdRecordSizeSetting size;
    size.value = 28;
    size.customValue = 28;
    size.pageSize = kNoPageSize;
    // No entry has this name, as they all start with "Custom" or "Size", so the name cannot give a
    // match.
    size.name = "Elsewhere";
    size.factor = 10000;
    // Ten times the list's unit: the last entry's 399000 becomes 3990000, and its height 499000
    // becomes 4990000.
    size.width = (100000 + (kSizes - 1) * 1000) * 10ull;
    size.height = (200000 + (kSizes - 1) * 1000) * 10ull;
    for (auto _ : state) {
        // Moves the selection back to the first item, so that each search has to change it again.
        world.choice->SetSelection(0, false);
        SelectRecordSize(*world.choice, size);
    }
    state.counters["selected"] = world.choice->GetSelection();
}
BENCHMARK(BM_SelectRecordSize)->Unit(benchmark::kMicrosecond);

void BM_ProfileChoiceRebuild500(benchmark::State& state) {
    SizeChoiceWorld world;
    PdPaperProfiles_t& profiles = world.app.GetPaperProfiles();
    for (unsigned short k = 1; k <= 500; ++k) {
        PdPaperProfileData profile;
        profile.m_nIndex = k;
        profile.m_nPageSize = PdEnumOfNumber<PdPageSize_e>(k % 26);
        std::snprintf(profile.m_szName, sizeof profile.m_szName, "Profile %u", k);
        profiles.push_back(profile);
    }
    // A child of the world's frame, which destroys it; it needs no delete here.
    auto* choice = new PdCcPaperProfileChoice;
    choice->Create(world.frame, wxID_ANY);
    for (auto _ : state) choice->SetOptions(gc_dfMainPaperProfileIndex, &world.app, 0);
    state.counters["items"] = static_cast<double>(choice->GetCount());
}
BENCHMARK(BM_ProfileChoiceRebuild500)->Unit(benchmark::kMillisecond);

}  // namespace
