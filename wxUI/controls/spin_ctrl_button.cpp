#include <gtk/gtk.h>

#include <cstdint>
#include <limits>

#include "util/tv_math.h"
#include "wxUI/controls/spin_ctrl.h"

// clang-format off
wxBEGIN_EVENT_TABLE(TvCcSpinCtrlButton, wxSpinButton)
    EVT_SPIN(wxID_ANY, TvCcSpinCtrlButton::OnSpin)
    EVT_MOUSEWHEEL(TvCcSpinCtrlButton::OnMouseWheel)
wxEND_EVENT_TABLE();
// clang-format on

namespace {

std::int64_t Sign(std::int64_t n) { return (n > 0) - (n < 0); }

std::int64_t ToSigned(std::uint64_t n) {
    constexpr auto kMax = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    return static_cast<std::int64_t>(n > kMax ? kMax : n);
}

// delta arrow steps in positions: steps of a shown unit, at least one position.
std::int64_t ScaledDelta(std::int64_t delta, std::uint64_t positionsPerUnit,
                         std::uint64_t stepsPerUnit) {
    const std::int64_t scaled =
        TvSaturatingMultiply(delta, ToSigned(positionsPerUnit)) / ToSigned(stepsPerUnit);
    return scaled != 0 ? scaled : Sign(delta);
}

// The native button's own text field has no width (the control's text is a field of its own),
// yet the toolkit writes its value into it on every change of the range or the position, and
// each write costs as much as laying out a shown field.
gboolean KeepHiddenText(GtkSpinButton*, gpointer) { return TRUE; }

// The arrows read the position back from that text before they step: it stays as it is.
gint KeepPosition(GtkSpinButton* button, gdouble* position, gpointer) {
    *position = gtk_spin_button_get_value(button);
    return TRUE;
}

}  // namespace

TvCcSpinCtrlButton::TvCcSpinCtrlButton(TvCcSpinCtrl* owner, long style)
    : wxSpinButton(owner, wxID_ANY, wxDefaultPosition, wxDefaultSize, style, "wxSpinButton"),
      m_owner(owner) {
    SetSizeHints(-1, -1, -1, -1, -1, -1);
    if (GtkWidget* const button = GetHandle(); button != nullptr && GTK_IS_SPIN_BUTTON(button)) {
        g_signal_connect(button, "output", G_CALLBACK(&KeepHiddenText), nullptr);
        g_signal_connect(button, "input", G_CALLBACK(&KeepPosition), nullptr);
    }
}

void TvCcSpinCtrlButton::SetValue(int position) {
    position = TvMax(GetMin(), TvMin(position, GetMax()));
    SendSpin(position);
    wxSpinButton::SetValue(position);
    m_remembered = wxSpinButton::GetValue();
    m_position = m_remembered;
}

void TvCcSpinCtrlButton::SetRange(int min, int max) {
    wxSpinButton::SetRange(min, max);
    m_position = TvMax(GetMin(), TvMin(m_position, GetMax()));
}

void TvCcSpinCtrlButton::ShowArrowsAt(int position) {
    // The native position is the arrows' alone; a click steps from the text.
    wxSpinButton::SetValue(TvMax(GetMin(), TvMin(position, GetMax())));
    m_remembered = wxSpinButton::GetValue();
}

void TvCcSpinCtrlButton::SendSpin(int position) {
    if (!m_owner) return;
    wxCommandEvent event(TVCC_EVT_SPINCTRL_SPIN, GetId());
    event.SetEventObject(m_owner);
    event.SetInt(m_owner->PositionToValue(position));
    GetEventHandler()->ProcessEvent(event);
}

void TvCcSpinCtrlButton::SetPositionAndRemember(int position) {
    wxSpinButton::SetValue(position);
    m_remembered = wxSpinButton::GetValue();
    m_position = m_remembered;
    m_owner->UpdateFromButton(false);
}

void TvCcSpinCtrlButton::Spin(std::int64_t delta) {
    if (!m_owner || delta == 0) return;
    // The step starts from the text, committed or not.
    const int current = m_owner->TextToPosition();
    const int start = TvMax(GetMin(), TvMin(current, GetMax()));
    SendSpin(start);
    const int shown = m_owner->PositionToText(start, true);
    // A text outside the range: the first step only brings it in.
    if (current != start &&
        ((current < start && shown > current) || (current > start && shown < current))) {
        SetPositionAndRemember(start);
        return;
    }

    const std::int64_t up = static_cast<std::int64_t>(GetMax()) - start;
    const std::int64_t down = static_cast<std::int64_t>(GetMin()) - start;
    const std::uint64_t perUnit =
        static_cast<std::uint64_t>(m_owner->GetPositionFactor()) * m_owner->GetDisplayFactor();
    if (delta > 0 && up > delta) {
        delta = ScaledDelta(delta, perUnit, m_owner->GetUpSteps());
    } else if (delta < 0 && down < delta) {
        delta = ScaledDelta(delta, perUnit, m_owner->GetDownSteps());
    }

    // Snapped to the grid of the step: away from zero onto the next multiple, towards zero onto
    // the previous one, unless the shown number would not change.
    const std::int64_t remainder = start % delta;
    if ((delta > 0) == (start >= 0)) {
        const int next = TvSaturateToInt(TvSaturatingAdd(start, delta - remainder));
        if (m_owner->PositionToText(next, true) != start) delta -= remainder;
    } else {
        const std::int64_t back = delta > 0 ? (remainder < 0 ? -remainder : remainder)
                                            : (remainder > 0 ? -remainder : remainder);
        if (back != 0 && m_owner->PositionToText(TvSaturateToInt(start + back), true) != shown) {
            delta = back;
        }
    }

    std::int64_t step = delta;
    if (delta > 0 && delta > up) step = up;
    if (delta < 0 && delta < down) step = down;
    const auto position = static_cast<int>(start + step);
    SendSpin(position);
    SetPositionAndRemember(position);
}

void TvCcSpinCtrlButton::OnSpin(wxSpinEvent& event) {
    if (!m_owner || !IsEnabled()) return;
    const int native = wxSpinButton::GetValue();
    const int text = TvMax(GetMin(), TvMin(m_owner->TextToPosition(), GetMax()));
    const std::int64_t delta = native != m_remembered
                                   ? static_cast<std::int64_t>(native) - m_remembered
                                   : Sign(static_cast<std::int64_t>(m_remembered) - text);
    if (delta != 0) {
        Spin(delta);
    } else {
        m_owner->PositionToText(m_remembered, false);
    }
    event.Skip();
}

void TvCcSpinCtrlButton::OnMouseWheel(wxMouseEvent& event) {
    if (!IsEnabled()) {
        event.Skip();
        return;
    }
    // Consumed: GTK's spin button would step once more on its own.
    const int rotation = event.GetWheelRotation();
    if (event.GetWheelAxis() == wxMOUSE_WHEEL_VERTICAL && rotation != 0)
        Spin(rotation < 0 ? -1 : 1);
}
