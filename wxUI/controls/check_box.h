#pragma once
// The check box and the radio button of the settings panels: value setters with or without the
// command event, labels wrapped to the control's width, a linked caption window and, for the
// radio button, an untyped client value. The radio panel holds a group of radio buttons and
// shows and hides its caption with itself.

#include <wx/checkbox.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/weakref.h>

#include "wxUI/controls/wrapping_label.h"

class TvCcCheckBox : public TvCcWrappingLabel<wxCheckBox> {
public:
    TvCcCheckBox() = default;

    using wxCheckBox::SetValue;
    // With notify the command event goes through the control's handlers, even when the value
    // did not change.
    virtual void SetValue(bool value, bool notify);

    // A click on the caption toggles the box and sends its event; the caption is shown, hidden,
    // enabled and disabled with the box. Null unlinks.
    void SetLabelWindow(wxWindow* window);
    wxWindow* GetLabelWindow() const { return m_labelWindow.get(); }

    bool Show(bool show = true) override;
    bool Enable(bool enable = true) override;

private:
    void Connect(bool connect);
    void OnLabelMouse(wxMouseEvent& event);

    // Not owned; unlinks itself when the caption goes first.
    wxWeakRef<wxWindow> m_labelWindow;
    bool m_afterDoubleClick = false;

    wxDECLARE_DYNAMIC_CLASS(TvCcCheckBox);
};

class TvCcRadioButton : public TvCcWrappingLabel<wxRadioButton> {
public:
    TvCcRadioButton() = default;

    using wxRadioButton::SetValue;
    virtual void SetValue(bool value, bool notify);
    // The option value the button stands for, in the window's untyped client-data slot.
    virtual void SetClientValue(void* value) { SetClientData(value); }
    virtual void* GetClientValue() const { return GetClientData(); }

    // Stored only: the caption is not kept in step with the button.
    void SetLabelWindow(wxWindow* window) { m_labelWindow = window; }
    wxWindow* GetLabelWindow() const { return m_labelWindow.get(); }
    // Takes effect at the next size event.
    void EnableWrapping(bool enable) { m_wrappingDisabled = !enable; }

protected:
    bool WrapsLabel() const override { return !m_wrappingDisabled; }

private:
    wxWeakRef<wxWindow> m_labelWindow;
    bool m_wrappingDisabled = false;

    wxDECLARE_DYNAMIC_CLASS(TvCcRadioButton);
};

class TvCcRadioPanel : public wxPanel {
public:
    TvCcRadioPanel() = default;

    virtual wxWindow* GetLabelWindow() const { return m_labelWindow.get(); }
    // The code that fills the panel with its buttons links the caption.
    void SetLabelWindow(wxWindow* window) { m_labelWindow = window; }

    bool Show(bool show = true) override;

private:
    wxWeakRef<wxWindow> m_labelWindow;

    wxDECLARE_DYNAMIC_CLASS(TvCcRadioPanel);
};
