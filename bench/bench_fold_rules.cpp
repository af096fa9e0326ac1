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
    options.Member<DtMultiFolder>().Set(pd_enum_MultiFolder::kCV_MF20);
    options.Member<DtStacker>().Set(pd_enum_Stacker::kCV_LS20);
    options.Member<DtSaddleStitcher>().Set(pd_enum_SaddleStitcher::kCV_SD20);
    options.Member<DtCreasingUnit>().Set(PdCreasingUnit_e::kCV_CR10);
    options.Member<DtTrimUnit>().Set(PdTrimUnit_e::kCV_TU10);
    options.Member<DtSquareFoldUnit>().Set(PdSquareFoldUnit_e::kCV_SF10);
    options.Member<DtStapler>().Set(pd_enum_Stapler::kCV_FS30);
    options.Member<DtBinder>().Set(pd_enum_Binder::kCV_PB10);
    options.Member<DtRingBinder>().Set(pd_enum_RingBinder::kCV_MF10_RB10);
    options.Member<DtMultiHolePunch>().Set(pd_enum_MultiHolePunch::kCV_GP10);
    options.Member<DtPostInserter>().Set(pd_enum_PostInserter::kCV_PI10);
    options.Member<DtSaddleUnit>().Set(pd_enum_SaddleUnit::kCV_SU10);
    return options;
}

void BM_MultiCenterFoldOnAFinishedJob(benchmark::State& state) {
    PdInstallableOptions const options = EveryOptionInstalled();
    PdCoreData start = PdGetCoreDefaults();
    start.Member<DtStaple>().Set(pd_enum_Staple::k2Staples);
    start.Member<DtPunch>().Set(pd_enum_Punch::k2Holes);
    start.Member<DtCrease>().Set(pd_enum_Crease::k2Pieces);
    start.Member<DtStitch>().Set(pd_enum_Stitch::k2Positions);
    start.Member<DtOutputBin>().Set(pd_enum_OutputBin::kStaplerMain);
    PdBenchRuleChange<DtFold>(state, start, pd_enum_Fold::kMultiCenterFold, &options);
}
BENCHMARK(BM_MultiCenterFoldOnAFinishedJob);

}  // namespace
