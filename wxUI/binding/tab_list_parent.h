#pragma once
// What the tab list box reads from the panel that holds it. The panel owns the tab entries and
// says which entry and which tab data each row shows; the list box asks again at every paint,
// so rows that the panel's data no longer hold simply map to nothing.

#include <list>

#include "core/model/tray_data.h"

class wxWindow;

class PdCcTabListParent {
public:
    virtual ~PdCcTabListParent() = default;

    virtual std::list<PdRangeOf<PdTrayData>> const& GetTabEntries() const = 0;
    // The entry owning the row and the tab data the row shows (the entry's own for its page row,
    // an inserted sheet's for an inserted row); null for a row that maps to nothing.
    virtual PdRangeOf<PdTrayData> const* GetRowEntry(long row) const = 0;
    virtual PdTabSubData const* GetRowTabData(long row) const = 0;
    // Screen x of the centres of the two tab trays' column headers.
    virtual int GetTab1Column() const = 0;
    virtual int GetTab2Column() const = 0;
};

// The nearest ancestor of the window that is a PdCcTabListParent (a layout may put the list
// inside a static box); null when none.
PdCcTabListParent const* PdFindTabListParent(wxWindow const* window);

// The horizontal centre of the header window in screen coordinates; the fallback without one.
int PdTabColumnCentre(wxWindow const* header, int fallback);
