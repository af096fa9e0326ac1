#include "core/pdl/pjl_set_line.h"

#include <algorithm>

#include "core/pdl/pdl_code.h"

namespace {

bool IsDroppedFromValue(unsigned char c) { return c < 0x20 || c == 0x7F || c == '"'; }

}  // namespace

std::string PjlSetLine(std::string const& key, std::string const& value, int quoting) {
    if (key.empty()) return {};
    std::string clean = value;
    clean.erase(
        std::remove_if(clean.begin(), clean.end(),
                       [](char c) { return IsDroppedFromValue(static_cast<unsigned char>(c)); }),
        clean.end());
    const bool quoted =
        quoting == PjlQuoteAlways || (quoting != PjlQuoteNever && PjlValueNeedsQuotes(clean));
    std::string line;
    line.reserve(9 + key.size() + 1 + clean.size() + 4);
    line += "@PJL SET ";
    line += key;
    line += '=';
    if (quoted) line += '"';
    line += clean;
    if (quoted) line += '"';
    line += "\r\n";
    return line;
}

std::string PjlSetLine(std::string const& key, char const* value) {
    if (value == nullptr) return {};
    return PjlSetLine(key, std::string(value), PjlQuoteWhenNeeded);
}
