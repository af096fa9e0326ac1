#include "core/serial/enum_text_helpers.h"

#include <algorithm>
#include <string_view>

#include "core/model/core_texts.h"
#include "util/string_convert.h"
#include "util/text.h"

namespace {

struct LegacyOptionName {
    char const* setting;
    char const* oldName;
    char const* newName;
};

constexpr LegacyOptionName kLegacyOptionNames[] = {
    {"Stitch", "False", "None"},
    {"Stitch", "True", "2Positions"},
};

// What the text export writes before the number of a value that has no option name.
constexpr std::string_view kEnumIndexEscape = ".#*_\"//";

constexpr char kCustomMediaColorNameKey[] = "MainPaperProfileCustomMediaColorName";

unsigned int OptionSlots(PdEnumFeature const& feature) {
    return std::min<unsigned int>(feature.optionCount, PdEnumFeature::MaxOptions);
}

}  // namespace

std::string MakeEnumOptionsDescription(PdEnumFeature const& feature) {
    std::string text;
    AppendEnumOptionsDescription(text, feature);
    return text;
}

void AppendEnumOptionsDescription(std::string& text, PdEnumFeature const& feature) {
    for (unsigned int i = 0; i < OptionSlots(feature); ++i) {
        text += ':';
        TvAppendIdentifierToLower(text, feature.options[i].name);
    }
}

std::string TranslateLegacyFeatureValue(std::string const& setting, std::string const& option,
                                        bool lower) {
    std::string result = option;
    for (LegacyOptionName const& row : kLegacyOptionNames) {
        if (TvCompareNoCase(row.setting, setting.c_str()) == 0 &&
            TvCompareNoCase(row.oldName, option.c_str()) == 0) {
            result = row.newName;
            break;
        }
    }
    return lower ? TvIdentifierToLower(result.c_str(), static_cast<size_t>(-1)) : result;
}

unsigned int ParseEnumFeatureValue(PdEnumFeature const& feature, std::string const& value) {
    if (value.starts_with(kEnumIndexEscape)) {
        unsigned int index = 0;
        if (TvConvertFromString(value.substr(kEnumIndexEscape.size()), index)) return index;
        return feature.defaultOption;
    }
    for (unsigned int i = 0; i < OptionSlots(feature); ++i) {
        char const* name = feature.options[i].name;
        if (name != nullptr && value == name) return i;
    }
    return feature.defaultOption;
}

bool HasCustomMediaColorName(std::string const& text) {
    std::string::size_type position = 0;
    while (position < text.size()) {
        const auto separator = text.find(kFeatureValueSeparator, position);
        if (separator == std::string::npos) return false;
        const auto end = text.find(kNewFeature, separator + kFeatureValueSeparator.size());
        if (end == std::string::npos) return false;
        if (std::string_view(text).substr(position, separator - position) ==
            kCustomMediaColorNameKey)
            return true;
        position = end + kNewFeature.size();
    }
    return false;
}
