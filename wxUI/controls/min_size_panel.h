#pragma once
// The row panels of the settings panels: at least a minimum width and height, and hidden while
// none of their children is shown, so that a row whose controls are all hidden leaves no gap.
// A child shown shows its row at once; after a child was added, removed or hidden the check runs
// from the event loop.

#include <wx/panel.h>

class TvCcMinSizePanel : public wxPanel {
public:
    TvCcMinSizePanel() = default;
    TvCcMinSizePanel(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size,
                     long style, const wxString& name);

    // A width or height below -1 is stored as -1 (none). Nothing is laid out.
    virtual void SetMinPanelSize(const wxSize& size);
    virtual int GetMinPanelWidth() const { return m_minWidth; }
    virtual int GetMinPanelHeight() const { return m_minHeight; }

    // Hidden while it has no child or only hidden ones, else shown; lays out when that changed.
    void UpdateVisibility();
    // The same without the layout; true when it changed.
    bool ApplyVisibility();

    // The panel never takes the focus by keyboard navigation itself; its children do. GTK's Tab
    // passes over a panel that answers false, children and all, so it answers for them.
    bool AcceptsFocus() const override { return true; }
    bool AcceptsFocusFromKeyboard() const override;
    void AddChild(wxWindowBase* child) override;
    void RemoveChild(wxWindowBase* child) override;

protected:
    wxSize DoGetBestSize() const override;

private:
    void OnChildShow(wxShowEvent& event);
    void PostCheck(const wxEvent* cause);
    void OnCheck(wxCommandEvent& event);

    int m_minHeight = -1;
    int m_minWidth = -1;

    wxDECLARE_DYNAMIC_CLASS(TvCcMinSizePanel);
    wxDECLARE_EVENT_TABLE();
};

// A row panel at least as tall as a text field or a choice on this system, plus one pixel.
class TvCcMinHeightLikeComboBoxPanel : public TvCcMinSizePanel {
public:
    TvCcMinHeightLikeComboBoxPanel() = default;
    TvCcMinHeightLikeComboBoxPanel(wxWindow* parent, wxWindowID id, const wxPoint& position,
                                   const wxSize& size, long style, const wxString& name)
        : TvCcMinSizePanel(parent, id, position, size, style, name) {}

    // TvCcGetComboBoxLikeHeight, whatever was set.
    int GetMinPanelHeight() const override;

private:
    wxDECLARE_DYNAMIC_CLASS(TvCcMinHeightLikeComboBoxPanel);
};

// The taller of a text field and a choice, plus 1: measured once per process on temporary
// controls made on the window, then kept.
int TvCcGetComboBoxLikeHeight(wxWindow* window);

// Runs at once the check of every row panel below the window, inner rows first, and lays out
// each row that came or went, and once each window that holds such rows, after its last one;
// true when a row came or went.
bool TvCcUpdateRowPanels(wxWindow* window);

// Runs at once the checks still waiting for the event loop in every row panel below the window,
// inner rows first, and lays nothing out; true when a row came or went.
bool TvCcSettleRowPanels(wxWindow* window);
