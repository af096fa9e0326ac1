#pragma once
// What a value of a setting is given as. An enumerated setting (or installed option) takes only
// its own enumeration, so a bare number or another setting's value does not compile; numbers
// become values, and values numbers, only through PdValueOfNumber and PdNumberOf.

#include <concepts>
#include <type_traits>

#include "core/model/setting_types.h"

// Dt is an enumerated setting or installed option: its values are its own enumerators.
template <typename Dt>
concept PdEnumerated = requires {
    typename Dt::ConstEnumMember_t;
};

// The enumeration of enumerated setting Dt.
template <PdEnumerated Dt>
using PdEnum_t = typename Dt::ConstEnumMember_t;

// The type a value of setting Dt is passed in.
template <typename Dt>
using PdValue_t = typename Dt::ConstMember_t;

// V is what a value of setting Dt is given as: for an enumerated setting its own enumeration.
template <typename V, typename Dt>
concept PdValueOf = !PdEnumerated<Dt> || std::is_same_v<V, PdEnum_t<Dt>>;

// The number that stands for enumerator `value` in storage and in tables of numbers.
template <typename E>
requires std::is_enum_v<E>
constexpr std::underlying_type_t<E> PdNumberOf(E value) {
    return static_cast<std::underlying_type_t<E>>(value);
}

// The enumerator of E that storage or a table of numbers holds as `number`; given an enumerator,
// the one of E with the same number (a sibling setting or per-page field with the same options).
template <typename E, typename N>
requires(std::is_enum_v<E> && (std::is_integral_v<N> || std::is_enum_v<N>)) constexpr E
    PdEnumOfNumber(N number) {
    if constexpr (std::is_enum_v<N>) {
        return static_cast<E>(PdNumberOf(number));
    } else {
        return static_cast<E>(number);
    }
}

// Whether `value` is one of `values`, all of its own enumeration.
template <typename E, std::same_as<E>... T>
requires std::is_enum_v<E>
constexpr bool PdIsOneOf(E value, T... values) { return ((value == values) || ...); }

// The enumerators from `first` to `last` in order, for a walk over a run of options.
template <typename E>
requires std::is_enum_v<E>
class PdEnumRange {
public:
    class Iterator {
    public:
        constexpr explicit Iterator(std::underlying_type_t<E> number) : m_number(number) {}
        constexpr E operator*() const { return static_cast<E>(m_number); }
        constexpr Iterator& operator++() {
            ++m_number;
            return *this;
        }
        constexpr bool operator==(Iterator const&) const = default;

    private:
        std::underlying_type_t<E> m_number;
    };

    constexpr PdEnumRange(E first, E last)
        : m_first(PdNumberOf(first)), m_end(PdNumberOf(last) + 1) {}
    constexpr Iterator begin() const { return Iterator(m_first); }
    constexpr Iterator end() const { return Iterator(m_end); }

private:
    std::underlying_type_t<E> m_first;
    std::underlying_type_t<E> m_end;
};

// N is what PdValueOfNumber<Dt> takes: a number, or Dt's own enumeration.
template <typename N, typename Dt>
concept PdNumberOrValueOf = std::is_integral_v<N> ||
    (PdEnumerated<Dt>&& std::is_same_v<N, PdEnum_t<Dt>>);

// The value of enumerated or numeric setting Dt that its storage holds as `number`, for code
// that reads numbers; another setting's value does not compile, even one with the same options.
template <typename Dt, PdNumberOrValueOf<Dt> N>
constexpr PdValue_t<Dt> PdValueOfNumber(N number) {
    if constexpr (std::is_enum_v<N>) {
        return static_cast<PdValue_t<Dt>>(PdNumberOf(number));
    } else {
        return static_cast<PdValue_t<Dt>>(number);
    }
}
