#pragma once
// The grid of the General panel's user area: a grid-bag sizer whose columns each stack their own
// cells, one under the other at each cell's own height, instead of sharing each row's height
// across the columns, so that a tall row in one column takes no room from the other's rows.

#include <wx/gbsizer.h>

class PdStackedColumnsSizer : public wxGridBagSizer {
public:
    PdStackedColumnsSizer() : wxGridBagSizer(0, 0) {}

    wxSize CalcMin() override;
    void RepositionChildren(wxSize const& minSize) override;

    // The height the cells of the column take, the vertical gaps between them included.
    int ColumnHeight(int column);
};
