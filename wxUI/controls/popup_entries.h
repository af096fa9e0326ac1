#pragma once
// Greyed entries in the pop-up list of the GTK combo box behind a wxChoice or wxComboBox. GTK
// keeps no menu item per entry: a cell-data function makes the cells of a greyed row
// insensitive, which GTK honours in the pop-up, for the arrow keys and for the wheel.

#include <functional>

class wxWindow;

// Asks `isEnabled` for the row of every entry GTK lays out; a null function greys nothing.
// Nothing for a null window or one that is not a GTK combo box.
void TvCcSetEntryFilter(wxWindow* control, std::function<bool(unsigned row)> isEnabled);

// Makes GTK ask again for the row, after its answer changed.
void TvCcRefreshEntry(wxWindow* control, unsigned row);
