/*
 * Joins the choice keywords of a PPD option into comma-separated text and puts such text into the
 * message that rejects a value.
 */
#include "platform/ppd_choices.h"

#include <cstring>

std::string TvPpdChoicesText(ppd_option_t const& option) {
    std::string choices;
    for (int i = 0; i < option.num_choices; ++i) {
        if (i > 0) choices += ", ";
        choices += option.choices[i].choice;
    }
    return choices;
}

std::string TvPpdMediaChoices(ppd_file_t* ppd) {
    std::string choices;
    ppd_option_t const* sizes = ppdFindOption(ppd, "PageSize");
    // A PPD without a PageSize option skips the loop and can still offer custom sizes below.
    for (int i = 0; sizes != nullptr && i < sizes->num_choices; ++i) {
        // libcups' own choice for the custom size, which a media names with its size.
        if (std::strcmp(sizes->choices[i].choice, "Custom") == 0) continue;
        // Tests the text and not the index: with "Custom" skipped at index 0, an index test would
        // leave a leading comma.
        if (!choices.empty()) choices += ", ";
        choices += sizes->choices[i].choice;
    }
    if (ppd->variable_sizes)
        choices += choices.empty() ? "Custom.WIDTHxHEIGHTmm" : ", Custom.WIDTHxHEIGHTmm";
    return choices;
}

std::string TvNotAChoiceText(std::string const& name, std::string const& value,
                             std::string const& choices) {
    return name + ": " + (value.empty() ? std::string("an empty value") : value) +
           " is not one of its choices (" + choices + ")";
}
