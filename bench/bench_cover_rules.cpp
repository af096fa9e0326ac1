// The state rules list the sizes no tray can feed on every refresh; choosing a front cover tray
// with a cover paper profile, on body paper the cover does not allow, runs the take-backs, the
// media check that moves the job to the automatic tray and the cover size check.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <list>
#include <memory>
#include <vector>

#include "bench/rule_change_bench.h"
#include "core/constraints/accessory_limits.h"
#include "core/constraints/catalogue_override.h"
#include "core/constraints/constrained_set_ex.h"
#include "core/constraints/unavailable_paper_sizes.h"
#include "core/model/defaults.h"

namespace {

PdInstallableOptions FeederAndBypassInstalled() {
    PdInstallableOptions options;
    options.Member<DtInstallableOptionsConfigured>().Set(PdInstallableOptionsConfigured_e::kTrue);
    options.Member<DtPaperSources>().Set(PdPaperSources_e::kCV_LU20_MB10);
    return options;
}

// Without options all six trays are available; each lists eight sizes, some in one direction
// only, two of them refused everywhere.
void BM_TargetPaperSizesUnavailableInAllTrays(benchmark::State& state) {
    constexpr PdPaperSizeConstraint_e sc_trays[] = {
        PdPaperSizeConstraintTray1, PdPaperSizeConstraintTray2, PdPaperSizeConstraintTray3,
        PdPaperSizeConstraintTray4, PdPaperSizeConstraintTray5, PdPaperSizeConstraintMBT};
    std::vector<std::unique_ptr<PdPaperSizeCatalogueOverride>> lists;
    std::uint32_t size = PdNumberOf(PdTargetPaperSize_e::kA3);
    for (PdPaperSizeConstraint_e const tray : sc_trays) {
        std::vector<PdPaperSizeConstraint> unavailable = {
            PdForbiddenSize(PdTargetPaperSize_e::kA5),
            PdForbiddenSize(PdTargetPaperSize_e::kA6, PdFeedDir_e::kShortEdge)};
        for (std::uint32_t n = 0; n < 6; ++n) {
            unavailable.push_back(PdForbiddenSize(size + n, n % 3));
        }
        ++size;
        lists.push_back(std::make_unique<PdPaperSizeCatalogueOverride>(tray, unavailable));
    }
    std::list<PdInputSlot_e> trays;
    PdGetAvailableInputSlots(trays, nullptr);
    std::vector<PdPaperSizeConstraint> result;
    for (auto _ : state) {
        PdGetTargetPaperSizesUnavailableInAllTrays(result, nullptr);
        benchmark::DoNotOptimize(result.data());
    }
    state.counters["trays"] = static_cast<double>(trays.size());
    state.counters["unavailable"] = static_cast<double>(result.size());
}
BENCHMARK(BM_TargetPaperSizesUnavailableInAllTrays);

void BM_FrontCoverTrayWithProfileOnRefusedMedia(benchmark::State& state) {
    constexpr unsigned int gloss = PdNumberOf(PdMediaTypeTray2_e::kGlossLaser);
    PdMediaCatalogueOverride const noGloss(PdMediaDataConstraintFrontCover, {{gloss, 11, 14, 2}});
    PdInstallableOptions const options = FeederAndBypassInstalled();
    PdCoreData start = PdGetCoreDefaults();
    start.Member<DtInputSlot>().Set(PdInputSlot_e::kTray2);
    start.Member<DtMediaTypeTray2>().Set(PdMediaTypeTray2_e(gloss));
    start.Member<DtMediaTypeAuto>().Set(PdMediaTypeAuto_e(gloss));
    start.Member<DtLayout>().Set(PdLayout_e::k2in1);
    start.Member<DtCollate>().Set(PdCollate_e::kGroup);
    start.Member<DtFrontCoverPaperProfileIndex>().Set(PdFrontCoverPaperProfileIndex_e(3));
    start.Member<DtFrontCoverPaperProfileSize>().Set(
        PdFrontCoverPaperProfileSize_e(PdPageSize_e::kA3));
    start.Member<DtFrontCoverPaperProfileWidth>().Set(2970000);
    start.Member<DtFrontCoverPaperProfileHeight>().Set(4200000);
    start.Member<DtFrontCoverPaperProfileFeedDir>().Set(
        PdFrontCoverPaperProfileFeedDir_e(PdFeedDir_e::kLongEdge));
    PdBenchRuleChange<DtFrontCoverTray>(state, start, PdFrontCoverTray_e::kTray3, &options);
}
BENCHMARK(BM_FrontCoverTrayWithProfileOnRefusedMedia);

}  // namespace
