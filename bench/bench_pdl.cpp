// The filter converts the settings it changed for every job and writes the N-up block at every
// page; the print dialog converts the whole record on every commit.

#include <benchmark/benchmark.h>

#include <list>

#include "core/model/defaults.h"
#include "core/pdl/nup_procs.h"
#include "core/pdl/ppd_code.h"

namespace {

void BM_ConvertToPpdCodeAll(benchmark::State& state) {
    PdCoreData const record = PdGetCoreDefaults();
    PdPpdCodePairs_t pairs;
    for (auto _ : state) {
        PdConvertToPpdCode(record, pairs, nullptr);
        benchmark::DoNotOptimize(pairs.data());
    }
}
BENCHMARK(BM_ConvertToPpdCodeAll);

void BM_ConvertToPpdCodeChangedList(benchmark::State& state) {
    PdCoreData const record = PdGetCoreDefaults();
    std::list<PdDataTraitReference> const changed = {
        record.Member<DtDuplex>(), record.Member<DtStaple>(), record.Member<DtMediaTypeAuto>(),
        record.Member<DtOutputBin>(), record.Member<DtOffsetCopies>()};
    PdPpdCodePairs_t pairs;
    for (auto _ : state) {
        PdConvertToPpdCode(record, pairs, &changed);
        benchmark::DoNotOptimize(pairs.data());
    }
}
BENCHMARK(BM_ConvertToPpdCodeChangedList);

void BM_NupProcsPerPage(benchmark::State& state) {
    PdCoreData record = PdGetCoreDefaults();
    record.Member<DtPageSize>().SetVal(26);
    record.Member<DtCustomPageSizeWidth>().SetVal(2100000);
    record.Member<DtCustomPageSizeHeight>().SetVal(2970000);
    for (auto _ : state) {
        bool flag = true;
        benchmark::DoNotOptimize(WritePostScriptNupProcs(flag, record));
    }
}
BENCHMARK(BM_NupProcsPerPage);

}  // namespace
