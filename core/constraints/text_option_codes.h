#pragma once
// The codes that stand for the options of a text setting (a profile or preset name, or one of
// its definition's options): rules test and set such a setting by an option's code.

#include <type_traits>

#include "core/model/feature_of.h"

// The code of option `index` of text setting Dt (its first available output-language code);
// null when Dt's definition has no such option or the option has no code.
template <typename Dt>
char const* PdGetTextOptionCode(unsigned long index) {
    auto const& feature = PdGetFeature<Dt>();
    if constexpr (std::is_same_v<std::remove_cvref_t<decltype(feature)>, PdEnumFeature>) {
        if (index >= feature.optionCount || index >= PdEnumFeature::MaxOptions) return nullptr;
        return feature.options[index].entries.GetFirstAvailablePdlCode();
    } else {
        return nullptr;
    }
}
