// The Tabs per-page panel's edits: the selected rows changed through the controls, the typed
// pages, moves, deletes and the list's keys.
#include <wx/button.h>

#include <algorithm>

#include "wxUI/binding/choice.h"
#include "wxUI/binding/spin_ctrl.h"
#include "wxUI/binding/tab_list_box.h"
#include "wxUI/binding/text_ctrl.h"
#include "wxUI/panels/tabs_pps/tabs_pps_panel.h"
#include "wxUI/panels/tabs_pps/tabs_pps_values.h"

using namespace tabs_pps;

namespace {

// Also true for a range such as 1-5, where GetEntryPage gives 0. Only the first range is looked
// at, and an entry without ranges gives false.
bool StartsAtPageOne(PdTabEntry const& entry) {
    return !entry.m_ranges.empty() && entry.m_ranges.front().m_nFrom == 1;
}

}  // namespace

wxString PdNormalizeTabText(wxString const& text) {
    wxString unified = text;
    // The pair has to be replaced before the single carriage return, or each "\r\n" would turn
    // into two line breaks.
    unified.Replace("\r\n", "\n");
    unified.Replace("\r", "\n");
    wxString result;
    std::size_t lines = 0;
    std::size_t start = 0;
    while (lines < kTabTextLines) {
        std::size_t const end = unified.find('\n', start);
        ++lines;
        if (end == wxString::npos) {
            result += unified.substr(start);
            break;
        }
        // Copies the line together with its line feed; the last line of the text has none and
        // leaves the loop above.
        result += unified.substr(start, end - start + 1);
        start = end + 1;
    }
    // The length is cut last, so a line break that was typed as two characters counts as one.
    return result.Left(kTabTextLength);
}

wxString PdShownTabText(std::string const& text) {
    wxString shown = wxString::FromUTF8(text);
    // FromUTF8 gives an empty string for bytes that are not valid UTF-8. Such a text is shown byte
    // by byte, ASCII as it is and each other byte as U+FFFD, so FF FE followed by " tab" shows two
    // replacement marks and then the word. The stored text is not changed.
    if (shown.empty() && !text.empty()) {
        for (char byte : text) {
            auto const code = static_cast<unsigned char>(byte);
            shown += code < 0x80 ? wxUniChar(code) : wxUniChar(0xFFFD);
        }
    }
    return PdNormalizeTabText(shown);
}

void TabsPpsPanel::FinishEdit(std::list<PdTrayData*> const& items,
                              std::list<SavedRowPosition> const& before) {
    // The item pointers are good only when the store succeeded. After a refusal the list has been
    // read again and its entries replaced, so the rows are found by the saved page and offset
    // instead.
    if (StoreTabs()) {
        SelectRows(m_tabEntries.RowsOfItems(items));
    } else {
        SelectRows(m_tabEntries.RestoreSelection(before));
    }
    UpdateControls();
}

// Runs one change on each entry that owns a selected row. Without a choice control the change gets
// 0 as its value; with one that has no single value selected, nothing happens.
void TabsPpsPanel::EditSelectedEntries(wxEvent& event, PdCcChoice const* choice,
                                       EntryChange change) {
    event.Skip();
    unsigned char value = 0;
    if (m_pTabList == nullptr || GetApp() == nullptr) return;
    if (choice != nullptr && !SelectedValue(choice, value)) return;
    std::vector<long> const rows = GetSelectedRows();
    std::list<PdTabEntry*> entries = m_tabEntries.CollectSelectedEntries(rows);
    // The rows are in ascending order, so the rows of one entry are neighbours and removing
    // adjacent duplicates is enough.
    entries.unique();
    auto const before = m_tabEntries.SaveSelection(rows);
    std::list<PdTrayData*> mainItems;
    for (PdTabEntry* entry : entries) {
        (this->*change)(*entry, value);
        // Main items are reselected rather than the rows chosen before, because a change may
        // delete inserted sheets and leave pointers to them invalid, while the entry itself
        // remains.
        mainItems.push_back(&entry->m_value);
    }
    FinishEdit(mainItems, before);
}

void TabsPpsPanel::SetPageMode(PdTabEntry& entry, unsigned char mode) {
    PrinterDriverApp& app = *GetApp();
    PdTabSubData& tab = entry.m_value.m_tabData;
    tab.SetPageMode(PdEnumOfNumber<PdTPPSPageMode_e>(mode));
    // What follows keeps the rule that an entry printed on the body inserts at least one sheet.
    if (tab.PageMode() != PdTPPSPageMode_e::kNoTab) return;
    if (tab.Insertion() == PdTPPSInsert_e::kOff) {
        // The sheet goes before the page except in one case: in this mode, for an entry on page 1
        // alone, when a blank is printed before the first page.
        bool const after =
            app.IsVaskMode() && GetEntryPage(entry) == 1 && PrintsBlankBeforeFirstPage(app);
        tab.SetInsertion(after ? PdTPPSInsert_e::kAfter : PdTPPSInsert_e::kBefore);
    }
    if (entry.m_value.m_insertedSheets.empty()) ResizeInsertions(entry, 1);
    // Comes after ResizeInsertions, so a newly made sheet has already taken the entry's previous
    // tab type.
    tab.SetTabType(PdTPPSTabType_e::kTab1);
}

void TabsPpsPanel::SetInsert(PdTabEntry& entry, unsigned char insert) {
    auto const insertion = PdEnumOfNumber<PdTPPSInsert_e>(insert);
    // Before page 1 this mode allows a single sheet, so the control is lowered to 1 ahead of the
    // resize below, which asks for the count again.
    if (GetApp()->IsVaskMode() && insertion == PdTPPSInsert_e::kBefore && StartsAtPageOne(entry) &&
        GetInsertionCount() >= 2 && m_pInsertions != nullptr)
        m_pInsertions->SetValue(1, false);
    PdTabSubData& tab = entry.m_value.m_tabData;
    tab.SetInsertion(insertion);
    if (insertion == PdTPPSInsert_e::kOff) {
        entry.m_value.m_insertedSheets.clear();
        // With its sheets gone, an entry printed on the body would have no tab left, so it goes
        // back to printing on the tab.
        if (tab.PageMode() == PdTPPSPageMode_e::kNoTab) tab.SetPageMode(PdTPPSPageMode_e::kTab);
    } else {
        ResizeInsertions(entry, GetInsertionCount());
    }
}

// Each entry's own insert mode: a mixed selection shows none in the insert choice.
void TabsPpsPanel::SetInsertions(PdTabEntry& entry, unsigned char) {
    // An entry that does not insert must hold no sheets, whatever count the control shows.
    if (entry.m_value.m_tabData.Insertion() != PdTPPSInsert_e::kOff) {
        ResizeInsertions(entry, GetInsertionCount());
    } else {
        entry.m_value.m_insertedSheets.clear();
    }
}

// Writes to the tab data of each selected row itself, so an inserted sheet can differ from its
// entry. No rows are added or removed, and the same items can be selected again.
void TabsPpsPanel::SetSelectedItems(wxEvent& event, PdCcChoice const* choice,
                                    unsigned char PdTabSubData::*field) {
    event.Skip();
    unsigned char value = 0;
    if (m_pTabList == nullptr || !SelectedValue(choice, value)) return;
    std::vector<long> const rows = GetSelectedRows();
    std::list<PdTrayData*> const items = m_tabEntries.CollectSelectedItems(rows);
    auto const before = m_tabEntries.SaveSelection(rows);
    for (PdTrayData* item : items) item->m_tabData.*field = value;
    FinishEdit(items, before);
}

void TabsPpsPanel::OnTabTextChanged(wxEvent& event) {
    event.Skip();
    // Leaving the field changes no text; it also comes while the windows are taken down.
    if (event.GetEventType() != wxEVT_TEXT || m_pTabList == nullptr || m_pTabText == nullptr)
        return;
    wxString const typed = m_pTabText->GetValue();
    wxString const text = PdNormalizeTabText(typed);
    if (text != typed) {
        long from = 0;
        long to = 0;
        // The selection is read before the text is replaced and then clamped, since the normalised
        // text can be shorter than the typed one.
        m_pTabText->GetSelection(&from, &to);
        m_pTabText->SetText(text, false);
        long const last = m_pTabText->GetLastPosition();
        m_pTabText->SetSelection(std::min(from, last), std::min(to, last));
    }
    std::vector<long> const rows = GetSelectedRows();
    std::list<PdTrayData*> const items = m_tabEntries.CollectSelectedItems(rows);
    if (items.empty()) return;
    auto const before = m_tabEntries.SaveSelection(rows);
    std::string const utf8(text.utf8_str());
    for (PdTrayData* item : items) item->m_tabData.SetTabText(utf8);
    // On success the selection and the controls are left alone, so typing can go on undisturbed;
    // only a refusal needs the rows found again.
    if (!StoreTabs()) {
        SelectRows(m_tabEntries.RestoreSelection(before));
        UpdateControls();
    }
    RefreshPreview();
}

void TabsPpsPanel::OnCurrentPageChanged(wxEvent& event) {
    event.Skip();
    if (m_pTabList == nullptr || m_pCurrentPage == nullptr) return;
    std::vector<long> const rows = GetSelectedRows();
    TabRowRef ref;
    if (rows.size() != 1 || !m_tabEntries.FindRow(rows.front(), ref)) return;
    int const value = m_pCurrentPage->GetValue();
    // Checked before the cast, which would otherwise turn 65536 into page 0.
    if (value < 0 || value > 65535) return;
    auto const page = static_cast<unsigned short>(value);
    if (!IsPageFree(page)) return;
    auto const before = m_tabEntries.SaveSelection(rows);
    m_tabEntries.SetEntryPage(ref.entry, page);
    m_tabEntries.Sort();
    if (StoreTabs()) {
        // Sorting may have moved the entry, so its row is looked up by the new page. The main row
        // gets selected even if an inserted sheet was selected before.
        SelectRows({m_tabEntries.FindRowOfPage(page, GetRowCount())});
    } else {
        SelectRows(m_tabEntries.RestoreSelection(before));
    }
    UpdateControls();
    RewriteSections();
}

void TabsPpsPanel::OnUpdateClicked(wxCommandEvent& event) {
    event.Skip();
    if (m_pSections == nullptr) return;
    PdPageRanges_t ranges;
    PdNormalizePageRangeText(std::string(m_pSections->GetValue().utf8_str()), &ranges,
                             kSectionsPageLimit, 65535, 1);
    // Saved before the pages change, and by page: an entry that moves from 3 to 4 is not selected
    // again, while one that stays on its page is.
    auto const saved = m_tabEntries.SaveSelection(GetSelectedRows());
    m_tabEntries.ApplySectionPages(ranges);
    // Tabs that do not fit were refused and the list read again.
    (void)StoreTabs();
    RewriteSections();
    SelectRows(m_tabEntries.RestoreSelection(saved));
    UpdateControls();
    RefreshPreview();
}

void TabsPpsPanel::DeleteSelectedRows() {
    if (m_pTabList == nullptr || GetRowCount() == 0) return;
    std::vector<long> const rows = GetSelectedRows();
    if (rows.empty()) return;
    long const first = rows.front();
    if (!m_tabEntries.DeleteRows(rows)) return;
    // The old indexes now stand for other rows, so they are dropped before the list is stored and
    // shown again.
    m_pTabList->DeselectAll();
    // Tabs that do not fit were refused and the list read again.
    (void)StoreTabs();
    RewriteSections();
    // Selects the row that moved up into the first deleted place, or the last row when there is
    // none. Deleting row 5 of six leaves five rows, so row 4 is selected.
    if (unsigned long const count = GetRowCount(); count > 0)
        SelectRows({std::min(first, static_cast<long>(count) - 1)});
    UpdateControls();
    RefreshPreview();
}

void TabsPpsPanel::OnDeleteClicked(wxCommandEvent& event) {
    event.Skip();
    DeleteSelectedRows();
}

void TabsPpsPanel::OnListKeyDown(wxKeyEvent& event) {
    if (m_pTabList == nullptr) return;
    m_pTabList->ProcessKeyDown(event);
    // Comes after ProcessKeyDown, so the key goes no further whatever that call did with the
    // event.
    event.Skip(false);
    if (event.GetKeyCode() == WXK_DELETE) {
        if (!AreTabEditsLocked()) DeleteSelectedRows();
    } else if (event.GetKeyCode() == 'A' && event.ControlDown()) {
        m_pTabList->SelectAll();
        UpdateControls();
        m_selectionChangedByUser = true;
    }
}

void TabsPpsPanel::OnListSelected(wxCommandEvent& event) {
    event.Skip();
    UpdateControls();
    m_selectionChangedByUser = true;
}

void TabsPpsPanel::OnListDoubleClicked(wxCommandEvent& event) {
    event.Skip();
    long const row = event.GetInt();
    TabRowRef ref;
    // The sign is tested first because a negative row would become a huge number in the unsigned
    // comparison. A double click on an inserted sheet does nothing; on a main row it selects the
    // main rows of all entries.
    if (row < 0 || static_cast<unsigned long>(row) >= GetRowCount() ||
        !m_tabEntries.FindRow(row, ref) || !ref.IsMainRow())
        return;
    SelectRows(m_tabEntries.MainRows());
    UpdateControls();
}
