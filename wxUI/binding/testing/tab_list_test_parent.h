#pragma once
// A stand-in for the per-page tab panel around a tab list box, for tests and benchmarks: it
// holds tab entries made by PdTabTestEntry, maps rows to them in the panel's order and may show
// the two tray column headers. Tests can change the entries or the row map under the list box.

#include <wx/panel.h>
#include <wx/weakref.h>

#include <cstddef>
#include <list>
#include <vector>

#include "wxUI/binding/tab_list_parent.h"

class PdTabListTestParent : public wxPanel, public PdCcTabListParent {
public:
    struct Row {
        PdRangeOf<PdTrayData> const* entry = nullptr;
        PdTabSubData const* tab = nullptr;
    };

    PdTabListTestParent(wxWindow* parent, wxPoint position, wxSize size);

    std::list<PdRangeOf<PdTrayData>>& Entries() { return m_entries; }
    // Maps the rows from the entries: an entry's sheets before its page row when it inserts
    // before, after it when it inserts after, none otherwise. Returns the row count.
    std::size_t MapRows();
    std::vector<Row>& Rows() { return m_rows; }
    // Windows whose centres are the tray columns; null for none.
    void SetColumnHeaders(wxWindow* tab1, wxWindow* tab2);

    std::list<PdRangeOf<PdTrayData>> const& GetTabEntries() const override { return m_entries; }
    PdRangeOf<PdTrayData> const* GetRowEntry(long row) const override;
    PdTabSubData const* GetRowTabData(long row) const override;
    int GetTab1Column() const override { return PdTabColumnCentre(m_tab1.get(), 20); }
    int GetTab2Column() const override { return PdTabColumnCentre(m_tab2.get(), 30); }

private:
    Row const* FindRow(long row) const;

    std::list<PdRangeOf<PdTrayData>> m_entries;
    std::vector<Row> m_rows;
    wxWeakRef<wxWindow> m_tab1;
    wxWeakRef<wxWindow> m_tab2;
};

// A tab entry for one page: its page mode (1 printed on body paper), tab tray, where its sheets
// go (1 before, 2 after) and one inserted tab sheet per tray given.
PdRangeOf<PdTrayData> PdTabTestEntry(unsigned short page, unsigned char pageMode,
                                     unsigned char tray, unsigned char insertion,
                                     std::vector<unsigned char> const& sheetTrays = {});
