#include "core/serial/description_entry.h"

#include "util/string_convert.h"

std::vector<std::string> SplitAtAnyOf(std::string const& text, std::string const& delimiters) {
    std::vector<std::string> pieces;
    std::string::size_type start = 0;
    for (auto found = text.find_first_of(delimiters); found != std::string::npos;
         found = text.find_first_of(delimiters, start)) {
        pieces.emplace_back(text, start, found - start);
        start = found + 1;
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
