/*
 * Keeps lines under unique titles: the vector holds the order and the map the values, and each
 * append adds to both.
 */
#include "pde/summary_dict.h"

com_tavro_qrzv_lyn4080_96_summaryDict::com_tavro_qrzv_lyn4080_96_summaryDict(std::size_t capacity) {
    orderedKeys.reserve(capacity);
}

void com_tavro_qrzv_lyn4080_96_summaryDict::appendObject(std::string const& value,
                                                         std::string const& key) {
    std::string unique = key;
    // Tries suffixes until one is free, which also covers a title "Staple (2)" that was appended
    // as such.
    for (std::size_t n = 2; storage.contains(unique); ++n)
        unique = key + " (" + std::to_string(n) + ")";
    orderedKeys.push_back(unique);
    storage.emplace(unique, value);
}

std::string const* com_tavro_qrzv_lyn4080_96_summaryDict::objectForKey(
    std::string const& key) const {
    auto const found = storage.find(key);
    return found == storage.end() ? nullptr : &found->second;
}
