// The media check runs first whenever a tray is chosen or its media change, over a record that
// has much of its finishing on; the printed-face repairs run trials on copies.

#include <benchmark/benchmark.h>

#include <list>

#include "core/constraints/catalogue_override.h"
#include "core/constraints/constrained_set_ex.h"
#include "core/constraints/media_data_check.h"
#include "core/model/defaults.h"

namespace {

using Traits = std::list<PdDataTraitReference>;

// Tray 2 holds Thick9 envelopes, duplex and most finishing are on, the slot is being set.
PdCoreData MediaRulesRecord() {
    PdCoreData core = PdGetCoreDefaults();
    core.Member<DtInputSlot>().Set(PdInputSlot_e(2));
    core.Member<DtMediaTypeTray2>().Set(PdMediaTypeTray2_e(8));
    core.Member<DtMediaWeightTray2>().Set(PdMediaWeightTray2_e(10));
    core.Member<DtDuplex>().Set(PdDuplex_e(1));
    core.Member<DtStaple>().Set(PdStaple_e(4));
    core.Member<DtPunch>().Set(PdPunch_e(1));
    core.Member<DtFold>().Set(PdFold_e(7));
    core.Member<DtCrease>().Set(PdCrease_e(2));
    return core;
}

void BM_MediaCheckNothingForbidden(benchmark::State& state) {
    PdCoreData const start = MediaRulesRecord();
    for (auto _ : state) {
        PdCoreData core = start;
        Traits changed;
        PdConstrainedSetExParams params(changed, nullptr, core);
        params.m_stack.push_back(core.Member<DtInputSlot>());
        CheckMediaDataConstraints(core, params);
        benchmark::DoNotOptimize(core);
    }
}
BENCHMARK(BM_MediaCheckNothingForbidden);

void BM_MediaCheckEverythingOff(benchmark::State& state) {
    MediaDataConstraint const thick9{9, 10, 14, 2};
    PdMediaCatalogueOverride const duplex(PdMediaDataConstraintDuplex, {thick9});
    PdMediaCatalogueOverride const staple(PdMediaDataConstraintStaple, {thick9});
    PdMediaCatalogueOverride const punch(PdMediaDataConstraintPunch2Holes, {thick9});
    PdMediaCatalogueOverride const fold(PdMediaDataConstraintMultiLetterFoldCrease, {thick9});
    PdCoreData const start = MediaRulesRecord();
    for (auto _ : state) {
        PdCoreData core = start;
        Traits changed;
        PdConstrainedSetExParams params(changed, nullptr, core);
        params.m_stack.push_back(core.Member<DtInputSlot>());
        CheckMediaDataConstraints(core, params);
        benchmark::DoNotOptimize(core);
    }
}
BENCHMARK(BM_MediaCheckEverythingOff);

void BM_PrintedSideWithRepair(benchmark::State& state) {
    PdPaperSizeCatalogueOverride const noA4(PdPaperSizeConstraintRingBindingFirstInside,
                                            {PdForbiddenSize(3)});
    PdCoreData start = PdGetCoreDefaults();
    start.Member<DtRingBinding>().Set(PdRingBinding_e(1));
    for (auto _ : state) {
        PdCoreData core = start;
        Traits changed;
        PdConstrainedSetExParams params(changed, nullptr, core);
        PdConstrainedSetWrapper<DtPrintedSideFirst>(core, PdPrintedSideFirst_e(0), params);
        benchmark::DoNotOptimize(core);
    }
}
BENCHMARK(BM_PrintedSideWithRepair);

// Choosing the tray runs the media check and every page-size repair, with trials on copies.
void BM_InputSlotThick9DuplexEnvelope(benchmark::State& state) {
    PdCoreData start = MediaRulesRecord();
    start.Member<DtInputSlot>().Set(PdInputSlot_e(0));
    start.Member<DtPageSize>().Set(PdPageSize_e(10));  // a postcard in the envelope tray
    for (auto _ : state) {
        PdCoreData core = start;
        Traits changed;
        PdConstrainedSetExParams params(changed, nullptr, core);
        PdConstrainedSetWrapper<DtInputSlot>(core, PdInputSlot_e(2), params);
        benchmark::DoNotOptimize(core);
    }
}
BENCHMARK(BM_InputSlotThick9DuplexEnvelope);

}  // namespace
