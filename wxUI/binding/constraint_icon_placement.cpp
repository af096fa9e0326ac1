// Where a constraint icon goes beside its control, and whether a place is taken by another
// control or icon.

#include <wx/notebook.h>
#include <wx/statbox.h>
#include <wx/toplevel.h>

#include "wxUI/binding/constraint_icon.h"
#include "wxUI/binding/exclamation_bitmap.h"
#include "wxUI/controls/slider.h"
#include "wxUI/controls/spin_ctrl.h"
#include "wxUI/controls/window_helpers.h"

namespace {

// The window's rectangle in screen coordinates as far as its parent's client area shows it;
// empty when nothing of it is visible. Screen positions come from the toolkit: a notebook
// page's own position is not relative to the notebook.
wxRect VisibleScreenRect(wxWindow* window) {
    // GetSize is the outer size, so borders count as part of the window.
    wxRect rect(window->GetScreenPosition(), window->GetSize());
    if (rect.width <= 0 || rect.height <= 0) return {};
    wxWindow* const parent = window->GetParent();
    if (window->IsTopLevel() || parent == nullptr) return rect;
    // Only the direct parent clips the rectangle; a top-level window has returned above,
    // unclipped.
    rect.Intersect(wxRect(parent->ClientToScreen(wxPoint(0, 0)), parent->GetClientSize()));
    if (rect.width < 1 || rect.height < 1) return {};
    return rect;
}

// The deepest shown window under the screen point, the icon left out; `root` is searched even
// when hidden.
wxWindow* FindWindowAt(wxWindow* window, wxPoint point, wxWindow const* icon, bool root) {
    // A hidden window takes its whole subtree out of the search. The root is exempt, so places can
    // be worked out before the panel itself is shown.
    if (window == icon || (!root && !window->IsShown())) return nullptr;
    wxWindow* selected = nullptr;
    if (auto* notebook = wxDynamicCast(window, wxNotebook)) {
        selected = notebook->GetCurrentPage();
        if (selected != nullptr)
            if (wxWindow* found = FindWindowAt(selected, point, icon, false)) return found;
    }
    // The first hit in child order wins, and descendants are asked before the window itself, so a
    // button is found rather than the panel under it.
    for (wxWindow* child : window->GetChildren()) {
        if (child == selected) continue;
        if (wxWindow* found = FindWindowAt(child, point, icon, false)) return found;
    }
    wxRect const rect = VisibleScreenRect(window);
    return !rect.IsEmpty() && rect.Contains(point) ? window : nullptr;
}

// The rectangles are joined in screen coordinates, so the two windows need not share a parent. A
// 60 wide field with a 20 wide label touching its right edge gives a width of 80.
wxSize UnionSize(wxWindow* window, wxWindow* companion) {
    if (companion == nullptr) return window->GetSize();
    return window->GetScreenRect().Union(companion->GetScreenRect()).GetSize();
}

}  // namespace

// Dereferences the control unchecked; CalculatePosition calls it only after its own null check.
wxSize PdCcConstraintIcon::GetControlExtent() const {
    wxWindow* const control = m_control.get();
    if (auto* spin = wxDynamicCast(control, TvCcSpinCtrl))
        return UnionSize(spin, spin->GetUnitLabelWindow());
    if (auto* slider = wxDynamicCast(control, TvCcSlider))
        return UnionSize(slider, slider->GetTrailingWindow());
    return control->GetSize();
}

// Worked example: control at (100, 40), 100 x 30, icon 16 x 16, placement 34 (32 + 2). y = 40 +
// (30 - 16) / 2 = 47 and x = 100 + 100 = 200.
wxPoint PdCcConstraintIcon::CalculatePosition() {
    wxWindow* const control = m_control.get();
    if (control == nullptr || GetParent() == nullptr) return {0, 0};
    wxPoint const at = TvCcGetWindowPosition(control, GetParent());
    wxSize const extent = GetControlExtent();
    wxBitmap const& sign = PdCcGetExclamationBitmap();
    wxSize const size = sign.IsOk() ? sign.GetSize() : wxSize(0, 0);

    // An offset place is taken as it is, with no test for neighbours. The test needs all bits
    // clear: placement 1 already means left of the control.
    if (m_placement.IsEqual(kConstraintIconAtOffset)) return at + m_offset;
    int const y = m_placement.IsSet(kConstraintIconCentred)
                      ? at.y + (extent.GetHeight() - size.GetHeight()) / 2
                      : at.y;
    int const gap = m_placement.IsSet(kConstraintIconApart) ? kPdConstraintIconGap : 0;
    int const right = at.x + extent.GetWidth() + gap;
    int const left = at.x - size.GetWidth() - gap;
    bool const onRight = m_placement.IsSet(kConstraintIconRight);
    wxPoint place(onRight ? right : left, y);
    if (!IsPlaceOccupied(place, size)) return place;
    // A right-hand icon never moves to the left side. It covers the control's own right end
    // instead, without the gap: 200 - 16 = 184 in the example.
    if (onRight) return {at.x + extent.GetWidth() - size.GetWidth(), y};
    // A left-hand icon tries the right side next, and returns to the left when both are taken.
    place.x = right;
    if (IsPlaceOccupied(place, size)) place.x = left;
    return place;
}

// Samples the centre and four points two pixels inside the corners, so a neighbour that merely
// touches the icon's edge does not count.
bool PdCcConstraintIcon::IsPlaceOccupied(wxPoint place, wxSize size) {
    if (GetParent() == nullptr) return true;
    int const w = size.GetWidth();
    int const h = size.GetHeight();
    wxPoint const probes[] = {
        {place.x + 2, place.y + 2},         {place.x + w - 2, place.y + h - 2},
        {place.x + w / 2, place.y + h / 2}, {place.x + w - 2, place.y + 2},
        {place.x + 2, place.y + h - 2},
    };
    for (wxPoint const& probe : probes)
        if (IsPointOccupied(GetParent()->ClientToScreen(probe))) return true;
    return false;
}

// No window under the point means it lies outside the visible panel, which counts as occupied.
// Plain panels, static boxes, notebooks and the control's own ancestors are background and leave
// the place free.
bool PdCcConstraintIcon::IsPointOccupied(wxPoint point) {
    wxWindow* const root = m_container.get() != nullptr ? m_container.get() : GetParent();
    wxWindow* const found = FindWindowAt(root, point, this, true);
    if (found == nullptr) return true;
    wxWindow* const control = m_control.get();
    if (found == control || found == this) return false;
    if (wxDynamicCast(found, wxControl) != nullptr &&
        wxDynamicCast(found, wxStaticBox) == nullptr &&
        wxDynamicCast(found, wxNotebook) == nullptr && !TvCcIsAncestorOrSelf(control, found))
        return true;
    // Another icon blocks the place only while shown, because FindWindowAt passes over hidden
    // children.
    return wxDynamicCast(found, PdCcConstraintIcon) != nullptr;
}
