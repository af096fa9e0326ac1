// Every user change of a setting enters the rule engine through one constrained change, which
// copies the whole record once; a change must stay well under a millisecond.

#include <benchmark/benchmark.h>

#include <list>

#include "core/constraints/constrained_set.h"
#include "core/model/defaults.h"

namespace {

// Two benchmarks send changes through PdConstrainedSet into a record that outlives the loop, so a
// pass starts from what the pass before left. Both alternate between two inputs, because repeating
// one input would soon time a request for settings already asked for. The list of changed settings
// is reused as well and must be emptied before the call.
void BM_GenericSettingChange(benchmark::State& state) {
    PdCoreData core = PdGetCoreDefaults();
    const PdInstallableOptions options;
    std::list<PdDataTraitReference> changed;
    unsigned short copies = 1;
    for (auto _ : state) {
        // Starting from 1, the requested values run 2, 1, 2, 1.
        copies = copies == 1 ? 2 : 1;
        changed.clear();
        PdConstrainedSet<DtNumCopies>(core, copies, &changed, &options, PdConstrainedSetFlagsEdited,
                                      nullptr);
        benchmark::DoNotOptimize(changed);
    }
}
BENCHMARK(BM_GenericSettingChange);

using ColorManagement =
    PdMultiVals<DtToneCurveImage, DtToneCurveTextGraphics, DtPureBlack, DtBlackOverprint,
                DtGrayReplacementRgb, DtGrayReplacementCmyk, DtCompositeOverprint, DtSpotColor,
                DtAlternativeColor, DtUseEmbeddedProfileRgb, DtUseEmbeddedProfileCmyk,
                DtRGBSimulation, DtPdfxOutputIntent>;

void BM_ThirteenValueGroupChange(benchmark::State& state) {
    PdCoreData core = PdGetCoreDefaults();
    const PdInstallableOptions options;
    std::list<PdDataTraitReference> changed;
    // The two groups differ in all thirteen values, so switching between them never requests a
    // member's previous value again.
    const ColorManagement groups[] = {
        {"curve-a", "curve-b", PdPureBlack_e(2), PdBlackOverprint_e(0), PdGrayReplacementRgb_e(1),
         PdGrayReplacementCmyk_e(0), PdCompositeOverprint_e(1), PdSpotColor_e(0),
         PdAlternativeColor_e(1), PdUseEmbeddedProfileRgb_e(0), PdUseEmbeddedProfileCmyk_e(0),
         PdRGBSimulation_e(0), PdPdfxOutputIntent_e(0)},
        {"curve-c", "curve-d", PdPureBlack_e(0), PdBlackOverprint_e(1), PdGrayReplacementRgb_e(0),
         PdGrayReplacementCmyk_e(2), PdCompositeOverprint_e(0), PdSpotColor_e(1),
         PdAlternativeColor_e(0), PdUseEmbeddedProfileRgb_e(1), PdUseEmbeddedProfileCmyk_e(1),
         PdRGBSimulation_e(1), PdPdfxOutputIntent_e(1)},
    };
    std::size_t next = 0;
    for (auto _ : state) {
        // The list lives outside the loop, so without this the entries of earlier passes would
        // still be in it.
        changed.clear();
        PdConstrainedSet<ColorManagement>(core, groups[next], &changed, &options,
                                          PdConstrainedSetFlagsEdited, nullptr);
        // Flips the index 0, 1, 0, 1, which stays inside the array only while it holds two groups.
        next ^= 1;
        benchmark::DoNotOptimize(changed);
    }
}
BENCHMARK(BM_ThirteenValueGroupChange);

}  // namespace
