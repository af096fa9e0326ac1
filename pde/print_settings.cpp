/*
 * Keeps settings as pairs of key and value in the order they were first set, and finds them by a
 * linear search. SetValue replaces a found value in place, so it never adds a second entry for a
 * key.
 */
#include <algorithm>

#include "pde/pde_plugin.h"

std::optional<PdePrintSettingValue> PdePrintSettings::GetValue(std::string const& key) const {
    auto const found = std::find_if(m_entries.begin(), m_entries.end(),
                                    [&](auto const& entry) { return entry.first == key; });
    if (found == m_entries.end()) return std::nullopt;
    return found->second;
}

void PdePrintSettings::SetValue(std::string const& key, std::optional<PdePrintSettingValue> value) {
    auto const found = std::find_if(m_entries.begin(), m_entries.end(),
                                    [&](auto const& entry) { return entry.first == key; });
    // An empty optional removes the key; for an absent key nothing changes.
    if (!value) {
        if (found != m_entries.end()) m_entries.erase(found);
        return;
    }
    if (found != m_entries.end()) {
        found->second = std::move(*value);
        return;
    }
    m_entries.emplace_back(key, std::move(*value));
}
