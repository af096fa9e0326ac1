/*
 * Runs a masked password entry that asks for a second typing only while the text differs from the
 * stored password. Typed text goes through a field's OnText, which filters it by validator and
 * maximum length, and then through the owner's UpdateFromFields into Show. Show derives flags from
 * the two fields and m_storedValue and sets visibility, colours and Tab order from them. Leaving a
 * field takes the same path with commit set, which is where a confirmed password replaces
 * m_storedValue. The fields exist only after Create; before that, null checks end these paths
 * early.
 */
#include "wxUI/controls/password_ctrl.h"

#include <wx/sizer.h>
#include <wx/stattext.h>

#include <algorithm>

#include "wxUI/controls/bell.h"
#include "wxUI/controls/native_glue.h"
#include "wxUI/controls/text_converters.h"
#include "wxUI/controls/window_helpers.h"

wxDEFINE_EVENT(TVCC_EVT_PASSWORD_CHANGED, wxCommandEvent);

wxIMPLEMENT_DYNAMIC_CLASS(TvCcPasswordCtrl, wxPanel);
wxIMPLEMENT_DYNAMIC_CLASS(TvCcPasswordCtrlXmlHandler, wxXmlResourceHandler);

namespace {

const wxColour kWrong(255, 0, 0);

// The minimum size with its width taken unsigned and limited (an unset width gives the limit).
wxSize LimitedMinSize(wxSize size, unsigned limit) {
    // An unset width is -1, which becomes the largest unsigned value, so min picks the limit: for
    // a field -1 gives 30, 20 stays 20 and 160 becomes 30.
    size.x = static_cast<int>(std::min(static_cast<unsigned>(size.x), limit));
    return size;
}

// The sizer item holds a sizer with exactly one item, the window.
bool HoldsOnly(const wxSizerItem* item, const wxWindow* window) {
    if (!item || !item->IsSizer()) return false;
    const wxSizerItemList& children = item->GetSizer()->GetChildren();
    return children.size() == 1 && children.front()->GetWindow() == window;
}

void SetBackgroundAndRefresh(wxWindow* window, const wxColour& colour) {
    // SetBackgroundColour returns false when the colour is already set, which spares a repaint
    // when typing changes nothing.
    if (window->SetBackgroundColour(colour)) window->Refresh();
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// TvCcPasswordSubCtrl

TvCcPasswordSubCtrl::TvCcPasswordSubCtrl(TvCcPasswordCtrl* owner, const wxString& value, int kind)
    : TvCcTextCtrl(owner, wxID_ANY, value, wxDefaultPosition, wxDefaultSize,
                   wxWANTS_CHARS | wxTE_PASSWORD, wxDefaultValidator, "text"),
      m_owner(owner),
      m_kind(kind) {
    // With the size unset, GetMinSize reports its limit of 30 until a caller sets a smaller width.
    SetMinSize(wxDefaultSize);
    SetMaxSize(wxDefaultSize);
    Bind(wxEVT_TEXT, &TvCcPasswordSubCtrl::OnText, this);
    Bind(wxEVT_COMMAND_KILL_FOCUS, [this](wxCommandEvent& event) { OnKillFocus(event); });
    Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& event) { OnKillFocus(event); });
    // OnCopy does not skip the event, so the text control's own copy or cut does not run.
    Bind(wxEVT_TEXT_COPY, &TvCcPasswordSubCtrl::OnCopy, this);
    Bind(wxEVT_TEXT_CUT, &TvCcPasswordSubCtrl::OnCopy, this);
}

wxSize TvCcPasswordSubCtrl::GetMinSize() const {
    return LimitedMinSize(TvCcTextCtrl::GetMinSize(), 30);
}

void TvCcPasswordSubCtrl::OnCopy(wxClipboardTextEvent&) { TvCcBell(); }

void TvCcPasswordSubCtrl::OnText(wxCommandEvent& event) {
    if (!m_owner) return;
    const wxString text = GetValue();
    long from = 0;
    long to = 0;
    GetSelection(&from, &to);
    if (from == to) from = to = GetInsertionEnd();
    wxString converted = TvCcConvertText(text, GetValidator());
    // Measured against the unconverted text, before SetText replaces the text that the position
    // refers to.
    const bool atEnd = from == to && to >= 0 && static_cast<std::size_t>(to) == text.length();
    if (converted.length() > GetMaxLength()) converted.Truncate(GetMaxLength());
    if (converted != text) {
        TvCcBell();
        SetText(converted, false);
        // Negative when the conversion made the text longer; a caret that is not at the end then
        // keeps its offset.
        const long dropped = static_cast<long>(text.length() - converted.length());
        // A caret at the end stays at the end: abcd plus a rejected quote has it at 5 of 5, and it
        // lands on 4. Inside the text it moves back by the number of dropped characters: ab"cd
        // with the caret at 3 becomes abcd with the caret at 2. Comparing with dropped keeps the
        // offset from going below zero. A real selection keeps its offsets.
        if (atEnd) {
            from = to = static_cast<long>(converted.length());
        } else if (from == to && to > 0 && dropped > 0 && to >= dropped) {
            from -= dropped;
            to -= dropped;
        }
        PlaceSelection(from, to);
    }
    // The parts are updated before the event goes out, so its handlers see the new state. Nothing
    // is committed while typing.
    m_owner->UpdateFromFields(m_kind, false);
    // The text control's own length check runs for the password field; either way the text
    // event ends at the field.
    event.Skip(m_kind == kPassword);
    m_owner->SendChanged();
}

void TvCcPasswordSubCtrl::OnKillFocus(wxEvent& event) {
    event.Skip();
    // A field that loses the focus while its window goes has nothing left to update.
    if (!m_owner || IsBeingDeleted()) return;
    // A confirmed password becomes the stored one here, which clears kPasswordChanged and lets
    // Show hide the confirmation.
    m_owner->UpdateFromFields(m_kind, true);
    // When nothing can take the focus after the confirmation, Tab wraps round to the password
    // field.
    if (m_kind == kConfirmation && !TvCcGetNextValidKeyView(this)) {
        TvCcSetNextKeyView(this, m_owner->GetPasswordField());
    }
    // The loss is reported again in the control's name, so a parent can treat both fields as one
    // control. Handlers run inside ProcessEvent and m_owner is used after it, so they must not
    // delete the control directly.
    wxCommandEvent killFocus(wxEVT_COMMAND_KILL_FOCUS, m_owner->GetId());
    killFocus.SetEventObject(m_owner);
    m_owner->GetEventHandler()->ProcessEvent(killFocus);
    m_owner->SendChanged();
}

// ---------------------------------------------------------------------------------------------
// TvCcPasswordCtrl

bool TvCcPasswordCtrl::Create(wxWindow* parent, wxWindowID id, const wxPoint& position,
                              const wxSize& size, const wxString& name) {
    if (!wxPanel::Create(parent, id, position, size, wxTAB_TRAVERSAL | wxNO_BORDER, name)) {
        return false;
    }
    m_password = new TvCcPasswordSubCtrl(this, wxEmptyString, TvCcPasswordSubCtrl::kPassword);
    m_label = new wxStaticText(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0,
                               "staticText");
    m_confirmation =
        new TvCcPasswordSubCtrl(this, wxEmptyString, TvCcPasswordSubCtrl::kConfirmation);

    // Each part sits alone in its own sizer, and the outer sizer holds password, label,
    // confirmation and spacer in this order. GetPasswordState checks exactly this shape, so a
    // change here must be made there too; otherwise the state is kUnknown and Show leaves the
    // parts alone.
    auto* labelSizer = new wxBoxSizer(wxVERTICAL);
    labelSizer->Add(m_label, 0);
    auto* passwordSizer = new wxBoxSizer(wxHORIZONTAL);
    passwordSizer->Add(m_password, 1, wxALIGN_CENTER_VERTICAL, 0);
    auto* confirmationSizer = new wxBoxSizer(wxHORIZONTAL);
    confirmationSizer->Add(m_confirmation, 1, wxALIGN_CENTER_VERTICAL, 0);

    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    // While the confirmation is hidden, password and spacer share the width 2 to 3. While it is
    // shown the spacer is hidden, and the two fields share what the label leaves 2 to 2.
    sizer->Add(passwordSizer, 2, wxEXPAND | wxRIGHT, 3);
    sizer->Add(labelSizer, 0, wxALIGN_CENTER, 0);
    sizer->Add(confirmationSizer, 2, wxEXPAND | wxLEFT, 3);
    sizer->AddStretchSpacer(3);
    sizer->Show(labelSizer, false);
    sizer->Show(confirmationSizer, false);
    SetSizer(sizer, true);
    // Made without a size, the field starts at its best one: at the toolkit's default size its
    // entry would be squeezed until a layout comes.
    wxSize initial = size;
    initial.SetDefaults(GetBestSize());
    SetSize(initial);

    // Kept as the colour to return to after red. Without a usable colour the white default of
    // m_normalBackground stays.
    const wxColour background = m_password->GetBackgroundColour();
    if (background.IsOk()) {
        m_normalBackground =
            wxColour(background.Red(), background.Green(), background.Blue(), wxALPHA_OPAQUE);
    }
    return true;
}

wxSize TvCcPasswordCtrl::GetMinSize() const { return LimitedMinSize(wxPanel::GetMinSize(), 100); }

wxString TvCcPasswordCtrl::GetValue() const {
    // A confirmed password is returned even before a loss of focus stores it, so reading the value
    // while a field still has the focus gives the typed one.
    return IsPasswordConfirmed() ? m_password->GetValue() : m_storedValue;
}

void TvCcPasswordCtrl::SetValue(const wxString& value) {
    // Stored first, so handlers of the event below already read the new value. The limits are not
    // checked here but in SetValueChecked, and showing or hiding parts is left to Show.
    m_storedValue = value;
    bool changed = false;
    for (TvCcPasswordSubCtrl* field : {m_password, m_confirmation}) {
        if (!field || field->GetValue() == value) continue;
        field->SetText(value, false);
        field->SetBackgroundColour(m_normalBackground);
        changed = true;
    }
    if (changed) SendChanged();
}

bool TvCcPasswordCtrl::SetValueChecked(const wxString& value) {
    const std::uint64_t length = value.length();
    if (length < m_minLength || length > m_maxLength || value == GetValue()) return false;
    SetValue(value);
    return true;
}

bool TvCcPasswordCtrl::IsPasswordConfirmed() const {
    if (!m_password || !m_confirmation) return false;
    const wxString password = m_password->GetValue();
    const std::uint64_t length = password.length();
    // The conversion test catches text that reached the fields without OnText, for example by
    // ChangeValue: if the validator drops quotes, ab"cd in both fields converts to abcd and is not
    // confirmed.
    return length >= m_minLength && length <= m_maxLength &&
           m_confirmation->GetValue() == password &&
           TvCcConvertText(password, m_windowValidator) == password;
}

PasswordStateFlags TvCcPasswordCtrl::GetPasswordState() const {
    const PasswordStateFlags unknown(PasswordStateFlags_e::kUnknown);
    if (!m_password || !m_confirmation || !m_label) return unknown;
    wxSizer* sizer = GetSizer();
    if (!sizer || sizer->GetItemCount() != 4) return unknown;
    if (!HoldsOnly(sizer->GetItem(std::size_t{0}), m_password) ||
        !HoldsOnly(sizer->GetItem(1), m_label) || !HoldsOnly(sizer->GetItem(2), m_confirmation) ||
        !sizer->GetItem(3)->IsSpacer()) {
        return unknown;
    }
    const wxString password = m_password->GetValue();
    const std::uint64_t length = password.length();
    // Flags add up: with a minimum of 4, nothing stored, abc typed and an empty confirmation, the
    // result is 2 + 1 + 4 + 8 = 15.
    PasswordStateFlags state(PasswordStateFlags_e::kValid);
    if (length < m_minLength || length > m_maxLength) {
        state.Set(PasswordStateFlags_e::kLengthInvalid);
    }
    if (m_confirmation->GetValue() != password) {
        state.Set(PasswordStateFlags_e::kConfirmationDiffers);
    }
    if (password != m_storedValue) state.Set(PasswordStateFlags_e::kPasswordChanged);
    return state;
}

void TvCcPasswordCtrl::UpdateFromFields(int, bool commit) {
    if (!m_label || !m_password || !m_confirmation) return;
    // The commit comes before Show, because Show compares the password with m_storedValue. Show
    // then gets the current visibility, so only the parts change.
    if (commit && IsPasswordConfirmed()) m_storedValue = m_confirmation->GetValue();
    Show(IsShown());
}

bool TvCcPasswordCtrl::Show(bool show) {
    const bool result = wxPanel::Show(show);
    if (!m_label || !m_password || !m_confirmation) return result;
    wxColour passwordColour = m_normalBackground;
    wxColour confirmationColour = m_normalBackground;
    const PasswordStateFlags state = GetPasswordState();
    // kUnknown has every bit set, so it is tested as a whole before single flags are read.
    if (state.IsEqual(PasswordStateFlags_e::kUnknown)) return result;
    if (state.IsSet(PasswordStateFlags_e::kLengthInvalid)) passwordColour = kWrong;
    if (state.IsSet(PasswordStateFlags_e::kConfirmationDiffers)) confirmationColour = kWrong;
    const bool showMain = show && state.IsSet(PasswordStateFlags_e::kValid);
    const bool showConfirm = show && state.IsSet(PasswordStateFlags_e::kPasswordChanged);
    wxSizer* sizer = GetSizer();
    if (!sizer || sizer->IsEmpty()) return result;

    bool changed = false;
    if (m_labelWindow) changed |= TvCcShow(m_labelWindow, showMain);
    changed |= TvCcShow(m_password, showMain);
    // Clearing only when the field turns visible matters: Show runs after each text change and
    // would otherwise erase the second entry while it is typed.
    if (TvCcShow(m_confirmation, showConfirm)) {
        changed = true;
        // Emptied as it appears, whatever its minimum length: the user types the password
        // again instead of clearing what an earlier one left.
        if (showConfirm) m_confirmation->SetText(wxEmptyString, false);
    }
    // The stored password typed back needs no second entry: the control is as it was shown.
    if (!state.IsSet(PasswordStateFlags_e::kPasswordChanged) &&
        state.IsSet(PasswordStateFlags_e::kConfirmationDiffers)) {
        // With stored12 stored, typing x empties the confirmation; deleting the x leaves it
        // differing from the password, so it is refilled here and the control counts as confirmed
        // again. The flags were read before this, hence the colour is reset by hand.
        m_confirmation->SetText(m_password->GetValue(), false);
        confirmationColour = m_normalBackground;
    }
    changed |= TvCcShow(m_label, showConfirm);
    // The spacer has no window, so its sizer item is switched directly. It fills the place of the
    // hidden confirmation.
    wxSizerItem* spacer = sizer->GetItem(sizer->GetItemCount() - 1);
    const bool showSpacer = show && !showConfirm;
    if (spacer->IsShown() != showSpacer) {
        spacer->Show(showSpacer);
        changed = true;
    }

    if (m_password->IsEnabled()) {
        // The password is not marked while its confirmation is being typed.
        if (m_confirmation->HasFocus() && !m_password->HasFocus()) {
            passwordColour = m_normalBackground;
        }
        SetBackgroundAndRefresh(m_password, passwordColour);
        if (m_confirmation->GetBackgroundColour() != confirmationColour) {
            SetBackgroundAndRefresh(m_confirmation, confirmationColour);
        }
    }
    if (changed) {
        TvCcRelayout(this);
        Refresh();
    }
    LinkKeyViews();
    return result;
}

bool TvCcPasswordCtrl::Enable(bool enable) {
    const bool result = wxPanel::Enable(enable);
    for (wxWindow* part : {m_labelWindow, static_cast<wxWindow*>(m_password),
                           static_cast<wxWindow*>(m_confirmation)}) {
        if (part) part->Enable(enable);
    }
    if (!enable && IsShown()) {
        // Typed text is discarded: both fields return to the stored password.
        SetValue(m_storedValue);
        Show(IsShown());
    }
    // Only a control that was disabled: an unconfirmed password outlives a page's refresh.
    if (enable && result && !m_storedValue.empty() && m_password && m_password->IsEnabled()) {
        // ChangeValue sends no text event, so OnText does not run for this restore.
        m_password->ChangeValue(m_storedValue);
    }
    LinkKeyViews();
    return result;
}

void TvCcPasswordCtrl::SetMinLength(unsigned long n) {
    m_minLength = n;
    for (TvCcPasswordSubCtrl* field : {m_confirmation, m_password}) {
        if (field) field->SetMinLength(n);
    }
}

void TvCcPasswordCtrl::SetMaxLength(unsigned long n) {
    // m_maxLength decides about confirmation and the length flag, while OnText truncates to the
    // field's own maximum; both must get the same number.
    m_maxLength = n;
    for (TvCcPasswordSubCtrl* field : {m_confirmation, m_password}) {
        if (field) field->SetMaxLength(n);
    }
}

void TvCcPasswordCtrl::SetValidator(const wxValidator& validator) {
    // The panel's copy is the one IsPasswordConfirmed converts with; the fields' copies filter
    // typing in OnText.
    wxPanel::SetValidator(validator);
    for (TvCcPasswordSubCtrl* field : {m_confirmation, m_password}) {
        if (field) field->SetValidator(validator);
    }
}

void TvCcPasswordCtrl::SetConfirmationLabel(const wxString& text) {
    if (m_label) TvCcSetLabel(m_label, text);
}

void TvCcPasswordCtrl::FocusPassword() {
    if (m_password && m_password->IsEnabled()) TvCcMakeFirstResponder(m_password);
}

void TvCcPasswordCtrl::LinkKeyViews() {
    if (!m_password || !m_confirmation || !m_password->IsEnabled()) return;
    if (!m_confirmation->IsEnabled()) {
        TvCcSetNextKeyView(m_password, TvCcGetNextValidKeyView(m_password));
        return;
    }
    // Read before the link is overwritten: password to next becomes password to confirmation to
    // next, so the control that followed stays reachable.
    wxWindow* following = TvCcGetNextKeyView(m_password);
    if (TvCcSetNextKeyView(m_password, m_confirmation) && following) {
        TvCcSetNextKeyView(m_confirmation, following);
    }
}

void TvCcPasswordCtrl::SendChanged() {
    wxCommandEvent event(TVCC_EVT_PASSWORD_CHANGED, GetId());
    event.SetEventObject(this);
    GetEventHandler()->ProcessEvent(event);
}

// ---------------------------------------------------------------------------------------------
// TvCcPasswordCtrlXmlHandler

bool TvCcPasswordCtrlXmlHandler::CanHandle(wxXmlNode* node) {
    return IsOfClass(node, "TvCcPasswordCtrl");
}

wxObject* TvCcPasswordCtrlXmlHandler::DoCreateResource() {
    // Uses the object already made for a node's subclass attribute, else makes a TvCcPasswordCtrl.
    // Create is a separate step so that both cases can share it.
    XRC_MAKE_INSTANCE(control, TvCcPasswordCtrl)
    // Fails only without a parent, which the loader gives every child.
    (void)control->Create(m_parentAsWindow, GetID(), GetPosition(), GetSize(), GetName());
    SetupWindow(control);
    return control;
}
