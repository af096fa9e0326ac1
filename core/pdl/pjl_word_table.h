#pragma once
// A value's word in a table numbered by the value's options.

#include <cstddef>
#include <type_traits>

#include "core/model/setting_values.h"

// The word of `value`, or `fallback` for a value past the table.
template <std::size_t N, typename E>
requires std::is_enum_v<E>
char const* PjlWordAt(char const* const (&words)[N], E value, char const* fallback) {
    auto const number = PdNumberOf(value);
    return number < N ? words[number] : fallback;
}
