#include "wxUI/controls/tools_scroller.h"

#include <gtk/gtk.h>
#include <wx/sizer.h>

#include <algorithm>
#include <vector>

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

void TvCcToolsScroller::AdjustScrollbars() {
    wxScrolledWindow::AdjustScrollbars();
    // wx's "never" makes GTK size the window to its content; "external" only hides the bars.
    auto* window = GTK_SCROLLED_WINDOW(GetHandle());
    if (!window) return;
    GtkPolicyType horizontal = GTK_POLICY_EXTERNAL;
    GtkPolicyType vertical = GTK_POLICY_EXTERNAL;
    gtk_scrolled_window_get_policy(window, &horizontal, &vertical);
    if (horizontal != GTK_POLICY_EXTERNAL || vertical != GTK_POLICY_EXTERNAL) {
        gtk_scrolled_window_set_policy(window, GTK_POLICY_EXTERNAL, GTK_POLICY_EXTERNAL);
        // Hidden now, as the window's next allocation would hide them: until then they would
        // show over the strip.
        for (GtkWidget* bar : {gtk_scrolled_window_get_hscrollbar(window),
                               gtk_scrolled_window_get_vscrollbar(window)})
            if (bar != nullptr) gtk_widget_set_child_visible(bar, FALSE);
    }
}

void TvCcToolsScroller::ScrollWindow(int dx, int dy, const wxRect* rect) {
    // wx moves the allocation of every child widget by the offset, and GTK refuses (with a
    // critical) to allocate a hidden one. For that moment a hidden child counts as shown to GTK
    // but is kept unmapped, so nothing of it appears.
    std::vector<GtkWidget*> hidden;
    for (wxWindow* child : GetChildren()) {
        GtkWidget* widget = child->GetHandle();
        if (!widget || gtk_widget_get_visible(widget)) continue;
        gtk_widget_set_child_visible(widget, FALSE);
        gtk_widget_show(widget);
        hidden.push_back(widget);
    }
    wxScrolledWindow::ScrollWindow(dx, dy, rect);
    for (GtkWidget* widget : hidden) {
        gtk_widget_hide(widget);
        gtk_widget_set_child_visible(widget, TRUE);
    }
}

bool TvCcToolsScroller::ShouldScrollToChildOnFocus(wxWindow* child) {
    // Children sit where the strip shows them, scrolled.
    return !GetClientRect().Intersects(child->GetRect()) &&
           wxScrolledWindow::ShouldScrollToChildOnFocus(child);
}

int TvCcToolsScroller::GetButtonWidth() const {
    for (const wxWindow* child : GetChildren())
        if (wxDynamicCast(child, TvCcBitmapButton) != nullptr && child->IsShown())
            return child->GetSize().x;
    return 0;
}

void TvCcToolsScroller::DoSetSize(int x, int y, int width, int height, int sizeFlags) {
    const int unit = GetButtonWidth();
    if (unit > 0 && width > unit && x != wxDefaultCoord) {
        const int whole = width / unit * unit;
        x += (width - whole) / 2;
        width = whole;
    }
    wxScrolledWindow::DoSetSize(x, y, width, height, sizeFlags);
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
    event.Skip();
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
