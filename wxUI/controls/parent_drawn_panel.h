#pragma once
// A panel whose content the settings panel around it paints (it binds the child's paint event),
// and the one of its kind that paints itself: the success/failure indicator.

#include <wx/panel.h>

// Takes the focus when clicked; Tab passes over it.
class TvCcParentDrawnPanel : public wxPanel {
public:
    TvCcParentDrawnPanel() = default;
    TvCcParentDrawnPanel(wxWindow* parent, wxWindowID id = wxID_ANY,
                         const wxPoint& position = wxDefaultPosition,
                         const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL,
                         const wxString& name = wxPanelNameStr)
        : wxPanel(parent, id, position, size, style, name) {}

    bool AcceptsFocus() const override { return true; }
    bool AcceptsFocusFromKeyboard() const override { return false; }

    // What the last paint drew (the picture and its caption), in client coordinates: a window
    // smaller than it shows the picture cut.
    const wxRect& GetDrawnRect() const { return m_drawn; }
    void SetDrawnRect(const wxRect& drawn) { m_drawn = drawn; }
    // The caption the last paint drew, as its lines show it, and the whole of it; empty without.
    const wxString& GetShownCaption() const { return m_shownCaption; }
    const wxString& GetWholeCaption() const { return m_wholeCaption; }
    void SetDrawnCaption(const wxString& shown, const wxString& whole) {
        m_shownCaption = shown;
        m_wholeCaption = whole;
    }

private:
    wxRect m_drawn;
    wxString m_shownCaption;
    wxString m_wholeCaption;

    wxDECLARE_DYNAMIC_CLASS(TvCcParentDrawnPanel);
};

// Shows nothing (state 0 and any unknown state), the success image "MISC_IMG_SUCCESS" (1) or
// the failure image "MISC_IMG_FAILURE" (2) at its top-left corner.
class TvCcSuccessFailurePanel : public TvCcParentDrawnPanel {
public:
    enum State { kNothing = 0, kSuccess = 1, kFailure = 2 };

    using TvCcParentDrawnPanel::TvCcParentDrawnPanel;

    int GetState() const { return m_state; }
    // Stores the state, repaints and drops the tooltip when it changed, and returns the previous
    // one.
    int SetState(int state);

private:
    void OnPaint(wxPaintEvent& event);

    int m_state = kNothing;

    wxDECLARE_DYNAMIC_CLASS(TvCcSuccessFailurePanel);
    wxDECLARE_EVENT_TABLE();
};
