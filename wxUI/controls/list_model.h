#pragma once
// The window-free part of the owner-drawn table TvCcListCtrl: columns, rows and cells, the row
// sets through which every walk over rows goes, the stored row lists (hidden, selected, apply
// queue, focus, anchor) that follow their rows, sorting, and the vertical layout by rows. What
// needs the window (text measuring, the rows area, repainting, scroll bars, events) goes
// through the virtual hooks at the end, which the control implements.
//
// Indexes are 64-bit; kNone (all bits set) stands for no row and no column, and is never used
// as an index.

#include <wx/colour.h>
#include <wx/string.h>

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

// One cell of a row.
struct TvCcListCell {
    // kNone .. kExpander of TvCcListModel::CellKind_e.
    std::int32_t kind = 0;
    // 0 follows the column's enabled flag, 1 enabled, 2 disabled.
    std::int32_t state = 0;
    // The check box's mark, or the expander's expanded state.
    bool checked = false;
    // Lines separated by "\n".
    wxString text;
    bool bold = false;
    bool italic = false;
    std::int64_t imageIndex = -1;
    // 1 scales the image to the row height.
    std::int32_t imageMode = 0;
    // Null: the row's colour shows. Shared by copies of the cell.
    std::shared_ptr<wxColour> colour;
};

struct TvCcListRow {
    std::vector<TvCcListCell> cells;
    // The caller's; never freed nor dereferenced by the list.
    void* data = nullptr;
    std::uint64_t tag = 0;
    // Invalid: the system window colour.
    wxColour colour;
    bool notSelectable = false;
    std::int32_t fixedHeight = 0;
    double heightFactor = 1.0;
    // 0 automatic, 1 automatic times the factor, 2 the fixed height.
    std::int32_t heightMode = 0;
    // Mirrors the hidden-row list, so that a shown test costs no search.
    bool hidden = false;
};

class TvCcListModel {
public:
    static constexpr std::uint64_t kNone = ~std::uint64_t{0};

    enum CellKind_e : std::int32_t {
        kCellNone = 0,
        kCellText = 1,
        kCellTextEdit = 2,
        kCellTextEditStored = 3,
        kCellChoice = 4,
        kCellCheckBox = 5,
        kCellExpander = 6,
    };
    enum RowSet_e : int {
        kAllRows = 0,
        kAllRowsAndAppendRow = 1,
        kShownRows = 2,
        kShownRowsAndAppendRow = 3,
        kHiddenRows = 4,
        kSelectedRows = 5,
    };
    enum SortMode_e : std::int32_t { kSortText = 0, kSortNumeric = 1, kSortUser = 2 };
    static constexpr std::int32_t kNoAppendRow = 4;

    // The application's order of a column's rows; the column owns it once set.
    class UserSort;
    // The view of a row handed to UserSort::IsLess.
    struct SortItem {
        std::uint64_t tag = 0;
        void* data = nullptr;
        wxString text;
    };

    struct Column {
        // 0 left, 1 centred, 2 right.
        std::int32_t alignment = 0;
        // 0 a data column; any other value a row-marker column.
        std::int32_t type = 0;
        std::int64_t width = 0;
        // -1 fits contents and title, -2 the title, else pixels.
        std::int64_t requestedWidth = -1;
        wxString title;
        std::int32_t sortMode = kSortText;
        std::int32_t defaultKind = kCellNone;
        std::shared_ptr<UserSort> userSort;
        bool enabled = true;
        bool resizable = true;
    };

    TvCcListModel() = default;
    virtual ~TvCcListModel();
    TvCcListModel(const TvCcListModel&) = delete;
    TvCcListModel& operator=(const TvCcListModel&) = delete;

    // The fixed pixel sizes, by number (0 above 16).
    virtual int GetMetric(int n) const;

    // -----------------------------------------------------------------------------------------
    // Columns (setters ignore columns outside the table)

    // Width -1 or -2 gives the title's width plus the title margins. Returns the index.
    std::uint64_t AppendColumn(const wxString& title, std::int32_t alignment, std::int64_t width,
                               std::int32_t type = 0);
    std::uint64_t AppendMarkerColumn(std::int64_t width);
    void SetColumnTitle(std::uint64_t column, const wxString& title);
    wxString GetColumnTitle(std::uint64_t column) const;
    std::int32_t GetColumnAlignment(std::uint64_t column) const;
    void EnableColumn(std::uint64_t column, bool enable);
    bool IsColumnEnabled(std::uint64_t column) const;
    void SetColumnResizable(std::uint64_t column, bool resizable);
    // An existing, shown, resizable column.
    bool IsColumnResizable(std::uint64_t column) const;
    // Kind 6 (expander) is refused.
    void SetColumnDefaultKind(std::uint64_t column, std::int32_t kind);
    // 1 outside the table.
    std::int32_t GetColumnType(std::uint64_t column) const;
    void ShowColumn(std::uint64_t column, bool show);
    bool IsColumnShown(std::uint64_t column) const;
    // 2: hidden columns; 1: shown columns; otherwise all.
    std::uint64_t GetColumnCount(int kind = 0) const;
    std::uint64_t GetLastShownColumn() const;
    std::int64_t GetColumnWidth(std::uint64_t column) const;
    // The width last asked for (-1 and -2 included); 0 outside the table.
    std::int64_t GetColumnRequestedWidth(std::uint64_t column) const;
    std::int64_t GetShownColumnsWidth() const;
    // -1 fits contents and title, -2 the title; other widths are limited to 0 ..
    // kMaxColumnWidth.
    void SetColumnWidth(std::uint64_t column, std::int64_t width);
    void UpdateColumnWidths();
    void AutoSizeColumns();
    // Sorting by a header click is on and the column is a data column.
    bool IsColumnSortable(std::uint64_t column) const;
    virtual void SetColumnSortMode(std::uint64_t column, std::int32_t mode);
    virtual void SetColumnUserSort(std::uint64_t column, UserSort* order);

    static constexpr std::int64_t kMaxColumnWidth = 1 << 20;

    // -----------------------------------------------------------------------------------------
    // Rows (setters ignore rows outside the table; getters answer 0, null or false)

    virtual std::uint64_t AppendRow(void* data);
    // Also sets the text of the first data column (dropped when there is none).
    virtual std::uint64_t AppendRow(const wxString& text, void* data);
    // kNone when index is above the row count; otherwise inserts before index.
    virtual std::uint64_t InsertRow(std::uint64_t index, const wxString& text, void* data);
    virtual void DeleteRow(std::uint64_t row);
    virtual void DeleteAllRows();
    virtual void SetRowData(std::uint64_t row, void* data);
    virtual void* GetRowData(std::uint64_t row) const;
    void SetRowTag(std::uint64_t row, std::uint64_t tag);
    std::uint64_t GetRowTag(std::uint64_t row) const;
    void SetRowColour(std::uint64_t row, const wxColour& colour);
    // Invalid for the system window colour and outside the rows.
    wxColour GetRowColour(std::uint64_t row) const;
    void SetRowSelectable(std::uint64_t row, bool selectable);
    bool IsRowSelectable(std::uint64_t row) const;
    // Height modes: automatic, automatic times the factor (0 .. 100), or fixed pixels
    // (0 .. kMaxRowHeight).
    void SetRowAutoHeight(std::uint64_t row);
    void SetRowHeightFactor(std::uint64_t row, double factor);
    void SetRowFixedHeight(std::uint64_t row, std::int32_t height);
    void ShowRow(std::uint64_t row, bool show);
    bool IsRowShown(std::uint64_t row) const;
    bool IsRowSelected(std::uint64_t row) const;
    bool IsAppendRow(std::uint64_t row) const;
    bool HasAppendRow() const { return m_appendRowMode != kNoAppendRow; }
    void SetAppendRowMode(std::int32_t mode, const wxString& prompt);
    std::int32_t GetAppendRowMode() const { return m_appendRowMode; }
    const wxString& GetAppendRowPrompt() const { return m_appendRowPrompt; }

    static constexpr std::int32_t kMaxRowHeight = 1 << 16;

    // Row sets (RowSet_e); an unknown set is empty.
    std::uint64_t GetRowCount(int set = kAllRows) const;
    std::uint64_t GetFirstRow(int set) const;
    std::uint64_t GetLastRow(int set) const;
    [[nodiscard]] bool GetNextRow(std::uint64_t& row, int set) const;
    [[nodiscard]] bool GetPreviousRow(std::uint64_t& row, int set) const;
    // Appends the set's members; returns how many.
    std::uint64_t GetRows(std::vector<std::uint64_t>& rows, int set) const;

    // -----------------------------------------------------------------------------------------
    // Cells (setters act on existing rows and data columns, creating the row's cells up to the
    // column)

    void SetCellKind(std::uint64_t row, std::uint64_t column, std::int32_t kind);
    std::int32_t GetCellKind(std::uint64_t row, std::uint64_t column) const;
    void SetCellText(std::uint64_t row, std::uint64_t column, const wxString& text);
    wxString GetCellText(std::uint64_t row, std::uint64_t column) const;
    void SetCellState(std::uint64_t row, std::uint64_t column, std::int32_t state);
    void EnableCell(std::uint64_t row, std::uint64_t column, bool enable);
    bool IsCellEnabled(std::uint64_t row, std::uint64_t column) const;
    // Sends no event.
    void SetCellCheck(std::uint64_t row, std::uint64_t column, bool checked);
    bool GetCellCheck(std::uint64_t row, std::uint64_t column) const;
    // Column kNone: the row's expander.
    bool IsCellExpanded(std::uint64_t row, std::uint64_t column) const;
    std::uint64_t FindExpanderColumn(std::uint64_t row) const;
    bool IsCellEditable(std::uint64_t row, std::uint64_t column) const;
    void SetCellColour(std::uint64_t row, std::uint64_t column, const wxColour& colour);
    void ResetCellColour(std::uint64_t row, std::uint64_t column);
    // Invalid when the cell has no colour of its own.
    wxColour GetCellColour(std::uint64_t row, std::uint64_t column) const;
    bool IsCellBold(std::uint64_t row, std::uint64_t column) const;
    bool IsCellItalic(std::uint64_t row, std::uint64_t column) const;
    // The cell as the row holds it; null when the row holds no such cell.
    const TvCcListCell* FindCell(std::uint64_t row, std::uint64_t column) const;

    // -----------------------------------------------------------------------------------------
    // Appearance switches (each repaints on change)

    void ShowHeader(bool show);
    bool IsHeaderShown() const { return m_headerShown; }
    void SetLastColumnFill(bool fill);
    bool GetLastColumnFill() const { return m_lastColumnFill; }
    void SetHeaderSortable(bool sortable);
    bool IsHeaderSortable() const { return m_headerClickSorts; }
    void SetGridLines(bool on);
    std::uint32_t GetGridLines() const { return m_gridLines; }
    void SetDropDownArrowMode(std::int32_t mode);
    std::int32_t GetDropDownArrowMode() const { return m_dropDownArrowMode; }
    std::int32_t GetSelectionMode() const { return m_selectionMode; }

    // -----------------------------------------------------------------------------------------
    // Selection, focus row and anchor row (selection mode 0 none, 1 one row, 2 any rows)

    // Mode 0 empties the selection and unsets focus and anchor; mode 1 keeps the first
    // selected row only.
    void SetSelectionMode(std::int32_t mode);
    // how: 0 deselects, 1 selects, 2 also moves the focus there, 3 focus and anchor.
    void SelectRow(std::uint64_t row, int how, bool clearOthers);
    // Every selectable row between the two, in either direction; how as SelectRow.
    void SelectRange(std::uint64_t from, std::uint64_t to, int how);
    void SetFocusRow(std::uint64_t row, bool moveAnchor);
    // kNone without rows or without a selection mode; never past the last row.
    std::uint64_t GetFocusRow() const;
    std::uint64_t GetAnchorRow() const;
    // The selection effect of a click (how 2), the Space key (1) or another key (0); meta is
    // the key that toggles rows (Ctrl here).
    void HandleSelectClick(std::uint64_t row, bool shift, bool meta, int how);
    // Gives the check box or expander the opposite state, and with it every other selected
    // row's cell in that column; one toggled event per row.
    void ToggleCell(std::uint64_t row, std::uint64_t column);

    // -----------------------------------------------------------------------------------------
    // Sorting

    // Stable; every stored row index, and those of the caller's list, follow their rows.
    void SortByColumn(std::uint64_t column, bool descending,
                      std::vector<std::uint64_t>* indexes = nullptr);
    // Sorts again by the sort column, when there is one.
    void Resort(std::vector<std::uint64_t>* indexes = nullptr);
    void ClearSort();
    std::uint64_t GetSortColumn() const { return m_sortColumn; }
    bool IsSortDescending() const { return m_sortDescending; }

    // -----------------------------------------------------------------------------------------
    // Vertical layout: rows stacked below the header from the top row

    virtual int GetRowHeight(std::uint64_t row) const;
    virtual int GetAppendRowHeight() const;
    std::uint64_t GetTopRow() const { return m_topRow; }
    // Returns the top row in use.
    std::uint64_t SetTopRow(std::uint64_t row);
    // The top row of the page that ends with the row.
    std::uint64_t GetPageTop(std::uint64_t row) const;
    std::uint64_t GetLastRowOnScreen() const;
    // True when it scrolled.
    bool EnsureVisible(std::uint64_t row);
    // The top row moved n members of set 3 (n pages); true when it changed.
    bool ScrollRowLines(int n);
    bool ScrollRowPages(int n);
    // The row's top below the header and its height; false when the row is not on screen.
    [[nodiscard]] bool GetRowSpan(std::uint64_t row, std::int64_t& top, int& height) const;
    // The row of set 3 whose span holds y (below the header); kNone below the last row.
    std::uint64_t GetRowAtOffset(std::int64_t y) const;
    // Position, thumb and range of the vertical scroll bar.
    struct ScrollbarValues {
        int position = 0;
        int thumb = 0;
        int range = 0;
    };
    ScrollbarValues GetVerticalScrollbarValues() const;

protected:
    // -----------------------------------------------------------------------------------------
    // Hooks for the window

    // The width of the text's widest line in the list's font with the styles applied.
    virtual std::int64_t MeasureTextWidth(const wxString& text, bool bold, bool italic) const = 0;
    // Client height less the header.
    virtual int GetRowsAreaHeight() const = 0;
    virtual bool IsUpdateLocked() const { return false; }
    virtual void RefreshRow(std::uint64_t row);
    virtual void RefreshHeader();
    virtual void RefreshAll() {}
    virtual void PostSelectionChanged() {}
    virtual void SendSorted(std::uint64_t column);
    virtual void SendToggled(std::uint64_t, std::uint64_t) {}
    // Sets the scroll bar (from UpdateVerticalScrollbar).
    virtual void ApplyVerticalScrollbar(const ScrollbarValues& values);

    // Every change of rows ends here, every change of columns or widths in OnColumnsChanged.
    virtual void OnRowsChanged();
    virtual void OnColumnsChanged();
    // Keeps the rows area full, then brings the vertical scroll bar up to date (both deferred
    // while locked).
    void UpdateScroll();
    // Where the top row must go: to a shown row when it is hidden, up when the rows area is
    // not full. False when it can stay.
    [[nodiscard]] bool GetTopRowTarget(std::uint64_t& row) const;
    void UpdateVerticalScrollbar();

    // |font pixel height| of the list's font.
    void SetFontPixelHeight(int height);

    // Removes the row from the selection (with the notification).
    void DeselectRow(std::uint64_t row);

    // The stored row state that selection and editing work on.
    std::vector<std::uint64_t> m_selectedRows;
    std::vector<std::uint64_t> m_applyQueue;
    std::uint64_t m_focusRow = kNone;
    std::uint64_t m_anchorRow = kNone;
    std::int32_t m_selectionMode = 2;

private:
    // GetMetric taken as 0 when negative.
    int Metric(int n) const;
    TvCcListRow* Row(std::uint64_t row);
    const TvCcListRow* Row(std::uint64_t row) const;
    const Column* DataColumn(std::uint64_t column) const;
    // The cell for a setter: null for a missing row or a column that is not a data column.
    TvCcListCell* CellForWrite(std::uint64_t row, std::uint64_t column);
    std::int64_t FitColumnWidth(std::uint64_t column, std::int64_t width) const;
    std::int64_t TitleFitWidth(std::uint64_t column) const;
    std::int64_t CellFitWidth(std::uint64_t row, std::uint64_t column) const;
    // A column that fits its contents (or its title) widens when a cell (or the title) needs
    // more room; it narrows only when its widths are recomputed, which rereads every row.
    void GrowToTitle(std::uint64_t column);
    void GrowToCell(std::uint64_t row, std::uint64_t column);
    void GrowColumn(std::uint64_t column, std::int64_t width);
    void RenumberForInsert(std::uint64_t index);
    void RenumberForDelete(std::uint64_t row);
    void LimitStoredRows();
    std::uint64_t NearestShownRow(std::uint64_t row) const;
    std::uint64_t FirstDataColumn() const;
    void ApplySortOrder(const std::vector<std::uint64_t>& order,
                        std::vector<std::uint64_t>* indexes);

    std::vector<Column> m_columns;
    std::vector<std::uint64_t> m_hiddenColumns;
    std::deque<TvCcListRow> m_rows;
    std::vector<std::uint64_t> m_hiddenRows;
    bool m_headerShown = false;
    bool m_headerClickSorts = true;
    std::uint32_t m_gridLines = 0;
    bool m_lastColumnFill = false;
    std::uint64_t m_topRow = 0;
    std::uint64_t m_sortColumn = kNone;
    bool m_sortDescending = false;
    std::int32_t m_appendRowMode = kNoAppendRow;
    wxString m_appendRowPrompt;
    std::int32_t m_dropDownArrowMode = 0;
    int m_fontHeight = 0;
    bool m_verticalDirty = false;
};

class TvCcListModel::UserSort {
public:
    virtual ~UserSort() = default;
    // True when a comes before b in ascending order.
    virtual bool IsLess(const SortItem& a, const SortItem& b, bool descending) = 0;
};
