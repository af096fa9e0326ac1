#pragma once
// Fitting the rows of the General panel's user area into the height it may take: a second
// column, rows dropped from the end, and a smaller gap between rows.

#include <wx/gbsizer.h>

#include <list>

#include "wxUI/binding/panel_base.h"

// Whether the grid's minimum height exceeds `height`.
bool IsCustomGridTooTall(wxGridBagSizer* grid, int height);

// Two equally growing columns: the spacers go, the first (n + 1) / 2 rows stay in column 0 and
// the others move to column 1, both from the top.
void SplitCustomGridIntoTwoColumns(wxGridBagSizer* grid);

// Drops rows from the last while at least 3 remain and the grid is too tall, keeping column 0
// at (n + 1) / 2 rows; the entries of dropped rows are appended to `dropped` (when given), last
// row first, and their windows destroyed.
void DropCustomGridRows(wxGridBagSizer* grid, int height, std::list<PanelFeatureEntry>* dropped);

// The largest gap between rows, 9 down to 0, at which the grid fits; 0 when none does.
void FitCustomGridRowGap(wxGridBagSizer* grid, int height);
