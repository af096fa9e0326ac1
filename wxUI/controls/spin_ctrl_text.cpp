#include <gtk/gtk.h>
#include <wx/settings.h>

#include <cstdint>
#include <limits>

#include "wxUI/controls/spin_ctrl.h"

// clang-format off
wxBEGIN_EVENT_TABLE(TvCcSpinCtrlText, TvCcTextCtrl)
    EVT_MOUSEWHEEL(TvCcSpinCtrlText::OnMouseWheel)
    EVT_KILL_FOCUS(TvCcSpinCtrlText::OnKillFocus)
    EVT_CHAR(TvCcSpinCtrlText::OnChar)
wxEND_EVENT_TABLE();
// clang-format on

namespace {

struct StepKey {
    int keyCode;
    bool command;
    std::int64_t delta;
};

// Arrow steps of the keys that spin; Ctrl+Home and Ctrl+End run to the ends (through 0 first).
constexpr StepKey kStepKeys[] = {
    {WXK_UP, false, 1},
    {WXK_DOWN, false, -1},
    {WXK_PAGEUP, false, 10},
    {WXK_PAGEDOWN, false, -10},
    {WXK_HOME, true, std::numeric_limits<std::int64_t>::max()},
    {WXK_END, true, std::numeric_limits<std::int64_t>::min()},
};

}  // namespace

TvCcSpinCtrlText::TvCcSpinCtrlText(TvCcSpinCtrl* owner, const wxString& value, long style)
    : TvCcTextCtrl(owner, wxID_ANY, value, wxDefaultPosition, wxDefaultSize, style,
                   wxDefaultValidator, "text"),
      m_owner(owner) {
    SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW));
    SetSizeHints(-1, -1, -1, -1, -1, -1);
    // A GTK entry does not ask for wheel events; without them the wheel would reach the panel.
    gtk_widget_add_events(GetHandle(), GDK_SCROLL_MASK | GDK_SMOOTH_SCROLL_MASK);
}

bool TvCcSpinCtrlText::ProcessEvent(wxEvent& event) {
    if (event.GetEventType() == wxEVT_LEFT_DOWN && m_owner &&
        m_owner->GetEventHandler()->ProcessEvent(event)) {
        return true;
    }
    return TvCcTextCtrl::ProcessEvent(event);
}

void TvCcSpinCtrlText::OnMouseWheel(wxMouseEvent& event) {
    if (!m_button) {
        event.Skip();
        return;
    }
    m_button->GetEventHandler()->ProcessEvent(event);
}

void TvCcSpinCtrlText::OnKillFocus(wxFocusEvent& event) {
    event.Skip();
    // A field that loses the focus while its window goes has nothing left to commit.
    if (IsBeingDeleted()) return;
    m_owner->CommitText();
}

void TvCcSpinCtrlText::OnChar(wxKeyEvent& event) {
    const int key = event.GetKeyCode();
    if (key == WXK_RETURN || key == WXK_NUMPAD_ENTER) {
        m_owner->CommitText();
        event.Skip();
        return;
    }
    for (const StepKey& step : kStepKeys) {
        if (step.keyCode != key || step.command != event.CmdDown() || !m_button) continue;
        m_button->Spin(step.delta);
        return;
    }
    event.Skip();
}
