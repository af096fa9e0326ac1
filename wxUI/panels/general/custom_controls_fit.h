#pragma once
// Fitting the rows of the General panel's user area into the room it may take: a second column,
// the rows shared by the columns' heights, rows dropped from the end, and a smaller gap between
// rows; the labels of a column alike wide.

#include <wx/gbsizer.h>

#include <list>

#include "wxUI/binding/panel_base.h"

// Whether the grid's minimum height exceeds `height`.
bool IsCustomGridTooTall(wxGridBagSizer* grid, int height);

// Two equally growing columns: the spacers go, the first (n + 1) / 2 rows stay in column 0 and
// the others move to column 1, both from the top.
void SplitCustomGridIntoTwoColumns(wxGridBagSizer* grid);

// Whether the grid's minimum width or height exceeds the room's.
bool IsCustomGridLargerThan(wxGridBagSizer* grid, wxSize room);

// The label parts of each column's rows take the width of the column's widest label, so that
// the column's controls start in one line.
void AlignCustomGridLabels(wxGridBagSizer* grid);

// The rows' labels and the texts after their controls (units, ranges) on one line when the grid
// then fits the room's width; otherwise, in turn until it fits, the texts after the controls, the
// labels, then both, each of more than one word wrapped to about two thirds of its width, so that
// two columns of rows can share a width neither would fit in with their texts on one line.
void FitCustomGridTexts(wxGridBagSizer* grid, wxSize room);

// Rows wider than their column may be flow their controls over lines, so that the two columns fit
// the room's width: a column may take what the other leaves, and at least half the width.
void FlowCustomGridRows(wxGridBagSizer* grid, wxSize room);

// The texts fitted, then where the grid still is wider than the room the rows flowed and the
// texts fitted again.
void FitCustomGridWidth(wxGridBagSizer* grid, wxSize room);

// The rows in list order over the two columns, the first ones in column 0 and the others in
// column 1, both from the top: as (n + 1) / 2 on the left as the rows' heights allow, else split
// where the taller column is lowest; labels aligned and rows flowed anew where a column grew too
// wide. The columns stack their rows each at its own height (PdStackedColumnsSizer).
void BalanceCustomGridColumns(wxGridBagSizer* grid, wxSize room);

// Drops rows while at least 3 remain and the grid is larger than the room (a row is never given
// less width than its control and unit take): from the last while too high, then a row too wide
// for its column, balancing the columns anew after each; rows dropped from the end then come back
// in their order where they fit, under the last column's rows as they stand, else (while no row
// came back so) with the columns split anew, and every dropped row under any column that has the
// room for it, its label of its own width where aligned labels would be too wide. The entries of
// dropped rows are appended to `dropped` (when given), in the order they went (last row first),
// and their windows destroyed.
void DropCustomGridRows(wxGridBagSizer* grid, wxSize room, std::list<PanelFeatureEntry>* dropped);

// The largest gap between rows, 9 down to 0, at which the grid fits; 0 when none does.
void FitCustomGridRowGap(wxGridBagSizer* grid, int height);
