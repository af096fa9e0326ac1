#pragma once
// The Tabs per-page panel: tab sheets placed on pages of the job, a page printed on a tab sheet
// itself or on the body with tab sheets inserted before or after it, each sheet with its tab
// type, position, text and text colour. The panel binds no setting: it keeps the per-page list's
// tab entries, shows them as a tree in the tab list, edits the selected rows through its
// controls and writes the whole per-page list back after every change.

#include <wx/string.h>
#include <wx/weakref.h>

#include <list>
#include <vector>

#include "wxUI/binding/panel_base.h"
#include "wxUI/binding/per_page_selection.h"
#include "wxUI/binding/tab_list_parent.h"
#include "wxUI/panels/tabs_pps/tab_entry_list.h"

class PdCcChoice;
class PdCcParentDrawnPanel;
class PdCcSpinCtrl;
class PdCcTabListBox;
class PdCcTextCtrl;
class wxButton;
class wxCommandEvent;
class wxKeyEvent;
class wxPaintEvent;

// What the selected rows have in common: nothing seen, one value, or several different ones.
template <typename T>
class CommonValue {
public:
    void Add(T const& value) {
        if (m_state == 0) {
            m_value = value;
            m_state = 1;
        } else if (m_state == 1 && !(value == m_value)) {
            m_state = 2;
        }
    }
    bool IsSingle() const { return m_state == 1; }
    T const& Value() const { return m_value; }

private:
    int m_state = 0;
    T m_value{};
};

class TabsPpsPanel : public Base4Panels, public PdCcTabListParent, public PdPerPageSelection {
public:
    TabsPpsPanel() = default;

    void Initialize() override;
    // Saves the list's selection for the next refresh.
    void OnPanelLeave() override;
    // Reloads the entries, restores the saved selection and follows the trays panel's.
    void RefreshPanel(bool firstTime) override;
    void OnCoreDataLoaded(bool loaded) override;

    // What the tab list box draws.
    PdTrayRanges_t const& GetTabEntries() const override { return m_tabEntries.Entries(); }
    PdRangeOf<PdTrayData> const* GetRowEntry(long row) const override;
    PdTabSubData const* GetRowTabData(long row) const override;
    int GetTab1Column() const override;
    int GetTab2Column() const override;

    // An insertion row's entry as the owning entry holding the insertion with the print type of
    // its side.
    bool GetSelectedEntries(PdTrayRanges_t& entries) override;

    PdTabEntryList& TabEntries() { return m_tabEntries; }
    PdCcTabListBox* GetTabList() const { return m_pTabList; }
    // Rows the list has selected, ascending.
    std::vector<long> GetSelectedRows() const;

    // The entries from the record; the list, the preview and the pages text follow.
    void ReloadTabs();
    // Writes the entries back with one undo step and sets the row count. A list that does not
    // fit stores nothing, rings the bell once and shows the record's entries again; false then.
    [[nodiscard]] bool StoreTabs();
    unsigned long GetRowCount() const { return m_tabEntries.GetRowCount(); }
    // Also maps the rows to the entries anew: every change of the entries ends with it.
    void SetRowCount(unsigned long count);
    bool IsPageFree(unsigned short page) const;
    void DeleteSelectedRows();
    // Enables and fills the editing controls from the selected rows.
    void UpdateControls();
    // Read-only, tabs disabled by the settings, or no application.
    bool AreTabEditsLocked() const;
    unsigned long GetInsertionCount() const;

private:
    // The row's place in the entries; null for a row beyond them.
    TabRowRef const* RowRef(long row) const;
    // Deselects every row, then selects the given ones, frozen.
    void SelectRows(std::vector<long> const& rows);
    void RewriteSections();
    void RefreshPreview();
    void AdoptTraysSelection();
    // The closing steps of an edit of the rows' items: stored, the items' rows selected (the
    // rows of `before` when the list was refused) and the controls filled.
    void FinishEdit(std::list<PdTrayData*> const& items, std::list<SavedRowPosition> const& before);
    // The choice's value (none without a choice) applied to each selected row's entry once,
    // then the closing steps.
    using EntryChange = void (TabsPpsPanel::*)(PdTabEntry&, unsigned char);
    void EditSelectedEntries(wxEvent& event, PdCcChoice const* choice, EntryChange change);
    void SetPageMode(PdTabEntry& entry, unsigned char mode);
    void SetInsert(PdTabEntry& entry, unsigned char insert);
    void SetInsertions(PdTabEntry& entry, unsigned char);
    // The choice's value into the field of every selected row's tab data.
    void SetSelectedItems(wxEvent& event, PdCcChoice const* choice,
                          unsigned char PdTabSubData::*field);
    // The value of the choice's selected item; false without a selection.
    [[nodiscard]] static bool SelectedValue(PdCcChoice const* choice, unsigned char& value);

    void OnListKeyDown(wxKeyEvent& event);
    void OnListSelected(wxCommandEvent& event);
    void OnListDoubleClicked(wxCommandEvent& event);
    void OnCurrentPageChanged(wxEvent& event);
    void OnPageModeChanged(wxEvent& event) {
        EditSelectedEntries(event, m_pPageMode, &TabsPpsPanel::SetPageMode);
    }
    void OnInsertChanged(wxEvent& event) {
        EditSelectedEntries(event, m_pInsert, &TabsPpsPanel::SetInsert);
    }
    void OnInsertionsChanged(wxEvent& event) {
        EditSelectedEntries(event, nullptr, &TabsPpsPanel::SetInsertions);
    }
    void OnTabTypeChanged(wxEvent& event) {
        SetSelectedItems(event, m_pTabType, &PdTabSubData::m_nTabType);
    }
    void OnTabPositionChanged(wxEvent& event) {
        SetSelectedItems(event, m_pTabPosition, &PdTabSubData::m_nTabPosition);
    }
    void OnTabTextColorChanged(wxEvent& event) {
        SetSelectedItems(event, m_pTextColor, &PdTabSubData::m_nTextColor);
    }
    void OnTabTextChanged(wxEvent& event);
    void OnUpdateClicked(wxCommandEvent& event);
    void OnDeleteClicked(wxCommandEvent& event);
    void OnPaintPreview(wxPaintEvent& event);

    PdCcSpinCtrl* m_pCurrentPage = nullptr;
    PdCcChoice* m_pPageMode = nullptr;
    PdCcChoice* m_pInsert = nullptr;
    PdCcSpinCtrl* m_pInsertions = nullptr;
    PdCcChoice* m_pTabType = nullptr;
    PdCcChoice* m_pTabPosition = nullptr;
    PdCcChoice* m_pTextColor = nullptr;
    PdCcTextCtrl* m_pTabText = nullptr;
    PdCcTextCtrl* m_pSections = nullptr;
    PdCcTabListBox* m_pTabList = nullptr;
    PdCcParentDrawnPanel* m_pPreview = nullptr;
    wxButton* m_pUpdate = nullptr;
    wxButton* m_pDelete = nullptr;
    // The list reads the headings at every paint, also while the panel is taken down.
    wxWeakRef<wxWindow> m_pPageHeading;
    wxWeakRef<wxWindow> m_pTab1Heading;
    wxWeakRef<wxWindow> m_pTab2Heading;

    PdTabEntryList m_tabEntries;
    // What each row shows, as of the last SetRowCount: a paint reads it for every row drawn.
    std::vector<TabRowRef> m_rows;
    std::list<SavedRowPosition> m_savedSelection;
    bool m_selectionChangedByUser = false;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(TabsPpsPanel);
};

// The tab text as the panel stores it: line breaks as "\n", the first three lines, at most 1000
// characters.
wxString PdNormalizeTabText(wxString const& text);
// A stored tab text for display: bytes that are not UTF-8 shown as U+FFFD, then normalised.
wxString PdShownTabText(std::string const& text);
