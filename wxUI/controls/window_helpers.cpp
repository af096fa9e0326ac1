#include "wxUI/controls/window_helpers.h"

#include <wx/scrolwin.h>

#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/window.h>

#include <algorithm>
#include <climits>

#include "wxUI/controls/held_layouts.h"
#include "wxUI/controls/native_glue.h"

namespace {

bool IsOfClass(const wxWindow* window, const wxClassInfo* classInfo) {
    return !classInfo || window->IsKindOf(classInfo);
}

// A scrolled page's area is kept from its last fit, not recomputed by a layout: a row hidden
// since would otherwise leave blank room to scroll into, and one shown would be cut off.
void FitScrolledArea(wxWindow* page) {
    page->InvalidateBestSize();
    page->FitInside();
    page->Layout();
}

}  // namespace

wxWindow* TvCcFindWindow(const wxString& name, wxWindow* root, const wxClassInfo* classInfo) {
    if (!root) return nullptr;
    if (root->GetName() == name && IsOfClass(root, classInfo)) return root;
    for (wxWindow* child : root->GetChildren()) {
        if (wxWindow* found = TvCcFindWindow(name, child, classInfo)) return found;
    }
    return nullptr;
}

void TvCcCollectWindows(wxWindow* window, const wxClassInfo* classInfo,
                        std::vector<wxWindow*>& windows) {
    if (!window) return;
    for (wxWindow* child : window->GetChildren()) {
        if (!child) continue;
        if (IsOfClass(child, classInfo)) windows.push_back(child);
        TvCcCollectWindows(child, classInfo, windows);
    }
}

wxWindow* TvCcFindFocusedChild(wxWindow* window, const wxClassInfo* classInfo) {
    wxWindow* focus = window ? wxWindow::FindFocus() : nullptr;
    if (!focus || focus == window || !IsOfClass(focus, classInfo)) return nullptr;
    return TvCcIsAncestorOrSelf(window, focus) ? focus : nullptr;
}

bool TvCcIsAncestorOrSelf(const wxWindow* candidate, wxWindow* window) {
    if (!candidate) return false;
    for (const wxWindow* w = window; w; w = w->GetParent()) {
        if (w == candidate) return true;
    }
    return false;
}

void TvCcEndEditing(wxWindow* window) { TvCcEndNativeEditing(window); }

bool TvCcShow(wxWindow* window, bool show) {
    if (!window || window->IsShown() == show) return false;
    window->Show(show);
    return true;
}

bool TvCcEnable(wxWindow* window, bool enable) {
    if (!window || window->IsEnabled() == enable) return false;
    window->Enable(enable);
    return true;
}

bool TvCcSetLabel(wxWindow* window, const wxString& label) {
    if (!window || window->GetLabel() == label) return false;
    window->SetLabel(label);
    return true;
}

namespace {

// What lies around relaid-out windows: their containing sizers that their windows do not place
// themselves, those sizers' windows, and the scrolled pages above the windows that are no pages;
// each once.
struct Around {
    std::vector<wxSizer*> sizers;
    std::vector<wxWindow*> owners;
    std::vector<wxWindow*> pages;

    template <typename T>
    static void Add(std::vector<T*>& parts, T* part) {
        if (std::find(parts.begin(), parts.end(), part) == parts.end()) parts.push_back(part);
    }
    void Add(wxWindow* window) {
        wxSizer* const sizer = window->GetContainingSizer();
        wxWindow* const owner = sizer->GetContainingWindow();
        // The owner's layout places its own sizer: laying that sizer out first would be done twice.
        if (!owner || owner->GetSizer() != sizer) Add(sizers, sizer);
        if (!owner) return;
        Add(owners, owner);
        if (dynamic_cast<wxScrollHelperBase*>(owner)) return;
        // The content of a scrolled page: the page's scrolled area follows it.
        wxWindow* const page = owner->GetParent();
        if (page && owner->GetContainingSizer() && dynamic_cast<wxScrollHelperBase*>(page))
            Add(pages, page);
    }
    // Sizers, then their windows, then the pages, so that a page fits what was laid out in it.
    void Layout() const {
        for (wxSizer* sizer : sizers) sizer->Layout();
        for (wxWindow* owner : owners) {
            if (dynamic_cast<wxScrollHelperBase*>(owner)) {
                FitScrolledArea(owner);
                continue;
            }
            owner->Layout();
            if (std::find(pages.begin(), pages.end(), owner->GetParent()) != pages.end())
                owner->InvalidateBestSize();
        }
        for (wxWindow* page : pages) FitScrolledArea(page);
    }
};

}  // namespace

namespace {

// The window's own layout, or its hold while hidden, with its surroundings to lay out after;
// whether it is held or lies in a sizer.
bool LayOutOwn(Around& around, wxWindow* window) {
    if (TvCcHoldRelayout(window)) return true;
    // A window hidden here lays itself out when it shows; its room is given back now.
    TvCcLayoutOrHold(window);
    if (!window->GetContainingSizer()) return false;
    around.Add(window);
    return true;
}

}  // namespace

bool TvCcRelayout(wxWindow* window) {
    if (!window) return false;
    Around around;
    bool const placed = LayOutOwn(around, window);
    around.Layout();
    return placed;
}

namespace {

// The scroll units that bring the rows [top, bottom] of a page into its room of the height.
int UnitsToShow(int top, int bottom, int room, int unit) {
    int pixels = 0;
    if (bottom > room) pixels = bottom - room;
    if (top - pixels < 0) pixels = top;
    if (pixels > 0) return (pixels + unit - 1) / unit;
    return (pixels - unit + 1) / unit;
}

}  // namespace

void TvCcKeepFocusedInView(wxWindow* window) {
    wxWindow* const focus = wxWindow::FindFocus();
    if (!window || !focus || wxGetTopLevelParent(focus) != wxGetTopLevelParent(window)) return;
    for (wxWindow* page = focus->GetParent(); page && !page->IsTopLevel();
         page = page->GetParent()) {
        auto* const scroller = dynamic_cast<wxScrollHelperBase*>(page);
        if (!scroller) continue;
        int unitX = 0;
        int unitY = 0;
        scroller->GetScrollPixelsPerUnit(&unitX, &unitY);
        if (unitY <= 0) continue;
        const int top = page->ScreenToClient(focus->GetScreenPosition()).y;
        const int units =
            UnitsToShow(top, top + focus->GetSize().y, page->GetClientSize().y, unitY);
        if (units == 0) continue;
        int x = 0;
        int y = 0;
        scroller->GetViewStart(&x, &y);
        scroller->Scroll(-1, std::max(0, y + units));
    }
}

void TvCcRelayoutAll(const std::vector<wxWindow*>& windows) {
    Around around;
    for (wxWindow* window : windows)
        if (window) LayOutOwn(around, window);
    around.Layout();
}

void TvCcShowSizerItems(wxSizer* sizer, bool show, bool force) {
    if (!sizer) return;
    bool changed = false;
    for (wxSizerItem* item : sizer->GetChildren()) {
        if (item->IsShown() == show) continue;
        item->Show(show);
        changed = true;
    }
    if (auto* boxSizer = dynamic_cast<wxStaticBoxSizer*>(sizer)) {
        wxStaticBox* box = boxSizer->GetStaticBox();
        if (box && box->IsShown() != show) {
            box->Show(show);
            changed = true;
        }
    }
    if (!changed && !force) return;
    if (wxWindow* owner = sizer->GetContainingWindow()) {
        owner->Layout();
    } else {
        sizer->Layout();
    }
}

bool TvCcAreAllChildrenHidden(wxWindow* window, bool deep) {
    if (!window) return false;
    for (wxWindow* child : window->GetChildren()) {
        if (child->IsShown()) return false;
        if (deep && child->GetSizer() && !TvCcAreAllSizerItemsHidden(child->GetSizer(), true)) {
            return false;
        }
    }
    return !window->GetSizer() || TvCcAreAllSizerItemsHidden(window->GetSizer(), deep);
}

bool TvCcAreAllSizerItemsHidden(wxSizer* sizer, bool deep) {
    if (!sizer) return false;
    if (!deep) return !sizer->AreAnyItemsShown();
    for (wxSizerItem* item : sizer->GetChildren()) {
        if (wxWindow* window = item->GetWindow()) {
            if (item->IsShown() || !TvCcAreAllChildrenHidden(window, true)) return false;
        } else if (wxSizer* inner = item->GetSizer()) {
            if (!TvCcAreAllSizerItemsHidden(inner, true)) return false;
        }
    }
    return true;
}

wxPoint TvCcGetWindowPosition(wxWindow* window, wxWindow* relativeTo) {
    if (!window || !window->GetParent()) return wxPoint(0, 0);
    const wxPoint screen = window->GetParent()->ClientToScreen(window->GetPosition());
    return relativeTo ? relativeTo->ScreenToClient(screen) : screen;
}

wxRect TvCcGetClientRect(wxWindow* window, wxWindow* relativeTo) {
    if (!window) return wxRect(0, 0, 0, 0);
    const wxPoint screen = window->ClientToScreen(window->GetClientAreaOrigin());
    return wxRect(relativeTo ? relativeTo->ScreenToClient(screen) : screen,
                  window->GetClientSize());
}

void TvCcScaleFont(wxWindow* window, int percent) {
    wxFont font = window ? window->GetFont() : wxFont();
    if (!font.IsOk()) return;
    const wxSize size = font.GetPixelSize();
    const long long width = static_cast<long long>(size.x) * percent / 100;
    const long long height = static_cast<long long>(size.y) * percent / 100;
    // wx refuses a zero height; a size that does not fit an int is no font either.
    if (height <= 0 || height > INT_MAX || width < 0 || width > INT_MAX) return;
    font.SetPixelSize(wxSize(static_cast<int>(width), static_cast<int>(height)));
    window->SetFont(font);
}

void TvCcSetFontUnderlined(wxWindow* window, bool underlined) {
    wxFont font = window ? window->GetFont() : wxFont();
    if (!font.IsOk()) return;
    font.SetUnderlined(underlined);
    window->SetFont(font);
}

void TvCcSetFontBold(wxWindow* window, bool bold) {
    wxFont font = window ? window->GetFont() : wxFont();
    if (!font.IsOk()) return;
    font.SetWeight(bold ? wxFONTWEIGHT_BOLD : wxFONTWEIGHT_NORMAL);
    window->SetFont(font);
}

bool TvCcStringLessNoCase(const wxString& a, const wxString& b) { return a.CmpNoCase(b) < 0; }
