#pragma once
// Free helpers on wx windows that the controls and every settings panel use: finding windows in
// a tree, showing, enabling and relabelling only on change, laying out with the containing sizer,
// positions, small font changes and the text order of sorted lists. Every function accepts a null
// window and then does nothing and returns false, null, zero or an empty value.

#include <wx/gdicmn.h>
#include <wx/string.h>

#include <vector>

class wxClassInfo;
class wxSizer;
class wxWindow;

// The first window, depth-first pre-order from the root itself, with exactly this name and, when
// a class is given, of that class.
wxWindow* TvCcFindWindow(const wxString& name, wxWindow* root, const wxClassInfo* classInfo);
// Appends the window's descendants (not the window) of the class (any class when null),
// depth-first pre-order.
void TvCcCollectWindows(wxWindow* window, const wxClassInfo* classInfo,
                        std::vector<wxWindow*>& windows);
// The focused window when it is a descendant of the window and of the class (any when null).
wxWindow* TvCcFindFocusedChild(wxWindow* window, const wxClassInfo* classInfo);
// The candidate is the window or one of its ancestors.
bool TvCcIsAncestorOrSelf(const wxWindow* candidate, wxWindow* window);
// Commits the text still being edited in the window's top-level window.
void TvCcEndEditing(wxWindow* window);

// Each changes the window only when the state differs and returns whether it did.
bool TvCcShow(wxWindow* window, bool show);
bool TvCcEnable(wxWindow* window, bool enable);
bool TvCcSetLabel(wxWindow* window, const wxString& label);

// Lays out the window, then its containing sizer and that sizer's window, and refits the scrolled
// area of the page that is or holds that window; false when the window has no containing sizer.
// Inside a hidden holder (held_layouts.h) it waits there until the holder shows, and is true.
bool TvCcRelayout(wxWindow* window);
// Scrolls each scrolled page that holds the focused window, when the focus lies in the window's
// top-level window, so that the focused window is seen whole (its top when it is taller than the
// page's room): a layout that moved the rows must not leave the field the user is in out of view.
void TvCcKeepFocusedInView(wxWindow* window);
// TvCcRelayout of each window, as one: every window's own layout first, then each sizer, sizer
// window and scrolled page around them once.
void TvCcRelayoutAll(const std::vector<wxWindow*>& windows);
// Shows or hides every item of the sizer (and a static box sizer's box); lays out when anything
// changed or when forced.
void TvCcShowSizerItems(wxSizer* sizer, bool show, bool force);
bool TvCcAreAllChildrenHidden(wxWindow* window, bool deep);
bool TvCcAreAllSizerItemsHidden(wxSizer* sizer, bool deep);

// The window's position in screen coordinates, or in the client coordinates of `relativeTo`.
wxPoint TvCcGetWindowPosition(wxWindow* window, wxWindow* relativeTo);
// The window's client rectangle with its origin in screen coordinates, or in the client
// coordinates of `relativeTo`.
wxRect TvCcGetClientRect(wxWindow* window, wxWindow* relativeTo);

// Scales the window's font pixel size by percent / 100.
void TvCcScaleFont(wxWindow* window, int percent);
void TvCcSetFontUnderlined(wxWindow* window, bool underlined);
void TvCcSetFontBold(wxWindow* window, bool bold);

// The order in which list rows and size entries are sorted: case-insensitive.
bool TvCcStringLessNoCase(const wxString& a, const wxString& b);
