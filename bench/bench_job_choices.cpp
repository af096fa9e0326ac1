// Building the record of a job without one from its marks, once per job: every user option of
// the shipped PPD set to its last choice, marked and taken through the rules.

#include <benchmark/benchmark.h>
#include <cups/cups.h>
#include <cups/ppd.h>

#include <cstring>
#include <list>
#include <string>

#include "core/model/defaults.h"
#include "filter/job_choices.h"
#include "util/this_program.h"

namespace {

// Gives one string of "keyword=choice" pairs, each followed by a space, so the fixed pairs at the
// end can be appended directly.
std::string EveryOptionSet(ppd_file_t* ppd) {
    std::string text;
    for (int g = 0; g < ppd->num_groups; ++g) {
        ppd_group_t const& group = ppd->groups[g];
        // This group describes the units fitted to the printer, not choices a job makes.
        if (std::strcmp(group.name, "InstallableOptions") == 0) continue;
        for (int o = 0; o < group.num_options; ++o) {
            ppd_option_t const& option = group.options[o];
            // Without a choice the index below would be -1. With 3 choices it is 2, the last one.
            if (option.num_choices == 0) continue;
            text += std::string(option.keyword) + "=" +
                    option.choices[option.num_choices - 1].choice + " ";
        }
    }
    // These two are standard IPP job attributes rather than keywords read from the PPD.
    return text + "sides=two-sided-short-edge print-color-mode=monochrome";
}

void BM_JobChoicesEveryOption(benchmark::State& state) {
    ppd_file_t* ppd = ppdOpenFile(TvPathFromThisProgram(CORVALITH_BENCH_PPD).c_str());
    if (ppd == nullptr) {
        state.SkipWithError("the shipped PPD does not open");
        return;
    }
    std::string const text = EveryOptionSet(ppd);
    cups_option_t* options = nullptr;
    // CUPS allocates the array, so it is released below with the same count.
    int const count = cupsParseOptions(text.c_str(), 0, &options);
    for (auto _ : state) {
        // Marks stay in the PPD between iterations, so they go back to the defaults first. The
        // job's options are marked next, and the record is built from those marks last.
        ppdMarkDefaults(ppd);
        cupsMarkOptions(ppd, count, options);
        PdCoreData record = PdGetCoreDefaults();
        std::list<PdDataTraitReference> changed;
        ApplyJobChoices(record, ppd, count, options, changed);
        benchmark::DoNotOptimize(record);
    }
    state.counters["options"] = count;
    cupsFreeOptions(count, options);
    ppdClose(ppd);
}
BENCHMARK(BM_JobChoicesEveryOption)->Unit(benchmark::kMillisecond);

}  // namespace
