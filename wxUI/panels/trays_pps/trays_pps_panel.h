#pragma once
// The Trays per-page panel: chapter mode with its pages, the repeat of the page settings, and the
// page list that gives single pages or ranges their own print type, tray, paper, feed direction
// and finishing. The list is one setting, the encoded per-page list; every commit writes it
// whole. The rows are edited in place; a commit checks the entry, takes its pages from the other
// rows and writes the list back.

#include <wx/panel.h>
#include <wx/weakref.h>

#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "core/constraints/per_page_check.h"
#include "wxUI/binding/list_ctrl.h"
#include "wxUI/binding/panel_base.h"
#include "wxUI/binding/per_page_selection.h"
#include "wxUI/panels/trays_pps/pps_rows.h"

class PdCcChoice;
class PdCcTextCtrl;
class TvCcListCtrlEvent;
class wxButton;

// The page list's columns after its first, empty one, in the order they are made.
enum PdPpsColumn_e : unsigned {
    kPpsColumnType,
    kPpsColumnPages,
    kPpsColumnTray,
    kPpsColumnProfile,
    kPpsColumnSize,
    kPpsColumnFeedDir,
    kPpsColumnSheets,
    kPpsColumnPunch,
    kPpsColumnStaple,
    kPpsColumnFinishStapling,
    kPpsColumnGlossy,
    kPpsColumnCount,
};

// A row's state and the entry validation judged it by.
struct PpsPageRow {
    int state = kPpsRowNotAllowed;
    PdRangeOf<PdTrayData> data;
};

class TraysPpsPanel : public Base4Panels, public PdPerPageSelection {
public:
    TraysPpsPanel() { m_columns.fill(-1); }
    ~TraysPpsPanel() override;

    std::span<PdPanelRow const> GetPanelRows() const override;
    void Initialize() override;
    // Rebuilds the list from the record and takes over the tabs panel's selection.
    void RefreshPanel(bool firstTime) override;
    void OnCoreDataLoaded(bool loaded) override;
    void OnDialogClose() override;
    void PreInitialize() override;
    // The base's, and the per-page list.
    void GetRelatedTraits(std::list<PdDataTraitReference>& settings) override;

    // A tab row's entry as a tab entry.
    bool GetSelectedEntries(PdTrayRanges_t& entries) override;

    // The list and its parts, for the panel's own handlers and tests; null or -1 when absent.
    PdCcListCtrl* GetPageList() const { return m_pList.get(); }
    long GetColumn(PdPpsColumn_e column) const { return m_columns[column]; }
    unsigned long GetWriteNesting() const { return m_nWriteNesting; }
    // The state the last validation gave the row; kPpsRowNotAllowed past the rows.
    int GetRowState(std::uint64_t row) const;
    // The row's entry; null past the rows and for the hint row.
    PdRangeOf<PdTrayData>* GetRowData(std::uint64_t row) const;
    // The entry field behind the column; -1 for a null entry and for other columns.
    long GetColumnValue(PdRangeOf<PdTrayData> const* entry, long column) const;

    // List operations (nothing without a list).
    void SetupColumns();
    void ReadPageTrays(PdTrayRanges_t& entries) const;
    // Stores the entries; a list that does not fit stores nothing, rings the bell once and
    // fills the list again from the record. True when stored.
    [[nodiscard]] bool WritePageTrays(PdTrayRanges_t const& entries);
    void FillList(PdTrayRanges_t const& entries);
    void CollectRows(PdTrayRanges_t& entries);
    void UpdateRow(std::uint64_t row);
    // States and colours of every row; with a candidate the edited row is judged as holding it.
    void ValidateRows(std::uint64_t editedRow, PdRangeOf<PdTrayData> const* candidate);
    void ClearRows();
    unsigned long DeleteSelectedRows();

    // One edit's end: the entry is checked for the changed field, takes its pages from the other
    // rows and the list is written.
    void CommitRow(PdRangeOf<PdTrayData>* entry, PdCheckPpsConstraints_e kind, std::uint64_t row,
                   bool isNew);
    void ResolveConflicts(std::uint64_t& row);
    // True when the two do not conflict; else `remaining` gets the other's pages left.
    bool CheckRowConflict(PdRangeOf<PdTrayData> const& edited, PdRangeOf<PdTrayData> const& other,
                          PdPageRanges_t* remaining) const;

    // The choice editors' fillers.
    void FillPrintTypeEditor(std::uint64_t row, PdCcChoice* editor);
    void FillTrayEditor(std::uint64_t row, PdCcChoice* editor);
    void FillPaperProfileEditor(std::uint64_t row, PdCcChoice* editor);
    void FillPaperSizeEditor(std::uint64_t row, PdCcChoice* editor);
    void FillFeedDirEditor(std::uint64_t row, PdCcChoice* editor);
    void FillPunchEditor(std::uint64_t row, PdCcChoice* editor);
    void FillStapleEditor(std::uint64_t row, PdCcChoice* editor);
    void FillGlossyEditor(std::uint64_t row, PdCcChoice* editor);

    // Listeners (public for their functors).
    void OnInstallableOptionsChanged(PdUpdateFlags flags);
    void OnSettingsChanged(PdUpdateFlags flags);
    void OnLocalizationChange(PrinterDriverApp* app, unsigned long textId);
    void OnChapterPagesEvent(wxEvent& event);

private:
    void AttachPageList(PrinterDriverApp& app);
    bool IsCurrentPanel();
    bool IsReadOnly() const;
    void UpdateButtons();
    void RememberSelection();
    void AdoptTabsSelection();
    void RefillFromRecord();
    void AppendEntryRow(PdRangeOf<PdTrayData> const& entry, bool shown);
    void DeleteRowAt(std::uint64_t row);
    void FitAndCountLines(std::vector<PpsPageRow>& rows);
    PdCheckPpsConstraints_e ApplyChoice(PdRangeOf<PdTrayData>& entry, std::uint64_t column,
                                        std::uint64_t value, PdCcChoice* editor);
    // Whether the media of the row's tray and of the automatic tray both forbid the kind.
    bool MediaForbids(PdRangeOf<PdTrayData> const& entry, unsigned kind);
    bool IsEnvelopeBody();
    bool HasPostInserter();
    std::uint64_t ColumnOf(long listColumn) const;
    // Fills the choice with the feature's options and the row's value of the column.
    void FillFromFeature(PdCcChoice* editor, PdEnumFeature const& feature, std::uint64_t row,
                         PdPpsColumn_e column);

    void OnListKey(wxKeyEvent& event);
    void OnListSelection(wxCommandEvent& event);
    void OnTextEditorEvent(TvCcListCtrlEvent& event);
    void OnChoiceEditorEvent(TvCcListCtrlEvent& event);
    void OnCheckCellEvent(TvCcListCtrlEvent& event);
    void OnDeleteSelected(wxCommandEvent& event);
    void OnDeleteAll(wxCommandEvent& event);

    wxWeakRef<PdCcListCtrl> m_pList;
    unsigned long m_nWriteNesting = 0;
    std::array<long, kPpsColumnCount> m_columns{};
    wxButton* m_pClear = nullptr;
    wxButton* m_pClearAll = nullptr;
    std::vector<unsigned long> m_rememberedSelection;
    bool m_bSelectionChanged = false;
    std::vector<int> m_rowStates;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(TraysPpsPanel);
};

// The chapter pages as stored text from typed text: at most 30 pages, the lowest dropped first.
void PdChapterPagesFromText(std::string const& text, unsigned char (&buffer)[122]);
std::string PdChapterPagesText(unsigned char const* buffer, unsigned long length);
