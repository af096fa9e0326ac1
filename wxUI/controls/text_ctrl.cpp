#include "wxUI/controls/text_ctrl.h"

#include <wx/clipbrd.h>
#include <wx/dataobj.h>

#include <algorithm>

#include "wxUI/controls/bell.h"
#include "wxUI/controls/text_converters.h"
#include "wxUI/controls/text_validator.h"
#include "wxUI/controls/utf32_length.h"

wxIMPLEMENT_DYNAMIC_CLASS(TvCcTextCtrl, wxTextCtrl);

// clang-format off
wxBEGIN_EVENT_TABLE(TvCcTextCtrl, wxTextCtrl)
    EVT_TEXT_PASTE(wxID_ANY, TvCcTextCtrl::OnPaste)
    EVT_TEXT(wxID_ANY, TvCcTextCtrl::OnText)
    EVT_CHAR(TvCcTextCtrl::OnChar)
wxEND_EVENT_TABLE();
// clang-format on

namespace {
const wxColour kTooShort(255, 0, 0, 255);

// The first `count` characters of the text.
wxString Head(const wxString& text, std::uint64_t count) {
    return count >= text.length() ? text : text.Left(count);
}

// Where the text inserted between two values ends: after the common head, before the common
// tail. GTK reports a change while its caret still stands before the inserted text.
std::uint64_t InsertionEnd(const wxString& before, const wxString& after) {
    const std::size_t shorter = std::min(before.length(), after.length());
    std::size_t head = 0;
    while (head < shorter && before[head] == after[head]) ++head;
    std::size_t tail = 0;
    while (tail < shorter - head &&
           before[before.length() - 1 - tail] == after[after.length() - 1 - tail]) {
        ++tail;
    }
    return after.length() - tail;
}

}  // namespace

TvCcTextCtrl::TvCcTextCtrl() { Init(); }

TvCcTextCtrl::TvCcTextCtrl(wxWindow* parent, wxWindowID id, const wxString& value,
                           const wxPoint& position, const wxSize& size, long style,
                           const wxValidator& validator, const wxString& name)
    : wxTextCtrl(parent, id, value, position, size, style, validator, name) {
    Init();
}

void TvCcTextCtrl::Init() {
    if (GetHandle()) m_lastValue = GetValue();
}

std::uint64_t TvCcTextCtrl::Length() const { return TvGetUtf32Length(GetValue()); }

void TvCcTextCtrl::SetMinLength(unsigned long n) {
    m_minLength = std::min<std::uint64_t>(n, m_maxLength);
}

void TvCcTextCtrl::SetMaxLength(unsigned long n) {
    m_maxLength = std::max<std::uint64_t>(n, m_minLength);
}

bool TvCcTextCtrl::IsLengthValid() const {
    const std::uint64_t length = Length();
    return m_minLength <= length && length <= m_maxLength;
}

void TvCcTextCtrl::SetText(const wxString& value, bool notify) {
    ChangeValue(value);
    if (!notify) return;
    wxCommandEvent event(wxEVT_TEXT, GetId());
    event.SetEventObject(this);
    event.SetString(value);
    HandleWindowEvent(event);
}

bool TvCcTextCtrl::SetValueChecked(const wxString& value, bool notify) {
    const std::uint64_t length = TvGetUtf32Length(value);
    if (length < m_minLength || length > m_maxLength || value == GetValue()) return false;
    SetText(value, notify);
    return true;
}

void TvCcTextCtrl::SetLabelWindow(wxWindow* window) {
    m_labelWindow = window;
    if (!window) return;
    window->Enable(IsEnabled());
    window->Show(IsShown());
}

wxColour TvCcTextCtrl::ComputeBackgroundColour(const wxColour& normal, bool enabled) const {
    // No colour of ours: GTK draws a colour set by hand over its insensitive look.
    if (!enabled) return wxNullColour;
    // A length that cannot be counted (all ones) is never too short.
    if (Length() < m_minLength) return kTooShort;
    return normal;
}

void TvCcTextCtrl::ApplyBackground(bool enabled) {
    if (wxTextCtrl::SetBackgroundColour(ComputeBackgroundColour(m_normalBackground, enabled))) {
        Refresh();
    }
}

bool TvCcTextCtrl::SetBackgroundColour(const wxColour& colour) {
    m_normalBackground = colour;
    return wxTextCtrl::SetBackgroundColour(
        ComputeBackgroundColour(m_normalBackground, IsEnabled()));
}

bool TvCcTextCtrl::Show(bool show) {
    if (m_labelWindow) m_labelWindow->Show(show);
    const bool result = wxTextCtrl::Show(show);
    ApplyBackground(IsEnabled());
    return result;
}

bool TvCcTextCtrl::Enable(bool enable) {
    const bool losesFocus = !enable && HasFocus();
    if (m_labelWindow) m_labelWindow->Enable(enable);
    ApplyBackground(enable);
    const unsigned killFocusBefore = m_killFocusEvents;
    const bool result = wxTextCtrl::Enable(enable);
    // GTK may already have sent the kill-focus while the entry lost its sensitivity.
    if (losesFocus && !IsEnabled() && m_killFocusEvents == killFocusBefore) {
        wxFocusEvent event(wxEVT_KILL_FOCUS, GetId());
        event.SetEventObject(this);
        GetEventHandler()->ProcessEvent(event);
    }
    return result;
}

bool TvCcTextCtrl::TryBefore(wxEvent& event) {
    if (event.GetEventObject() == this) {
        if (event.GetEventType() == wxEVT_KILL_FOCUS) ++m_killFocusEvents;
        if (event.GetEventType() == wxEVT_TEXT) {
            const wxString value = GetValue();
            m_insertionEnd = InsertionEnd(m_lastValue, value);
            m_lastValue = value;
        }
    }
    return wxTextCtrl::TryBefore(event);
}

void TvCcTextCtrl::DoSetValue(const wxString& value, int flags) {
    wxTextCtrl::DoSetValue(value, flags);
    m_lastValue = GetValue();
}

bool TvCcTextCtrl::GetClipboardText(wxString& text) {
    if (!wxTheClipboard->Open()) return false;
    wxTextDataObject data;
    const bool got = wxTheClipboard->IsSupported(wxDF_UNICODETEXT) && wxTheClipboard->GetData(data);
    wxTheClipboard->Close();
    if (!got) return false;
    text = data.GetText();
    return true;
}

void TvCcTextCtrl::OnChar(wxKeyEvent& event) {
    event.Skip();
    wxTextCtrl::OnChar(event);
    if (event.GetEventObject() != this) return;
    if (TvCcKeyInsertsNothing(event)) return;
    long from = 0;
    long to = 0;
    GetSelection(&from, &to);
    if (from != to) return;  // the character replaces the selection
    const std::uint64_t length = Length();
    if (length == kNoLimit || length < m_maxLength) return;
    TvCcBell();
    event.Skip(false);
}

void TvCcTextCtrl::OnText(wxCommandEvent& event) {
    // Text events end here and never reach the parent.
    if (event.GetEventObject() != this) return;
    const wxString value = GetValue();
    const std::uint64_t length = TvGetUtf32Length(value);
    if (length == kNoLimit || length <= m_maxLength) return;
    long from = 0;
    long to = 0;
    GetSelection(&from, &to);
    const std::uint64_t caret = m_insertionEnd;  // the selection's end once GTK is done
    const std::uint64_t excess = length - m_maxLength;
    // The characters just before the caret are the ones just inserted; with fewer characters
    // before the caret than the excess, the text keeps its head instead.
    const std::uint64_t dropFrom = caret - excess;
    long newCaret = to;
    wxString rebuilt;
    std::uint64_t index = 0;
    for (wxUniChar c : value) {
        if (index >= dropFrom && index < caret) {
            newCaret = static_cast<long>(rebuilt.length());
        } else if (rebuilt.length() < m_maxLength) {
            rebuilt += c;
        }
        ++index;
    }
    if (rebuilt != value) {
        TvCcBell();
        if (dropFrom < caret && caret <= length) {
            // Only the inserted run goes: removing it in the entry reports one text event as
            // SetText would, without laying the whole text out again.
            Remove(static_cast<long>(dropFrom), static_cast<long>(caret));
        } else {
            SetText(rebuilt, true);
        }
    }
    PlaceSelection(newCaret, newCaret);
}

void TvCcTextCtrl::PlaceSelection(long from, long to) {
    SetSelection(from, to);
    // GTK puts the caret after the text it inserted once the change is reported; put it back.
    CallAfter([this, value = GetValue(), from, to] {
        if (GetValue() == value) SetSelection(from, to);
    });
}

void TvCcTextCtrl::OnPaste(wxClipboardTextEvent& event) {
    event.Skip();
    auto* converter = dynamic_cast<TvExtendedTextValidator*>(GetValidator());
    if (HasFlag(wxTE_MULTILINE)) return;
    wxString pasted;
    if (!GetClipboardText(pasted)) return;
    if (converter) pasted = TvCcConvertText(pasted, converter);

    const wxString value = GetValue();
    long from = 0;
    long to = 0;
    GetSelection(&from, &to);
    std::uint64_t a = static_cast<std::uint64_t>(std::max(0L, from));
    std::uint64_t b = static_cast<std::uint64_t>(std::max(0L, to));
    if (a > b) std::swap(a, b);
    a = std::min<std::uint64_t>(a, value.length());
    b = std::min<std::uint64_t>(b, value.length());
    const wxString rest = a == b ? value : value.Left(a) + value.Mid(b);
    // Unsigned on purpose: without a limit, or with a text already over it, the whole paste.
    const std::uint64_t room = m_maxLength - rest.length();
    const std::uint64_t k = std::min<std::uint64_t>(room, pasted.length());

    wxString result;
    long caret = to;
    if (k == 0) {
        TvCcBell();
        result = rest;
    } else {
        result = rest.Left(a) + Head(pasted, k);
        caret = static_cast<long>(result.length());
        result += rest.Mid(a);
    }
    if (result.length() > m_maxLength) result = Head(result, m_maxLength);
    event.Skip(false);
    if (result != value) SetText(result, true);
    SetSelection(caret, caret);
}
