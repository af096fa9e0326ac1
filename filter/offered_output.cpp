/*
 * Takes the output method from the job's options, or else from the PPD's default, and refuses the
 * job when PdUnknownChoice reports that value. Without a PPD, or with one that lacks the option,
 * there is nothing to compare with and the job passes.
 */
#include "filter/offered_output.h"

#include <cups/ppd.h>
#include <strings.h>

#include <optional>
#include <string>

#include "filter/unknown_choices.h"

namespace {

constexpr char kOutputMethod[] = "VUOutputMethod";

// The value the job gives, as libcups marks options: by name in any case, the last one counting.
char const* GivenValue(int count, cups_option_t const* options) {
    // Null is kept for an option not given; one given without a value becomes an empty string and
    // is still judged.
    char const* value = nullptr;
    for (int i = 0; i < count; ++i)
        if (options[i].name != nullptr && ::strcasecmp(options[i].name, kOutputMethod) == 0)
            value = options[i].value != nullptr ? options[i].value : "";
    return value;
}

}  // namespace

PdSecretsVerdict PdJudgeOutputMethod(PdJobPpd& ppd, int count, cups_option_t const* options,
                                     bool byQueueDefault) {
    char const* value = GivenValue(count, options);
    if (value == nullptr && !byQueueDefault) return {};
    ppd_file_t* const file = ppd.Get();
    ppd_option_t* const option = file != nullptr ? ppdFindOption(file, kOutputMethod) : nullptr;
    if (option == nullptr) return {};
    // This text lies inside the PPD's own option, so it lasts only while the PPD is open.
    if (value == nullptr) value = option->defchoice;
    std::optional<std::string> const unknown = PdUnknownChoice(file, kOutputMethod, value);
    if (!unknown) return {};
    return {true, "ERROR: the job was not sent to the printer: " + *unknown +
                      ", and it does not print in the open in place of what it asks for; Secure "
                      "Print is chosen in the driver's settings window or with corvalith-print "
                      "(corvalith-print --settings FILE)\n"};
}
