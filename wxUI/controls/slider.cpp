/*
 * Sends the scroll-changed event itself after a value set in code, and passes show and enable
 * calls on to the linked windows before the slider.
 */
#include "wxUI/controls/slider.h"

wxIMPLEMENT_DYNAMIC_CLASS(TvCcSlider, wxSlider);

void TvCcSlider::SetValue(int value, bool notify) {
    wxSlider::SetValue(value);
    if (!notify) return;
    wxScrollEvent event(wxEVT_SCROLL_CHANGED, GetId(), 0, 0);
    event.SetEventObject(this);
    HandleWindowEvent(event);
}

bool TvCcSlider::Show(bool show) {
    if (wxWindow* label = GetLabelWindow()) label->Show(show);
    if (wxWindow* trailing = GetTrailingWindow()) trailing->Show(show);
    // The result speaks for the slider alone, not for the linked windows.
    return wxSlider::Show(show);
}

bool TvCcSlider::Enable(bool enable) {
    if (wxWindow* label = GetLabelWindow()) label->Enable(enable);
    if (wxWindow* trailing = GetTrailingWindow()) trailing->Enable(enable);
    return wxSlider::Enable(enable);
}
