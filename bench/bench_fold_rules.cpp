// Choosing the multiple half-fold on a job that staples, punches, creases, stitches and goes to
// a finisher bin, with every option installed, reaches most of the finishing rules, their
// page-size trials and the fold rule's own nested run: paid on a user's change.

#include <benchmark/benchmark.h>

#include "bench/rule_change_bench.h"
#include "core/model/defaults.h"

namespace {

PdInstallableOptions EveryOptionInstalled() {
    PdInstallableOptions options;
    options.Member<DtInstallableOptionsConfigured>().Set(PdInstallableOptionsConfigured_e::kTrue);
    options.Member<DtMultiFolder>().Set(PdMultiFolder_e::kCV_MF20);
    options.Member<DtStacker>().Set(PdStacker_e::kCV_LS20);
    options.Member<DtSaddleStitcher>().Set(PdSaddleStitcher_e::kCV_SD20);
    options.Member<DtCreasingUnit>().Set(PdCreasingUnit_e::kCV_CR10);
    options.Member<DtTrimUnit>().Set(PdTrimUnit_e::kCV_TU10);
    options.Member<DtSquareFoldUnit>().Set(PdSquareFoldUnit_e::kCV_SF10);
    options.Member<DtStapler>().Set(PdStapler_e::kCV_FS30);
    options.Member<DtBinder>().Set(PdBinder_e::kCV_PB10);
    options.Member<DtRingBinder>().Set(PdRingBinder_e::kCV_MF10_RB10);
    options.Member<DtMultiHolePunch>().Set(PdMultiHolePunch_e::kCV_GP10);
    options.Member<DtPostInserter>().Set(PdPostInserter_e::kCV_PI10);
    options.Member<DtSaddleUnit>().Set(PdSaddleUnit_e::kCV_SU10);
    return options;
}

void BM_MultiCenterFoldOnAFinishedJob(benchmark::State& state) {
    PdInstallableOptions const options = EveryOptionInstalled();
    PdCoreData start = PdGetCoreDefaults();
    start.Member<DtStaple>().Set(PdStaple_e::k2Staples);
    start.Member<DtPunch>().Set(PdPunch_e::k2Holes);
    start.Member<DtCrease>().Set(PdCrease_e::k2Pieces);
    start.Member<DtStitch>().Set(PdStitch_e::k2Positions);
    start.Member<DtOutputBin>().Set(PdOutputBin_e::kStaplerMain);
    PdBenchRuleChange<DtFold>(state, start, PdFold_e::kMultiCenterFold, &options);
}
BENCHMARK(BM_MultiCenterFoldOnAFinishedJob);

}  // namespace
