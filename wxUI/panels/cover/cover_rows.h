#pragma once
// The Cover panel's table: each row with what the panel does beside binding it, the static box
// that follows a tray and whether the row is one of the perfect binder's.

#include <list>
#include <span>
#include <utility>

#include "core/model/data_trait.h"
#include "wxUI/binding/panel_table.h"

class PdCoreData;

// The rows in the order the panel lists them: the covers', then the perfect binder's.
std::span<PdPanelRow const> CoverPanelRows();
// Whether the row is one of the perfect-binding group's.
bool IsCoverPerfectBindingRow(PdPanelRow const& row);
// The perfect-binding group's settings, in the table's order.
std::list<PdDataTraitReference> CoverPerfectBindingSettings(PdCoreData const& core);
// Each static box of the page that follows a tray, with that tray, in the table's order.
std::list<std::pair<char const*, PdDataTraitReference>> CoverTrayBoxes(PdCoreData const& core);
