#include "wxUI/controls/tools_scroller.h"

#include <wx/sizer.h>

#include <algorithm>

#include "wxUI/controls/bitmap_button.h"

wxDEFINE_EVENT(TVCC_EVT_TOOLS_SCROLLED, wxMouseEvent);

wxIMPLEMENT_DYNAMIC_CLASS(TvCcToolsScroller, wxScrolledWindow);

// clang-format off
wxBEGIN_EVENT_TABLE(TvCcToolsScroller, wxScrolledWindow)
    EVT_MOUSEWHEEL(TvCcToolsScroller::OnMouseWheel)
wxEND_EVENT_TABLE();
// clang-format on

wxSize TvCcToolsScroller::GetMinSize() const {
    int height = 0;
    for (const wxWindow* child : GetChildren()) height = std::max(height, child->GetMinSize().y);
    return wxSize(30, height);
}

void TvCcToolsScroller::SetScrollbar(int orientation, int position, int thumbSize, int range,
                                     bool refresh) {
    wxScrolledWindow::SetScrollbar(orientation, position, thumbSize, range, refresh);
    if (IsScrollbarShown(orientation)) ShowScrollbars(wxSHOW_SB_NEVER, wxSHOW_SB_NEVER);
}

long TvCcToolsScroller::CountToolsScrolledOut() const {
    const wxSizer* sizer = GetSizer();
    if (!sizer) return 0;
    int unit = 0;
    GetScrollPixelsPerUnit(&unit, nullptr);
    const int scrolled = GetScrollPos(wxHORIZONTAL) * unit;
    long count = 0;
    for (const wxSizerItem* item : sizer->GetChildren()) {
        const auto* button = wxDynamicCast(item->GetWindow(), TvCcBitmapButton);
        if (!button || !button->IsShown()) continue;
        // Children move when the strip scrolls: their place in the strip is the unscrolled one.
        if (CalcUnscrolledPosition(button->GetPosition()).x >= scrolled) break;
        ++count;
    }
    return count;
}

long TvCcToolsScroller::CountToolsFitting() const {
    const wxSizer* sizer = GetSizer();
    if (!sizer) return 0;
    int room = std::max(0, GetClientSize().x);
    long count = 0;
    for (const wxSizerItem* item : sizer->GetChildren()) {
        const auto* button = wxDynamicCast(item->GetWindow(), TvCcBitmapButton);
        if (!button) continue;
        room -= button->GetSize().x;
        if (room < 0) break;
        ++count;
    }
    return count;
}

void TvCcToolsScroller::OnMouseWheel(wxMouseEvent& event) {
    // Not skipped: GTK's scrolled window would scroll by a step of its own as well.
    const int rotation = event.GetWheelRotation();
    if (rotation == 0) return;
    int x = 0;
    int y = 0;
    GetViewStart(&x, &y);
    Scroll(rotation < 0 ? x + 1 : x - 1, y);
    wxMouseEvent scrolled(event);
    scrolled.SetEventType(TVCC_EVT_TOOLS_SCROLLED);
    scrolled.SetEventObject(this);
    GetEventHandler()->ProcessEvent(scrolled);
}
