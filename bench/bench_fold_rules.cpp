// Choosing the multiple half-fold on a job that staples, punches, creases, stitches and goes to
// a finisher bin, with every option installed, reaches most of the finishing rules, their
// page-size trials and the fold rule's own nested run: paid on a user's change.

#include <benchmark/benchmark.h>

#include <list>

#include "bench/rule_step_counts.h"
#include "core/constraints/constrained_set_ex.h"
#include "core/constraints/rule_frame.h"
#include "core/model/defaults.h"

namespace {

using Traits = std::list<PdDataTraitReference>;

PdInstallableOptions EveryOptionInstalled() {
    PdInstallableOptions options;
    options.Member<DtInstallableOptionsConfigured>().Set(1);
    options.Member<DtMultiFolder>().Set(pd_enum_MultiFolder::kCV_MF20);
    options.Member<DtStacker>().Set(pd_enum_Stacker::kCV_LS20);
    options.Member<DtSaddleStitcher>().Set(pd_enum_SaddleStitcher::kCV_SD20);
    options.Member<DtCreasingUnit>().Set(1);
    options.Member<DtTrimUnit>().Set(1);
    options.Member<DtSquareFoldUnit>().Set(1);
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
    PdRuleStepCounts const counts;
    for (auto _ : state) {
        PdCoreData core = start;
        Traits changed;
        PdConstrainedSetExParams params(changed, &options, core);
        PdConstrainedSetWrapper<DtFold>(core, pd_enum_Fold::kMultiCenterFold, params);
        benchmark::DoNotOptimize(core);
    }
    counts.Report(state);
}
BENCHMARK(BM_MultiCenterFoldOnAFinishedJob);

}  // namespace
