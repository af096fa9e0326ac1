#pragma once
// The Options panel's table: one row per control over the two stores it edits (the installed
// options and the application's preferences, its printer-access block among them), in the order
// the panel binds them.

#include <span>

#include "wxUI/binding/panel_table.h"

using PdOptionsRow = PdPanelRow;

// Every row, in binding order.
std::span<PdOptionsRow const> PdOptionsRows();
// The row of the name; null for none.
PdOptionsRow const* PdFindOptionsRow(char const* name);
// "OPTIONS_<kind>_<name>", the kind "CH", "CHK", "PNL", "TXT" or "PW".
wxString PdOptionsRowControlName(PdOptionsRow const& row);
