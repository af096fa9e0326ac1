#include "wxUI/controls/static_text.h"

#include <algorithm>
#include <utility>

#include "wxUI/controls/native_glue.h"
#include "wxUI/controls/style_key.h"
#include "wxUI/controls/window_helpers.h"

wxIMPLEMENT_DYNAMIC_CLASS(TvCcStaticText, wxStaticText);

// clang-format off
wxBEGIN_EVENT_TABLE(TvCcStaticText, wxStaticText)
    EVT_SIZE(TvCcStaticText::OnSize)
wxEND_EVENT_TABLE();
// clang-format on

void TvCcStaticText::SetLabelWindow(wxWindow* window) {
    m_labelWindow = window;
    if (!window) return;
    window->Enable(IsEnabled());
    window->Show(IsShown());
}

void TvCcStaticText::SetLabel(const wxString& label) {
    m_label = label;
    wxStaticText::SetLabel(EscapeAmpersands(label));
}

wxString TvCcStaticText::GetLabel() const {
    return m_inSizeHandler ? wxStaticText::GetLabel() : m_label;
}

bool TvCcStaticText::Show(bool show) {
    if (m_labelWindow) m_labelWindow->Show(show);
    return wxStaticText::Show(show);
}

bool TvCcStaticText::Enable(bool enable) {
    if (m_labelWindow) m_labelWindow->Enable(enable);
    return wxStaticText::Enable(enable);
}

wxString TvCcStaticText::EscapeAmpersands(const wxString& text) {
    wxString escaped;
    escaped.reserve(text.length());
    for (wxUniChar c : text) {
        escaped += c;
        if (c == '&') escaped += c;
    }
    return escaped;
}

wxSize TvCcStaticText::GetTextSize(wxWindow* window, const wxString& text) {
    return TvCcGetTextCellSize(window, text);
}

wxSize TvCcStaticText::NeededSize(int width) {
    const wxString& text = wxStaticText::GetLabel();
    std::string style = TvCcGetStyleKey(this);
    if (m_lastMeasure && m_lastMeasure->width == width && m_lastMeasure->text == text &&
        m_lastMeasure->style == style && m_lastMeasure->font == m_font)
        return m_lastMeasure->needed;
    const wxSize needed = TvCcGetCellSizeForBounds(this, 1, m_font);
    m_lastMeasure.emplace(Measure{width, text, m_font, std::move(style), needed});
    return needed;
}

void TvCcStaticText::OnSize(wxSizeEvent& event) {
    event.Skip();
    if (m_inSizeHandler) return;
    m_inSizeHandler = true;
    // Wrapped at the current width with unbounded height; the minimum width stays.
    const wxSize needed = NeededSize(std::max(1, GetSize().x));
    const bool changed = GetMinSize().y != needed.y;
    // A new minimum makes every ancestor measure its best size again.
    if (changed) SetMinSize(wxSize(GetMinSize().x, needed.y));
    m_inSizeHandler = false;
    // A first layout at a squeezed width leaves the row as tall as one character a line until
    // the sizer hears of the new height; from the event loop, not inside this size event.
    if (changed) CallAfter([this] { TvCcRelayout(this); });
}
