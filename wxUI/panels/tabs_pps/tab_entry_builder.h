#pragma once
// Tab entries for the tab sheet tests.

#include <string>
#include <vector>

#include "wxUI/panels/tabs_pps/tab_entry_list.h"

// A tab entry on one page: page mode (1 on the body), insert mode (1 before, 2 after) and one
// inserted sheet per text given.
inline PdTabEntry Tab(unsigned short page, unsigned char pageMode = 0, unsigned char insert = 0,
                      std::vector<std::string> const& sheets = {}, std::string const& text = {}) {
    PdTabEntry entry;
    entry.m_value.m_nPrintType = PdPPSPrintType_e::kTab;
    entry.m_value.m_tabData.m_nPageMode = pageMode;
    entry.m_value.m_tabData.m_nInsertion = insert;
    entry.m_value.m_tabData.SetTabText(text);
    unsigned short position = 0;
    for (std::string const& sheetText : sheets) {
        PdTrayData sheet;
        sheet.m_nPrintType = PdPPSPrintType_e::kTab;
        sheet.m_nPosition = position++;
        sheet.m_tabData.SetTabText(sheetText);
        entry.m_value.m_insertedSheets.push_back(sheet);
    }
    entry.m_ranges.emplace_back(page, page);
    return entry;
}
