#include "platform/locale.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <string_view>
#include <utility>

namespace {

std::optional<std::string> s_measurementOverride;
std::optional<std::vector<std::string>> s_languagesOverride;

// The first of the variables that is set and not empty.
std::string FirstSet(std::initializer_list<char const*> names) {
    for (char const* name : names) {
        char const* value = std::getenv(name);
        if (value != nullptr && *value != '\0') return value;
    }
    return {};
}

// "ll_CC.codeset@modifier" without codeset and modifier; empty for C and POSIX.
std::string LocaleName(std::string locale) {
    locale = locale.substr(0, locale.find_first_of(".@"));
    if (locale == "C" || locale == "POSIX") return {};
    return locale;
}

// The territory of "ll_CC", empty when there is none.
std::string Territory(std::string const& locale) {
    const auto underscore = locale.find('_');
    return underscore == std::string::npos ? std::string() : locale.substr(underscore + 1);
}

// "ll_CC" as a language tag; Chinese of China and Singapore is written in simplified script.
std::string LanguageTag(std::string locale) {
    if (locale == "zh_CN" || locale == "zh_SG") return "zh-Hans-" + locale.substr(3);
    for (char& c : locale)
        if (c == '_') c = '-';
    return locale;
}

}  // namespace

std::string TvCopyLocaleMeasurementSystem() {
    if (s_measurementOverride) return *s_measurementOverride;
    const std::string territory =
        Territory(LocaleName(FirstSet({"LC_ALL", "LC_MEASUREMENT", "LANG"})));
    if (territory.empty()) return {};
    // The territories that do not measure in metric units.
    for (std::string_view other : {"US", "LR", "MM"})
        if (territory == other) return "U.S.";
    return "Metric";
}

std::vector<std::string> TvCopyPreferredLanguages() {
    if (s_languagesOverride) return *s_languagesOverride;
    std::vector<std::string> tags;
    auto add = [&tags](std::string const& locale) {
        const std::string name = LocaleName(locale);
        if (!name.empty()) tags.push_back(LanguageTag(name));
    };
    const std::string list = FirstSet({"LANGUAGE"});
    for (std::size_t begin = 0; begin < list.size();) {
        const std::size_t end = std::min(list.find(':', begin), list.size());
        add(list.substr(begin, end - begin));
        begin = end + 1;
    }
    add(FirstSet({"LC_ALL", "LC_MESSAGES", "LANG"}));
    return tags;
}

void TvOverrideLocaleMeasurementSystem(std::optional<std::string> system) {
    s_measurementOverride = std::move(system);
}

void TvOverridePreferredLanguages(std::optional<std::vector<std::string>> languages) {
    s_languagesOverride = std::move(languages);
}
