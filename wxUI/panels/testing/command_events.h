#pragma once
// A user's change of a bound control as the toolkit delivers it: the control's new state, then
// its command event through the window's handlers.

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobut.h>

// Turns the button on (or leaves it as it is) and sends its event.
inline void SendRadioEvent(wxRadioButton* button, bool turnOn = true) {
    if (turnOn) button->SetValue(true);
    wxCommandEvent event(wxEVT_RADIOBUTTON, button->GetId());
    event.SetEventObject(button);
    event.SetInt(button->GetValue() ? 1 : 0);
    button->ProcessWindowEvent(event);
}

inline void SendCheckEvent(wxCheckBox* box, bool checked) {
    box->SetValue(checked);
    wxCommandEvent event(wxEVT_CHECKBOX, box->GetId());
    event.SetEventObject(box);
    event.SetInt(checked ? 1 : 0);
    box->ProcessWindowEvent(event);
}
