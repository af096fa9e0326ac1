/*
 * Connects a text field with a stored text setting in both directions. BindToSetting sets the
 * limits and the converter, shows the stored text through GetShownText and then binds
 * OnBoundEvent, which converts typed text, corrects the field and writes the setting. Both
 * directions measure with FitsLimits, while OnByteLimitChar turns away a key whose character would
 * pass the byte limit before it reaches the field.
 */
#include "wxUI/binding/text_ctrl.h"

#include <algorithm>

#include "app/printer_driver_app.h"
#include "wxUI/binding/setting_text.h"
#include "wxUI/controls/bell.h"
#include "wxUI/controls/text_converters.h"
#include "wxUI/controls/utf32_length.h"

wxIMPLEMENT_DYNAMIC_CLASS(PdCcTextCtrl, TvCcTextCtrl);

// clang-format off
wxBEGIN_EVENT_TABLE(PdCcTextCtrl, TvCcTextCtrl)
    EVT_CHAR(PdCcTextCtrl::OnByteLimitChar)
wxEND_EVENT_TABLE();
// clang-format on

PdCcTextCtrl::PdCcTextCtrl(wxWindow* parent, wxWindowID id, const wxString& value,
                           const wxPoint& position, const wxSize& size, long style,
                           const wxValidator& validator, const wxString& name)
    : TvCcTextCtrl(parent, id, value, position, size, style, validator, name) {}

// Sent here while the object is still a PdCcTextCtrl; from the base window's destructor, handlers
// would meet an object whose derived parts are gone.
PdCcTextCtrl::~PdCcTextCtrl() { SendDestroyEvent(); }

void PdCcTextCtrl::BindAllEvents(TvSharedPointer<EventListener> const& listener) {
    ConnectEvent(wxEVT_TEXT, listener, TvCcOrderedHandlers::kFront);
    ConnectEvent(wxEVT_KILL_FOCUS, listener, TvCcOrderedHandlers::kFront);
    // wx sends Enter only to a field made to take it.
    if (HasFlag(wxTE_PROCESS_ENTER))
        ConnectEvent(wxEVT_TEXT_ENTER, listener, TvCcOrderedHandlers::kFront);
}

void PdCcTextCtrl::SetLabelWindow(wxWindow* label, PrinterDriverApp* app, unsigned long textId) {
    TvCcTextCtrl::SetLabelWindow(label);
    if (app != nullptr && label != nullptr) app->LocalizeWindow(label, textId);
}

// Twenty characters of two bytes each pass a limit of 32 characters but not one of 32 bytes. The
// minimum length is not tested here.
bool PdCcTextCtrl::FitsLimits(wxString const& text) const {
    std::uint64_t const length = TvGetUtf32Length(text);
    return length <= GetMaxLength() && (m_maxBytes == kNoLimit || PdUtf8Size(text) <= m_maxBytes);
}

void PdCcTextCtrl::BindToSetting(PdDataTrait const& setting, PrinterDriverApp* app, wxWindow* label,
                                 unsigned long minLength, unsigned long maxLength,
                                 wxValidator* validator) {
    BindToSetting(PdBoundSetting::Find(app, setting), app, label, minLength, maxLength, validator);
}

void PdCcTextCtrl::BindToSetting(PdBoundSetting const& setting, PrinterDriverApp* app,
                                 wxWindow* label, unsigned long minLength, unsigned long maxLength,
                                 wxValidator* validator) {
    // A setting that is not text is treated like a missing application: the limits are still set,
    // but no value is shown.
    PrinterDriverApp* const bound = setting.IsText() ? app : nullptr;
    SetLabelWindow(label, bound, setting.GetLabelId());
    auto const capacity = static_cast<unsigned long>(setting.GetTextCapacity());
    unsigned long const maximum = std::min(maxLength, capacity);
    // The minimum first, so that the maximum is not held up by an earlier larger minimum.
    SetMinLength(0);
    SetMaxLength(maximum);
    SetMinLength(std::min(minLength, maximum));
    m_maxBytes = capacity;
    if (validator != nullptr) SetValidator(*validator);
    // Comes after the limits and the validator, because GetShownText converts and cuts with them.
    if (bound != nullptr) ShowBoundValue(*bound, setting);
    m_pBoundApp = bound;
    m_boundSetting = setting;
    PdBindControl(this, bound, setting, &PdCcTextCtrl::OnBoundEvent);
    Show(IsShown());
}

// Cuts to the character limit first, then drops single characters until the bytes fit. 251 letters
// and one two-byte character are 252 characters but 253 bytes, so with a limit of 252 the last one
// goes. The loop ends at the latest with the empty text, which fits.
wxString PdCcTextCtrl::GetShownText(PrinterDriverApp& app, PdBoundSetting const& setting) {
    wxString text = TvCcConvertText(PdGetSettingText(app, setting), GetValidator());
    // wxString holds one code point per character here, so a cut never splits one.
    if (TvGetUtf32Length(text) > GetMaxLength())
        text.Truncate(static_cast<std::size_t>(GetMaxLength()));
    while (!FitsLimits(text)) text.RemoveLast();
    return text;
}

void PdCcTextCtrl::ShowBoundValue(PrinterDriverApp& app, PdBoundSetting const& setting) {
    // A text outside the limits or already shown leaves the field as it is.
    (void)SetValueChecked(GetShownText(app, setting), false);
}

void PdCcTextCtrl::OnBoundEvent(wxEvent& event, BindablePrivateDataEx* data) {
    event.Skip();
    PrinterDriverApp* const app = PdBoundApp(data);
    if (app == nullptr) return;
    PdBoundSetting const& setting = data->GetSetting();
    wxString const typed = GetValue();
    // What the field shows of the stored text: leaving the field or Enter writes nothing
    // unless the user changed that.
    wxString const current = GetShownText(*app, setting);
    // The selection is read before SetText, which may move the caret.
    long from = 0;
    long to = 0;
    GetSelection(&from, &to);
    wxString converted = TvCcConvertText(typed, GetValidator());
    bool const caretAtEnd = from == to && from >= 0 && static_cast<size_t>(from) == typed.length();
    // A paste past the limits: the setting's text comes back.
    if (!FitsLimits(converted)) converted = current;
    if (converted != typed) {
        TvCcBell();
        SetText(converted, false);
        long const removed =
            static_cast<long>(typed.length()) - static_cast<long>(converted.length());
        // A caret at the end stays at the end; one inside moves back by the number of characters
        // removed. With "a-bc" typed, the caret at 2 and the "-" dropped by the converter, removed
        // is 1 and the caret goes to 1. A selected range keeps its old positions.
        if (caretAtEnd) {
            from = to = static_cast<long>(converted.length());
        } else if (from == to && from >= 1 && removed > 0 && from >= removed) {
            from -= removed;
            to = from;
        }
        long nowFrom = 0;
        long nowTo = 0;
        GetSelection(&nowFrom, &nowTo);
        if (nowFrom != from || nowTo != to) PlaceSelection(from, to);
    }
    if (TvGetUtf32Length(converted) >= GetMinLength() && converted != current &&
        (!m_storeFilter || m_storeFilter(converted))) {
        // Watches whether the field survives what the setter sets off; when PdShowRecordAfterSet
        // gives false, the method returns without touching the field again.
        wxWeakRef<wxWindow> const self(this);
        setting.SetText(*app, converted.utf8_string());
        if (!PdShowRecordAfterSet(self, data,
                                  [&](PrinterDriverApp& now) { ShowBoundValue(now, setting); }))
            return;
    }
    Show(IsShown());
}

// Without the first step an unstored text, such as one below the minimum, would stay in the
// disabled field.
void PdCcTextCtrl::EnableBound(wxWindow& control, PrinterDriverApp& app,
                               PdBoundSetting const& setting, bool enable) {
    if (!enable) ShowBoundValue(app, setting);
    PdCcBindable::EnableBound(control, app, setting, enable);
}

// A key event that is not skipped goes no further, so the refused character is not inserted. Text
// put in without typing is measured in OnBoundEvent instead.
void PdCcTextCtrl::OnByteLimitChar(wxKeyEvent& event) {
    if (m_maxBytes == kNoLimit || !PdKeyOverflowsBytes(*this, event, m_maxBytes)) {
        event.Skip();
        return;
    }
    TvCcBell();
}
