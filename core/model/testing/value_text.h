#pragma once
// A setting's value in a failure message or a test's name, as its option is named
// ("Fold=MultiLetterFold"), so that a reader need not look up what a number stands for.

#include <string>

#include "core/features/feature_catalogue.h"
#include "core/model/feature_of.h"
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

// "Name=Option".
inline std::string PdCaseText(PdCaseValue const& value) {
    return std::string(value.Name()) + "=" + PdValueText(value.Member(), value.Number());
}
