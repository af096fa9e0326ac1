#pragma once
// Layouts held while windows are not showing. A window marked as a holder (a settings panel) keeps
// the relayouts asked for itself and its descendants while it is hidden, each once, and runs them
// when it is shown again, before the toolkit paints it: a setting changed on another page then
// lays out nothing that is not on screen, however often the page's windows change. Any other
// hidden window keeps its own layout the same way, until it shows.

class wxWindow;

// Marks the window as a holder; a window marked already stays as it is.
void TvCcHoldLayoutsWhileHidden(wxWindow* holder);
// The window's relayout (TvCcRelayout) waits in the nearest hidden (or kept) holder among its
// ancestors below the top-level window, or in the window itself when it is a marked holder; false
// when there is none and the layout is to be done now.
bool TvCcHoldRelayout(wxWindow* window);
// The window's own layout (wxWindow::Layout) now, or held in the holder that would hold its
// relayout, or, when the window itself is hidden, until it shows; true when it ran now.
bool TvCcLayoutOrHold(wxWindow* window);
// Runs what the holder holds: the windows' own layouts, then their relayouts as one
// (TvCcRelayoutAll); a layout that waits in a holder further up, still hidden, moves there.
void TvCcRunHeldLayouts(wxWindow* holder);
// Whether the holder holds any layout.
bool TvCcHoldsLayouts(const wxWindow* holder);

// While one lives, the holder holds as if it were hidden and showing it runs nothing it holds:
// whoever shows it gives it its place and lays it out first, then runs the held layouts once,
// at the holder's real size.
class TvCcHeldLayoutsKept {
public:
    explicit TvCcHeldLayoutsKept(wxWindow* holder);
    ~TvCcHeldLayoutsKept();
    TvCcHeldLayoutsKept(const TvCcHeldLayoutsKept&) = delete;
    TvCcHeldLayoutsKept& operator=(const TvCcHeldLayoutsKept&) = delete;

private:
    wxWindow* m_holder;
};
