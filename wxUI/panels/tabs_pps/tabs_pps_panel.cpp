/*
 * Builds the Tabs per-page panel from controls looked up by name and keeps the entries, the list's
 * rows and the editing controls in step. Entries come in from the record through ReloadTabs,
 * SetRowCount indexes them into m_rows for the list to draw, and StoreTabs encodes them back.
 * UpdateControls reduces the selected rows to common values, then fills and greys the controls
 * from these. A control may be missing from the layout, so its pointer is tested before use.
 * Whatever changes the entries must end in SetRowCount, because the row index refers to them.
 */
#include "wxUI/panels/tabs_pps/tabs_pps_panel.h"

#include <wx/button.h>
#include <wx/stattext.h>

#include <algorithm>

#include "app/printer_driver_app.h"
#include "core/constraints/per_page_availability.h"
#include "core/features/feature_definitions.h"
#include "core/features/l10n_ids.h"
#include "core/model/tray_lists.h"
#include "wxUI/binding/choice.h"
#include "wxUI/binding/panel_controls.h"
#include "wxUI/binding/panel_host.h"
#include "wxUI/binding/panels.h"
#include "wxUI/binding/spin_ctrl.h"
#include "wxUI/binding/tab_list_box.h"
#include "wxUI/binding/text_ctrl.h"
#include "wxUI/controls/bell.h"
#include "wxUI/controls/text_converters.h"
#include "wxUI/controls/text_validator.h"
#include "wxUI/controls/window_helpers.h"
#include "wxUI/panels/panel_names.h"
#include "wxUI/panels/tabs_pps/tabs_pps_values.h"

// Lets wxWidgets create the panel from its class name, which needs the default constructor.
// Base4Panels is the one base wxWidgets' class information knows of.
wxIMPLEMENT_DYNAMIC_CLASS(TabsPpsPanel, Base4Panels);

namespace {

// "65535" and a separator for each of 100 pages.
constexpr unsigned long kSectionsTextLength = (5 + 1) * 100;

using Listener = PdCcBindable::ConnectAllEventsFunctorWithoutData<TabsPpsPanel>;

using namespace tabs_pps;

// Null when the lookup finds nothing, so callers test the result.
template <typename C>
C* FindNamed(wxWindow* panel, wxString const& name) {
    // The cast checks nothing itself; it relies on the class information handed to the lookup.
    return static_cast<C*>(TvCcFindWindow(name, panel, wxCLASSINFO(C)));
}

// Accepts a missing control and touches a window only when its state differs, so UpdateControls
// can run after every small change.
void EnableIf(wxWindow* window, bool enable) {
    if (window != nullptr && window->IsEnabled() != enable) window->Enable(enable);
}

// Range, steps of 1 and the default from the definition.
void SetUpSpin(PdCcSpinCtrl* spin, PdRangeFeature<unsigned int> const& feature) {
    spin->SetRange(static_cast<int>(feature.minimum), static_cast<int>(feature.maximum));
    // A unit factor of 0 counts as 1, so the scaling does not receive a zero factor.
    unsigned long const factor = feature.unitFactor == 0 ? 1 : feature.unitFactor;
    spin->SetUnitScaling(factor, static_cast<int>(feature.defaultValue), 1, 1, 0, 0, nullptr);
    spin->SetValue(static_cast<int>(feature.defaultValue), false);
}

// Index -1 leaves the choice with nothing selected, for no row as well as for rows that disagree.
// Rows with values 1 and 1 show the item of value 1; rows with 0 and 1 show none.
template <typename T>
void ShowCommon(PdCcChoice* choice, CommonValue<T> const& common) {
    if (choice == nullptr) return;
    int const index = common.IsSingle()
                          ? choice->FindIndexByValue(static_cast<std::uint64_t>(common.Value()))
                          : -1;
    if (choice->GetSelection() != index) choice->SetSelection(index, false);
}

template <typename T>
void ShowCommon(PdCcSpinCtrl* spin, CommonValue<T> const& common) {
    if (spin == nullptr) return;
    if (common.IsSingle()) {
        spin->SetValue(static_cast<int>(common.Value()), false);
    } else {
        // An empty field stands for no value or several; a number here would look like the value
        // of all the selected rows.
        spin->ClearText();
    }
}

}  // namespace

// The order matters: the list is found before the entries are loaded into it, and UpdateControls
// comes last because it fills every control set up here.
void TabsPpsPanel::Initialize() {
    Base4Panels::Initialize();
    PrinterDriverApp* const app = GetApp();
    wxString const& key = GetPanelKey();
    auto label = [this, &key](char const* name) {
        return TvCcFindWindow(MakePanelControlName(key, "LBL", name), this, nullptr);
    };
    // The shared pointer takes ownership of the new listener, so nothing in the panel deletes it.
    auto connect = [this](PdCcBindable* control, void (TabsPpsPanel::*member)(wxEvent&)) {
        control->BindAllEvents(
            TvSharedPointer<PdCcBindable::EventListener>(new Listener(this, member)));
    };
    // Both null checks let the calls below pass lookup results on untested.
    auto localize = [app](wxWindow* window, unsigned long textId) {
        if (window != nullptr && app != nullptr) app->LocalizeWindow(window, textId);
    };

    m_pCurrentPage =
        FindNamed<PdCcSpinCtrl>(this, MakePanelControlName(key, "SPIN", "CURRENTPAGE"));
    if (m_pCurrentPage != nullptr) {
        SetUpSpin(m_pCurrentPage, gc_dfTPPSCurrentPage);
        m_pCurrentPage->SetLabelWindow(label("CURRENTPAGE"), app, gc_dfTPPSCurrentPage.labelId);
        connect(m_pCurrentPage, &TabsPpsPanel::OnCurrentPageChanged);
    }
    m_pTabList = FindNamed<PdCcTabListBox>(this, "TABSPPS_LIST_TABTREE");
    if (m_pTabList != nullptr) {
        m_pTabList->Bind(wxEVT_KEY_DOWN, &TabsPpsPanel::OnListKeyDown, this);
        m_pTabList->Bind(wxEVT_LISTBOX, &TabsPpsPanel::OnListSelected, this);
        m_pTabList->Bind(wxEVT_LISTBOX_DCLICK, &TabsPpsPanel::OnListDoubleClicked, this);
    }
    // Runs once the list is known, so that SetRowCount can give it its rows. The pages field is
    // not looked up yet and is filled separately below.
    ReloadTabs();
    m_pSections = FindNamed<PdCcTextCtrl>(this, MakePanelControlName(key, "TXT", "SECTIONS"));
    if (m_pSections != nullptr) {
        m_pSections->SetValidator(*TvCcGetTextConverter(kTvCcTextPageRanges));
        m_pSections->SetMaxLength(kSectionsTextLength);
        // Comes after the validator and the length limit, since the text is set through a check
        // against the field's limits.
        RewriteSections();
        // Greyed with its field, as the layout greys both.
        m_pSections->SetLabelWindow(label("SECTIONS"), app, L10N_TABSPPS_LBL_SECTIONS);
    }
    m_pUpdate = FindNamed<wxButton>(this, "TABSPPS_BTN_UPDATE");
    if (m_pUpdate != nullptr) {
        localize(m_pUpdate, L10N_TABSPPS_BTN_UPDATE);
        m_pUpdate->Bind(wxEVT_BUTTON, &TabsPpsPanel::OnUpdateClicked, this);
    }

    // The choice is a reference to the panel's own pointer member, so assigning it in the loop
    // below sets that member.
    struct ChoiceSetUp {
        PdCcChoice*& choice;
        char const* name;
        PdEnumFeature const& feature;
        void (TabsPpsPanel::*handler)(wxEvent&);
        // Some translations of its items are wider than the layout's choice.
        bool fitsWidestItem = false;
    };
    ChoiceSetUp const choices[] = {
        {m_pPageMode, "PAGEMODE", gc_dfTPPSPageMode, &TabsPpsPanel::OnPageModeChanged, true},
        {m_pInsert, "INSERT", gc_dfTPPSInsert, &TabsPpsPanel::OnInsertChanged},
        {m_pTabType, "TABTYPE", gc_dfTPPSTabType, &TabsPpsPanel::OnTabTypeChanged},
        {m_pTabPosition, "TABPOSITION", gc_dfTPPSTabPosition, &TabsPpsPanel::OnTabPositionChanged},
        {m_pTextColor, "TABTEXTCOLOR", gc_dfTPPSTabTextColor, &TabsPpsPanel::OnTabTextColorChanged},
    };
    for (ChoiceSetUp const& c : choices) {
        // Stored even when null: a choice missing from the layout leaves its member null, which
        // the later code tests for.
        c.choice = FindNamed<PdCcChoice>(this, MakePanelControlName(key, "CH", c.name));
        if (c.choice == nullptr) continue;
        connect(c.choice, c.handler);
        c.choice->SetLabelWindow(label(c.name), app, c.feature.labelId);
        c.choice->SetOptions(c.feature, app, 0);
        // Follows SetOptions, because the widest item can be measured only once the items are
        // there.
        if (c.fitsWidestItem) c.choice->FitWidestItem();
    }
    m_pInsertions = FindNamed<PdCcSpinCtrl>(this, MakePanelControlName(key, "SPIN", "INSERTIONS"));
    if (m_pInsertions != nullptr) {
        SetUpSpin(m_pInsertions, gc_dfTPPSInsertions);
        m_pInsertions->SetLabelWindow(label("INSERTIONS"), app, gc_dfTPPSInsertions.labelId);
        connect(m_pInsertions, &TabsPpsPanel::OnInsertionsChanged);
    }
    m_pTabText = FindNamed<PdCcTextCtrl>(this, MakePanelControlName(key, "TXT", "TABTEXT"));
    if (m_pTabText != nullptr) {
        connect(m_pTabText, &TabsPpsPanel::OnTabTextChanged);
        m_pTabText->SetLabelWindow(label("TABTEXT"), app, gc_dfTPPSTabText.labelId);
        // Zero makes an empty tab text acceptable.
        m_pTabText->SetMinLength(0);
        m_pTabText->SetMaxLength(kTabTextLength);
    }
    m_pDelete = FindNamed<wxButton>(this, "TABSPPS_BTN_DELETE");
    if (m_pDelete != nullptr) {
        localize(m_pDelete, L10N_TABSPPS_BTN_DELETE);
        m_pDelete->Bind(wxEVT_BUTTON, &TabsPpsPanel::OnDeleteClicked, this);
    }
    m_pPreview = FindNamed<PdCcParentDrawnPanel>(this, "TABSPPS_IMG_TABPREVIEW");
    if (m_pPreview != nullptr) {
        // With this style wxWidgets does not clear the background before a paint, so the paint
        // handler has to cover the whole area itself.
        m_pPreview->SetBackgroundStyle(wxBG_STYLE_PAINT);
        m_pPreview->Bind(wxEVT_ERASE_BACKGROUND, &Base4Panels::OnEraseBackground,
                         static_cast<Base4Panels*>(this));
        m_pPreview->Bind(wxEVT_PAINT, &TabsPpsPanel::OnPaintPreview, this);
    }
    localize(TvCcFindWindow("TABSPPS_GRP_TABSPERPAGESETTINGS", this, nullptr),
             L10N_TABSPPS_GRP_TABSPERPAGESETTINGS);
    // Held by weak references, which become null when a heading is destroyed; the column getters
    // then pass null on.
    m_pPageHeading = label("PAGE");
    m_pTab1Heading = label("TAB1");
    m_pTab2Heading = label("TAB2");
    localize(m_pPageHeading.get(), L10N_TABSPPS_LBL_PAGE);
    localize(m_pTab1Heading.get(), L10N_TABSPPS_LBL_TAB1);
    localize(m_pTab2Heading.get(), L10N_TABSPPS_LBL_TAB2);
    UpdateControls();
}

void TabsPpsPanel::OnPanelLeave() {
    // Cleared first, so that without a list no older selection is left to be restored.
    m_savedSelection.clear();
    if (m_pTabList != nullptr) m_savedSelection = m_tabEntries.SaveSelection(GetSelectedRows());
    Base4Panels::OnPanelLeave();
}

// Reloading comes first, since it may change the row count and drop the selection. The saved
// positions are then turned into rows of the new list, the trays panel's selection is taken over,
// and the controls are filled from the result.
void TabsPpsPanel::RefreshPanel(bool firstTime) {
    Base4Panels::RefreshPanel(firstTime);
    ReloadTabs();
    PrinterDriverApp* const app = GetApp();
    if (m_pTabList != nullptr) {
        m_pTabList->Freeze();
        m_pTabList->DeselectAll();
        // Where tabs are generally not allowed, the saved rows are not restored and the list stays
        // deselected at this point.
        if (app != nullptr && PdAreTabsGenerallyAllowed(app->GetCoreData()) &&
            !m_savedSelection.empty()) {
            for (long row : m_tabEntries.RestoreSelection(m_savedSelection))
                m_pTabList->Select(static_cast<size_t>(row), true);
        }
        m_pTabList->Thaw();
        // A selection the user made here and that GetSelectedEntries has not yet reported takes
        // precedence over the trays panel's.
        if (!m_selectionChangedByUser) AdoptTraysSelection();
    }
    UpdateControls();
}

// Reloads for either value of loaded, so the list shows what the record holds now.
void TabsPpsPanel::OnCoreDataLoaded(bool loaded) {
    Base4Panels::OnCoreDataLoaded(loaded);
    ReloadTabs();
    UpdateControls();
    RefreshPreview();
}

// The pointer leads into m_rows and is good only until the next SetRowCount, which replaces that
// vector.
TabRowRef const* TabsPpsPanel::RowRef(long row) const {
    if (row < 0 || static_cast<std::size_t>(row) >= m_rows.size()) return nullptr;
    return &m_rows[static_cast<std::size_t>(row)];
}

// For an insertion row this is the entry that owns the insertion, not the inserted sheet.
PdRangeOf<PdTrayData> const* TabsPpsPanel::GetRowEntry(long row) const {
    TabRowRef const* const ref = RowRef(row);
    return ref != nullptr ? ref->entry : nullptr;
}

// Unlike GetRowEntry this gives the row's own tab data, so an insertion row yields the values of
// its sheet.
PdTabSubData const* TabsPpsPanel::GetRowTabData(long row) const {
    TabRowRef const* const ref = RowRef(row);
    return ref != nullptr ? ref->Tab() : nullptr;
}

int TabsPpsPanel::GetTab1Column() const { return PdTabColumnCentre(m_pTab1Heading.get(), 20); }
int TabsPpsPanel::GetTab2Column() const { return PdTabColumnCentre(m_pTab2Heading.get(), 30); }

// The cookie carries the list's position from one call to the next. Sorting makes the ascending
// order hold whatever order the list walks in.
std::vector<long> TabsPpsPanel::GetSelectedRows() const {
    std::vector<long> rows;
    if (m_pTabList == nullptr) return rows;
    unsigned long cookie = 0;
    for (int row = m_pTabList->GetFirstSelected(cookie); row != wxNOT_FOUND;
         row = m_pTabList->GetNextSelected(cookie))
        rows.push_back(row);
    std::sort(rows.begin(), rows.end());
    return rows;
}

void TabsPpsPanel::SelectRows(std::vector<long> const& rows) {
    if (m_pTabList == nullptr) return;
    m_pTabList->Freeze();
    m_pTabList->DeselectAll();
    // Rows outside the list are passed over: in a list of 3 items, rows 1 and 5 select just row 1.
    for (long row : rows)
        if (row >= 0 && static_cast<size_t>(row) < m_pTabList->GetItemCount())
            m_pTabList->Select(static_cast<size_t>(row), true);
    m_pTabList->Thaw();
}

// Appends to entries without clearing them. The result tells whether the user changed the
// selection since the last call, not whether anything was found.
bool TabsPpsPanel::GetSelectedEntries(PdTrayRanges_t& entries) {
    for (long row : GetSelectedRows()) {
        TabRowRef ref;
        if (!m_tabEntries.FindRow(row, ref)) continue;
        // The row's item is combined with the owner's page ranges, as an inserted sheet has its
        // pages from the entry it belongs to.
        PdTabEntry copy{*ref.item, ref.entry->m_ranges};
        if (!ref.IsMainRow()) {
            copy.m_value.m_nPrintType =
                ref.entry->m_value.m_tabData.Insertion() == PdTPPSInsert_e::kBefore
                    ? PdPPSPrintType_e::kInsertTabBefore
                    : PdPPSPrintType_e::kInsertTabAfter;
        }
        entries.push_back(copy);
    }
    // Reading the flag uses it up: a second call gives the same entries but returns false until
    // the user selects again.
    bool const changed = m_selectionChangedByUser;
    m_selectionChangedByUser = false;
    return changed;
}

// Needs m_rows to match the list, so it runs after ReloadTabs. It does nothing without a trays
// panel.
void TabsPpsPanel::AdoptTraysSelection() {
    PdPanelHost* const host = GetMainDialog();
    if (GetApp() == nullptr || host == nullptr || m_pTabList == nullptr) return;
    PdPerPageSelection* const trays = PdFindPerPageSelection(host, PdPanelName::kTraysPps);
    if (trays == nullptr) return;
    PdTrayRanges_t wanted;
    long const rows = static_cast<long>(m_pTabList->GetItemCount());
    // True means the trays panel's selection is the newer one, so this panel's tab rows are
    // deselected before the matches are selected. On false the matches are added to what is
    // already selected.
    if (trays->GetSelectedEntries(wanted)) {
        for (long row = 0; row < rows; ++row)
            if (GetRowTabData(row) != nullptr) m_pTabList->Select(static_cast<size_t>(row), false);
    }
    for (long row = 0; row < rows && !wanted.empty(); ++row) {
        TabRowRef const* const found = RowRef(row);
        if (found == nullptr) continue;
        TabRowRef const& ref = *found;
        PdTabEntry const shown{*ref.item, ref.entry->m_ranges};
        // Pages alone do not identify a row, since an entry and its insertions share them; the
        // contents have to agree too.
        auto const match = std::find_if(wanted.begin(), wanted.end(), [&](PdTabEntry const& e) {
            return e.m_value.IsTab() && PdAreRangesEqual(e.m_ranges, shown.m_ranges, false) &&
                   PdArePpsEntriesEqual(e, shown);
        });
        if (match == wanted.end()) continue;
        m_pTabList->Select(static_cast<size_t>(row), true);
        // A matched entry is used up, so it selects one row at most. Two identical wanted entries
        // select two identical rows, and the loop ends early once none is left.
        wanted.erase(match);
    }
}

// SetRowCount must follow the load directly: until then m_rows refers to the entries as they were
// before.
void TabsPpsPanel::ReloadTabs() {
    if (PrinterDriverApp* app = GetApp()) m_tabEntries.ReloadTabs(app->GetCoreData());
    SetRowCount(GetRowCount());
    RefreshPreview();
    RewriteSections();
}

// The edit has already been made in m_tabEntries when this is called, so the rows are mapped anew
// before anything can return early.
bool TabsPpsPanel::StoreTabs() {
    SetRowCount(GetRowCount());
    PrinterDriverApp* const app = GetApp();
    if (app == nullptr) return false;
    std::vector<unsigned char> buffer;
    if (!m_tabEntries.EncodeTabs(app->GetCoreData(), buffer)) {
        // What the user sees is what the record keeps.
        TvCcBell();
        // Drops the refused edit. After a false result, callers must take pointers into the old
        // entries as stale.
        ReloadTabs();
        return false;
    }
    app->SetValueWithUndo<DtPageSpecificTrays>(buffer.data(), PdSetMode_e::NewAction);
    return true;
}

void TabsPpsPanel::SetRowCount(unsigned long count) {
    // Renewed before the list is touched, because a paint of the list reads its rows from here.
    m_rows = m_tabEntries.IndexRows();
    if (m_pTabList == nullptr) return;
    m_pTabList->Freeze();
    // An unchanged count keeps the selection, so editing a value does not lose it. With another
    // count the row numbers may mean other entries, so the selection is dropped and the caller
    // selects anew.
    if (count != m_pTabList->GetItemCount()) {
        m_pTabList->SetItemCount(count);
        m_pTabList->DeselectAll();
    }
    if (PrinterDriverApp* app = GetApp())
        m_pTabList->SetTabsAllowed(PdAreTabsGenerallyAllowed(app->GetCoreData()));
    // Needed for an unchanged count too, as the rows' contents may differ.
    m_pTabList->Refresh();
    m_pTabList->Thaw();
}

// Page 0 is not a page and counts as taken.
bool TabsPpsPanel::IsPageFree(unsigned short page) const {
    if (page == 0) return false;
    PrinterDriverApp* const app = GetApp();
    // In this mode page 1 has a further condition while Insert shows "before". With an insertion
    // count of 2 it is refused at once; with 1 and no blank before the first page, the ordinary
    // test below decides.
    if (app != nullptr && app->IsVaskMode() && page == 1) {
        unsigned char insert = 0;
        if (SelectedValue(m_pInsert, insert) &&
            PdEnumOfNumber<PdTPPSInsert_e>(insert) == PdTPPSInsert_e::kBefore &&
            (PrintsBlankBeforeFirstPage(*app) || GetInsertionCount() > 1))
            return false;
    }
    return !m_tabEntries.IsPageUsed(page);
}

unsigned long TabsPpsPanel::GetInsertionCount() const {
    PdRangeFeature<unsigned int> const& feature = gc_dfTPPSInsertions;
    if (feature.unitFactor != 1) return 1;
    // The negative test has to precede the cast: -1 as an unsigned number would be huge and would
    // be clamped to the maximum instead of giving the default.
    if (m_pInsertions == nullptr || m_pInsertions->GetValue() < 0) return feature.defaultValue;
    auto const value = static_cast<unsigned long>(m_pInsertions->GetValue());
    return std::clamp<unsigned long>(value, feature.minimum, feature.maximum);
}

bool TabsPpsPanel::AreTabEditsLocked() const {
    PrinterDriverApp* const app = GetApp();
    return app == nullptr || app->IsReadOnly() || PdAreTabsDisabled(app->GetCoreData());
}

// On false, value is left untouched, so callers either initialise it or do not read it.
bool TabsPpsPanel::SelectedValue(PdCcChoice const* choice, unsigned char& value) {
    if (choice == nullptr || choice->GetSelection() < 0) return false;
    value = static_cast<unsigned char>(
        choice->GetItemValue(static_cast<unsigned>(choice->GetSelection())));
    return true;
}

// Replaces what the field holds with the pages of the entries, so typed text that has not been
// applied does not outlast a reload.
void TabsPpsPanel::RewriteSections() {
    if (m_pSections == nullptr) return;
    std::string const text =
        PdNormalizePageRangeText(m_tabEntries.FormatTabPages(), nullptr, kNoPageLimit, 65535, 1);
    // The same text or one outside the limits leaves the field as it is.
    (void)m_pSections->SetValueChecked(wxString::FromUTF8(text), false);
}

// Only marks the preview for repainting; the drawing happens in a later paint event, so repeated
// calls cost little.
void TabsPpsPanel::RefreshPreview() {
    if (m_pPreview != nullptr) m_pPreview->Refresh();
}

void TabsPpsPanel::UpdateControls() {
    PrinterDriverApp* const app = GetApp();
    if (m_pTabList == nullptr || app == nullptr) return;
    PdCoreData const& record = app->GetCoreData();
    bool const shift = record.Member<DtTabImageShift>() == PdTabImageShift_e::kTrue;
    bool const vask = app->IsVaskMode();
    std::vector<long> const rows = GetSelectedRows();
    bool const any = !rows.empty();
    bool const locked = AreTabEditsLocked();
    EnableIf(m_pDelete, !locked && any);

    // The flags start from what the record and the number of rows permit, and the loop below can
    // only take permissions away. One unsuitable row is therefore enough to grey a control for the
    // whole selection.
    bool currentPage = rows.size() == 1;
    bool pageMode = !shift && any;
    bool insert = pageMode;
    bool insertions = pageMode;
    bool position = pageMode;
    bool tabType = any;
    bool colour = !shift && any && record.Member<DtColorMode>() != PdColorMode_e::kGrayScale;
    bool beforeAllowed = true;
    CommonValue<unsigned short> page;
    CommonValue<unsigned char> mode, insertMode, type, textColour;
    CommonValue<unsigned long> count, tabPosition;
    CommonValue<wxString> text;
    for (long row : rows) {
        TabRowRef ref;
        if (!m_tabEntries.FindRow(row, ref) || !ref.entry->m_value.IsTab()) continue;
        PdTabSubData const& tab = *ref.Tab();
        page.Add(GetEntryPage(*ref.entry));
        mode.Add(tab.m_nPageMode);
        insertMode.Add(tab.m_nInsertion);
        type.Add(tab.m_nTabType);
        tabPosition.Add(tab.m_nTabPosition);
        textColour.Add(tab.m_nTextColor);
        // The number of sheets belongs to the owning entry, so a main row and its insertion rows
        // report the same count.
        count.Add(ref.entry->m_value.m_insertedSheets.size());
        text.Add(PdShownTabText(tab.GetTabText()));
        // Page, page mode and insert mode belong to the owning entry and are edited on its main
        // row; one selected insertion row greys them.
        if (!ref.IsMainRow()) currentPage = pageMode = insert = false;
        if (tab.Insertion() == PdTPPSInsert_e::kOff) insertions = false;
        if (!ref.PrintsOnTab()) tabType = position = colour = false;
        // Holds while the rows seen so far are all on page 1. Rows on pages 1 and 3 no longer have
        // a single page, so the test fails from the second one on.
        if (vask && page.IsSingle() && page.Value() == 1) {
            if (insertMode.IsSingle() &&
                PdEnumOfNumber<PdTPPSInsert_e>(insertMode.Value()) == PdTPPSInsert_e::kBefore)
                insertions = false;
            if (PrintsBlankBeforeFirstPage(*app)) beforeAllowed = false;
        }
    }
    // The lock is applied here and not in the loop, so it overrides whatever the rows permit.
    EnableIf(m_pCurrentPage, currentPage && !locked);
    EnableIf(m_pPageMode, pageMode && !locked);
    EnableIf(m_pInsert, insert && !locked);
    EnableIf(m_pInsertions, insertions && !locked);
    EnableIf(m_pTabType, tabType && !locked);
    EnableIf(m_pTabPosition, position && !locked && !vask);
    EnableIf(m_pTabText, position && !locked && !vask);
    EnableIf(m_pTextColor, colour && !locked && !vask);
    if (vask && m_pInsert != nullptr) {
        if (beforeAllowed) {
            m_pInsert->EnableValue(PdNumberOf(PdTPPSInsert_e::kBefore));
        } else {
            m_pInsert->DisableValue(PdNumberOf(PdTPPSInsert_e::kBefore));
        }
    }
    if (m_pTabPosition != nullptr) {
        m_pTabPosition->Freeze();
        // The positions depend on the tab type, so the items are rebuilt for a common type. With
        // mixed types or no selection the earlier items stay.
        if (type.IsSingle()) {
            unsigned int tabs = 1;
            if (type.Value() == 0) tabs = record.Member<DtTab1NumOfTabs>().Val();
            if (type.Value() == 1) tabs = record.Member<DtTab2NumOfTabs>().Val();
            m_pTabPosition->SetOptions(gc_dfTPPSTabPosition, app, 0);
            while (m_pTabPosition->GetCount() > 1) m_pTabPosition->DeleteItem(1);
            // Follows the one item kept from the definition. With 5 tabs this appends "1 / 5" to
            // "5 / 5" with the values 1 to 5; a type other than 0 and 1 gets just "1 / 1".
            for (unsigned int k = 1; k <= tabs; ++k) {
                wxString const item = wxString::Format("%u / %u", k, tabs);
                m_pTabPosition->AppendItem(item, m_pTabPosition->NewItemData(k, "", item));
            }
        }
        // Must come after the rebuild, because the value is looked up among the items present.
        ShowCommon(m_pTabPosition, tabPosition);
        m_pTabPosition->Thaw();
    }
    ShowCommon(m_pCurrentPage, page);
    ShowCommon(m_pInsertions, count);
    ShowCommon(m_pPageMode, mode);
    ShowCommon(m_pInsert, insertMode);
    ShowCommon(m_pTabType, type);
    ShowCommon(m_pTextColor, textColour);
    if (m_pTabText != nullptr)
        // The same text or one outside the limits leaves the field as it is.
        (void)m_pTabText->SetValueChecked(text.IsSingle() ? text.Value() : wxString(), false);
    RefreshPreview();
    // The pages field and its button act without selected rows, so only the lock greys them.
    EnableIf(m_pUpdate, !locked);
    EnableIf(m_pSections, !locked);
    // A field greyed for the layout says why where the user meets it.
    wxString const reason = PdAreTabsDisabled(record)
                                ? wxString(app->LocalizeFeature(L10N_TABSPPS_TT_TABSLOCKED))
                                : wxString();
    // The label is included because the reason should show there too. It is empty when the
    // settings do not disable tabs, so a read-only lock greys the field without a reason.
    for (wxWindow* window : {static_cast<wxWindow*>(m_pSections), static_cast<wxWindow*>(m_pUpdate),
                             TvCcFindWindow("TABSPPS_LBL_SECTIONS", this, nullptr)})
        if (window != nullptr && window->GetToolTipText() != reason) window->SetToolTip(reason);
}
