/*
 * Sets values from code and links the controls to their captions. wx sends no command event for a
 * value set by a call, so the notifying setters build one and run it through the control's
 * handlers. The check box also listens to its caption's mouse events, which Connect binds and
 * unbinds, and turns clicks there into notifying toggles.
 */
#include "wxUI/controls/check_box.h"

wxIMPLEMENT_DYNAMIC_CLASS(TvCcCheckBox, wxCheckBox);
wxIMPLEMENT_DYNAMIC_CLASS(TvCcRadioButton, wxRadioButton);
wxIMPLEMENT_DYNAMIC_CLASS(TvCcRadioPanel, wxPanel);

namespace {

void SendCommand(wxControl* control, wxEventType type) {
    wxCommandEvent event(type, control->GetId());
    event.SetEventObject(control);
    control->HandleWindowEvent(event);
}

}  // namespace

void TvCcCheckBox::SetValue(bool value, bool notify) {
    wxCheckBox::SetValue(value);
    if (notify) SendCommand(this, wxEVT_CHECKBOX);
}

void TvCcCheckBox::Connect(bool connect) {
    wxWindow* label = m_labelWindow.get();
    if (!label) return;
    for (const wxEventTypeTag<wxMouseEvent>* type :
         {&wxEVT_LEFT_DOWN, &wxEVT_LEFT_UP, &wxEVT_LEFT_DCLICK}) {
        const wxEventTypeTag<wxMouseEvent>& tag = *type;
        if (connect) {
            label->Bind(tag, &TvCcCheckBox::OnLabelMouse, this);
        } else {
            label->Unbind(tag, &TvCcCheckBox::OnLabelMouse, this);
        }
    }
}

void TvCcCheckBox::SetLabelWindow(wxWindow* window) {
    // Must run while the old caption is still stored, or its handlers would stay bound.
    Connect(false);
    // A GTK label has no input window, but wx hands the clicks on it from its parent to it.
    m_labelWindow = window;
    Connect(true);
}

void TvCcCheckBox::OnLabelMouse(wxMouseEvent& event) {
    const wxEventType type = event.GetEventType();
    // A double click arrives as down, up, double click, up. The first up and the double click
    // toggle, and the last up is skipped, so it counts as two clicks.
    const bool toggle = (type == wxEVT_LEFT_UP && !m_afterDoubleClick) || type == wxEVT_LEFT_DCLICK;
    if (toggle) {
        SetValue(!GetValue(), true);
        SetFocus();
    }
    if (toggle || type == wxEVT_LEFT_DOWN) {
        // Handlers on the box get a copy that names the box as its source.
        wxMouseEvent forwarded(event);
        forwarded.SetEventObject(this);
        ProcessWindowEvent(forwarded);
    }
    m_afterDoubleClick = type == wxEVT_LEFT_DCLICK;
}

bool TvCcCheckBox::Show(bool show) {
    if (m_labelWindow) m_labelWindow->Show(show);
    return wxCheckBox::Show(show);
}

bool TvCcCheckBox::Enable(bool enable) {
    if (m_labelWindow) m_labelWindow->Enable(enable);
    return wxCheckBox::Enable(enable);
}

void TvCcRadioButton::SetValue(bool value, bool notify) {
    wxRadioButton::SetValue(value);
    if (notify) SendCommand(this, wxEVT_RADIOBUTTON);
}

bool TvCcRadioPanel::Show(bool show) {
    if (m_labelWindow && m_labelWindow->IsShown() != show) m_labelWindow->Show(show);
    return wxPanel::Show(show);
}
