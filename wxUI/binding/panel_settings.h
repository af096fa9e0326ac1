#pragma once
// The settings each settings panel binds on itself, by panel key, as feature ids in the panel's
// order. A panel lists them for the request "bound on the panel" and its button's constraint
// icon watches them; panels that list a setting only under a condition of their own filter it.

#include <span>
#include <string_view>

// Empty for the panels that list none (About, Options, TabsPps, Qvsu) and for unknown keys.
std::span<unsigned long const> PdGetPanelSettingIds(std::string_view panelKey);
