// The crease positions' cascade: four creases on positions that all stand at the top move three
// of them through the position rules, and one position change ripples through all four. Counted
// per change: rule bodies run, trials on copies and depth-limit stops (always 0).

#include <benchmark/benchmark.h>

#include "bench/rule_change_bench.h"
#include "core/model/defaults.h"

namespace {

PdCoreData WithPositions(unsigned int p1, unsigned int p2, unsigned int p3, unsigned int p4) {
    PdCoreData core = PdGetCoreDefaults();
    core.Member<DtCreasePosition1Value>().Set(p1);
    core.Member<DtCreasePosition2Value>().Set(p2);
    core.Member<DtCreasePosition3Value>().Set(p3);
    core.Member<DtCreasePosition4Value>().Set(p4);
    return core;
}

// 290.0 mm everywhere: positions 3, 2 and 1 go to 289.0, 288.0 and 287.0 mm.
void BM_FourCreasesMoveThreePositions(benchmark::State& state) {
    PdBenchRuleChange<DtCrease>(state, WithPositions(2900000, 2900000, 2900000, 2900000),
                                PdCrease_e::k4Pieces);
}
BENCHMARK(BM_FourCreasesMoveThreePositions);

// Position 1 to 20.0 mm pushes 2, 3 and 4 to 21.0, 22.0 and 23.0 mm.
void BM_PositionRipplesThroughAllFour(benchmark::State& state) {
    PdBenchRuleChange<DtCreasePosition1Value>(state, WithPositions(70000, 205000, 215000, 218000),
                                              200000);
}
BENCHMARK(BM_PositionRipplesThroughAllFour);

}  // namespace
