// Storing a long per-page list walks every entry through the job's settings; choosing a printed
// perfect-binding cover on a record with every cover and finishing setting on takes each of them
// back through its own rules. Trials and depth-limit stops are counted per change.

#include <benchmark/benchmark.h>

#include <list>
#include <vector>

#include "bench/rule_change_bench.h"
#include "core/constraints/constrained_set.h"
#include "core/constraints/trial_choosers.h"
#include "core/model/defaults.h"
#include "core/model/tray_lists.h"

namespace {

// Both benchmarks below pass these options. The units not set here, such as the stacker, the ring
// binder and the creasing unit, keep the value they are constructed with.
PdInstallableOptions EveryFinisher() {
    PdInstallableOptions options;
    options.Member<DtInstallableOptionsConfigured>().Set(PdInstallableOptionsConfigured_e::kTrue);
    options.Member<DtBinder>().Set(PdBinder_e::kCV_PB10);
    options.Member<DtPostInserter>().Set(PdPostInserter_e::kCV_PI10);
    options.Member<DtPunchUnit>().Set(PdPunchUnit_e::kCV_PK10_4H);
    options.Member<DtStapler>().Set(PdStapler_e::kCV_FS10);
    options.Member<DtSaddleStitcher>().Set(PdSaddleStitcher_e::kCV_SD10);
    return options;
}

// Arg 0: entries, in turn tabs, punched ranges, stapled ranges and post-inserter sheets.
void BM_StoreALongPerPageList(benchmark::State& state) {
    PdTrayRanges_t list;
    for (long i = 0; i < state.range(0); ++i) {
        PdRangeOf<PdTrayData>& e = list.emplace_back();
        // Entries cover single odd pages: entry 0 is page 1, entry 1 is page 3 and entry 299 is
        // page 599. The gaps keep neighbouring entries from sharing or adjoining pages. The page
        // number fits an unsigned short up to i = 32767, which gives 65535.
        auto const page = static_cast<unsigned short>(1 + 2 * i);
        e.m_ranges.emplace_back(page, page);
        // The four kinds alternate, so neighbouring entries always differ in kind, and 100 entries
        // hold 25 of each.
        switch (i % 4) {
            case 0:
                e.m_value.m_nPrintType = PdPPSPrintType_e::kTab;
                e.m_value.m_tabData.m_nTextColor = 1;
                break;
            case 1:
                e.m_value.m_nPunch = PdPPSPunch_e::k3Holes;
                break;
            case 2:
                e.m_value.m_nStaple = PdPPSStaple_e::k2Staples;
                e.m_value.m_nPrintType = PdPPSPrintType_e::kPrintDoubleSided;
                break;
            default:
                e.m_value.m_nTray = PdPPSInputSlot_e::kPITray1;
                e.m_value.m_nPrintType = PdPPSPrintType_e::kInsertBlankBeforeFstPage;
                break;
        }
    }
    // The buffer has the full size of the member, because the change below receives only a pointer
    // to it and no length. Bytes that the encoder does not write stay zero.
    std::vector<unsigned char> bytes(DtPageSpecificTrays::kSize);
    PdTrayRanges_t::const_iterator unwritten;
    // `unwritten` marks the entries that did not fit.
    (void)PdEncodeFromList(list, bytes.data(), bytes.size(), &unwritten);
    // The count runs up to the first entry that was not written, so it can be lower than the
    // benchmark's argument. Use this counter, not the argument, when working out a time per entry.
    state.counters["entries"] = static_cast<double>(std::distance(list.cbegin(), unwritten));
    PdCoreData start = PdGetCoreDefaults();
    // The job differs from its list on purpose-relevant settings: it punches two holes where the
    // list's punched entries ask for three, and it prints in greyscale while the tab entries set a
    // text colour.
    start.Member<DtPunch>().Set(PdPunch_e::k2Holes);
    start.Member<DtColorMode>().Set(PdColorMode_e::kGrayScale);
    PdInstallableOptions const options = EveryFinisher();
    PdBenchPublicChange<DtPageSpecificTrays>(state, start, bytes.data(), &options);
}
BENCHMARK(BM_StoreALongPerPageList)->Arg(100)->Arg(300);

// The settings are written straight into the record and not through a rule change, so their
// conflicts are all still there when the measured change begins. A setting added here through the
// rules could switch off others before the timing starts.
void BM_TwoInOneWithEveryCoverAndFinishing(benchmark::State& state) {
    PdCoreData start = PdGetCoreDefaults();
    start.Member<DtPageSize>().Set(PdPageSize_e::kA4);
    start.Member<DtFaceUp>().Set(PdFaceUp_e::kTrue);
    start.Member<DtCollate>().Set(PdCollate_e::kGroup);
    start.Member<DtOffsetCopies>().Set(PdOffsetCopies_e::kTrue);
    start.Member<DtOffsetPages>().Set(PdOffsetPages_e::kTrue);
    start.Member<DtSeparation>().Set(PdSeparation_e::kTrue);
    start.Member<DtStaple>().Set(PdStaple_e::k2Staples);
    start.Member<DtPunch>().Set(PdPunch_e::k2Holes);
    start.Member<DtFold>().Set(PdFold_e::kCenterFold);
    // The four cover settings name four different trays, two for the ordinary covers and two of
    // the post inserter.
    start.Member<DtFrontCoverTray>().Set(PdFrontCoverTray_e::kTray2);
    start.Member<DtBackCoverTray>().Set(PdBackCoverTray_e::kMBT);
    start.Member<DtPIFrontCoverTray>().Set(PdPIFrontCoverTray_e::kPITray1);
    start.Member<DtPIBackCoverTray>().Set(PdPIBackCoverTray_e::kPITray2);
    start.Member<DtRingBinding>().Set(PdRingBinding_e::kTrue);
    start.Member<DtOutputBin>().Set(PdOutputBin_e::kStacker1Sub);
    // These are the details of perfect binding. The mode itself is left at its default here,
    // because switching it is the change being measured; setting it to k2In1 in this record would
    // leave nothing to change.
    start.Member<DtPerfectBindTray>().Set(PdPerfectBindTray_e::kPBTray);
    start.Member<DtPerfectBindGlossy>().Set(PdPerfectBindGlossy_e::kTrue);
    start.Member<DtPerfectBindDuplex>().Set(PdPerfectBindDuplex_e::kTrue);
    start.Member<DtPerfectBindCrease>().Set(PdPerfectBindCrease_e::kBoth);
    start.Member<DtCrease>().Set(PdCrease_e::k2Pieces);
    start.Member<DtSlit>().Set(PdSlit_e::kAll);
    start.Member<DtPosterPrint>().Set(PdPosterPrint_e::kCentral);
    PdInstallableOptions const options = EveryFinisher();
    // The options are passed by address, so they are kept in a local that lives until the
    // benchmark returns.
    PdBenchPublicChange<DtPerfectBindMode>(state, start, PdPerfectBindMode_e::k2In1, &options);
}
BENCHMARK(BM_TwoInOneWithEveryCoverAndFinishing);

}  // namespace
