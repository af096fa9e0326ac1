#include "wxUI/binding/mismatch_panel.h"

#include <wx/dcclient.h>

#include "app/printer_driver_app.h"
#include "wxUI/binding/exclamation_bitmap.h"
#include "wxUI/controls/native_glue.h"

wxIMPLEMENT_DYNAMIC_CLASS(PdCcMismatchPanel, TvCcParentDrawnPanel);

// clang-format off
wxBEGIN_EVENT_TABLE(PdCcMismatchPanel, TvCcParentDrawnPanel)
    EVT_PAINT(PdCcMismatchPanel::OnPaint)
    EVT_ENTER_WINDOW(PdCcMismatchPanel::OnMouseEnter)
    EVT_LEAVE_WINDOW(PdCcMismatchPanel::OnMouseLeave)
wxEND_EVENT_TABLE()
    // clang-format on

    int PdCcMismatchPanel::SetState(int state, PrinterDriverApp* app, unsigned long textId) {
    int const previous = m_nState;
    m_nState = state;
    if (state != previous) Refresh(true);
    m_pApp = app;
    m_nTextId = textId;
    UpdateToolTip();
    return previous;
}

void PdCcMismatchPanel::UpdateToolTip() {
    if (m_nState != 1 || m_pApp == nullptr) return;
    TvCcSetToolTip(this, m_pApp->LocalizeFeature(m_nTextId));
}

void PdCcMismatchPanel::OnPaint(wxPaintEvent& event) {
    event.Skip();
    wxPaintDC dc(this);
    if (m_nState != 1) return;
    wxBitmap const& sign = PdCcGetExclamationBitmap();
    if (sign.IsOk()) dc.DrawBitmap(sign, 0, 0, true);
}

void PdCcMismatchPanel::OnMouseEnter(wxMouseEvent& event) {
    event.Skip();
    // The language may have changed since the tooltip was set.
    UpdateToolTip();
}

void PdCcMismatchPanel::OnMouseLeave(wxMouseEvent& event) { event.Skip(); }
