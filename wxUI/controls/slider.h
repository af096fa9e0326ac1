#pragma once
// The slider of the settings panels: its value set with or without the scroll-changed event, and
// linked caption and trailing windows shown and enabled with it.

#include <wx/slider.h>
#include <wx/weakref.h>

class TvCcSlider : public wxSlider {
public:
    TvCcSlider() = default;

    using wxSlider::SetValue;
    // With notify one wxEVT_SCROLL_CHANGED (position 0) through the slider's own handlers, even
    // when the value did not change; listeners read the value from the slider.
    virtual void SetValue(int value, bool notify);

    // Not owned.
    void SetLabelWindow(wxWindow* window) { m_labelWindow = window; }
    void SetTrailingWindow(wxWindow* window) { m_trailingWindow = window; }
    wxWindow* GetLabelWindow() const { return m_labelWindow.get(); }
    wxWindow* GetTrailingWindow() const { return m_trailingWindow.get(); }

    bool Show(bool show = true) override;
    bool Enable(bool enable = true) override;

private:
    wxWeakRef<wxWindow> m_labelWindow;
    wxWeakRef<wxWindow> m_trailingWindow;

    wxDECLARE_DYNAMIC_CLASS(TvCcSlider);
};
