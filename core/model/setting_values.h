#pragma once
// What a value of a setting is given as. An enumerated setting (or installed option) takes only
// its own enumeration, so a bare number or another setting's value does not compile; numbers
// become values, and values numbers, only through PdValueOfNumber and PdNumberOf, and a
// sibling's value with the same options only through PdSiblingValue.

#include <concepts>
#include <limits>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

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

// How many options a list of PdOptionListOf names.
constexpr unsigned int PdEnumOptionCount(std::string_view list) {
    if (list.empty()) return 0;
    unsigned int count = 1;
    for (char const c : list) count += c == ' ' ? 1 : 0;
    return count;
}

// Called only for a number beyond a setting's options, its "none given" marker and the "no
// job" of every bit set (a prepended or appended job, a form) in a table the compiler reads: it
// is not constexpr, so such a table does not compile.
inline void PdNumberBeyondTheOptions() {}

// The enumerator of E that storage or a table of numbers holds as `number`. In a table that the
// compiler reads, a number beyond the options and the markers does not compile; storage keeps
// whatever number it holds, for the verification to judge.
template <typename E, std::integral N>
requires std::is_enum_v<E>
constexpr E PdEnumOfNumber(N number) {
    if constexpr (requires { PdOptionListOf(E{}); }) {
        using Number_t = std::underlying_type_t<E>;
        if (std::is_constant_evaluated() &&
            (std::cmp_less(number, 0) ||
             std::cmp_greater(number, PdEnumOptionCount(PdOptionListOf(E{})))) &&
            std::cmp_not_equal(number, std::numeric_limits<Number_t>::max())) {
            PdNumberBeyondTheOptions();
        }
    }
    return static_cast<E>(number);
}

// Whether the enumerations E and F stand for the same options, in the same order.
template <typename E, typename F>
requires(std::is_enum_v<E>&& std::is_enum_v<F>) constexpr bool PdHaveSameOptions() {
    return std::string_view(PdOptionListOf(E{})) == std::string_view(PdOptionListOf(F{}));
}

// E is a setting's enumeration: its option list is found by its type.
template <typename E>
concept PdSettingEnum = std::is_enum_v<E> && requires {
    PdOptionListOf(E{});
};

// E's definition names no options.
template <typename E>
concept PdNamesNoOptions = PdSettingEnum<E> && !PdEnumOptionCount(PdOptionListOf(E{}));

// E names no options but holds the numbers of another setting's, which the generated
// PdNumbersHeldOf declaration names (a paper profile's copy of a tray's field).
template <typename E>
concept PdHoldsOthersNumbers = PdNamesNoOptions<E> && requires {
    PdNumbersHeldOf(E{});
};

// The enumeration whose options E's numbers stand for: its own, or the one it holds the numbers
// of; none for a number, or an enumeration that names no options and holds no one's.
template <typename E>
struct PdNumbersOf {};
template <PdSettingEnum E>
struct PdNumbersOf<E> {
    using type = E;
};
template <PdNamesNoOptions E>
struct PdNumbersOf<E> {};
template <PdHoldsOthersNumbers E>
struct PdNumbersOf<E> {
    using type = decltype(PdNumbersHeldOf(E{}));
};
template <typename E>
using PdNumbersOf_t = typename PdNumbersOf<E>::type;

template <typename E>
concept PdNumbersStandForOptions = requires {
    typename PdNumbersOf_t<E>;
};

// E and F stand for the same options: each names them, or holds the numbers of a setting that
// does. A number becomes a value only through PdEnumOfNumber.
template <typename E, typename F>
concept PdSiblingOf = PdNumbersStandForOptions<E> && PdNumbersStandForOptions<F> &&
    PdHaveSameOptions<PdNumbersOf_t<E>, PdNumbersOf_t<F>>();

// The enumerator of E that stands for `value` of a sibling with the same options (a tray's
// media and the automatic tray's, a per-page field and its setting, a paper profile's copy of a
// tray's field); a sibling with other options, one that holds no one's numbers, or a number
// does not compile.
template <typename E, typename F>
requires PdSiblingOf<E, F>
constexpr E PdSiblingValue(F value) { return static_cast<E>(PdNumberOf(value)); }

// The enumerator of E for `value` of a sibling whose options begin with E's (a per-page tray and
// the job's trays); none for one of the sibling's further options.
template <typename E, typename F>
concept PdSiblingWithMoreOf =
    PdSettingEnum<E> && PdSettingEnum<F> && !PdNamesNoOptions<E> &&
    std::string_view(PdOptionListOf(F{})).starts_with(PdOptionListOf(E{})) &&
    (std::string_view(PdOptionListOf(F{})).size() == std::string_view(PdOptionListOf(E{})).size() ||
     PdOptionListOf(F{})[std::string_view(PdOptionListOf(E{})).size()] == ' ');

template <typename E, typename F>
requires PdSiblingWithMoreOf<E, F>
constexpr std::optional<E> PdSiblingValueIfAny(F value) {
    if (PdNumberOf(value) >= PdEnumOptionCount(PdOptionListOf(E{}))) return {};
    return static_cast<E>(PdNumberOf(value));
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
    } else if constexpr (PdEnumerated<Dt>) {
        return PdEnumOfNumber<PdValue_t<Dt>>(number);
    } else {
        return static_cast<PdValue_t<Dt>>(number);
    }
}
