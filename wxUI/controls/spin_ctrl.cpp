/*
 * Keeps one number in two forms, the spin button's integer position and the text beside it. A
 * position is the value times m_positionFactor, which SetRange chooses; the shown number is the
 * value divided by m_displayFactor. SetValue and UpdateFromButton carry the button's position to
 * the text, CommitText carries the text to the button, and SendChanged reports the result as a
 * value. Create comes first: before it SetValue and SetRange do nothing and GetValue, GetMin and
 * GetMax return 0.
 */
#include "wxUI/controls/spin_ctrl.h"

#include <wx/sizer.h>

#include <algorithm>
#include <limits>
#include <string>
#include <string_view>
#include <utility>

#include "util/fixed_point.h"
#include "util/tv_math.h"
#include "wxUI/controls/parsed_decimal.h"
#include "wxUI/controls/text_converters.h"
#include "wxUI/controls/text_validator.h"

wxDEFINE_EVENT(TVCC_EVT_SPINCTRL_CHANGED, wxCommandEvent);
wxDEFINE_EVENT(TVCC_EVT_SPINCTRL_SPIN, wxCommandEvent);

wxIMPLEMENT_DYNAMIC_CLASS(TvCcSpinCtrl, wxPanel);
wxIMPLEMENT_DYNAMIC_CLASS(TvCcSpinCtrlXmlHandler, wxXmlResourceHandler);

namespace {

// Digits and "-.,".
constexpr int kDefaultWidth = 80;
constexpr std::uint64_t kMaxDisplayFactor = std::numeric_limits<unsigned int>::max();

// Widened to 64 bits before the sign goes, since the lowest int has no positive counterpart:
// -2147483648 gives 2147483648.
std::uint64_t Magnitude(int n) {
    return n < 0 ? 0 - static_cast<std::uint64_t>(static_cast<std::int64_t>(n))
                 : static_cast<std::uint64_t>(n);
}

bool FitsInt(std::int64_t n) {
    return n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max();
}

// The positions per value unit for the range: as many as leave room for the display factor (E)
// or at least one per unit of the range's span (D), whichever is larger and keeps both limits'
// positions within 32 bits; never 0.
unsigned int ChoosePositionFactor(int min, int max, std::uint64_t displayFactor) {
    constexpr std::uint64_t kTop = std::numeric_limits<unsigned int>::max();
    constexpr std::uint64_t kIntMax = std::numeric_limits<int>::max();
    const std::uint64_t m = std::max(Magnitude(min), Magnitude(max));
    const auto headroom = static_cast<std::uint64_t>(
        static_cast<double>(std::max<std::uint64_t>(1, displayFactor)) * 2.54 + 1.0);
    // For 0 to 100 with display factor 100, headroom is 255 and e is 2147483647 / 100 / 255 =
    // 84215, which beats d = 100.
    const std::uint64_t e = std::min(kIntMax / m / headroom, kTop);
    const std::uint64_t d = std::min(Magnitude(min) + Magnitude(max), kTop);
    std::uint64_t factor = std::max(e, d);
    // Both candidates are capped at 32 bits, so a limit times the factor still fits in 64 bits.
    const auto wide = static_cast<std::int64_t>(factor);
    // For 0 to 100000 with display factor 1, d = 100000 would put the upper limit at 10000000000,
    // so e = 7158 is taken. The smaller candidate fits because it is at most e.
    if (!FitsInt(min * wide) || !FitsInt(max * wide)) factor = std::min(e, d);
    // e is 0 when the limits or the display factor are very large, and a factor of 0 would put
    // every value at position 0.
    return static_cast<unsigned int>(std::max<std::uint64_t>(factor, 1));
}

}  // namespace

bool TvCcSpinCtrl::Create(wxWindow* parent, wxWindowID id, const wxPoint& position,
                          const wxSize& size, const wxString& name) {
    if (!wxPanel::Create(parent, id, position, size, wxTAB_TRAVERSAL | wxBORDER_NONE, name)) {
        return false;
    }
    m_text = new TvCcSpinCtrlText(this, wxEmptyString, wxWANTS_CHARS | wxTE_RIGHT);
    m_text->SetValidator(*TvCcGetTextConverter(kTvCcTextNumber));
    m_text->SetBackgroundColour(*wxWHITE);
    m_button = new TvCcSpinCtrlButton(this, wxSP_VERTICAL | wxSP_ARROW_KEYS);
    m_text->SetButton(m_button);
    m_button->SetRange(0, 100);
    m_button->SetValue(0);
    m_text->Bind(wxEVT_TEXT, [this](wxCommandEvent& event) {
        event.Skip();
        ShowArrowsForText();
    });

    auto* inner = new wxBoxSizer(wxHORIZONTAL);
    inner->Add(m_text, 1, wxALIGN_CENTER_VERTICAL, 0);
    auto* outer = new wxBoxSizer(wxHORIZONTAL);
    outer->Add(inner, 1, wxEXPAND | wxLEFT | wxRIGHT, 3);
    // Expanded, the button is as tall as the row; wx 3.2 refuses a centring flag beside it.
    outer->Add(m_button, 0, wxEXPAND, 0);
    SetSizer(outer);
    // GTK's spin button is a pair of buttons side by side, far wider and a little taller than a
    // stepper beside a field: the given width is left to the text part and the button is added.
    const int textWidth = size.x == wxDefaultCoord ? kDefaultWidth : size.x;
    const wxSize button = m_button->GetBestSize();
    // The height comes from the two children, the width from the text part plus the button: 60
    // given and a button of 50 make 110.
    SetInitialSize(wxSize(textWidth + button.x, std::max(m_text->GetSize().y, button.y)));
    return true;
}

int TvCcSpinCtrl::PositionToValue(int position) const {
    return TvConvertFactor(position, m_positionFactor, 1);
}

int TvCcSpinCtrl::ValueToPosition(int value) const {
    // The product is formed in 64 bits, as value times factor can pass the int range before it is
    // saturated.
    return TvSaturateToInt(static_cast<std::int64_t>(value) * m_positionFactor);
}

std::uint64_t TvCcSpinCtrl::PositionsPerUnit() const { return m_positionFactor * m_displayFactor; }

void TvCcSpinCtrl::SetValue(int value) { SetValue(value, false); }

void TvCcSpinCtrl::SetValue(int value, bool notify) {
    if (!m_button) return;
    m_button->SetValue(ValueToPosition(value));
    // Read back, so that the text and the event carry what the button took, which its range may
    // have limited. With notify the event goes out even if the value is unchanged.
    const int position = m_button->GetValue();
    PositionToText(position, false);
    if (notify) SendChanged(position);
}

int TvCcSpinCtrl::GetValue() const { return m_button ? PositionToValue(m_button->GetValue()) : 0; }
int TvCcSpinCtrl::GetMin() const { return m_button ? PositionToValue(m_button->GetMin()) : 0; }
int TvCcSpinCtrl::GetMax() const { return m_button ? PositionToValue(m_button->GetMax()) : 0; }

void TvCcSpinCtrl::SetRange(int min, int max) {
    if (!m_button) return;
    if (min > max) std::swap(min, max);
    // ChoosePositionFactor divides by the larger magnitude of the limits, which must not be 0.
    if (min == 0 && max == 0) max = 1;
    // Uses the display factor of this moment; a later SetUnitScaling leaves the position factor
    // alone until the next SetRange.
    const unsigned int factor = ChoosePositionFactor(min, max, m_displayFactor);
    const unsigned int previous = m_positionFactor;
    // Read before the new range can limit it, and still counted in the old factor: position 200 at
    // factor 2 becomes 500 at factor 5, the same value 100.
    const int position = m_button->GetValue();
    // The new range first, so that a value inside it keeps its position.
    m_button->SetRange(static_cast<int>(static_cast<std::int64_t>(min) * factor),
                       static_cast<int>(static_cast<std::int64_t>(max) * factor));
    m_positionFactor = factor;
    m_button->SetValue(TvConvertFactorSaturated(position, previous, factor));
    m_fallbackPosition = TvConvertFactorSaturated(m_fallbackPosition, previous, factor);
}

void TvCcSpinCtrl::SetUnitScaling(unsigned long displayFactor, int value, unsigned long upSteps,
                                  unsigned long downSteps, unsigned long minDecimals,
                                  unsigned long maxDecimals, void* word) {
    // At least 1 because numbers are divided by it, and within 32 bits because the conversions
    // take it as unsigned int.
    m_displayFactor = std::clamp<std::uint64_t>(displayFactor, 1, kMaxDisplayFactor);
    // The value counts in parts of displayFactor and is kept as a position: 300 with display
    // factor 100 and position factor 50 gives 150, which GetUnitScaling turns back into 300. The
    // button and the text are not touched.
    m_fallbackPosition = TvConvertFactorSaturated(value, static_cast<unsigned int>(m_displayFactor),
                                                  m_positionFactor);
    m_upSteps = upSteps == 0 ? 1 : upSteps;
    m_downSteps = downSteps == 0 ? 1 : downSteps;
    m_minDecimals = minDecimals;
    m_maxDecimals = maxDecimals;
    m_unitWord = word;
}

void TvCcSpinCtrl::GetUnitScaling(unsigned long& displayFactor, int& value, unsigned long& upSteps,
                                  unsigned long& downSteps, unsigned long& minDecimals,
                                  unsigned long& maxDecimals, void*& word) const {
    displayFactor = m_displayFactor;
    value = TvConvertFactorSaturated(m_fallbackPosition, m_positionFactor,
                                     static_cast<unsigned int>(m_displayFactor));
    upSteps = m_upSteps;
    downSteps = m_downSteps;
    minDecimals = m_minDecimals;
    maxDecimals = m_maxDecimals;
    word = m_unitWord;
}

bool TvCcSpinCtrl::ParseText(TvCcParsedDecimal& number) const {
    if (!m_text || !m_button) return false;
    // "," reads as the decimal separator as "." does.
    const wxString text = TvCcFoldToSingleWidth(m_text->GetValue());
    // Every result but kNoDigit counts as a number, and the callers go on with what was read.
    return !text.empty() && number.Parse(text) != TvCcParsedDecimal::Result::kNoDigit;
}

int TvCcSpinCtrl::TextToPosition() const {
    TvCcParsedDecimal number;
    // Text without a digit, such as an empty field, stands for the fallback position instead of
    // failing.
    if (!ParseText(number)) return m_fallbackPosition;
    return number.ScaleToInt(PositionsPerUnit());
}

bool TvCcSpinCtrl::IsTextWithinRange() const {
    TvCcParsedDecimal number;
    if (!ParseText(number)) return false;
    // Compared in 64 bits: a number saturated to int could land on the button's limit and pass as
    // in range.
    const std::int64_t position = number.Scale(PositionsPerUnit());
    return position >= m_button->GetMin() && position <= m_button->GetMax();
}

void TvCcSpinCtrl::ShowArrowsForText() {
    if (!m_button) return;
    // The text may be uncommitted here, so the button's value stays and only the position for its
    // arrows is passed. Text that is no number in range falls back to the button's own position.
    m_button->ShowArrowsAt(IsTextWithinRange() ? ShownPosition(TextToPosition())
                                               : m_button->GetValue());
}

std::string TvCcSpinCtrl::FormatPosition(int position) const {
    std::string shown;
    TvFormatFixedPoint(shown, PositionToValue(position), 1, m_displayFactor, m_minDecimals,
                       m_maxDecimals);
    return shown;
}

// Returns the position the formatted text reads back as, which drops what the display cannot show.
// With factor 10, display factor 100 and two decimals, position 1234 shows as 1.23 and returns
// 1230. With noTextUpdate the field is left alone and only this rounding is wanted.
int TvCcSpinCtrl::PositionToText(int position, bool noTextUpdate) {
    const std::string shown = FormatPosition(position);
    const wxString text = wxString::FromAscii(shown.c_str());
    if (!noTextUpdate && m_text && m_text->GetValue() != text) m_text->SetText(text, false);
    TvCcParsedDecimal number;
    number.Parse(std::string_view(shown));
    return number.ScaleToInt(PositionsPerUnit());
}

void TvCcSpinCtrl::CommitText() {
    if (!m_button) return;
    const int old = m_button->GetValue();
    // The text as shown stands for the value, also one finer than the display: leaving a field
    // the user did not edit keeps the value.
    if (m_text && m_text->GetValue() == wxString::FromAscii(FormatPosition(old).c_str())) return;
    // The user's text then stays in the field and the button keeps its last value.
    if (m_keepsTextOutOfRange && !IsTextWithinRange()) return;
    // The button goes first so that its range limits the number; the text is then rewritten from
    // what it took.
    m_button->SetValue(TextToPosition());
    const int shown = ShownPosition(m_button->GetValue());
    PositionToText(shown, false);
    // An edit that comes back to the old position has its text tidied but sends no event.
    if (shown == old) return;
    m_button->SetValue(shown);
    SendChanged(m_button->GetValue());
}

// Rounds to what the display shows, but gives a limit exactly when both read the same. With factor
// 10, display factor 100 and one decimal, a maximum at 12340 shows as 12.3; position 12310 does
// too, so it becomes 12340 and not 12300. Otherwise a limit finer than the display could not be
// reached.
int TvCcSpinCtrl::ShownPosition(int position) {
    const int shown = PositionToText(position, true);
    for (const int limit : {m_button->GetMin(), m_button->GetMax()}) {
        if (shown == PositionToText(limit, true)) return limit;
    }
    return shown;
}

void TvCcSpinCtrl::UpdateFromButton(bool textOnly) {
    if (!m_button) return;
    int position = m_button->GetValue();
    PositionToText(position, false);
    // The text follows the button, without the move to the shown position and without an event.
    if (textOnly) return;
    const int shown = ShownPosition(position);
    if (shown != position) {
        // Moves the button onto the number in the text, so that the reported value agrees with
        // what the user reads.
        m_button->SetValue(shown);
        position = m_button->GetValue();
    }
    SendChanged(position);
}

void TvCcSpinCtrl::ClearText() {
    // The button keeps its position, so GetValue still gives the last value while the field is
    // blank.
    if (m_text) m_text->SetText(wxEmptyString, false);
}

void TvCcSpinCtrl::SendChanged(int position) {
    wxCommandEvent event(TVCC_EVT_SPINCTRL_CHANGED, GetId());
    event.SetEventObject(this);
    event.SetInt(PositionToValue(position));
    // Handlers run before this returns; the callers have set button and text by then, so a handler
    // can read the new state.
    GetEventHandler()->ProcessEvent(event);
}

bool TvCcSpinCtrl::Show(bool show) {
    for (wxWindow* window : {static_cast<wxWindow*>(m_button), static_cast<wxWindow*>(m_text),
                             GetLabelWindow(), GetUnitLabelWindow()}) {
        // Null for a label that is not set, and for the button and text before Create.
        if (window) window->Show(show);
    }
    return wxPanel::Show(show);
}

bool TvCcSpinCtrl::Enable(bool enable) {
    for (wxWindow* window : {static_cast<wxWindow*>(m_button), static_cast<wxWindow*>(m_text),
                             GetLabelWindow(), GetUnitLabelWindow()}) {
        if (window) window->Enable(enable);
    }
    return wxPanel::Enable(enable);
}

wxSize TvCcSpinCtrl::DoGetBestSize() const {
    const auto best = [](const wxWindow* window) {
        return window ? window->GetBestSize() : wxSize(0, 0);
    };
    const wxSize button = best(m_button);
    const wxSize text = best(m_text);
    const wxSize label = best(GetLabelWindow());
    const wxSize unit = best(GetUnitLabelWindow());
    // Each linked label adds its width and a gap of 5, with 5 more at the end: button 60, text 80
    // and a caption of 40 give 60 + 80 + 45 + 5 = 190.
    const int width = button.x + text.x + (GetLabelWindow() ? label.x + 5 : 0) +
                      (GetUnitLabelWindow() ? unit.x + 5 : 0) + 5;
    return wxSize(width, std::max({button.y, text.y, label.y, unit.y}));
}

// ---------------------------------------------------------------------------------------------
// TvCcSpinCtrlXmlHandler

bool TvCcSpinCtrlXmlHandler::CanHandle(wxXmlNode* node) { return IsOfClass(node, "TvCcSpinCtrl"); }

wxObject* TvCcSpinCtrlXmlHandler::DoCreateResource() {
    XRC_MAKE_INSTANCE(control, TvCcSpinCtrl)
    // Fails only without a parent, which the loader gives every child.
    (void)control->Create(m_parentAsWindow, GetID(), GetPosition(), GetSize(), GetName());
    // Applies the node's common window attributes, which need the window Create has made.
    SetupWindow(control);
    return control;
}
