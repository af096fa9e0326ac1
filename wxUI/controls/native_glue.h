#pragma once
// The few things the controls do on the GTK widgets behind wx windows: focus and Tab order,
// ending text editing, tooltips, text lengths in UTF-16 units, text sizes from the widget's Pango
// layout, the drop-down arrow of a pop-up cell and style sheets of their own. Every function
// accepts a null window and then does nothing and returns null, false or a zero size.

#include <wx/defs.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

#include <cstddef>

class wxDC;
class wxFont;
class wxWindow;

// The window's native widget (its GtkWidget); null for a null window or one without widget.
WXWidget TvCcGetNativeView(wxWindow* window);

// Gives the keyboard focus to a window that sits in a parent.
void TvCcMakeFirstResponder(wxWindow* window);

// Makes `next` follow `window` in the Tab order of their common parent; false when nothing
// changed (null windows, different parents, or `next` already follows).
bool TvCcSetNextKeyView(wxWindow* window, wxWindow* next);
// The window that follows in the Tab order (the next sibling); null at the end.
wxWindow* TvCcGetNextKeyView(wxWindow* window);
// The first following sibling, wrapping round, that is shown, enabled and takes the keyboard
// focus; null when there is none.
wxWindow* TvCcGetNextValidKeyView(wxWindow* window);

// Has GTK take the Tab order of the window and of every window below it again at the next idle
// time, and the order of each window that holds it up to its top-level window, where the window
// itself may have been left out. GTK keeps a container's order as wx gave it when its children
// were added: a child that took no focus then (an empty panel filled later, a field disabled or
// a page hidden then) stays out of it.
void TvCcRefreshTabOrder(wxWindow* window);

// Whether the toolkit is handling a press or release of a pointer button or a touch now: the
// focus it gives then comes from a click.
bool TvCcIsHandlingClick();

// Sends the focused window of the window's top-level window its kill-focus event, so that the
// text it is editing is committed.
void TvCcEndNativeEditing(wxWindow* window);

// Sets the window's tooltip from UTF-8 text; a null text removes it.
void TvCcSetNativeToolTip(wxWindow* window, const char* text);
void TvCcSetToolTip(wxWindow* window, const wxString& text);

// The length of the text in UTF-16 code units (a character outside the BMP counts 2).
std::size_t TvCcGetNativeLength(const wxString& text);
// The characters whose UTF-16 units lie within [location, location + length); the range is
// clipped to the text and a half of a surrogate pair at either end is left out.
wxString TvCcNativeSubstring(const wxString& text, std::size_t location, std::size_t length);

// The size the control's text needs in its font, rounded up: mode 0 and 2 leave the width
// unbounded, any other mode wraps the text at the control's current width.
wxSize TvCcGetCellSizeForBounds(wxWindow* control, int mode);
// The same in the font, or in the widget's style font when the font is not set: the font wx
// gives a control without one of its own, which wx computes the control's whole style anew for.
wxSize TvCcGetCellSizeForBounds(wxWindow* control, int mode, const wxFont& font);
// The size a single-line cell with the text needs in the control's font, rounded up.
wxSize TvCcGetTextCellSize(wxWindow* control, const wxString& text);

// Draws the drop-down arrow of a pop-up cell into the rectangle.
void TvCcDrawPopUpButtonCell(wxDC& dc, const wxRect& rect);

// Adds the CSS to every widget of the default screen, above the theme's.
void TvCcAddScreenStyle(const char* css);
