#pragma once
// What every PJL text the system writes must hold, whatever went in: lines end CR LF, and a
// generated SET line's value carries no control character and no quote but its enclosing pair.

#include <cstdlib>
#include <string>
#include <string_view>

#include "core/pdl/pjl_header.h"

namespace pjl_fuzz {

inline void Require(bool condition) {
    if (!condition) std::abort();
}

// The lines of `text`, each of which must end CR LF and hold no other CR or LF.
template <typename Visit>
void ForEachLine(std::string const& text, Visit visit) {
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        Require(end != std::string::npos);
        const std::string_view line(text.data() + start, end - start);
        Require(line.find_first_of("\r\n") == std::string_view::npos);
        visit(line);
        start = end + 2;
    }
}

// Lines written by the export: "@PJL SET KEY=VALUE" with a clean value.
inline void RequireGeneratedLines(std::string const& text) {
    ForEachLine(text, [](std::string_view line) {
        Require(line.starts_with("@PJL SET "));
        const std::size_t equals = line.find('=');
        Require(equals != std::string_view::npos);
        std::string_view value = line.substr(equals + 1);
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        for (char c : value) {
            const auto byte = static_cast<unsigned char>(c);
            Require(byte >= 0x20 && byte != 0x7F && byte != '"');
        }
    });
}

inline bool IsLanguageLine(std::string_view line) {
    return line.find("@PJL") != std::string_view::npos &&
           line.find("ENTER") != std::string_view::npos &&
           line.find("LANGUAGE") != std::string_view::npos;
}

// A complete job header: the UEL line first, the language line last.
inline void RequireJobHeader(std::string const& text) {
    std::string_view first;
    std::string_view last;
    ForEachLine(text, [&](std::string_view line) {
        if (first.data() == nullptr) first = line;
        last = line;
    });
    Require(first.find(kPjlUel) != std::string_view::npos);
    Require(IsLanguageLine(last));
}

}  // namespace pjl_fuzz
