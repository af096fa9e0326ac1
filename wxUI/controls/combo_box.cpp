/*
 * Sets the field by an item's keyword or as free text. A keyword match goes through the selection
 * and its own event; the other paths that notify share one hand-made text event.
 */
#include "wxUI/controls/combo_box.h"

wxIMPLEMENT_DYNAMIC_CLASS(TvCcComboBox, wxComboBox);

void TvCcComboBox::SetValue(const wxString& text, bool notify) {
    int match = -1;
    const wxScopedCharBuffer keyword = text.utf8_str();
    for (unsigned i = 0; i < GetCount(); ++i) {
        const TvCcValueContainer* data = ItemData(i);
        if (data && data->GetKeyword() == keyword.data()) match = static_cast<int>(i);
    }
    if (match >= 0) {
        SetSelection(match, notify);
        return;
    }
    if (GetSelection() < 0 && GetValue() == text) return;
    // ChangeValue sends no event itself, so notify alone decides whether one goes out.
    ChangeValue(text);
    if (notify) SendTextEvent();
}

void TvCcComboBox::SetLabel(const wxString& text, bool notify) {
    wxControl::SetLabel(text);
    if (notify) SendTextEvent();
}

void TvCcComboBox::SendTextEvent() {
    wxCommandEvent event(wxEVT_TEXT, GetId());
    event.SetEventObject(this);
    HandleWindowEvent(event);
}
