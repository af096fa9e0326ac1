#include "core/serial/description_entry.h"

#include <algorithm>
#include <array>

#include "util/string_convert.h"

std::vector<std::string> SplitAtAnyOf(std::string const& text, std::string const& delimiters) {
    std::array<bool, 256> isDelimiter{};
    for (char c : delimiters) isDelimiter[static_cast<unsigned char>(c)] = true;
    // Room for every piece at once: a description has hundreds of entries.
    const auto breaks = std::count_if(text.begin(), text.end(), [&isDelimiter](char c) {
        return isDelimiter[static_cast<unsigned char>(c)];
    });
    std::vector<std::string> pieces;
    pieces.reserve(static_cast<std::size_t>(breaks) + 1);
    std::string::size_type start = 0;
    for (std::string::size_type i = 0; i < text.size(); ++i) {
        if (!isDelimiter[static_cast<unsigned char>(text[i])]) continue;
        pieces.emplace_back(text, start, i - start);
        start = i + 1;
    }
    if (start < text.size()) pieces.emplace_back(text, start);
    return pieces;
}

namespace {

// The entry of the token's fields; false when a field breaks the format.
bool ParseFields(std::vector<std::string> const& fields, CoreDataDescriptionEntry& entry) {
    if (fields.size() < 6 || fields[0].empty()) return false;
    entry.name = fields[0];
    if (!TvConvertFromString(fields[1], entry.elementSize) ||
        !TvConvertFromString(fields[2], entry.count) ||
        !TvConvertFromString(fields[3], entry.offset))
        return false;
    int isSigned = 0;
    if (!TvConvertFromString(fields[4], isSigned)) return false;
    entry.isSigned = isSigned != 0;
    if (fields[5].empty()) return false;
    entry.kind = fields[5];
    if (entry.kind == "R")
        return fields.size() == 7 && TvConvertFromString(fields[6], entry.factor) &&
               entry.factor != 0;
    if (entry.kind == "A") return fields.size() == 6;
    if (entry.kind == "S") entry.optionNames.assign(fields.begin() + 6, fields.end());
    return true;
}

}  // namespace

void CoreDataDescriptionEntryParser::operator()(std::string const& entry) const {
    const bool ok = *m_pOk;
    *m_pOk = false;
    CoreDataDescriptionEntry parsed;
    if (!ParseFields(SplitAtAnyOf(entry, ":"), parsed)) return;
    m_pEntries->push_back(std::move(parsed));
    *m_pOk = ok;
}
