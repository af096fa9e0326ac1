#pragma once
// A setting's value by the name its option list gives it. The generated header gives every
// enumeration's namespace a PrintTo on it, where GoogleTest looks for one, so that a failure
// message says "MultiTriFold" where it said "6".

#include <ostream>
#include <string>
#include <string_view>
#include <type_traits>

// The name of enumerator `value` as its enumeration's option list gives it, without its "k"
// ("MultiLetterFold"); the number for one beyond the options.
template <typename E>
requires std::is_enum_v<E> std::string PdEnumText(E value) {
    auto const number = static_cast<std::underlying_type_t<E>>(value);
    std::string_view list = PdOptionListOf(E{});
    for (auto n = number; !list.empty(); --n) {
        std::string_view const name = list.substr(0, list.find(' '));
        if (n == 0) return std::string(name.substr(1));
        if (name.size() == list.size()) break;
        list.remove_prefix(name.size() + 1);
    }
    return std::to_string(number);
}
