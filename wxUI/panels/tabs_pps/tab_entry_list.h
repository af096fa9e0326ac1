#pragma once
// The tab entries of the per-page list as the Tabs per-page panel edits them: the entries whose
// print type is a tab kind, in per-page order, and their rows in the tab list. An entry's row is
// its page; the tab sheets it inserts are rows of their own, before or after it. Rows are never
// stored: every operation walks the entries, so a row index means whatever the entries hold now.
// Selections are lists of row indexes in ascending order.

#include <list>
#include <string>
#include <vector>

#include "core/model/core_data.h"
#include "core/model/tray_lists.h"

using PdTabEntry = PdRangeOf<PdTrayData>;

// What a row of the tab list resolves to.
struct TabRowRef {
    PdTabEntry* entry = nullptr;
    PdTrayData* item = nullptr;  // the entry's own for its main row, else the inserted sheet
    long row = -1;

    PdTabSubData* Tab() const { return &item->m_tabData; }
    bool IsMainRow() const { return entry != nullptr && item == &entry->m_value; }
    // A main row printed on the body shows no tab of its own.
    bool PrintsOnTab() const {
        return !IsMainRow() || item->m_tabData.PageMode() != PdTPPSPageMode_e::kNoTab;
    }
};

// A selected row that survives a rebuild: the page of its entry and its place beside the main
// row (-k..-1 the insertions before it, 0 the main row, 1..k the insertions after it).
struct SavedRowPosition {
    int page = 0;
    int offset = 0;
    bool operator==(SavedRowPosition const&) const = default;
};

class PdTabEntryList {
public:
    PdTrayRanges_t& Entries() { return m_entries; }
    PdTrayRanges_t const& Entries() const { return m_entries; }

    // The record's tab entries, sorted; none when the stored list does not decode.
    void ReloadTabs(PdCoreData const& record);
    // The record's per-page list with these entries in place of its tab entries, and the pages
    // of each tab printed on a tab sheet taken from the other entries. False when it does not
    // fit the setting. The buffer takes the setting's size.
    [[nodiscard]] bool EncodeTabs(PdCoreData const& record,
                                  std::vector<unsigned char>& buffer) const;
    // The per-page order.
    void Sort() { m_entries.sort(); }

    unsigned long GetRowCount() const;
    // Every row in row order, from one walk.
    std::vector<TabRowRef> IndexRows();
    [[nodiscard]] bool FindRow(long row, TabRowRef& ref);
    [[nodiscard]] bool FindRow(long row, TabRowRef& ref) const;
    // The main row of the entry on the page, -1 when none or when it lies at `rowCount` or
    // beyond.
    long FindRowOfPage(unsigned short page, unsigned long rowCount) const;
    // Whether a single-page entry uses the page (page 0 counts as used).
    bool IsPageUsed(unsigned short page) const;
    // Moves a single-page entry of this list to the page; other entries are left alone.
    void SetEntryPage(PdTabEntry const* entry, unsigned short page);

    // One single-page range per single-page entry, in list order.
    void CollectTabPages(PdPageRanges_t& pages) const;
    // Each single page followed by ",".
    std::string FormatTabPages() const;

    // Makes the entries hold exactly the typed pages: entries on typed pages stay, surplus
    // entries move to the nearest free typed page or go, free typed pages get new entries.
    void ApplySectionPages(PdPageRanges_t const& ranges);
    // Deletes the selected rows' items (an entry with its insertions for a main row); an entry
    // left without insertions goes when printed on the body, else stops inserting. False when
    // nothing was selected.
    bool DeleteRows(std::vector<long> const& selected);

    std::list<SavedRowPosition> SaveSelection(std::vector<long> const& selected) const;
    std::vector<long> RestoreSelection(std::list<SavedRowPosition> const& saved) const;
    // The entry's tray data for a main row, the insertion's for an insertion row.
    std::list<PdTrayData*> CollectSelectedItems(std::vector<long> const& selected);
    // The owning entry of each selected row, once per row.
    std::list<PdTabEntry*> CollectSelectedEntries(std::vector<long> const& selected);
    std::vector<long> RowsOfItems(std::list<PdTrayData*> const& items) const;
    std::vector<long> MainRows() const;

private:
    PdTrayRanges_t m_entries;
};

// The entry's page when it covers exactly one page, else 0.
unsigned short GetEntryPage(PdTabEntry const& entry);
// Grows or shrinks the inserted tab sheets to `count`; a new sheet takes the tab type of the
// sheet before it (of the entry for the first).
void ResizeInsertions(PdTabEntry& entry, unsigned long count);
// Whether the record's per-page list inserts a blank sheet before the first page.
bool HasBlankSheetBeforeFirstPage(PdCoreData const& record);
// The record's per-page list as the tabs panel reads it.
PdTrayRanges_t PdDecodeTabRecord(PdCoreData const& record);
