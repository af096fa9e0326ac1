#include "wxUI/controls/wheel_guard.h"

#include <gtk/gtk.h>

#include <wx/choice.h>
#include <wx/eventfilter.h>
#include <wx/listbox.h>
#include <wx/scrolwin.h>
#include <wx/slider.h>
#include <wx/spinbutt.h>
#include <wx/spinctrl.h>
#include <wx/vlbox.h>
#include <wx/window.h>

#include "wxUI/controls/list_ctrl.h"
#include "wxUI/controls/spin_ctrl.h"
#include "wxUI/controls/wheel_gesture.h"
#include "wxUI/controls/window_helpers.h"

namespace {

enum class WheelTaker { kNone, kValue, kList };

// Choices and combo boxes (wxComboBox is a wxChoice here), spin fields and sliders change their
// value on a wheel turn; lists (GTK's own, ours and those drawn row by row) only scroll their
// rows, never their selection.
WheelTaker TakerKind(wxWindow* window) {
    if (wxDynamicCast(window, wxChoice) != nullptr || wxDynamicCast(window, wxSlider) != nullptr ||
        wxDynamicCast(window, wxSpinButton) != nullptr ||
        wxDynamicCast(window, wxSpinCtrl) != nullptr ||
        wxDynamicCast(window, wxSpinCtrlDouble) != nullptr ||
        dynamic_cast<TvCcSpinCtrl*>(window) != nullptr)
        return WheelTaker::kValue;
    if (wxDynamicCast(window, wxListBox) != nullptr ||
        wxDynamicCast(window, wxVListBox) != nullptr ||
        dynamic_cast<TvCcListCtrl*>(window) != nullptr)
        return WheelTaker::kList;
    return WheelTaker::kNone;
}

// The outermost control the window is part of (a spin field's text or button, a list's editor).
wxWindow* TakerOf(wxWindow* window, WheelTaker& kind) {
    wxWindow* taker = nullptr;
    kind = WheelTaker::kNone;
    for (wxWindow* w = window; w != nullptr && !w->IsTopLevel(); w = w->GetParent()) {
        if (WheelTaker const k = TakerKind(w); k != WheelTaker::kNone) {
            taker = w;
            kind = k;
        }
    }
    return taker;
}

// The keyboard focus is in the control. A choice focused by a click holds it in its inner GTK
// button, which wx does not track: the toolkit's own focus widget is asked too.
bool HoldsFocus(wxWindow* control) {
    if (TvCcIsAncestorOrSelf(control, wxWindow::FindFocus())) return true;
    auto* const widget = static_cast<GtkWidget*>(control->GetHandle());
    GtkWidget* const top = widget != nullptr ? gtk_widget_get_toplevel(widget) : nullptr;
    GtkWidget* const focus =
        top != nullptr && GTK_IS_WINDOW(top) ? gtk_window_get_focus(GTK_WINDOW(top)) : nullptr;
    return focus != nullptr && (focus == widget || gtk_widget_is_ancestor(focus, widget));
}

int Orientation(wxMouseEvent const& event) {
    return event.GetWheelAxis() == wxMOUSE_WHEEL_HORIZONTAL ? wxHORIZONTAL : wxVERTICAL;
}

// The nearest scrolled page around the control that has room to scroll along the wheel's axis.
wxScrollHelperBase* PageAround(wxWindow* control, int orientation) {
    for (wxWindow* w = control->GetParent(); w != nullptr && !w->IsTopLevel(); w = w->GetParent()) {
        auto* const page = dynamic_cast<wxScrollHelperBase*>(w);
        if (page != nullptr && w->GetScrollRange(orientation) > w->GetScrollThumb(orientation))
            return page;
    }
    return nullptr;
}

// A focused list that has no more rows that way leaves the wheel to its page, as a user who
// scrolled it to its end goes on scrolling the page. GTK's own list keeps its bars to itself.
bool ListScrollsOn(wxWindow* list, wxMouseEvent const& event) {
    if (wxDynamicCast(list, wxListBox) != nullptr) return true;
    int const orientation = Orientation(event);
    int const position = list->GetScrollPos(orientation);
    if (event.GetWheelRotation() > 0) return position > 0;
    return position + list->GetScrollThumb(orientation) < list->GetScrollRange(orientation);
}

class WheelGuard : public wxEventFilter {
public:
    int FilterEvent(wxEvent& event) override {
        if (event.GetEventType() != wxEVT_MOUSEWHEEL) return Event_Skip;
        WheelTaker kind = WheelTaker::kNone;
        wxWindow* const control = TakerOf(wxDynamicCast(event.GetEventObject(), wxWindow), kind);
        auto& wheel = static_cast<wxMouseEvent&>(event);
        // A focused control that a page's scrolling brought under the pointer lets it go on.
        bool const pointedAt = m_gesture.BeganOver(wheel, control) == control;
        if (control == nullptr) return Event_Skip;
        if (pointedAt && HoldsFocus(control) &&
            (kind != WheelTaker::kList || ListScrollsOn(control, wheel)))
            return Event_Skip;
        wxScrollHelperBase* const page = PageAround(control, Orientation(wheel));
        if (page == nullptr) return kind == WheelTaker::kList ? Event_Skip : Event_Processed;
        page->HandleOnMouseWheel(wheel);
        return Event_Processed;
    }

private:
    TvCcWheelGesture m_gesture;
};

// The installed rule and how many guards hold it; each new rule starts without a gesture.
struct Installed {
    WheelGuard* filter = nullptr;
    int holders = 0;
};

Installed& TheInstalled() {
    static Installed s_installed;
    return s_installed;
}

}  // namespace

TvCcWheelGuard::TvCcWheelGuard() {
    Installed& installed = TheInstalled();
    if (installed.holders++ > 0) return;
    installed.filter = new WheelGuard;
    wxEvtHandler::AddFilter(installed.filter);
}

TvCcWheelGuard::~TvCcWheelGuard() {
    Installed& installed = TheInstalled();
    if (--installed.holders > 0) return;
    wxEvtHandler::RemoveFilter(installed.filter);
    delete installed.filter;
    installed.filter = nullptr;
}
