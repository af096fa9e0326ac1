#pragma once
// A setting's value in a failure message or a test's name, as its option is named
// ("Fold=MultiLetterFold"), so that a reader need not look up what a number stands for.

#include <cctype>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/features/feature_catalogue.h"
#include "core/model/feature_of.h"
#include "core/model/setting_enum_names.h"
#include "core/model/testing/case_value.h"

// The option of `member` that the record holds as `number`; the number itself for a numeric
// setting, or for one beyond the options.
inline std::string PdValueText(PdCoreDataMember const& member, long long number) {
    PdEnumFeature const* const feature = PdGetFeatureOf(member).AsEnum();
    if (feature != nullptr && number >= 0 && number < feature->optionCount &&
        feature->options[number].name != nullptr) {
        return feature->options[number].name;
    }
    return std::to_string(number);
}

// `text` with only its letters, digits and underscores, as a test's name may hold it.
inline std::string PdIdentifierText(std::string const& text) {
    std::string name;
    for (char const c : text) {
        if (std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_') name += c;
    }
    return name;
}

// "Name=Option".
inline std::string PdCaseText(PdCaseValue const& value) {
    return std::string(value.Name()) + "=" + PdValueText(value.Member(), value.Number());
}
