/*
 * Carries out on the GTK side what the controls need for focus, Tab order, tooltips, text sizes,
 * drawing and style sheets. TvCcGetNativeView is the common gate: a null window and one without a
 * widget leave a function by the same early return. The Tab order is the order of the parent's
 * child list; it is changed and read there, while TvCcRefreshTabOrder only raises flags that wx
 * acts on when idle. The text sizes all come from LayoutSize. No state is kept here between calls.
 */
#include "wxUI/controls/native_glue.h"

#include <gtk/gtk.h>
#include <wx/control.h>
#include <wx/dc.h>
#include <wx/fontutil.h>
#include <wx/renderer.h>
#include <wx/toplevel.h>
#include <wx/window.h>

#include <cmath>

namespace {

// The size of the text laid out by Pango in the font, else in the widget's own; wrapped at `width`
// when positive.
wxSize LayoutSize(wxWindow* window, const wxString& text, int width, const wxFont& font) {
    GtkWidget* widget = static_cast<GtkWidget*>(TvCcGetNativeView(window));
    if (!widget) return wxSize(0, 0);
    // The layout starts out with the widget's own font, which stays in force when `font` is not
    // set. It is a new reference, given back below once the extents are read.
    PangoLayout* layout = gtk_widget_create_pango_layout(widget, text.utf8_str());
    if (font.IsOk())
        pango_layout_set_font_description(layout, font.GetNativeFontInfo()->description);
    if (width > 0) {
        // Pango takes the width in its own units, PANGO_SCALE to a pixel. A word wider than the
        // line is broken between characters, so that one long word keeps to the width too.
        pango_layout_set_width(layout, width * PANGO_SCALE);
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    }
    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    g_object_unref(layout);
    // Rounded up so that no fraction of a pixel is cut off: at 1024 units to a pixel, 1025 units
    // give 2.
    return wxSize(PANGO_PIXELS_CEIL(logical.width), PANGO_PIXELS_CEIL(logical.height));
}

// A window without a widget ends its branch. Top-level children are left out, as a dialog has a
// Tab order of its own.
void RefreshTabOrderBelow(wxWindow* window) {
    if (!TvCcGetNativeView(window)) return;
    window->m_dirtyTabOrder = true;
    for (wxWindow* child : window->GetChildren())
        if (!child->IsTopLevel()) RefreshTabOrderBelow(child);
}

}  // namespace

WXWidget TvCcGetNativeView(wxWindow* window) { return window ? window->GetHandle() : nullptr; }

void TvCcMakeFirstResponder(wxWindow* window) {
    if (TvCcGetNativeView(window) && window->GetParent()) window->SetFocus();
}

bool TvCcSetNextKeyView(wxWindow* window, wxWindow* next) {
    if (!TvCcGetNativeView(window) || !TvCcGetNativeView(next) || window == next) return false;
    if (!window->GetParent() || window->GetParent() != next->GetParent()) return false;
    // Tested before the move, so that a repeated call reports no change. With siblings a, b, c,
    // putting c after a gives a, c, b.
    if (window->GetNextSibling() == next) return false;
    next->MoveAfterInTabOrder(window);
    return true;
}

wxWindow* TvCcGetNextKeyView(wxWindow* window) {
    return TvCcGetNativeView(window) ? window->GetNextSibling() : nullptr;
}

wxWindow* TvCcGetNextValidKeyView(wxWindow* window) {
    if (!TvCcGetNativeView(window) || !window->GetParent()) return nullptr;
    const wxWindowList& siblings = window->GetParent()->GetChildren();
    auto self = siblings.Find(window);
    // Starts behind the window and goes on from the first sibling after the last one. Coming back
    // to the window ends the search, so an only child gets null and the window is never its own
    // answer.
    for (auto node = self->GetNext() ? self->GetNext() : siblings.GetFirst(); node != self;
         node = node->GetNext() ? node->GetNext() : siblings.GetFirst()) {
        wxWindow* candidate = node->GetData();
        if (!candidate->IsTopLevel() && candidate->IsShown() && candidate->IsEnabled() &&
            candidate->AcceptsFocusFromKeyboard()) {
            return candidate;
        }
    }
    return nullptr;
}

void TvCcRefreshTabOrder(wxWindow* window) {
    if (!TvCcGetNativeView(window)) return;
    RefreshTabOrderBelow(window);
    if (window->IsTopLevel()) return;
    for (wxWindow* holder = window->GetParent(); holder != nullptr; holder = holder->GetParent()) {
        // Marked before the top-level test, so that the top-level window's own order is renewed as
        // well.
        if (TvCcGetNativeView(holder)) holder->m_dirtyTabOrder = true;
        if (holder->IsTopLevel()) break;
    }
}

bool TvCcIsHandlingClick() {
    // GTK hands out a copy, which has to be freed, and null when no event is being handled.
    GdkEvent* const event = gtk_get_current_event();
    if (event == nullptr) return false;
    bool clicked = false;
    switch (gdk_event_get_event_type(event)) {
        case GDK_BUTTON_PRESS:
        case GDK_2BUTTON_PRESS:
        case GDK_3BUTTON_PRESS:
        case GDK_BUTTON_RELEASE:
        case GDK_TOUCH_BEGIN:
        case GDK_TOUCH_END:
            clicked = true;
            break;
        default:
            break;
    }
    gdk_event_free(event);
    return clicked;
}

void TvCcEndNativeEditing(wxWindow* window) {
    if (!TvCcGetNativeView(window)) return;
    wxWindow* focus = wxWindow::FindFocus();
    if (!focus || wxGetTopLevelParent(focus) != wxGetTopLevelParent(window)) return;
    // The handlers run before this returns, but the focus itself stays where it is: the same field
    // gets the event again when it really loses the focus.
    wxFocusEvent event(wxEVT_KILL_FOCUS, focus->GetId());
    event.SetEventObject(focus);
    focus->HandleWindowEvent(event);
}

void TvCcSetNativeToolTip(wxWindow* window, const char* text) {
    if (!TvCcGetNativeView(window)) return;
    // An empty text removes the tooltip just as a null one does.
    if (text && *text) {
        window->SetToolTip(wxString::FromUTF8(text));
    } else {
        window->UnsetToolTip();
    }
}

void TvCcSetToolTip(wxWindow* window, const wxString& text) {
    TvCcSetNativeToolTip(window, text.utf8_str());
}

std::size_t TvCcGetNativeLength(const wxString& text) {
    std::size_t units = 0;
    for (wxUniChar c : text) units += c.GetValue() > 0xFFFF ? 2u : 1u;
    return units;
}

wxString TvCcNativeSubstring(const wxString& text, std::size_t location, std::size_t length) {
    // Location plus length may exceed SIZE_MAX; the end then stops there instead of wrapping round
    // to a small number. Location 4 with length SIZE_MAX thus reads to the end of the text.
    const std::size_t end = length > SIZE_MAX - location ? SIZE_MAX : location + length;
    wxString result;
    std::size_t unit = 0;
    for (wxUniChar c : text) {
        if (unit >= end) break;
        if (c.GetValue() > 0xFFFF) {
            // A pair cut by the range has no character to show.
            if (unit >= location && unit + 2 <= end) result += c;
            unit += 2;
        } else {
            if (unit >= location) result += c;
            unit += 1;
        }
    }
    return result;
}

wxSize TvCcGetCellSizeForBounds(wxWindow* control, int mode) {
    return control ? TvCcGetCellSizeForBounds(control, mode, control->GetFont()) : wxSize(0, 0);
}

wxSize TvCcGetCellSizeForBounds(wxWindow* control, int mode, const wxFont& font) {
    if (!TvCcGetNativeView(control)) return wxSize(0, 0);
    auto* labelled = dynamic_cast<wxControl*>(control);
    // A control's label comes without its mnemonic markers, which are not drawn as text; other
    // windows give their label as it is.
    const wxString text = labelled ? labelled->GetLabelText() : control->GetLabel();
    const bool unboundedWidth = mode == 0 || mode == 2;
    // A width of 0 means unbounded to LayoutSize, so a control with no width yet is measured at 1
    // pixel to keep the wrapping.
    return LayoutSize(control, text, unboundedWidth ? 0 : std::max(1, control->GetSize().x), font);
}

wxSize TvCcGetTextCellSize(wxWindow* control, const wxString& text) {
    return control ? LayoutSize(control, text, 0, control->GetFont()) : wxSize(0, 0);
}

void TvCcDrawPopUpButtonCell(wxDC& dc, const wxRect& rect) {
    wxRendererNative::Get().DrawDropArrow(dc.GetWindow(), dc, rect, 0);
}

void TvCcAddScreenStyle(const char* css) {
    GtkCssProvider* provider = gtk_css_provider_new();
    // The length -1 says that the text ends at its null byte. With no error argument, a CSS
    // mistake is not reported to the caller.
    gtk_css_provider_load_from_data(provider, css, -1, nullptr);
    gtk_style_context_add_provider_for_screen(gdk_screen_get_default(),
                                              GTK_STYLE_PROVIDER(provider),
                                              GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    // The screen holds its own reference, so the style outlives this one. Each call adds a further
    // provider.
    g_object_unref(provider);
}
