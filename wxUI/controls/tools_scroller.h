#pragma once
// The horizontally scrolled strip of panel buttons at the top of the main dialog. Its scroll bars
// are never shown: the strip moves one scroll unit per wheel notch, or by the dialog's paging
// buttons, which count the buttons scrolled out and those that fit.

#include <wx/event.h>
#include <wx/scrolwin.h>

// A copy of the wheel event, from the scroller after it scrolled.
wxDECLARE_EVENT(TVCC_EVT_TOOLS_SCROLLED, wxMouseEvent);

class TvCcToolsScroller : public wxScrolledWindow {
public:
    TvCcToolsScroller() = default;

    // Width 30; height the tallest child's minimum height (0 without children).
    wxSize GetMinSize() const override;
    // The bars keep their ranges, so that the strip can scroll, but are never shown: nothing to
    // drag. (GTK's scroll helper sets its bars here, not through SetScrollbar.)
    void AdjustScrollbars() override;
    // Scrolls the strip's shown children; hidden ones (a hidden button, a panel's constraint
    // icon) are placed afresh when they show.
    void ScrollWindow(int dx, int dy, const wxRect* rect = nullptr) override;

    // Focus scrolls only a button that does not show at all into view: one that shows in part
    // may be under the pointer, and moving it before the release would lose the click.
    bool ShouldScrollToChildOnFocus(wxWindow* child) override;

    // The shown image buttons left of the scroll position, counted from the first.
    long CountToolsScrolledOut() const;
    // The image buttons, shown or not, whose widths fit the client width one after the other.
    long CountToolsFitting() const;

protected:
    // The strip takes a whole number of buttons' widths of the room it is given, centred in it:
    // a button shown in part would show its label cut.
    void DoSetSize(int x, int y, int width, int height, int sizeFlags) override;

private:
    // The width of the shown buttons (one for all); 0 without one.
    int GetButtonWidth() const;
    void OnMouseWheel(wxMouseEvent& event);

    wxDECLARE_DYNAMIC_CLASS(TvCcToolsScroller);
    wxDECLARE_EVENT_TABLE();
};
