// Duplex, the dialog's page size, the binding side and the tray media run on every job the filter
// prepares and on every change in the settings application; their page-size remedies try changes
// on copies.

#include <benchmark/benchmark.h>

#include <list>
#include <vector>

#include "core/constraints/catalogue_override.h"
#include "core/constraints/platform_data_merge.h"
#include "core/constraints/trial_choosers.h"
#include "core/model/defaults.h"

namespace {

using Traits = std::list<PdDataTraitReference>;

void CountPerIteration(benchmark::State& state, std::size_t trialsBefore, std::size_t stopsBefore) {
    state.counters["trials"] = benchmark::Counter(
        static_cast<double>(PdGetTrialCount() - trialsBefore), benchmark::Counter::kAvgIterations);
    state.counters["depth_stops"] = benchmark::Counter(
        static_cast<double>(PdDepthLimitStops() - stopsBefore), benchmark::Counter::kAvgIterations);
}

// Dt := value on a fresh copy of `start` per iteration, through the rule's wrapper.
template <typename Dt>
void RunChange(benchmark::State& state, PdCoreData const& start, typename Dt::ConstMember_t value) {
    std::size_t const trials = PdGetTrialCount();
    std::size_t const stops = PdDepthLimitStops();
    for (auto _ : state) {
        PdCoreData core = start;
        Traits changed;
        PdConstrainedSetExParams params(changed, nullptr, core);
        PdConstrainedSetWrapper<Dt>(core, value, params);
        benchmark::DoNotOptimize(core);
    }
    CountPerIteration(state, trials, stops);
}

// "Thick9" paper in the automatic tray, A4, face down; both duplex output orders forbid A4, so
// the remedies of several groups run their trials.
void BM_DuplexOnThick9WithAForbiddenSize(benchmark::State& state) {
    PdPaperSizeCatalogueOverride const faceDown(PdPaperSizeConstraintDuplexFaceDown,
                                                {PdForbiddenSize(PdTargetPaperSize_e::kA4)});
    PdPaperSizeCatalogueOverride const faceUp(PdPaperSizeConstraintDuplexFaceUp,
                                              {PdForbiddenSize(PdTargetPaperSize_e::kA4)});
    PdCoreData start = PdGetCoreDefaults();
    start.Member<DtPageSize>().Set(PdPageSize_e::kA4);
    start.Member<DtInputSlot>().Set(PdInputSlot_e::kAuto);
    start.Member<DtMediaWeightAuto>().Set(PdMediaWeightAuto_e::kThick9);
    start.Member<DtDuplex>().Set(PdDuplex_e::kFalse);
    start.Member<DtFaceUp>().Set(PdFaceUp_e::kFalse);
    RunChange<DtDuplex>(state, start, PdDuplex_e::kTrue);
}
BENCHMARK(BM_DuplexOnThick9WithAForbiddenSize);

// The print dialog's Letter paper merged into the default record, as the filter does per job.
void BM_DialogPageSizeOnTheDefaults(benchmark::State& state) {
    PdPlatformData platform;
    platform.m_PageSize.Set(PdPageSize_e::kLetter);
    PdCoreData const defaults = PdGetCoreDefaults();
    std::size_t const trials = PdGetTrialCount();
    std::size_t const stops = PdDepthLimitStops();
    for (auto _ : state) {
        PdCoreData core = defaults;
        Traits changed;
        PlatformData2CoreData(&core, &platform, nullptr, InputSlotHandling_Keep, &changed, nullptr);
        benchmark::DoNotOptimize(core);
    }
    CountPerIteration(state, trials, stops);
}
BENCHMARK(BM_DialogPageSizeOnTheDefaults);

// Left to top binding with two staples: the feed follows the side and the final page-size
// check runs.
void BM_BindingChangeWithTwoStaples(benchmark::State& state) {
    PdCoreData start = PdGetCoreDefaults();
    start.Member<DtStaple>().Set(PdStaple_e::k2Staples);
    start.Member<DtBinding>().Set(PdBinding_e::kLeft);
    RunChange<DtBinding>(state, start, PdBinding_e::kTop);
}
BENCHMARK(BM_BindingChangeWithTwoStaples);

// "Thick9" paper set on the tray that feeds a two-sided, face-down, stapled A4 job whose size the
// three Thick9 lists forbid: the heavy-paper groups try their repairs on copies.
void BM_Thick9OnTheFeedingTrayWithDuplexFaceDown(benchmark::State& state) {
    std::vector<PdPaperSizeConstraint> const noA4 = {PdForbiddenSize(PdTargetPaperSize_e::kA4)};
    PdPaperSizeCatalogueOverride const faceUp(PdPaperSizeConstraintDuplexFaceUpThick9, noA4);
    PdPaperSizeCatalogueOverride const faceDown(PdPaperSizeConstraintDuplexFaceDownThick9, noA4);
    PdPaperSizeCatalogueOverride const simplex(PdPaperSizeConstraintSimplexFaceDownThick9, noA4);
    PdCoreData start = PdGetCoreDefaults();
    start.Member<DtPageSize>().Set(PdPageSize_e::kA4);
    start.Member<DtInputSlot>().Set(PdInputSlot_e::kTray2);
    start.Member<DtDuplex>().Set(PdDuplex_e::kTrue);
    start.Member<DtFaceUp>().Set(PdFaceUp_e::kFalse);
    start.Member<DtStaple>().Set(PdStaple_e::k2Staples);
    RunChange<DtMediaWeightTray2>(state, start, PdMediaWeightTray2_e::kThick9);
}
BENCHMARK(BM_Thick9OnTheFeedingTrayWithDuplexFaceDown);

// Coated paper given to the bypass tray while it feeds the perfect-bound cover, creased, and
// feeds the job: the cover check, the weight that clashes and the envelope repairs.
void BM_BypassTrayTypeWhileItFeedsTheCover(benchmark::State& state) {
    PdMediaCatalogueOverride const cover(PdMediaDataConstraintPerfectBindTrayCrease,
                                         {{PdMediaTypeAuto_e::kGlossLaser, 11, 14, 2}});
    PdCoreData start = PdGetCoreDefaults();
    start.Member<DtInputSlot>().Set(PdInputSlot_e::kMBT);
    start.Member<DtPerfectBindMode>().Set(PdPerfectBindMode_e::kBlank);
    start.Member<DtPerfectBindTray>().Set(PdPerfectBindTray_e::kMBT);
    start.Member<DtPerfectBindCrease>().Set(PdPerfectBindCrease_e::kSpine);
    start.Member<DtMediaWeightMBT>().Set(PdMediaWeightMBT_e::kNormal);
    RunChange<DtMediaTypeMBT>(state, start, PdMediaTypeMBT_e::kGlossLaser);
}
BENCHMARK(BM_BypassTrayTypeWhileItFeedsTheCover);

}  // namespace
