#pragma once
// The settings that each stand-in panel will bind on itself, by panel key, as feature ids in the
// panel's order, until its own table lands (the table then lists them, and the key's list here
// goes: no panel's ids are written twice). Panels that list a setting only under a condition of
// their own filter it.

#include <span>
#include <string_view>
#include <vector>

// Empty for the panels that list none (About, Options, TabsPps, Qvsu), for panels with a table
// of their own and for unknown keys.
std::span<unsigned long const> PdGetPanelSettingIds(std::string_view panelKey);

// The keys that have a list here.
std::vector<std::string_view> PdGetPanelSettingKeys();
