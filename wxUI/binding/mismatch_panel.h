#pragma once
// A 20 x 20 indicator beside a control: shows the warning sign while the panel that owns it
// reports a mismatch for the neighbouring setting (state 1), and explains it in a tooltip. The
// owning panel decides and sets the state; the indicator binds nothing.

#include "wxUI/controls/parent_drawn_panel.h"

class PrinterDriverApp;

class PdCcMismatchPanel : public TvCcParentDrawnPanel {
public:
    PdCcMismatchPanel() = default;

    // Stores the state, the application and the tooltip's text id (repainting when the state
    // changed) and, in state 1, sets the tooltip; returns the previous state. Other states keep
    // whatever tooltip an earlier mismatch set.
    int SetState(int state, PrinterDriverApp* app, unsigned long textId);
    int GetState() const { return m_nState; }

    void OnPaint(wxPaintEvent& event);
    void OnMouseEnter(wxMouseEvent& event);
    void OnMouseLeave(wxMouseEvent& event);

private:
    void UpdateToolTip();

    int m_nState = 0;
    PrinterDriverApp* m_pApp = nullptr;
    unsigned long m_nTextId = 0;

    wxDECLARE_DYNAMIC_CLASS(PdCcMismatchPanel);
    wxDECLARE_EVENT_TABLE();
};
