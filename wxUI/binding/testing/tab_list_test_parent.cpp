/*
 * Keeps a flat table of rows, each a pair of pointers into the list of entries, and answers row
 * queries from it. The table does not follow the entries by itself: MapRows has to run after they
 * are filled or changed, and the pointers hold only while the entries and their sheets stay in
 * place. PdTabTestEntry builds such an entry.
 */
#include "wxUI/binding/testing/tab_list_test_parent.h"

PdTabListTestParent::PdTabListTestParent(wxWindow* parent, wxPoint position, wxSize size)
    : wxPanel(parent, wxID_ANY, position, size) {}

// An entry with insertion 2 and two sheets gives the rows page, sheet, sheet; with insertion 0 its
// sheets get no row.
std::size_t PdTabListTestParent::MapRows() {
    m_rows.clear();
    for (auto const& entry : m_entries) {
        const unsigned char insertion = entry.m_value.m_tabData.m_nInsertion;
        const auto addSheets = [&] {
            for (auto const& sheet : entry.m_value.m_insertedSheets)
                m_rows.push_back({&entry, &sheet.m_tabData});
        };
        if (insertion == 1) addSheets();
        m_rows.push_back({&entry, &entry.m_value.m_tabData});
        if (insertion == 2) addSheets();
    }
    return m_rows.size();
}

void PdTabListTestParent::SetColumnHeaders(wxWindow* tab1, wxWindow* tab2) {
    m_tab1 = tab1;
    m_tab2 = tab2;
}

// A negative row or one past the table gives null, which both getters pass on instead of reading
// through it.
PdTabListTestParent::Row const* PdTabListTestParent::FindRow(long row) const {
    if (row < 0 || static_cast<std::size_t>(row) >= m_rows.size()) return nullptr;
    return &m_rows[static_cast<std::size_t>(row)];
}

PdRangeOf<PdTrayData> const* PdTabListTestParent::GetRowEntry(long row) const {
    Row const* found = FindRow(row);
    return found != nullptr ? found->entry : nullptr;
}

PdTabSubData const* PdTabListTestParent::GetRowTabData(long row) const {
    Row const* found = FindRow(row);
    return found != nullptr ? found->tab : nullptr;
}

PdRangeOf<PdTrayData> PdTabTestEntry(unsigned short page, unsigned char pageMode,
                                     unsigned char tray, unsigned char insertion,
                                     std::vector<unsigned char> const& sheetTrays) {
    PdRangeOf<PdTrayData> entry;
    entry.m_value.m_nPrintType = PdPPSPrintType_e::kTab;
    entry.m_value.m_tabData.m_nPageMode = pageMode;
    entry.m_value.m_tabData.m_nTabType = tray;
    entry.m_value.m_tabData.m_nInsertion = insertion;
    // Sheets are numbered from 0 in the order of sheetTrays.
    unsigned short position = 0;
    for (unsigned char sheetTray : sheetTrays) {
        PdTrayData sheet;
        sheet.m_nPrintType = PdPPSPrintType_e::kTab;
        sheet.m_nPosition = position++;
        sheet.m_tabData.m_nTabType = sheetTray;
        entry.m_value.m_insertedSheets.push_back(sheet);
    }
    entry.m_ranges.emplace_back(page, page);
    return entry;
}
