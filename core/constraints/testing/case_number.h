#pragma once
// A setting's value in a table of cases that names its setting at run time (by member or by
// name), so the setting's own type cannot be asked for: given as the setting's enumerator or as
// a number, held as the number the record stores.

#include <type_traits>

#include "core/model/setting_values.h"

class PdCaseNumber {
public:
    template <typename E>
    requires std::is_enum_v<E>
    constexpr PdCaseNumber(E value) : m_number(static_cast<long long>(PdNumberOf(value))) {}
    template <typename N>
    requires std::is_integral_v<N>
    constexpr PdCaseNumber(N number) : m_number(static_cast<long long>(number)) {}

    constexpr operator long long() const { return m_number; }

    // Whether the case holds the number of enumerator `value`.
    template <typename E>
    requires std::is_enum_v<E>
    friend constexpr bool operator==(PdCaseNumber number, E value) {
        return number.m_number == static_cast<long long>(PdNumberOf(value));
    }

private:
    long long m_number;
};

// An enumerated setting's value is its own enumerator, any other setting's a number: what a
// table of cases that names its setting by type takes.
template <typename V, typename Dt>
concept PdCaseValueOf = PdValueOf<V, Dt> &&(PdEnumerated<Dt> || std::is_integral_v<V>);
