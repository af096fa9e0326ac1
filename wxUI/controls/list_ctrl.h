#pragma once
// TvCcListCtrl: the owner-drawn table of the control library, a panel with a header of columns
// above rows of cells. Its rows, columns, cells and sorting are TvCcListModel's; this class adds
// the window: the list's font, the header height from the native renderer, rectangles and hit
// tests, vertical scrolling by rows and horizontal scrolling by pixels on the window's own
// scroll bars, and the update lock that turns a batch of changes into one scroll-bar update and
// one repaint.

#include <wx/arrstr.h>
#include <wx/panel.h>
#include <wx/weakref.h>
#include <wx/xrc/xmlres.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "wxUI/controls/list_ctrl_event.h"
#include "wxUI/controls/list_model.h"

class wxBrush;
class wxChoice;
class wxDC;
class wxTextCtrl;

class TvCcListCtrl : public wxPanel, public TvCcListModel {
public:
    class TvCcListCtrlControlWrapper;

    // Defers the list's refreshes and scroll-bar changes while it lives; the list must outlive
    // it. Locks nest; the last one to go applies what was deferred.
    class UpdateLock {
    public:
        UpdateLock() = default;
        explicit UpdateLock(TvCcListCtrl* list) { Lock(list); }
        ~UpdateLock() { Release(); }
        UpdateLock(const UpdateLock&) = delete;
        UpdateLock& operator=(const UpdateLock&) = delete;

        // Releases a list held before; locking the held list again does nothing.
        void Lock(TvCcListCtrl* list);

    private:
        void Release();

        TvCcListCtrl* m_list = nullptr;
    };

    TvCcListCtrl();
    ~TvCcListCtrl() override;

    // The style is forced to scroll bars, a themed border, Tab traversal and all keys.
    [[nodiscard]] bool Create(wxWindow* parent, wxWindowID id = wxID_ANY,
                              const wxPoint& position = wxDefaultPosition,
                              const wxSize& size = wxDefaultSize, long style = 0,
                              const wxString& name = "TvCcListCtrl");

    bool SetFont(const wxFont& font) override;

    // The native header button height while the header is shown, else 0.
    virtual int GetHeaderHeight() const;
    int GetRowsAreaHeight() const override;
    // A prompt wider than the list goes on over further lines of its row, up to
    // kAppendRowPromptLines; the last of them takes the rest of a longer one.
    static constexpr std::size_t kAppendRowPromptLines = 3;
    wxArrayString GetAppendRowPromptLines() const;
    int GetAppendRowHeight() const override;

    // Client coordinates.
    wxRect GetHeaderRect() const;
    [[nodiscard]] bool GetRowRect(std::uint64_t row, wxRect& rect) const;
    [[nodiscard]] bool GetCellRect(std::uint64_t row, std::uint64_t column, wxRect& rect) const;

    std::uint64_t HitTestRow(int x, int y, bool beyondColumns) const;
    // onBorder, when given, is written only when a column matched.
    std::uint64_t HitTestColumn(int x, bool* onBorder) const;
    void HitTest(int x, int y, std::uint64_t& row, std::uint64_t& column) const;
    using wxPanel::HitTest;
    std::uint64_t HitTestHeader(int x, int y, bool* onBorder) const;

    // Move the top row; true when it changed.
    bool ScrollLines(int lines) override;
    bool ScrollPages(int pages) override;

    void UpdateHorizontalScrollbar();
    // Scrolls the columns to the pixel offset (kept within them).
    void SetHorizontalOffset(int offset);
    void RefreshRow(std::uint64_t row) override;
    void RefreshHeader() override;

    // While locked these record instead of acting (see UpdateLock).
    void Refresh(bool eraseBackground = true, const wxRect* rect = nullptr) override;
    void SetScrollbar(int orientation, int position, int thumb, int range,
                      bool refresh = true) override;
    void SetScrollPos(int orientation, int position, bool refresh = true) override;
    int GetScrollPos(int orientation) const override;
    int GetScrollThumb(int orientation) const override;
    int GetScrollRange(int orientation) const override;

    bool IsUpdateLocked() const override { return m_deferred.lockCount > 0; }
    // Whether the last scroll-bar update needed the bar.
    bool IsHorizontalScrollbarShown() const { return m_horizontalShown; }
    bool IsVerticalScrollbarShown() const { return m_verticalShown; }

    // The list itself takes the focus, also while it holds an editor; it never passes it on.
    void SetFocus() override { wxWindow::SetFocus(); }
    void SetCanFocus(bool) override { wxPanel::SetCanFocus(true); }
    bool AcceptsFocus() const override { return true; }
    bool AcceptsFocusFromKeyboard() const override { return true; }

    // Sends a synthetic left press and release at the centre of the cell, when it is on screen.
    void ClickCell(std::uint64_t row, std::uint64_t column);

    // -----------------------------------------------------------------------------------------
    // In-place editing: one editor at a time, over a cell of kind 2, 3 or 4 or the append row

    // A new editor, not created yet (the list creates it); null for the list's own kind.
    virtual wxTextCtrl* CreateTextEditor(std::uint64_t row, std::uint64_t column);
    virtual void BeginTextEdit(std::uint64_t row, std::uint64_t column);
    virtual wxChoice* CreateChoiceEditor(std::uint64_t row, std::uint64_t column);
    // Opens the choice's entries as a pop-up menu at the cell and returns when it closes.
    virtual void BeginCellEdit(std::uint64_t row, std::uint64_t column);
    // How an open edit ends; on losing the focus a choice cancels, a text accepts.
    enum class EditEnd : unsigned char { kAsOnFocusLoss, kAccept, kCancel };
    // False when no edit is open.
    bool EndEdit(EditEnd end);
    // The open edit's wrapper; null when none.
    TvCcListCtrlControlWrapper* GetCurrentEditor() const { return m_currentEditor; }

protected:
    // -----------------------------------------------------------------------------------------
    // Painting, through painters that a subclass may replace one by one. Rectangles are in
    // client coordinates; a content rectangle is a cell's rectangle less its margins, which the
    // image and expander painters narrow for those that follow. `pointer` is the mouse position
    // read at the start of the paint.

    // How DrawTextInRect draws: wx alignment flags, the rectangle, the colour state (0 normal,
    // 1 disabled, 2 selected, any other value the device context's colour), bold, italic.
    struct TextLook {
        int alignment = 0;
        wxRect rect;
        std::int32_t colourState = 0;
        bool bold = false;
        bool italic = false;
    };

    virtual void DrawHeader(wxDC& dc, const wxRect* rect, const wxPoint& pointer);
    virtual void DrawCellBackgrounds(wxDC& dc, const wxRect* rowRect, std::uint64_t row);
    virtual void DrawGridLines(wxDC& dc, const wxRect* rowRect, std::uint64_t row);
    virtual void DrawRowBackground(wxDC& dc, const wxRect* rowRect, std::uint64_t row,
                                   const wxPoint& pointer, const wxBrush& defaultBrush);
    virtual void DrawFocusRect(wxDC& dc, const wxRect* rowRect, std::uint64_t row);
    virtual void DrawRowCells(wxDC& dc, const wxRect* rowRect, std::uint64_t row,
                              const wxPoint& pointer);
    virtual void DrawCellImage(wxDC& dc, std::uint64_t row, std::uint64_t column, wxRect* content);
    virtual void DrawCheckBox(wxDC& dc, std::uint64_t row, std::uint64_t column, wxRect* content,
                              const wxPoint& pointer);
    virtual void DrawExpander(wxDC& dc, std::uint64_t row, std::uint64_t column, wxRect* content,
                              const wxPoint& pointer);
    virtual void DrawCellText(wxDC& dc, std::uint64_t row, std::uint64_t column, wxRect* content,
                              const wxPoint& pointer, const wxRect* cell, bool showArrow,
                              const wxRect* arrow);
    virtual void DrawMarker(wxDC& dc, std::uint64_t row, std::uint64_t column, wxRect* content,
                            const wxPoint& pointer, const wxRect* cell);
    virtual void DrawDropDownArrow(wxDC& dc, std::uint64_t row, std::uint64_t column,
                                   const wxRect* rowRect, const wxPoint& pointer,
                                   const wxRect* cell, bool showArrow, const wxRect* arrow);
    // Draws one line, shortened with an ellipsis when it does not fit; line counts from 1.
    virtual void DrawTextInRect(wxDC& dc, std::uint64_t row, std::uint64_t column,
                                const wxString& text, int line, const TextLook& look);
    virtual void DrawAppendRow(wxDC& dc, const wxRect* rowRect);

    // Paints the whole list (header over rows) into the device context.
    void PaintAll(wxDC& dc);
    // Hover marks: bit 0 the header, bit 1 the hover row must be repainted when the pointer
    // leaves it.
    static constexpr std::uint8_t kHoverHeader = 1;
    static constexpr std::uint8_t kHoverRow = 2;
    std::uint8_t GetHoverFlags() const { return m_hoverFlags; }
    std::uint64_t GetHoverRow() const { return m_hoverRow; }
    void MarkHoverRow(std::uint64_t row);

    std::int64_t MeasureTextWidth(const wxString& text, bool bold, bool italic) const override;
    void RefreshAll() override { Refresh(); }
    void PostSelectionChanged() override;
    void SendSorted(std::uint64_t column) override;
    void SendToggled(std::uint64_t row, std::uint64_t column) override;
    void ApplyVerticalScrollbar(const ScrollbarValues& values) override;
    // Rows that change end an open edit.
    void OnRowsChanged() override;
    void OnColumnsChanged() override;

private:
    // A scroll-bar call recorded under the lock: kind 0 none, 1 SetScrollbar, 2 SetScrollPos.
    struct PendingScrollbar {
        std::int32_t kind = 0;
        int position = 0;
        int thumb = 0;
        int range = 0;
    };
    struct DeferredUpdate {
        std::uint64_t lockCount = 0;
        bool refresh = false;
        bool erase = false;
        PendingScrollbar horizontal;
        PendingScrollbar vertical;
    };

    PendingScrollbar* Pending(int orientation);
    const PendingScrollbar* Pending(int orientation) const;
    void ApplyDeferredUpdates();
    // The row template: x and width of the rows at the header's bottom, height 0.
    wxRect GetRowTemplate() const;
    std::int64_t ColumnLeft(std::uint64_t column) const;

    // Steps 1 to 5 of opening an editor: false when nothing opens; else the editor's place and
    // the edited column.
    [[nodiscard]] bool PlaceEditor(std::uint64_t row, std::uint64_t& column, wxRect& place);
    // Sends the started event; unless a handler vetoes, the editor becomes the open one.
    [[nodiscard]] bool AttachEditor(wxWindow* editor, std::uint64_t row, std::uint64_t column);
    // The wrapper has finished: forgets it and deletes it once the current event is over.
    void RetireEditor(TvCcListCtrlControlWrapper* wrapper);
    void OnDeleteLater(wxCommandEvent& event);
    // Kind 3 cells take the accepted text themselves.
    void OnAutoTextEditEvent(TvCcListCtrlEvent& event);

    void OnPaint(wxPaintEvent& event);
    // The background rectangle of a row: as the row, one pixel wider and as high without grid
    // lines, one pixel less high with them.
    wxRect RowBackgroundRect(const wxRect& rowRect) const;
    // Neither Control nor Shift is held (read once per paint).
    bool IsHotAllowed() const { return m_noModifierHeld; }

    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnLeftDoubleClick(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnLeaveWindow(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    void OnFocusChange(wxFocusEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    // The cursor, the tooltip and the hover repaints for the pointer at the point.
    void TrackPointer(const wxPoint& point, bool shift, bool meta);
    // Moves the tooltip tracker to the cell (kNone for none): clears the tooltip and asks the
    // handlers for the new cell's.
    void TrackToolTip(std::uint64_t row, std::uint64_t column);
    void ClearHoverRow();
    // The Left and Right keys on a row without expander: one pixel sideways.
    void ScrollSideways(int pixels);

    void OnScroll(wxScrollWinEvent& event);
    void ScrollVertically(wxEventType type, int position);
    void ScrollHorizontally(wxEventType type, int position);
    void OnMouseWheel(wxMouseEvent& event);
    void OnSize(wxSizeEvent& event);

    DeferredUpdate m_deferred;
    // The horizontal scroll position last asked for.
    int m_horizontalOffset = 0;
    bool m_horizontalShown = false;
    bool m_verticalShown = false;
    // Every wrapper not deleted yet: the open one and those waiting for deletion.
    std::vector<std::unique_ptr<TvCcListCtrlControlWrapper>> m_editors;
    TvCcListCtrlControlWrapper* m_currentEditor = nullptr;
    std::uint8_t m_hoverFlags = 0;
    std::uint64_t m_hoverRow = kNone;
    // The column whose border is being dragged.
    std::uint64_t m_resizingColumn = kNone;
    bool m_noModifierHeld = true;
    // The cell the tooltip tracker is on.
    std::uint64_t m_toolTipRow = kNone;
    std::uint64_t m_toolTipColumn = kNone;

    wxDECLARE_DYNAMIC_CLASS(TvCcListCtrl);
    wxDECLARE_EVENT_TABLE();
};

// Creates "TvCcListCtrl" nodes (or their subclass): id, position, size, style (default 0), name
// and the standard window properties.
class TvCcListCtrlXmlHandler : public wxXmlResourceHandler {
public:
    TvCcListCtrlXmlHandler();
    wxObject* DoCreateResource() override;
    bool CanHandle(wxXmlNode* node) override;

private:
    wxDECLARE_DYNAMIC_CLASS(TvCcListCtrlXmlHandler);
};
