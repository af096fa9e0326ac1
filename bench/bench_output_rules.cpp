// Duplex, the dialog's page size, the binding side and the tray media run on every job the filter
// prepares and on every change in the settings application; their page-size remedies try changes
// on copies.

#include <benchmark/benchmark.h>

#include <list>
#include <vector>

#include "bench/rule_change_bench.h"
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
    PdBenchRuleChange<DtDuplex>(state, start, PdDuplex_e::kTrue);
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
    PdBenchRuleChange<DtBinding>(state, start, PdBinding_e::kTop);
}
BENCHMARK(BM_BindingChangeWithTwoStaples);

template <typename Dt>
void Install(PdInstallableOptions& options, PdEnum_t<Dt> model) {
    options.Member<Dt>().Set(model);
}

// "Stacker1Main" on a record that staples, punches, creases, slits, ring-binds and perfect-binds
// with every finishing option installed: the tray takes most of it back, each through its rule.
void BM_Stacker1MainWithAllFinishingAndOptions(benchmark::State& state) {
    PdInstallableOptions options;
    Install<DtInstallableOptionsConfigured>(options, PdInstallableOptionsConfigured_e::kTrue);
    Install<DtMultiFolder>(options, PdMultiFolder_e::kCV_MF10);
    Install<DtStacker>(options, PdStacker_e::kCV_LS10);
    Install<DtSaddleStitcher>(options, PdSaddleStitcher_e::kCV_SD10);
    Install<DtCreasingUnit>(options, PdCreasingUnit_e::kCV_CR10);
    Install<DtTrimUnit>(options, PdTrimUnit_e::kCV_TU10);
    Install<DtSquareFoldUnit>(options, PdSquareFoldUnit_e::kCV_SF10);
    Install<DtStapler>(options, PdStapler_e::kCV_FS10);
    Install<DtBinder>(options, PdBinder_e::kCV_PB10);
    Install<DtRingBinder>(options, PdRingBinder_e::kCV_MF10_RB10);
    Install<DtMultiHolePunch>(options, PdMultiHolePunch_e::kCV_GP10);
    Install<DtPunchUnit>(options, PdPunchUnit_e::kCV_PK10_2H);
    Install<DtPostInserter>(options, PdPostInserter_e::kCV_PI10);
    Install<DtSaddleUnit>(options, PdSaddleUnit_e::kCV_SU10);
    Install<DtThirdPartyFinisher>(options, PdThirdPartyFinisher_e::kPresent);
    PdCoreData start = PdGetCoreDefaults();
    start.Member<DtPageSize>().Set(PdPageSize_e::kA4);
    start.Member<DtOutputBin>().Set(PdOutputBin_e::kAuto);
    start.Member<DtStaple>().Set(PdStaple_e::k2Staples);
    start.Member<DtPunch>().Set(PdPunch_e::k2Holes);
    start.Member<DtCrease>().Set(PdCrease_e::k2Pieces);
    start.Member<DtSlit>().Set(PdSlit_e::kAll);
    start.Member<DtRingBinding>().Set(PdRingBinding_e::kTrue);
    start.Member<DtPerfectBindMode>().Set(PdPerfectBindMode_e::kBlank);
    PdBenchRuleChange<DtOutputBin>(state, start, PdOutputBin_e::kStacker1Main, &options);
}
BENCHMARK(BM_Stacker1MainWithAllFinishingAndOptions);

// Ring binding switched on while tray 2 and the automatic tray hold media that ring binding
// refuses: the job moves to the automatic tray and its media wish is dropped.
void BM_RingBindingOnWithRefusedMedia(benchmark::State& state) {
    constexpr unsigned int fine = PdNumberOf(PdMediaTypeAuto_e::kFine);
    PdMediaCatalogueOverride const noFine(PdMediaDataConstraintRingBinding, {{fine, 11, 14, 2}});
    PdCoreData start = PdGetCoreDefaults();
    start.Member<DtRingBinding>().Set(PdRingBinding_e::kFalse);
    start.Member<DtInputSlot>().Set(PdInputSlot_e::kTray2);
    start.Member<DtMediaTypeTray2>().Set(PdMediaTypeTray2_e(fine));
    start.Member<DtMediaTypeAuto>().Set(PdMediaTypeAuto_e(fine));
    PdBenchRuleChange<DtRingBinding>(state, start, PdRingBinding_e::kTrue);
}
BENCHMARK(BM_RingBindingOnWithRefusedMedia);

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
    PdBenchRuleChange<DtMediaWeightTray2>(state, start, PdMediaWeightTray2_e::kThick9);
}
BENCHMARK(BM_Thick9OnTheFeedingTrayWithDuplexFaceDown);

// Coated paper given to the bypass tray while it feeds the perfect-bound cover, creased, and
// feeds the job: the cover check, the weight that clashes and the envelope repairs.
void BM_BypassTrayTypeWhileItFeedsTheCover(benchmark::State& state) {
    PdMediaCatalogueOverride const cover(PdMediaDataConstraintPerfectBindTrayCrease,
                                         {PdForbiddenMedium(PdMediaTypeAuto_e::kGlossLaser)});
    PdCoreData start = PdGetCoreDefaults();
    start.Member<DtInputSlot>().Set(PdInputSlot_e::kMBT);
    start.Member<DtPerfectBindMode>().Set(PdPerfectBindMode_e::kBlank);
    start.Member<DtPerfectBindTray>().Set(PdPerfectBindTray_e::kMBT);
    start.Member<DtPerfectBindCrease>().Set(PdPerfectBindCrease_e::kSpine);
    start.Member<DtMediaWeightMBT>().Set(PdMediaWeightMBT_e::kNormal);
    PdBenchRuleChange<DtMediaTypeMBT>(state, start, PdMediaTypeMBT_e::kGlossLaser);
}
BENCHMARK(BM_BypassTrayTypeWhileItFeedsTheCover);

}  // namespace
