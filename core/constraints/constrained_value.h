#pragma once
// One value of one setting in a form that does not depend on the setting's type, so that the
// entry points can hand values to per-setting functions through a table instead of a template
// instance per caller.

#include <type_traits>

#include "core/model/core_data_members.h"

struct PdConstrainedValue {
    long long nNumber = 0;        // an enumerated or numeric value, as the caller passed it
    void const* pData = nullptr;  // a text or byte block: the caller's bytes, never a copy
};

// The value `value` of setting Dt in the type-free form.
template <typename Dt>
PdConstrainedValue PdToConstrainedValue(typename Dt::ConstMember_t value) {
    using Value_t = typename Dt::ConstMember_t;
    if constexpr (std::is_pointer_v<Value_t>) {
        return {0, value};
    } else {
        return {static_cast<long long>(value), nullptr};
    }
}

// Back to the type in which setting Dt takes its values.
template <typename Dt>
typename Dt::ConstMember_t PdFromConstrainedValue(PdConstrainedValue const& value) {
    using Value_t = typename Dt::ConstMember_t;
    if constexpr (std::is_pointer_v<Value_t>) {
        return static_cast<Value_t>(value.pData);
    } else if constexpr (std::is_enum_v<Value_t>) {
        return static_cast<Value_t>(static_cast<std::underlying_type_t<Value_t>>(value.nNumber));
    } else {
        return static_cast<Value_t>(value.nNumber);
    }
}

// The number as the member stores it: cut to its width (8, 16 or 32 bits), signed for I32.
long long PdNarrowToMember(PdCoreDataMember const& member, long long number);
