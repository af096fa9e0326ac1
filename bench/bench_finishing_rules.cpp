// Stapling or punching is a user change that runs many nested rules; the worst staple change
// is one whose every page-size remedy finds the size forbidden and tries each repair on copies.

#include <benchmark/benchmark.h>

#include <list>
#include <vector>

#include "bench/rule_change_bench.h"
#include "core/constraints/catalogue_override.h"
#include "core/constraints/constrained_set.h"
#include "core/constraints/core_data_copy.h"
#include "core/constraints/trial_choosers.h"
#include "core/model/defaults.h"

namespace {

// Three separate limit lists, for stapling with Z-fold, with duplex and with two-hole punching,
// are each overridden to forbid A4, the size the record starts on. The start record turns on fold,
// duplex and punch together, so the one staple change meets all three lists. The override objects
// are locals that stay in scope across the measured call; dropping one, or one of the matching
// settings, would leave the case less than the worst.
void BM_TwoStaplesWhereEveryListForbidsTheSize(benchmark::State& state) {
    std::vector<PdPaperSizeConstraint> const noA4 = {PdForbiddenSize(PdTargetPaperSize_e::kA4)};
    PdPaperSizeCatalogueOverride const zFold(PdPaperSizeConstraintStapleZFold, noA4);
    PdPaperSizeCatalogueOverride const duplex(PdPaperSizeConstraintStapleDuplex, noA4);
    PdPaperSizeCatalogueOverride const twoHoles(PdPaperSizeConstraintPunch2HolesStaple, noA4);
    PdCoreData start = PdGetCoreDefaults();
    start.Member<DtPageSize>().Set(PdPageSize_e::kA4);
    start.Member<DtFold>().Set(PdFold_e::kZFold);
    start.Member<DtDuplex>().Set(PdDuplex_e::kTrue);
    start.Member<DtPunch>().Set(PdPunch_e::k2Holes);
    // No installable options are passed here, unlike in the four-hole bench below.
    PdBenchPublicChange<DtStaple>(state, start, PdStaple_e::k2Staples, nullptr);
}
BENCHMARK(BM_TwoStaplesWhereEveryListForbidsTheSize);

// Starts from the plain defaults, so the work comes from the installed units and not from settings
// already made in the record.
void BM_FourHolesWithEveryOptionInstalled(benchmark::State& state) {
    PdInstallableOptions options;
    options.Member<DtInstallableOptionsConfigured>().Set(PdInstallableOptionsConfigured_e::kTrue);
    options.Member<DtMultiFolder>().Set(PdMultiFolder_e::kCV_MF10);
    options.Member<DtStacker>().Set(PdStacker_e::kCV_LS10);
    options.Member<DtSaddleStitcher>().Set(PdSaddleStitcher_e::kCV_SD10);
    // Units that are there or not.
    options.Member<DtCreasingUnit>().Set(PdCreasingUnit_e::kCV_CR10);
    options.Member<DtTrimUnit>().Set(PdTrimUnit_e::kCV_TU10);
    options.Member<DtSquareFoldUnit>().Set(PdSquareFoldUnit_e::kCV_SF10);
    options.Member<DtStapler>().Set(PdStapler_e::kCV_FS20);
    options.Member<DtBinder>().Set(PdBinder_e::kCV_PB10);
    options.Member<DtRingBinder>().Set(PdRingBinder_e::kCV_RB10);
    options.Member<DtMultiHolePunch>().Set(PdMultiHolePunch_e::kCV_GP10);
    options.Member<DtPunchUnit>().Set(PdPunchUnit_e::kCV_PK20_4H);
    options.Member<DtPaperSources>().Set(PdPaperSources_e::kCV_PF10);
    options.Member<DtPostInserter>().Set(PdPostInserter_e::kCV_PI10);
    options.Member<DtSaddleUnit>().Set(PdSaddleUnit_e::kCV_SU10);
    // The options go in by address, so the local must outlive the whole run.
    PdBenchPublicChange<DtPunch>(state, PdGetCoreDefaults(), PdPunch_e::k4Holes, &options);
}
BENCHMARK(BM_FourHolesWithEveryOptionInstalled);

}  // namespace
