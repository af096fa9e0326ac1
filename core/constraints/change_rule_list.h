#pragma once
// A change rule per listed value, made in the listed order: for each `from`, when Dt is
// touchable and holds it, Dt := to.

#include <initializer_list>
#include <type_traits>

#include "core/constraints/rule_frame.h"
#include "core/constraints/value_list.h"

template <typename Dt>
void PdChangeRules(PdCoreData& core, PdConstrainedSetExParams& params,
                   std::initializer_list<PdValue_t<Dt>> froms, PdValue_t<Dt> to) {
    for (PdValue_t<Dt> const from : froms) PdChangeRule<Dt>(core, params, from, to);
}
template <typename Dt>
void PdChangeRules(PdCoreData& core, PdConstrainedSetExParams& params, PdValuesOf<Dt> const& froms,
                   PdValue_t<Dt> to) {
    for (PdValue_t<Dt> const from : froms) PdChangeRule<Dt>(core, params, from, to);
}

// Whether setting Dt of `core` holds `value`.
template <typename Dt, PdValueOf<Dt> V>
bool PdHolds(PdCoreData const& core, V value) {
    if constexpr (std::is_enum_v<V>) {
        return core.Member<Dt>().Val() == PdNumberOf(value);
    } else {
        return static_cast<long long>(core.Member<Dt>().Val()) == static_cast<long long>(value);
    }
}
