// The closing per-page check runs at the end of 33 rules, so on many changes a user makes: one
// decoding of the list per run, one encoding only when an entry was repaired.

#include <benchmark/benchmark.h>

#include <vector>

#include "core/constraints/pps_constraints.h"
#include "core/model/defaults.h"
#include "core/model/setting_values.h"
#include "core/model/tray_lists.h"

namespace {

// A job with `count` per-page entries that print on other trays, punched with 2 holes.
PdCoreData RecordWithEntries(unsigned short count) {
    PdTrayRanges_t list;
    for (unsigned short i = 0; i < count; ++i) {
        PdRangeOf<PdTrayData>& e = list.emplace_back();
        auto const page = static_cast<unsigned short>(1 + 2 * i);
        e.m_ranges.emplace_back(page, page);
        e.m_value.m_nPrintType =
            i % 2 == 0 ? PdPPSPrintType_e::kPrintSingleSided : PdPPSPrintType_e::kPrintDoubleSided;
        e.m_value.m_nTray = PdEnumOfNumber<PdPPSInputSlot_e>(1 + i % 3);
        e.m_value.m_nPunch = PdPPSPunch_e::k2Holes;
    }
    PdCoreData record = PdGetCoreDefaults();
    std::vector<unsigned char> bytes(DtPageSpecificTrays::kSize);
    // The entries fit the member.
    (void)PdEncodeFromList(list, bytes.data(), bytes.size(), nullptr);
    record.Member<DtPageSpecificTrays>().Set(bytes.data());
    return record;
}

// Arg 0: entries; arg 1: the job's punch (0 nothing to repair, 2 every entry repaired).
void BM_CheckPpsConstraints(benchmark::State& state) {
    PdCoreData const original = RecordWithEntries(static_cast<unsigned short>(state.range(0)));
    std::size_t stores = 0;
    for (auto _ : state) {
        PdCoreData record = original;
        record.Member<DtPunch>().SetVal(static_cast<unsigned char>(state.range(1)));
        std::list<PdDataTraitReference> changed;
        PdConstrainedSetExParams params(changed, nullptr, record);
        CheckPpsConstraints(record, params);
        stores += changed.empty() ? 0u : 1u;
        benchmark::DoNotOptimize(record);
    }
    state.counters["decodes/run"] = 1;
    state.counters["encodes/run"] =
        benchmark::Counter(static_cast<double>(stores), benchmark::Counter::kAvgIterations);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_CheckPpsConstraints)->Args({300, 0})->Args({300, 2})->Args({50, 2});

}  // namespace
