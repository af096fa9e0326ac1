#pragma once
// The question the rules ask everywhere: does setting Dt hold this value? Plus the small
// membership test of the per-page checks (the paper-profile test is in paper_conversions.h).

#include <type_traits>

#include "core/model/core_data.h"
#include "core/model/installable_options.h"
#include "core/model/is_equal_option.h"
#include "core/model/paper_conversions.h"

// The storage object of Dt: the member of `core`, or for an installed option its byte in
// `options`.
template <typename Dt>
Dt const& PdMember(PdCoreData const& core, PdInstallableOptions const& options) {
    if constexpr (std::is_same_v<typename Dt::CoreData_t, PdInstallableOptions>) {
        return options.Member<Dt>();
    } else {
        return core.Member<Dt>();
    }
}

// True when setting Dt holds `value`: an enumerated or numeric value cut to the storage width,
// for a text the option number of its definition. An installed option with null `options` is
// false; a setting of the record does not read `options`.
template <typename Dt, typename E>
bool PdIsEqual(PdCoreData const& core, PdInstallableOptions const* options, E value) {
    if constexpr (std::is_same_v<typename Dt::CoreData_t, PdInstallableOptions>) {
        if (options == nullptr) return false;
        return PdIsEqual<Dt>(options->Member<Dt>(),
                             static_cast<typename Dt::ConstEnumMember_t>(value));
    } else if constexpr (requires { typename Dt::CoreDataArrayMember_t; }) {
        return PdIsEqual<Dt>(core.Member<Dt>(), static_cast<unsigned long>(value));
    } else if constexpr (requires { typename Dt::CoreDataRangeMember_t; }) {
        return PdIsEqual<Dt>(core.Member<Dt>(),
                             static_cast<typename Dt::ConstRangeMember_t>(value));
    } else {
        return PdIsEqual<Dt>(core.Member<Dt>(), static_cast<typename Dt::ConstEnumMember_t>(value));
    }
}

// True when an element of `list` equals `value`; a byte is widened to the element type first.
template <typename Container, typename Value>
bool contains(Container const& list, Value const& value) {
    using Element_t = typename Container::value_type;
    for (Element_t const& element : list) {
        if (element == static_cast<Element_t>(value)) return true;
    }
    return false;
}
