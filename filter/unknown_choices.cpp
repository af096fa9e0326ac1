/*
 * Matches job options against the PPD and words a message for a value that fits no choice.
 * PdUnknownJobChoices walks the options in order and PdUnknownChoice judges one, sending media to
 * UnknownMedia because its value is a list whose parts may belong to different PPD options. An
 * empty optional means there is nothing to report, which also covers null arguments and options
 * the PPD does not have.
 */
#include "filter/unknown_choices.h"

#include <cstring>
#include <sstream>

#include "platform/ppd_choices.h"

namespace {

constexpr char kCustomPrefix[] = "Custom.";

bool IsChoice(ppd_option_t* option, char const* value) {
    if (ppdFindChoice(option, value) != nullptr) return true;
    // Only the prefix is compared, so Custom.200x250mm passes wherever the option has a Custom
    // choice; the measurements are not checked here.
    return std::strncmp(value, kCustomPrefix, std::strlen(kCustomPrefix)) == 0 &&
           ppdFindChoice(option, "Custom") != nullptr;
}

bool IsChoiceOf(ppd_file_t* ppd, char const* keyword, char const* value) {
    ppd_option_t* option = ppdFindOption(ppd, keyword);
    return option != nullptr && IsChoice(option, value);
}

// A page size by the PPD's name or a standard one libcups maps to it, a tray or a media type,
// as CUPS marks a media's parts.
bool IsMediaPart(ppd_file_t* ppd, std::string const& part) {
    if (IsChoiceOf(ppd, "PageSize", part.c_str())) return true;
    // iso_a4_210x297mm is found here and leads to the PPD name A4, which counts only if this PPD
    // offers it. The entry belongs to libcups and is not freed.
    pwg_media_t* known = pwgMediaForPWG(part.c_str());
    if (known == nullptr) known = pwgMediaForLegacy(part.c_str());
    if (known != nullptr && known->ppd != nullptr && IsChoiceOf(ppd, "PageSize", known->ppd))
        return true;
    return IsChoiceOf(ppd, "InputSlot", part.c_str()) || IsChoiceOf(ppd, "MediaType", part.c_str());
}

std::optional<std::string> UnknownMedia(ppd_file_t* ppd, char const* value) {
    if (ppdFindOption(ppd, "PageSize") == nullptr) return std::nullopt;
    std::istringstream parts(value);
    // One known part is enough: Letter,Bogus passes when the PPD has Letter. Empty parts are
    // skipped, so an empty value names nothing and is reported.
    bool named = false;
    for (std::string part; std::getline(parts, part, ',');)
        if (!part.empty()) named = named || IsMediaPart(ppd, part);
    if (named) return std::nullopt;
    return TvNotAChoiceText("media", value, TvPpdMediaChoices(ppd));
}

}  // namespace

std::optional<std::string> PdUnknownChoice(ppd_file_t* ppd, char const* name, char const* value) {
    if (ppd == nullptr || name == nullptr || value == nullptr) return std::nullopt;
    if (std::strcmp(name, "media") == 0) return UnknownMedia(ppd, value);
    ppd_option_t* option = ppdFindOption(ppd, name);
    if (option == nullptr || IsChoice(option, value)) return std::nullopt;
    return TvNotAChoiceText(option->keyword, value, TvPpdChoicesText(*option));
}

std::vector<std::string> PdUnknownJobChoices(ppd_file_t* ppd, int count,
                                             cups_option_t const* options) {
    // With a count of zero the options are never read and may be null.
    std::vector<std::string> unknown;
    for (int i = 0; i < count; ++i)
        if (auto const text = PdUnknownChoice(ppd, options[i].name, options[i].value))
            unknown.push_back(*text + "; the job prints with its default");
    return unknown;
}
