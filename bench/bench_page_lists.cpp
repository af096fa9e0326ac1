// The per-page list is expanded for every job the filter writes and whenever the per-page panel
// checks it; page-range text is cleaned up on every keystroke in a page-range field.

#include <benchmark/benchmark.h>

#include <string>

#include "core/constraints/page_tray_expansion.h"
#include "core/model/setting_values.h"

namespace {

// A record whose per-page settings fill their whole member: plain entries and tab sheets
// inserted before and after their pages.
PdCoreData RecordWithFullTrayList() {
    PdTrayRanges_t list;
    for (unsigned short i = 0; i < 2000; ++i) {
        PdRangeOf<PdTrayData>& e = list.emplace_back();
        const unsigned short page = static_cast<unsigned short>(1 + 3 * i);
        e.m_ranges.emplace_back(page, page);
        e.m_value.m_nPrintType =
            i % 3 == 0 ? PdPPSPrintType_e::kTab : PdPPSPrintType_e::kPrintSingleSided;
        e.m_value.m_nTray = PdEnumOfNumber<PdPPSInputSlot_e>(i % 4);
        if (i % 3 == 0) {
            e.m_value.m_tabData.m_nInsertion = static_cast<unsigned char>(1 + i % 2);
            e.m_value.m_tabData.SetTabText("Chapter " + std::to_string(i));
            e.m_value.m_insertedSheets.resize(2);
            for (auto& sheet : e.m_value.m_insertedSheets)
                sheet.m_nPrintType = PdPPSPrintType_e::kTab;
        }
    }
    PdCoreData record;
    record.Member<DtTab1NumOfTabs>().SetVal(5);
    auto& member = record.Member<DtPageSpecificTrays>();
    PdTrayRanges_t::const_iterator next;
    // `next` marks the entries that did not fit.
    (void)PdEncodeFromList(list, member.Data(), DtPageSpecificTrays::kSize, &next);
    list.erase(next, list.cend());
    (void)PdEncodeFromList(list, member.Data(), DtPageSpecificTrays::kSize, nullptr);
    return record;
}

void BM_ExpandPageTrayRanges(benchmark::State& state) {
    const PdCoreData record = RecordWithFullTrayList();
    const int mode = static_cast<int>(state.range(0));
    std::size_t entries = 0;
    for (auto _ : state) {
        PdTrayRanges_t list;
        PdExpandPageTrayRanges(record, list, mode, false);
        entries = list.size();
        benchmark::DoNotOptimize(list);
    }
    state.counters["entries"] = static_cast<double>(entries);
}
BENCHMARK(BM_ExpandPageTrayRanges)->Arg(0)->Arg(1);

// Items in falling order, every third a range, many overlapping.
std::string PageRangeText(int items) {
    std::string text;
    for (int i = items; i > 0; --i) {
        if (!text.empty()) text += i % 2 ? ", " : ";";
        text += std::to_string(5 * i);
        if (i % 3 == 0) text += "-" + std::to_string(5 * i + 7);
    }
    return text;
}

void BM_NormalizePageRangeText(benchmark::State& state) {
    const std::string text = PageRangeText(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        PdPageRanges_t ranges;
        benchmark::DoNotOptimize(PdNormalizePageRangeText(text, &ranges, kNoPageLimit, 65535, 1));
    }
}
BENCHMARK(BM_NormalizePageRangeText)->Arg(1000)->Arg(10000);

}  // namespace
