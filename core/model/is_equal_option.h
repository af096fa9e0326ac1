#pragma once
// A text setting compared with one option of its enumerated definition.

#include <type_traits>

#include "core/model/feature_of.h"

// False when `index` is not below the option count of Dt's definition (a text definition has no
// options) or the option has no code; else the text compared with the option's first available
// output-language code.
template <typename Dt>
bool PdIsEqual(typename Dt::CoreDataArrayMember_t const& member, unsigned long index) {
    auto const& feature = PdGetFeature<Dt>();
    if constexpr (std::is_same_v<std::remove_cvref_t<decltype(feature)>, PdEnumFeature>) {
        if (index >= feature.optionCount || index >= PdEnumFeature::MaxOptions) return false;
        char const* code = feature.options[index].entries.GetFirstAvailablePdlCode();
        return code != nullptr && member == code;
    } else {
        return false;
    }
}
