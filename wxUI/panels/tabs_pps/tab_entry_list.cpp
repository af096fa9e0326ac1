/*
 * Keeps the tab entries of a printer record as an editable list and presents them as numbered
 * rows. ReloadTabs fills m_entries from the record, the editing methods change that list in place,
 * and EncodeTabs merges it with the record's other entries into a new buffer. An entry gives one
 * main row, plus a row for each inserted sheet when its insert mode is before or after. WalkRows
 * defines this numbering, and the row lookups and selection methods build on it. Row references
 * and collected items point into m_entries, so they end with the entry or sheet they point to.
 */
#include "wxUI/panels/tabs_pps/tab_entry_list.h"

#include <algorithm>
#include <cstdlib>
#include <map>

namespace {

// Calls `visit(entry, item, row, offset)` for every row in row order until it returns true; the
// item is the entry's own tray data for its main row, else the inserted sheet.
template <typename List, typename Visit>
void WalkRows(List& entries, Visit visit) {
    // Rows count on through the whole list, while offsets count from each main row. An entry with
    // two sheets before it has rows 0, 1, 2 with offsets -2, -1, 0; a following entry with one
    // sheet after it has rows 3 and 4 with offsets 0 and 1.
    long row = 0;
    for (auto& entry : entries) {
        auto& sheets = entry.m_value.m_insertedSheets;
        PdTPPSInsert_e const insert = entry.m_value.m_tabData.Insertion();
        // The size is cast before the minus sign, as negating the unsigned size would wrap.
        int offset = insert == PdTPPSInsert_e::kBefore ? -static_cast<int>(sheets.size()) : 0;
        if (insert == PdTPPSInsert_e::kBefore) {
            for (auto& sheet : sheets)
                if (visit(entry, sheet, row++, offset++)) return;
        }
        if (visit(entry, entry.m_value, row++, offset++)) return;
        if (insert == PdTPPSInsert_e::kAfter) {
            for (auto& sheet : sheets)
                if (visit(entry, sheet, row++, offset++)) return;
        }
    }
}

// A binary search, so `selected` must be in ascending order.
bool IsSelected(std::vector<long> const& selected, long row) {
    return std::binary_search(selected.begin(), selected.end(), row);
}

// Unlike GetEntryPage this also gives a page for an entry that covers several: 3 to 5 gives 3.
// Without a range it gives 0.
unsigned short FirstPage(PdTabEntry const& entry) {
    return entry.m_ranges.empty() ? 0 : entry.m_ranges.front().m_nFrom;
}

template <typename T>
bool Contains(std::list<T> const& list, T const& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

// A failed decode gives an empty list, never the entries read up to the failure.
PdTrayRanges_t PdDecodeTabRecord(PdCoreData const& record) {
    PdTrayRanges_t entries;
    bool const shift = record.Member<DtTabImageShift>() == PdTabImageShift_e::kTrue;
    if (!PdDecodeToList(record.Member<DtPageSpecificTrays>().Val(), DtPageSpecificTrays::kSize,
                        entries, shift, false))
        entries.clear();
    return entries;
}

// Asks the record itself, because ReloadTabs keeps no entries other than tabs.
bool HasBlankSheetBeforeFirstPage(PdCoreData const& record) {
    PdTrayRanges_t const entries = PdDecodeTabRecord(record);
    return std::any_of(entries.begin(), entries.end(), [](PdTabEntry const& entry) {
        return entry.m_value.m_nPrintType == PdPPSPrintType_e::kInsertBlankBeforeFstPage;
    });
}

// The page of an entry that covers exactly one, else 0: the range 3 to 3 gives 3, while 3 to 5,
// two ranges or none give 0. Callers use 0 as the mark for no single page.
unsigned short GetEntryPage(PdTabEntry const& entry) {
    if (entry.m_ranges.size() != 1) return 0;
    PdPageRange const& range = entry.m_ranges.front();
    return range.m_nFrom == range.m_nTo ? range.m_nFrom : 0;
}

// Adds or removes at the end, so the sheets that stay keep their content. Growing from one sheet
// to three adds positions 1 and 2. The entry's insert mode is not changed here.
void ResizeInsertions(PdTabEntry& entry, unsigned long count) {
    auto& sheets = entry.m_value.m_insertedSheets;
    while (sheets.size() < count) {
        PdTrayData sheet;
        sheet.m_nPrintType = PdPPSPrintType_e::kTab;
        sheet.m_nPosition = static_cast<unsigned short>(sheets.size());
        // A new sheet takes its tab type from the sheet before it, or from the entry when it is
        // the first.
        sheet.m_tabData.m_nTabType =
            (sheets.empty() ? entry.m_value : sheets.back()).m_tabData.m_nTabType;
        sheets.push_back(sheet);
    }
    while (sheets.size() > count) sheets.pop_back();
}

void PdTabEntryList::ReloadTabs(PdCoreData const& record) {
    m_entries = PdDecodeTabRecord(record);
    m_entries.sort();
    // Entries that are not tabs are dropped here; EncodeTabs fetches them from the record again.
    m_entries.remove_if([](PdTabEntry const& entry) { return !entry.m_value.IsTab(); });
}

// Takes the non-tab entries from the record and the tabs from this list. Pages that carry a tab
// are first cut out of the other entries' ranges, so that the two do not claim the same page.
bool PdTabEntryList::EncodeTabs(PdCoreData const& record,
                                std::vector<unsigned char>& buffer) const {
    PdTrayRanges_t list = PdDecodeTabRecord(record);
    list.remove_if([](PdTabEntry const& entry) { return entry.m_value.IsTab(); });
    for (PdTabEntry& other : list) {
        for (PdTabEntry const& tab : m_entries) {
            // An entry in this mode puts no tab on its page, so the other entries keep that page.
            if (tab.m_value.m_tabData.PageMode() == PdTPPSPageMode_e::kNoTab) continue;
            if (PdRangesIntersect(other.m_ranges, tab.m_ranges))
                PdRemoveRanges(other.m_ranges, tab.m_ranges);
        }
    }
    list.insert(list.end(), m_entries.begin(), m_entries.end());
    // The buffer always has the full size of the setting, with zeros wherever the encoder writes
    // nothing.
    buffer.assign(DtPageSpecificTrays::kSize, 0);
    return PdEncodeFromList(list, buffer.data(), buffer.size(), nullptr);
}

unsigned long PdTabEntryList::GetRowCount() const {
    unsigned long count = 0;
    for (PdTabEntry const& entry : m_entries) count += entry.m_value.m_insertedSheets.size() + 1;
    return count;
}

// The references point into m_entries and allow changes. Build them anew after a reload or a
// deletion.
std::vector<TabRowRef> PdTabEntryList::IndexRows() {
    std::vector<TabRowRef> rows;
    WalkRows(m_entries, [&](PdTabEntry& entry, PdTrayData& item, long row, int) {
        rows.push_back({&entry, &item, row});
        return false;
    });
    return rows;
}

// `ref` is written only when the row exists; on false it keeps its old content.
bool PdTabEntryList::FindRow(long row, TabRowRef& ref) {
    if (row < 0) return false;
    bool found = false;
    WalkRows(m_entries, [&](PdTabEntry& entry, PdTrayData& item, long index, int) {
        if (index != row) return false;
        ref = {&entry, &item, index};
        found = true;
        return true;
    });
    return found;
}

// The search changes nothing, so const is cast away just to share the code above.
bool PdTabEntryList::FindRow(long row, TabRowRef& ref) const {
    return const_cast<PdTabEntryList*>(this)->FindRow(row, ref);
}

// Finds the main row, never that of an inserted sheet. -1 stands for no match and for a row at or
// beyond `rowCount`.
long PdTabEntryList::FindRowOfPage(unsigned short page, unsigned long rowCount) const {
    // Needed because GetEntryPage gives 0 for entries with several pages, which page 0 would
    // otherwise match.
    if (page == 0) return -1;
    long found = -1;
    WalkRows(m_entries, [&](PdTabEntry const& entry, PdTrayData const& item, long row, int) {
        if (&item != &entry.m_value || GetEntryPage(entry) != page) return false;
        found = row;
        return true;
    });
    return found >= 0 && static_cast<unsigned long>(found) < rowCount ? found : -1;
}

bool PdTabEntryList::IsPageUsed(unsigned short page) const {
    // Page 0 counts as used, as it names no real page.
    return page == 0 ||
           std::any_of(m_entries.begin(), m_entries.end(),
                       [page](PdTabEntry const& entry) { return GetEntryPage(entry) == page; });
}

// Finds the entry by address and leaves it alone if it covers several pages or the new page is 0.
// The list is not sorted again here.
void PdTabEntryList::SetEntryPage(PdTabEntry const* entry, unsigned short page) {
    for (PdTabEntry& own : m_entries) {
        if (&own != entry || GetEntryPage(own) == 0 || page == 0) continue;
        own.m_ranges.assign(1, PdPageRange(page, page));
    }
}

void PdTabEntryList::CollectTabPages(PdPageRanges_t& pages) const {
    pages.clear();
    for (PdTabEntry const& entry : m_entries)
        if (unsigned short const page = GetEntryPage(entry)) pages.emplace_back(page, page);
}

// Every page is followed by a comma, so 3 and 7 give "3,7,". Entries without a single page are
// left out.
std::string PdTabEntryList::FormatTabPages() const {
    std::string text;
    for (PdTabEntry const& entry : m_entries)
        if (unsigned short const page = GetEntryPage(entry)) text += std::to_string(page) + ",";
    return text;
}

// Fits the tabs to the typed pages while keeping as many entries as it can. Equal counts are
// paired in order. Otherwise entries already on a typed page stay, others are moved, and then the
// surplus is deleted or new tabs are added. Entries on 2, 5, 9 with typed pages 1, 5: 5 stays, 2
// moves to 1, and 9 is deleted.
void PdTabEntryList::ApplySectionPages(PdPageRanges_t const& ranges) {
    std::vector<unsigned short> pages;
    for (PdPageRange const& range : ranges) {
        if (range.m_nFrom > range.m_nTo) continue;
        // The counter is wider than the page type, because an unsigned short would wrap after
        // 65535 and the loop would not end.
        for (unsigned long page = range.m_nFrom; page <= range.m_nTo; ++page)
            pages.push_back(static_cast<unsigned short>(page));
    }
    std::sort(pages.begin(), pages.end());
    std::size_t const n = pages.size();
    std::size_t const m = m_entries.size();
    // The pages are in ascending order, so the entries must be too before they are paired.
    Sort();
    if (n == m) {
        auto page = pages.begin();
        for (PdTabEntry& entry : m_entries) {
            entry.m_ranges.assign(1, PdPageRange(*page, *page));
            ++page;
        }
        return;
    }

    // Whether an entry's page is among the typed ones; a page missing here counts as false.
    std::map<unsigned short, bool> marks;
    double oldSum = 0;
    std::size_t unmatched = 0;
    for (PdTabEntry const& entry : m_entries) {
        unsigned short const page = FirstPage(entry);
        oldSum += page;
        bool const typed = std::binary_search(pages.begin(), pages.end(), page);
        marks[page] = typed;
        if (!typed) ++unmatched;
    }
    double newSum = 0;
    for (unsigned short page : pages) newSum += page;
    // The averages show which way the pages moved as a whole, which steers the search below. The
    // checks for 0 avoid a division by zero.
    double const oldAverage = m == 0 ? 0 : oldSum / static_cast<double>(m);
    double const newAverage = n == 0 ? 0 : newSum / static_cast<double>(n);
    auto marked = [&](unsigned short page) {
        auto const mark = marks.find(page);
        return mark != marks.end() && mark->second;
    };

    std::size_t const matched = m - unmatched;
    // With enough entries, moves until every typed page is served; with too few, until every
    // unmatched entry has been moved. For 2, 5, 9 against 1, 5 there is one match, so one move is
    // made.
    for (std::size_t i = 0; (m >= n && matched + i < n) || (m < n && i != unmatched); ++i) {
        PdTabEntry* candidate = nullptr;
        unsigned short candidatePage = 0;
        unsigned short target = 0;
        int distance = 0;
        for (unsigned short page : pages) {
            if (marked(page)) continue;
            for (PdTabEntry& entry : m_entries) {
                unsigned short const own = FirstPage(entry);
                if (marked(own)) continue;
                int const d = std::abs(static_cast<int>(page) - static_cast<int>(own));
                // On equal distance the earlier candidate stays.
                if (candidate != nullptr && d >= distance) continue;
                candidate = &entry;
                candidatePage = own;
                target = page;
                distance = d;
                // When the pages moved up, each page stops at its first entry that beats the best
                // so far, which favours the lower entries.
                if (newAverage > oldAverage) break;
            }
            // When the pages moved down, the lowest open page takes its nearest entry. With equal
            // averages neither break applies and the closest pair of all wins.
            if (candidate != nullptr && oldAverage > newAverage) break;
        }
        // Happens when a page was typed twice: 5, 5 counts as two pages, but after the first match
        // no open page is left.
        if (candidate == nullptr) break;
        candidate->m_ranges.assign(1, PdPageRange(target, target));
        marks[target] = true;
        // The old page was not a typed one, so it differs from the target and the mark just set
        // remains.
        marks.erase(candidatePage);
        Sort();
    }

    if (m >= n) {
        m_entries.remove_if([&](PdTabEntry const& entry) { return !marked(FirstPage(entry)); });
        return;
    }
    // With fewer entries than pages nothing is deleted; a page still open gets a new tab that has
    // just its print type and page set here.
    for (unsigned short page : pages) {
        if (marked(page)) continue;
        PdTabEntry& entry = m_entries.emplace_back();
        entry.m_value.m_nPrintType = PdPPSPrintType_e::kTab;
        entry.m_ranges.emplace_back(page, page);
    }
    Sort();
}

bool PdTabEntryList::DeleteRows(std::vector<long> const& selected) {
    // The rows are turned into addresses first, because row numbers shift as soon as something is
    // erased.
    std::list<PdTrayData*> items = CollectSelectedItems(selected);
    if (items.empty()) return false;
    for (auto entry = m_entries.begin(); entry != m_entries.end() && !items.empty();) {
        auto& sheets = entry->m_value.m_insertedSheets;
        for (auto sheet = sheets.begin(); sheet != sheets.end();) {
            auto const item = std::find(items.begin(), items.end(), &*sheet);
            if (item == items.end()) {
                ++sheet;
                continue;
            }
            // The address leaves the list before its sheet is erased, so no later comparison uses
            // it.
            items.erase(item);
            sheet = sheets.erase(sheet);
        }
        auto const own = std::find(items.begin(), items.end(), &entry->m_value);
        // Deleting a main row removes the whole entry, including sheets that were not selected.
        if (own != items.end()) {
            items.erase(own);
            entry = m_entries.erase(entry);
            continue;
        }
        // Without sheets, an entry that puts no tab on its page has nothing left to do and goes
        // too; any other becomes a plain tab with its insert mode off.
        if (sheets.empty()) {
            if (entry->m_value.m_tabData.PageMode() == PdTPPSPageMode_e::kNoTab) {
                entry = m_entries.erase(entry);
                continue;
            }
            entry->m_value.m_tabData.SetInsertion(PdTPPSInsert_e::kOff);
        }
        ++entry;
    }
    return true;
}

// Saves page and offset instead of row numbers, so a selection survives changes elsewhere in the
// list: page 7 with offset -1 is the last sheet before that tab. Rows of entries without a single
// page are not saved.
std::list<SavedRowPosition> PdTabEntryList::SaveSelection(std::vector<long> const& selected) const {
    std::list<SavedRowPosition> saved;
    WalkRows(m_entries, [&](PdTabEntry const& entry, PdTrayData const&, long row, int offset) {
        unsigned short const page = GetEntryPage(entry);
        if (page != 0 && IsSelected(selected, row)) saved.push_back({page, offset});
        return false;
    });
    return saved;
}

// A saved position that no longer exists gives no row. The result is in ascending order, as
// IsSelected needs it.
std::vector<long> PdTabEntryList::RestoreSelection(std::list<SavedRowPosition> const& saved) const {
    std::vector<long> rows;
    WalkRows(m_entries, [&](PdTabEntry const& entry, PdTrayData const&, long row, int offset) {
        if (Contains(saved, SavedRowPosition{GetEntryPage(entry), offset})) rows.push_back(row);
        return false;
    });
    return rows;
}

std::list<PdTrayData*> PdTabEntryList::CollectSelectedItems(std::vector<long> const& selected) {
    std::list<PdTrayData*> items;
    WalkRows(m_entries, [&](PdTabEntry&, PdTrayData& item, long row, int) {
        if (IsSelected(selected, row)) items.push_back(&item);
        return false;
    });
    return items;
}

// Adds an entry once for each of its selected rows, so one with its main row and a sheet selected
// appears twice.
std::list<PdTabEntry*> PdTabEntryList::CollectSelectedEntries(std::vector<long> const& selected) {
    std::list<PdTabEntry*> entries;
    WalkRows(m_entries, [&](PdTabEntry& entry, PdTrayData&, long row, int) {
        if (IsSelected(selected, row)) entries.push_back(&entry);
        return false;
    });
    return entries;
}

// Compares addresses, not contents, so two sheets with the same text stay distinct.
std::vector<long> PdTabEntryList::RowsOfItems(std::list<PdTrayData*> const& items) const {
    std::vector<long> rows;
    WalkRows(m_entries, [&](PdTabEntry const&, PdTrayData const& item, long row, int) {
        if (Contains(items, const_cast<PdTrayData*>(&item))) rows.push_back(row);
        return false;
    });
    return rows;
}

std::vector<long> PdTabEntryList::MainRows() const {
    std::vector<long> rows;
    WalkRows(m_entries, [&](PdTabEntry const& entry, PdTrayData const& item, long row, int) {
        // The walk passes the entry's own data for the main row, so equal addresses identify it.
        if (&item == &entry.m_value) rows.push_back(row);
        return false;
    });
    return rows;
}
