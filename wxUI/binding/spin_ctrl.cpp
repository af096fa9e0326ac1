#include "wxUI/binding/spin_ctrl.h"

#include <algorithm>
#include <climits>

#include "app/printer_driver_app.h"
#include "core/features/l10n_ids.h"
#include "util/tv_math.h"
#include "wxUI/controls/window_helpers.h"

wxIMPLEMENT_DYNAMIC_CLASS(PdCcSpinCtrl, TvCcSpinCtrl);
wxIMPLEMENT_DYNAMIC_CLASS(PdCcSlider, TvCcSlider);

namespace {

// A numeric feature's limits in the record's units; the divisor 1 for a divisor of 0.
struct NumberRange {
    long long minimum = 0;
    long long maximum = 0;
    long long defaultValue = 0;
    unsigned int divisor = 1;
};

template <typename T>
NumberRange RangeOf(PdRangeFeature<T> const& feature) {
    return {feature.minimum, feature.maximum, feature.defaultValue,
            feature.unitFactor == 0 ? 1u : feature.unitFactor};
}

NumberRange RangeOf(PdBoundSetting const& setting) {
    PdFeatureRef const feature = setting.GetFeature();
    if (feature.AsUnsigned() != nullptr) return RangeOf(*feature.AsUnsigned());
    if (feature.AsSigned() != nullptr) return RangeOf(*feature.AsSigned());
    return {};
}

// The record's number, read in the setting's own signedness.
long long StoredNumber(PrinterDriverApp& app, PdBoundSetting const& setting) {
    return static_cast<long long>(setting.GetNumber(app));
}

int ToInt(long long value) {
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

// The value the control shows for the record's: the default for one outside the range.
int ShownValue(long long stored, NumberRange const& range) {
    return ToInt(stored < range.minimum || stored > range.maximum ? range.defaultValue : stored);
}

}  // namespace

PdCcSpinCtrl::~PdCcSpinCtrl() { SendDestroyEvent(); }

void PdCcSpinCtrl::SetUnit(int displayFactor, int stepDivisor, int minDecimals, int maxDecimals,
                           PrinterDriverApp* app, unsigned long unitTextId) {
    unsigned long oldFactor = 0;
    int fallback = 0;
    unsigned long up = 0;
    unsigned long down = 0;
    unsigned long fewest = 0;
    unsigned long most = 0;
    void* word = nullptr;
    GetUnitScaling(oldFactor, fallback, up, down, fewest, most, word);
    auto const newFactor = static_cast<unsigned int>(std::max(displayFactor, 1));
    // The default stays the same value in the new unit.
    int const converted =
        TvConvertFactor<int>(fallback, static_cast<unsigned int>(oldFactor), newFactor);
    auto const steps = static_cast<unsigned long>(std::max(stepDivisor, 0));
    SetUnitScaling(newFactor, converted, steps, steps, static_cast<unsigned long>(minDecimals),
                   static_cast<unsigned long>(maxDecimals), nullptr);
    if (app != nullptr && GetUnitLabelWindow() != nullptr)
        app->LocalizeWindow(GetUnitLabelWindow(), unitTextId);
    UpdateFromButton(true);
}

void PdCcSpinCtrl::SetUnitText(PrinterDriverApp* app, unsigned long unitTextId) {
    if (app != nullptr && GetUnitLabelWindow() != nullptr)
        app->LocalizeWindow(GetUnitLabelWindow(), unitTextId);
    UpdateFromButton(true);
}

void PdCcSpinCtrl::BindAllEvents(TvSharedPointer<EventListener> const& listener) {
    ConnectEvent(TVCC_EVT_SPINCTRL_CHANGED, listener, TvCcOrderedHandlers::kFront);
}

namespace {

// Links a caption window of the control: localised, and in the control's state.
void LinkCaption(wxWindow* control, wxWindow* label, PrinterDriverApp* app, unsigned long textId) {
    if (label == nullptr || app == nullptr) return;
    app->LocalizeWindow(label, textId);
    label->Enable(control->IsEnabled());
    label->Show(control->IsShown());
}

}  // namespace

void PdCcSpinCtrl::SetLabelWindow(wxWindow* label, PrinterDriverApp* app, unsigned long textId) {
    TvCcSpinCtrl::SetLabelWindow(label);
    LinkCaption(this, label, app, textId);
}

void PdCcSpinCtrl::SetUnitLabelWindow(wxWindow* label, PrinterDriverApp* app,
                                      unsigned long textId) {
    TvCcSpinCtrl::SetUnitLabelWindow(label);
    LinkCaption(this, label, app, textId);
}

void PdCcSpinCtrl::BindToSetting(PdDataTrait const& setting, PrinterDriverApp* app, wxWindow* label,
                                 wxWindow* unitLabel, unsigned long unitTextId, int stepDivisor,
                                 int minDecimals, int maxDecimals) {
    BindToSetting(PdBoundSetting::Find(app, setting), app, label, unitLabel, unitTextId,
                  stepDivisor, minDecimals, maxDecimals);
}

void PdCcSpinCtrl::BindToSetting(PdBoundSetting const& setting, PrinterDriverApp* app,
                                 wxWindow* label, wxWindow* unitLabel, unsigned long unitTextId,
                                 int stepDivisor, int minDecimals, int maxDecimals) {
    PrinterDriverApp* const bound = setting.IsValid() && !setting.IsText() ? app : nullptr;
    SetLabelWindow(label, bound, setting.GetLabelId());
    SetUnitLabelWindow(unitLabel, bound, unitTextId);
    NumberRange const range = RangeOf(setting);
    SetRange(ToInt(range.minimum), ToInt(range.maximum));
    auto const steps = static_cast<unsigned long>(std::max(stepDivisor, 0));
    SetUnitScaling(range.divisor, ToInt(range.defaultValue), steps, steps,
                   static_cast<unsigned long>(minDecimals), static_cast<unsigned long>(maxDecimals),
                   nullptr);
    SetValue(bound != nullptr ? ShownValue(StoredNumber(*bound, setting), range)
                              : ToInt(range.defaultValue));
    PdBindControl(this, bound, setting, &PdCcSpinCtrl::OnBoundEvent);
    if (bound == nullptr || GetTextCtrl() == nullptr) return;
    GetTextCtrl()->Bind(wxEVT_KILL_FOCUS, [this, bound](wxFocusEvent& event) {
        event.Skip();
        // Nothing to say in a window that goes.
        if (IsBeingDeleted() || GetTextCtrl()->IsBeingDeleted()) return;
        TellRange(*bound);
        // The value taken over may move the rows under the field that the focus goes to.
        CallAfter([this] { TvCcKeepFocusedInView(this); });
    });
    // A typed value that the range holds leaves the message nothing to speak of, as a step does.
    GetTextCtrl()->Bind(wxEVT_TEXT, [this](wxCommandEvent& event) {
        event.Skip();
        if (m_problem.IsShown() && IsTextWithinRange()) m_problem.Hide();
    });
    GetTextCtrl()->Bind(wxEVT_CHAR, [this, bound](wxKeyEvent& event) {
        event.Skip();
        if (event.GetKeyCode() == WXK_RETURN || event.GetKeyCode() == WXK_NUMPAD_ENTER)
            TellRange(*bound);
    });
}

void PdCcSpinCtrl::TellRange(PrinterDriverApp& app) {
    bool const within = IsTextWithinRange();
    // Taken over here, so that every later change of the value is one the message does not
    // speak of.
    CommitText();
    if (within) {
        m_problem.Hide();
        return;
    }
    // A layout without a column for the text shows none.
    (void)m_problem.Show(RangeMessage(app));
}

wxString PdCcSpinCtrl::RangeMessage(PrinterDriverApp& app) const {
    auto const shown = [this](int limit) {
        return wxString::FromAscii(FormatPosition(limit).c_str());
    };
    wxString line = app.LocalizeFeature(L10N_CUSTOMPAPER_LBL_OUTOFRANGE);
    line.Replace("%s", PdCcFieldProblem::RangeText(shown(GetSpinButton()->GetMin()),
                                                   shown(GetSpinButton()->GetMax())));
    return line;
}

bool PdCcSpinCtrl::KeepRangeMessageRoom(PrinterDriverApp& app) {
    if (!m_problem.KeepRoom(RangeMessage(app))) return false;
    // The row's width gives the message its lines, once the page has laid the row out.
    GetParent()->Bind(wxEVT_SIZE, [self = wxWeakRef<PdCcSpinCtrl>(this)](wxSizeEvent& event) {
        event.Skip();
        if (self)
            self->CallAfter([self] {
                if (self) self->m_problem.FitKeptRoom();
            });
    });
    return true;
}

void PdCcSpinCtrl::OnBoundEvent(wxEvent& event, BindablePrivateDataEx* data) {
    event.Skip();
    PrinterDriverApp* const app = PdBoundApp(data);
    if (app == nullptr) return;
    PdBoundSetting const& setting = data->GetSetting();
    NumberRange const range = RangeOf(setting);
    // Held to the range before the setting's width cuts it, so that it never wraps into it.
    long long const value = std::clamp<long long>(GetValue(), range.minimum, range.maximum);
    wxWeakRef<wxWindow> const self(this);
    // A step of the arrows, the keys or the wheel leaves a value the message no longer holds for.
    if (IsTextWithinRange()) m_problem.Hide();
    setting.SetNumber(*app, static_cast<unsigned long long>(value));
    PdShowRecordAfterSet(self, data, [&](PrinterDriverApp& now) { ShowBoundValue(now, setting); });
}

void PdCcSpinCtrl::ShowBoundValue(PrinterDriverApp& app, PdBoundSetting const& setting) {
    int const shown = ShownValue(StoredNumber(app, setting), RangeOf(setting));
    if (GetValue() == shown) return;
    SetValue(shown);
    // The range message spoke of the user's entry, which another value has replaced.
    m_problem.Hide();
}

PdCcSlider::~PdCcSlider() { SendDestroyEvent(); }

void PdCcSlider::BindAllEvents(TvSharedPointer<EventListener> const& listener) {
    static wxEventType const kScrollEvents[] = {
        wxEVT_SCROLL_TOP,        wxEVT_SCROLL_BOTTOM,       wxEVT_SCROLL_LINEUP,
        wxEVT_SCROLL_LINEDOWN,   wxEVT_SCROLL_PAGEUP,       wxEVT_SCROLL_PAGEDOWN,
        wxEVT_SCROLL_THUMBTRACK, wxEVT_SCROLL_THUMBRELEASE, wxEVT_SCROLL_CHANGED};
    for (wxEventType const type : kScrollEvents)
        ConnectEvent(type, listener, TvCcOrderedHandlers::kFront);
}

void PdApplyControlUnit(wxWindow* window, PdUnitValues const& values, PrinterDriverApp* app) {
    auto* const spin = dynamic_cast<PdCcSpinCtrl*>(window);
    if (spin == nullptr || spin->IsBeingDeleted()) return;
    auto const toInt = [](unsigned long n) {
        return static_cast<int>(std::min<unsigned long>(n, INT_MAX));
    };
    spin->SetUnit(toInt(values.scale), toInt(values.first), toInt(values.second),
                  toInt(values.third), app, values.labelId);
}

void PdCcSpinCtrl::ShowBound(wxWindow& control, bool show) {
    if (PdShowBoundControl(&control, GetLabelWindow(), show)) TvCcRelayout(GetUnitLabelWindow());
}
