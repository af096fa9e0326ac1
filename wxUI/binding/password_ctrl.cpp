/*
 * Binds a masked password control with a re-entry field to a text setting. BindToSetting sets the
 * limits and the converter, shows the stored password and registers OnBoundEvent, which runs when
 * an entry field loses focus and writes a confirmed password back. In the other direction,
 * ShowBoundValue brings a changed setting into the control. Stored text goes through the same
 * converter both when it is shown and when it is compared, so an unedited password is recognised
 * as such.
 */
#include "wxUI/binding/password_ctrl.h"

#include <wx/stattext.h>

#include <algorithm>
#include <string>
#include <utility>

#include "app/printer_driver_app.h"
#include "wxUI/binding/setting_text.h"
#include "wxUI/controls/bell.h"
#include "wxUI/controls/text_converters.h"
#include "wxUI/controls/window_helpers.h"

wxIMPLEMENT_DYNAMIC_CLASS(PdCcPasswordCtrl, TvCcPasswordCtrl);
wxIMPLEMENT_DYNAMIC_CLASS(PdCcSoapPasswordCtrl, PdCcPasswordCtrl);

// Sent here, while the object is still a PdCcPasswordCtrl, so that handlers of the destroy event
// do not meet a half-destroyed window; the base destructors would send it too late.
PdCcPasswordCtrl::~PdCcPasswordCtrl() { SendDestroyEvent(); }

wxString const& PdCcPasswordCtrl::GetNamePrefix() {
    static wxString const prefix("PW");
    return prefix;
}

void PdCcPasswordCtrl::BindAllEvents(TvSharedPointer<EventListener> const& listener) {
    // The handler asks for the front place. OnBoundEvent skips the event, so the handlers behind
    // it still receive it.
    ConnectEvent(wxEVT_COMMAND_KILL_FOCUS, listener, TvCcOrderedHandlers::kFront);
}

void PdCcPasswordCtrl::BindToSetting(PdDataTrait const& setting, PrinterDriverApp* app,
                                     wxWindow* label, unsigned long minLength,
                                     unsigned long maxLength, wxValidator* validator,
                                     unsigned long reentryTextId) {
    BindToSetting(PdBoundSetting::Find(app, setting), app, label, minLength, maxLength, validator,
                  reentryTextId);
}

void PdCcPasswordCtrl::BindToSetting(PdBoundSetting const& setting, PrinterDriverApp* app,
                                     wxWindow* label, unsigned long minLength,
                                     unsigned long maxLength, wxValidator* validator,
                                     unsigned long reentryTextId) {
    m_labelWindow = label;
    TvCcPasswordSubCtrl* const password = GetPasswordField();
    TvCcPasswordSubCtrl* const reentry = GetConfirmationField();
    wxStaticText* const reentryLabel = GetConfirmationLabel();
    // Without its parts the control keeps only the label window: the return comes before the
    // limits, the key handler and the binding.
    if (password == nullptr || reentry == nullptr || reentryLabel == nullptr) return;
    // A setting that holds no text is bound with a null application, so OnBoundEvent has nothing
    // to write to and returns early.
    PrinterDriverApp* const bound = setting.IsText() ? app : nullptr;
    unsigned long lower = minLength;
    unsigned long upper = std::min(kMaxPasswordLength, maxLength);
    // Crossed limits are exchanged, not rejected: a minimum of 10 with a maximum of 4 becomes 4 to
    // 10.
    if (upper < lower) std::swap(lower, upper);
    SetMinLength(lower);
    SetMaxLength(upper);
    if (setting.IsText()) m_maxBytes = setting.GetTextCapacity();
    // Both fields check typed characters, since the re-entry must fit the same bytes as the
    // password.
    for (TvCcPasswordSubCtrl* field : {password, reentry})
        field->Bind(wxEVT_CHAR, &PdCcPasswordCtrl::OnFieldChar, this);
    // The converter must be in place before the stored password is shown, because GetValidator
    // supplies it for that conversion; the limits above are needed by the checked setting of the
    // value.
    if (validator != nullptr) SetValidator(*validator);
    TvCcShow(reentry, false);
    TvCcShow(reentryLabel, false);
    if (bound != nullptr) {
        // A stored value outside the limits or already shown leaves the field as it is.
        (void)SetValueChecked(TvCcConvertText(PdGetSettingText(*bound, setting), GetValidator()));
        if (label != nullptr) bound->LocalizeWindow(label, setting.GetLabelId());
        bound->LocalizeWindow(static_cast<wxWindow*>(reentryLabel), reentryTextId);
    }
    PdBindControl(this, bound, setting, &PdCcPasswordCtrl::OnBoundEvent);
    Show(IsShown());
}

void PdCcPasswordCtrl::OnBoundEvent(wxEvent& event, BindablePrivateDataEx* data) {
    // Skipped before the early returns, so that other handlers see the loss of focus whatever
    // happens here.
    event.Skip();
    PrinterDriverApp* const app = PdBoundApp(data);
    if (app == nullptr || !IsPasswordConfirmed()) return;
    PdBoundSetting const& setting = data->GetSetting();
    wxString const value = GetValue();
    // The shown password itself: a stored one that is no UTF-8 stays as it was.
    if (value == TvCcConvertText(PdGetSettingText(*app, setting), GetValidator())) return;
    // The capacity counts UTF-8 bytes, not characters: five two-byte letters take 10 bytes and do
    // not fit a field of 8.
    std::string const bytes = value.utf8_string();
    // A paste may have got past the typed-character check: never store a cut password.
    if (bytes.size() > setting.GetTextCapacity()) {
        TvCcBell();
        return;
    }
    // The converter can make the shown text differ from the stored bytes, so the bytes are
    // compared as well; equal bytes cause no change of the setting.
    if (bytes != setting.GetText(*app)) setting.SetText(*app, bytes);
}

// Uses SetValue, not the checked form used at binding, so a setting changed elsewhere is shown
// even when its length is outside the limits. Text already shown is not set again.
void PdCcPasswordCtrl::ShowBoundValue(PrinterDriverApp& app, PdBoundSetting const& setting) {
    wxString const stored = TvCcConvertText(PdGetSettingText(app, setting), GetValidator());
    if (stored != GetValue()) SetValue(stored);
}

void PdCcPasswordCtrl::ShowBound(wxWindow&, bool show) {
    // Show reports false when the visibility did not change, and then no layout is needed.
    if (!Show(show)) return;
    for (wxWindow* part : {static_cast<wxWindow*>(this), m_labelWindow,
                           static_cast<wxWindow*>(GetConfirmationLabel()),
                           static_cast<wxWindow*>(GetPasswordField()),
                           static_cast<wxWindow*>(GetConfirmationField())})
        TvCcRelayout(part);
}

// Leaving the event unskipped is what refuses the character: the field never gets it, and only the
// bell answers.
void PdCcPasswordCtrl::OnFieldChar(wxKeyEvent& event) {
    auto* const field = dynamic_cast<wxTextCtrl*>(event.GetEventObject());
    if (m_maxBytes == kNoLimit || field == nullptr ||
        !PdKeyOverflowsBytes(*field, event, m_maxBytes)) {
        event.Skip();
        return;
    }
    TvCcBell();
}

// Passes the limit to the entry fields without calling the base version, so the control's own
// limit stays unchanged and confirmation does not depend on length. Before the fields exist the
// call does nothing.
void PdCcSoapPasswordCtrl::SetMinLength(unsigned long n) {
    for (TvCcPasswordSubCtrl* field : {GetPasswordField(), GetConfirmationField()})
        if (field != nullptr) field->SetMinLength(n);
}

void PdCcSoapPasswordCtrl::SetMaxLength(unsigned long n) {
    for (TvCcPasswordSubCtrl* field : {GetPasswordField(), GetConfirmationField()})
        if (field != nullptr) field->SetMaxLength(n);
}
