#include "filter/unknown_choices.h"

#include <cstring>

namespace {

bool IsChoice(ppd_option_t* option, char const* value) {
    if (ppdFindChoice(option, value) != nullptr) return true;
    return std::strncmp(value, "Custom.", 7) == 0 && ppdFindChoice(option, "Custom") != nullptr;
}

std::string ChoicesOf(ppd_option_t const& option) {
    std::string choices;
    for (int i = 0; i < option.num_choices; ++i) {
        if (i > 0) choices += ", ";
        choices += option.choices[i].choice;
    }
    return choices;
}

}  // namespace

std::vector<std::string> PdUnknownJobChoices(ppd_file_t* ppd, int count,
                                             cups_option_t const* options) {
    std::vector<std::string> unknown;
    if (ppd == nullptr) return unknown;
    for (int i = 0; i < count; ++i) {
        if (options[i].name == nullptr || options[i].value == nullptr) continue;
        ppd_option_t* option = ppdFindOption(ppd, options[i].name);
        if (option == nullptr || IsChoice(option, options[i].value)) continue;
        unknown.push_back(std::string(option->keyword) + ": " + options[i].value +
                          " is not one of its choices (" + ChoicesOf(*option) +
                          "); the job prints with its default");
    }
    return unknown;
}
