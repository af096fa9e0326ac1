/*
 * Checks single job options and merges a whole set of them into the settings record. A check tries
 * the fixed table of standard attributes first and the queue's PPD after it. The merge decodes the
 * record or starts from the core defaults, marks the PPD with the options, lets the filter's
 * functions change the record, and writes it back into the settings. The PPD's marks are working
 * state here and end up at the defaults.
 */
#include "pde/front_end_choices.h"

#include <cups/cups.h>
#include <cups/ppd.h>

#include <list>

#include "core/constraints/ppd_sync.h"
#include "core/model/defaults.h"
#include "filter/job_choices.h"
#include "filter/job_options.h"
#include "filter/media_option.h"
#include "filter/unknown_choices.h"
#include "pde/core_data_parts.h"

namespace {

struct StandardAttribute {
    char const* name;
    std::vector<std::string> values;
    char const* error;
};

StandardAttribute const kStandardAttributes[] = {
    {"sides",
     {"one-sided", "two-sided-long-edge", "two-sided-short-edge"},
     "sides takes one-sided, two-sided-long-edge or two-sided-short-edge"},
    {"print-color-mode", {"color", "monochrome"}, "print-color-mode takes color or monochrome"},
};

// Frees the options on every way out of the scope. cupsAddOption may move the array, so count and
// pointer have to be updated together.
struct OptionsCloser {
    int count;
    cups_option_t* options;
    ~OptionsCloser() { cupsFreeOptions(count, options); }
};

}  // namespace

// A name in the table is decided there and never reaches the PPD: sides with the value duplex
// returns the sides message even if the PPD has an option of that name.
std::string PdeCheckJobChoice(ppd_file_t* ppd, std::string const& queue, std::string const& name,
                              std::string const& value) {
    for (StandardAttribute const& attribute : kStandardAttributes) {
        if (name != attribute.name) continue;
        for (std::string const& known : attribute.values)
            if (value == known) return {};
        return attribute.error;
    }
    if (ppdFindOption(ppd, name.c_str()) == nullptr)
        return "unknown option " + name + ": the queue has no such option (lpoptions -p " + queue +
               " -l lists its options; corvalith-print also takes media, orientation-requested, "
               "landscape, copies, InputSlot, sides and print-color-mode)";
    return PdUnknownChoice(ppd, name.c_str(), value.c_str()).value_or("");
}

std::vector<std::string> PdeApplyJobChoices(PdePrintSettings& settings, ppd_file_t* ppd,
                                            PdeJobOptions const& options) {
    std::optional<std::string> const text = PdeJoinCoreDataParts(settings);
    bool const kept = text.has_value() && !text->empty();
    PdCoreData record = kept ? PdeDecodeCoreData(*text) : PdGetCoreDefaults();
    OptionsCloser cups{0, nullptr};
    for (auto const& [name, value] : options)
        cups.count = cupsAddOption(name.c_str(), value.c_str(), cups.count, &cups.options);
    // Defaults first, since marking them afterwards would undo the options' marks.
    ppdMarkDefaults(ppd);
    cupsMarkOptions(ppd, cups.count, cups.options);

    PdFilterJobOptions const job = ReadJobOptions(cups.count, cups.options);
    std::list<PdDataTraitReference> changed;
    // As the settings dialog does: the queue's default duplex first, once, and the record marked
    // as prepared, so that the filter's own sync leaves the choices below alone.
    PdSyncWithPpdFile(record, nullptr, PdPpdSyncMode_e::Dialog, ppd, &changed);
    ApplyMediaOption(job.orientation, job.media, record, changed);
    // A record that was kept already carries its own values, so the queue's defaults are taken
    // only when the record began as the core defaults.
    std::vector<std::string> refused =
        ApplyJobChoices(record, ppd, cups.count, cups.options, changed,
                        kept ? PdQueueDefaults_e::Leave : PdQueueDefaults_e::Take);
    // The panel marks the PPD from the record again; these marks were only the options'.
    ppdMarkDefaults(ppd);
    PdeWriteCoreDataParts(record, settings);
    return refused;
}
