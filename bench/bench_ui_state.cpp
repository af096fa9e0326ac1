// The UI state after a change: Clear and Update over the whole record, then the four lists
// walked as the update dispatch walks them; and one option query.

#include <benchmark/benchmark.h>

#include "core/constraints/testing/record_builder.h"
#include "core/model/paper_profile.h"
#include "core/uistate/ui_state.h"

namespace {

// The shared starting point of the busy-record, many-profiles and option-query benchmarks, so
// their results describe the same job.
PdCoreData BusyRecord() {
    return PdCoreDataBuilder()
        .Set<DtLayout>(PdLayout_e::kBooklet)
        .Set<DtNUpCount>(PdNUpCount_e::k2)
        .Set<DtStaple>(PdStaple_e::k2Staples)
        .Set<DtFrontCoverTray>(PdFrontCoverTray_e::kTray2)
        .Set<DtBackCoverTray>(PdBackCoverTray_e::kTray3)
        .Set<DtPerfectBindMode>(PdPerfectBindMode_e::k1In1Port)
        .Build();
}

PdInstallableOptions AllInstalled() {
    return PdInstallableOptionsBuilder()
        .Set<DtStapler>(PdStapler_e::kCV_FS30)
        .Set<DtStacker>(PdStacker_e::kCV_LS20)
        .Set<DtMultiFolder>(PdMultiFolder_e::kCV_MF20)
        .Set<DtBinder>(PdBinder_e::kCV_PB10)
        .Set<DtPaperSources>(PdPaperSources_e::kCV_PF20)
        .Set<DtPunchUnit>(PdPunchUnit_e::kCV_PK20_2H3H)
        .Build();
}

// What a dispatch does with each entry: hand its setting and values to the listeners.
size_t WalkLists(PdUiState const& state) {
    // Counts one for each entry plus one for each of its values: an entry with three values adds
    // 4, one without values adds 1. Returning the sum gives the caller something to pass to
    // DoNotOptimize, which keeps the walk from being dropped.
    size_t entries = 0;
    // The loop goes over the addresses of the four lists, so none of them is copied.
    for (auto const* list : {&state.GetShowList(), &state.GetEnableList(), &state.GetDisableList(),
                             &state.GetHideList()})
        for (PdUiStateEntry const& entry : *list) entries += 1 + entry.values.size();
    return entries;
}

// Shared loop of the three update benchmarks. The default params is a temporary that lives until
// the call ends, so its address stays valid for every Update made here.
void Update(benchmark::State& bench, PdCoreData const& record, PdUiStateParams const& params = {}) {
    PdInstallableOptions const options = AllInstalled();
    PdUiState state;
    for (auto _ : bench) {
        // One state object serves all passes, so it is cleared before each Update; the cost of
        // clearing is part of the measured time.
        state.Clear();
        state.Update(record, options, &params);
        benchmark::DoNotOptimize(WalkLists(state));
    }
}

void BM_UpdateDefaultRecord(benchmark::State& bench) {
    PdCoreData const record = PdCoreDataBuilder().Build();
    Update(bench, record);
}
BENCHMARK(BM_UpdateDefaultRecord);

void BM_UpdateBusyRecord(benchmark::State& bench) {
    PdCoreData const record = BusyRecord();
    Update(bench, record);
}
BENCHMARK(BM_UpdateBusyRecord);

// Every tray and cover in use, 200 paper profiles and 100 custom sizes.
void BM_UpdateManyProfilesAndSizes(benchmark::State& bench) {
    // The builder starts from the busy record and the three settings are added on top, so the
    // staple, cover and layout choices stay in force.
    PdCoreData const record = PdCoreDataBuilder(BusyRecord())
                                  .Set<DtPIFrontCoverTray>(PdPIFrontCoverTray_e::kPITray1)
                                  .Set<DtPIBackCoverTray>(PdPIBackCoverTray_e::kPITray2)
                                  .Set<DtInputSlot>(PdInputSlot_e::kTray3)
                                  .Build();
    PdPaperProfiles_t profiles;
    for (unsigned short index = 1; index <= 200; ++index) {
        PdPaperProfileData profile;
        profile.m_nIndex = index;
        // The remainder runs through 0 to 26 and starts again: index 26 gives 26, index 27 gives
        // 0. The 200 profiles therefore share 27 page sizes.
        profile.m_nPageSize = PdEnumOfNumber<PdPageSize_e>(index % 27);
        // Widths run from 101000 for index 1 to 300000 for index 200, so no two profiles have the
        // same width even where the page size repeats.
        profile.m_nWidth = 100000u + index * 1000u;
        profile.m_nHeight = 300000;
        profiles.push_back(profile);
    }
    std::list<PdPageSizeData> sizes(100);
    for (PdPageSizeData& size : sizes) size.pageSize = kNoPageSize;
    PdUiStateParams params;
    // params holds plain pointers to these two local lists, so both must outlive the Update call
    // below.
    params.pPaperProfiles = &profiles;
    params.pPageSizes = &sizes;
    Update(bench, record, params);
}
BENCHMARK(BM_UpdateManyProfilesAndSizes);

void BM_IsOptionEnabled(benchmark::State& bench) {
    PdCoreData const record = BusyRecord();
    PdUiStateParams const params;
    PdUiState state;
    // The state is filled once before the loop; the passes then measure queries alone.
    state.Update(record, AllInstalled(), &params);
    unsigned long value = 0;
    for (auto _ : bench) {
        benchmark::DoNotOptimize(state.IsOptionEnabled(record.Member<DtFold>(), value));
        // Cycles the queried value through 0 to 8, so the result is an average over nine values
        // and not the cost of a single one.
        value = (value + 1) % 9;
    }
}
BENCHMARK(BM_IsOptionEnabled);

}  // namespace
