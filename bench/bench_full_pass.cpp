// The whole engine as the settings panels use it, one click at a time: every setting with rules
// set to each of its values once, each change on a fresh copy of the start record through the
// public constrained set. On the default record and on a busy one (finishing, covers, per-page
// entries, every option installed). Reported per pass: the time per change (mean, median,
// slowest, and which change that was) and the trials and record copies per change (mean and
// most).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <list>
#include <string>
#include <vector>

#include "bench/every_rule_change.h"
#include "core/constraints/constrained_set.h"
#include "core/constraints/core_data_copy.h"
#include "core/constraints/testing/every_value.h"
#include "core/constraints/testing/record_builder.h"
#include "core/constraints/trial_choosers.h"
#include "core/model/tray_lists.h"

namespace {

using Change = PdRuleChange;

// One tray for one page range. Equal bounds give a single page: (kTray3, 5, 5) is page 5 alone,
// while (kTray2, 2, 3) covers pages 2 and 3.
PdRangeOf<PdTrayData> PageTray(PdPPSInputSlot_e tray, unsigned short first, unsigned short last) {
    PdRangeOf<PdTrayData> entry;
    entry.m_value.m_nTray = tray;
    entry.m_ranges.emplace_back(first, last);
    return entry;
}

// The busy start record: the plain settings come from the builder, and the per-page trays are
// added afterwards because that member takes its list in encoded form.
PdCoreData FullPassRecord() {
    PdTrayRanges_t const pages = {PageTray(PdPPSInputSlot_e::kTray2, 2, 3),
                                  PageTray(PdPPSInputSlot_e::kTray3, 5, 5)};
    // Sized to the member's full kSize and zero-filled, because Set below gets a bare pointer
    // without a length, and the encoded entries may end before the buffer does.
    std::vector<unsigned char> bytes(DtPageSpecificTrays::kSize);
    // Two entries always fit.
    (void)PdEncodeFromList(pages, bytes.data(), bytes.size(), nullptr);
    PdCoreData core = PdCoreDataBuilder()
                          .Set<DtStaple>(PdStaple_e::k2Staples)
                          .Set<DtPunch>(PdPunch_e::k2Holes)
                          .Set<DtOutputBin>(PdOutputBin_e::kStaplerMain)
                          .Set<DtFrontCoverTray>(PdFrontCoverTray_e::kTray2)
                          .Set<DtBackCoverTray>(PdBackCoverTray_e::kTray3)
                          .Set<DtNUpCount>(PdNUpCount_e::k2)
                          .Build();
    core.Member<DtPageSpecificTrays>().Set(bytes.data());
    return core;
}

// One benchmark iteration is a whole pass over the list of changes. The arrays are indexed like
// that list and overwritten on every pass, so the counters describe the last pass, while the
// benchmark's own time covers all passes, record copies and clock reads included. The list must
// not be empty: the means divide by its size, and the median and maxima read an element.
void FullPass(benchmark::State& state, PdCoreData const& start,
              PdInstallableOptions const* options) {
    std::vector<Change> const& changes = PdEveryRuleChange();
    std::vector<double> micros(changes.size());
    std::vector<std::size_t> trials(changes.size());
    std::vector<std::size_t> copies(changes.size());
    for (auto _ : state) {
        for (std::size_t i = 0; i < changes.size(); ++i) {
            // A fresh copy keeps an earlier change from influencing this one. It is made before
            // the copy counter is read, so only copies made by the rules are counted.
            PdCoreData core = start;
            PdConstrainedSlots slots;
            slots.slots[0] = {changes[i].member, changes[i].value.Get()};
            slots.nCount = 1;
            std::list<PdDataTraitReference> changed;
            // Both counters are running totals, so a change's share is the difference: 120 before
            // and 127 after gives 7 trials. They are read before the clock starts and again after
            // it stops, which keeps them out of the measured time.
            std::size_t const trialsBefore = PdGetTrialCount();
            std::size_t const copiesBefore = PdGetCoreDataCopyCount();
            auto const begin = std::chrono::steady_clock::now();
            PdConstrainedSetSlots(core, slots, &changed, options, nullptr);
            auto const end = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(core);
            // A floating-point duration keeps fractions of a microsecond, which a whole-number one
            // would cut off for quick changes.
            micros[i] = std::chrono::duration<double, std::micro>(end - begin).count();
            trials[i] = PdGetTrialCount() - trialsBefore;
            copies[i] = PdGetCoreDataCopyCount() - copiesBefore;
        }
    }
    // Sorting works on a copy, because the position in micros is what links a time to its change
    // when the slowest is looked up.
    std::vector<double> sorted = micros;
    std::sort(sorted.begin(), sorted.end());
    double total = 0;
    for (double const m : micros) total += m;
    // An index rather than an iterator, so that it can be used on the list of changes. On a tie
    // the first change wins.
    auto const slowest = std::max_element(micros.begin(), micros.end()) - micros.begin();
    auto const mean = [&](std::vector<std::size_t> const& counts) {
        double sum = 0;
        for (std::size_t const c : counts) sum += static_cast<double>(c);
        return sum / static_cast<double>(counts.size());
    };
    state.counters["changes"] = static_cast<double>(changes.size());
    state.counters["mean_us"] = total / static_cast<double>(changes.size());
    // With an even number of changes this is the upper of the two middle times: of 4 sorted values
    // it takes index 2, the third.
    state.counters["median_us"] = sorted[sorted.size() / 2];
    state.counters["slowest_us"] = sorted.back();
    state.counters["trials_mean"] = mean(trials);
    state.counters["trials_max"] =
        static_cast<double>(*std::max_element(trials.begin(), trials.end()));
    state.counters["copies_mean"] = mean(copies);
    state.counters["copies_max"] =
        static_cast<double>(*std::max_element(copies.begin(), copies.end()));
    Change const& worst = changes[static_cast<std::size_t>(slowest)];
    // A value is held either as text or as a number, and isText tells which one to print.
    state.SetLabel(
        std::string("slowest: ") + worst.member->name + " := " +
        (worst.value.isText ? worst.value.text.c_str() : std::to_string(worst.value.number)));
}

void BM_FullPassDefaultRecord(benchmark::State& state) {
    FullPass(state, PdCoreDataBuilder().Build(), nullptr);
}
BENCHMARK(BM_FullPassDefaultRecord)->Unit(benchmark::kMillisecond);

void BM_FullPassBusyRecord(benchmark::State& state) {
    PdInstallableOptions const options = PdEveryOptionInstalled();
    FullPass(state, FullPassRecord(), &options);
}
BENCHMARK(BM_FullPassBusyRecord)->Unit(benchmark::kMillisecond);

}  // namespace
