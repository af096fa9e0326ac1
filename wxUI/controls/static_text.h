#pragma once
// The static text of the control library: shows its label literally (an ampersand is never a
// mnemonic), takes the height its text needs when wrapped at its width as minimum height, and
// has a label window that is shown and enabled together with it.

#include <wx/font.h>
#include <wx/stattext.h>

#include <optional>
#include <string>

class wxSizeEvent;

class TvCcStaticText : public wxStaticText {
public:
    TvCcStaticText() = default;

    // Stores the window (may be null) and brings it to this control's enabled and shown state.
    virtual void SetLabelWindow(wxWindow* window);
    wxWindow* GetLabelWindow() const { return m_labelWindow; }

    // Shown as given: every ampersand is doubled for the native control.
    void SetLabel(const wxString& label) override;
    // The label as last given; while the size handler runs, the native (escaped) label.
    wxString GetLabel() const override;
    bool Show(bool show = true) override;
    bool Enable(bool enable = true) override;

    static wxString EscapeAmpersands(const wxString& text);
    // The size of a native text cell with the text in the window's font, rounded up; (0, 0) for
    // a null window.
    static wxSize GetTextSize(wxWindow* window, const wxString& text);

private:
    void OnSize(wxSizeEvent& event);

    // The last height needed and what it was measured for: a page's layouts size the text again
    // and again at the same width.
    struct Measure {
        int width = 0;
        wxString text;
        wxFont font;
        std::string style;
        wxSize needed;
    };
    // The size the shown text needs wrapped at the width, from the last measure when it holds.
    wxSize NeededSize(int width);

    wxWindow* m_labelWindow = nullptr;
    wxString m_label;
    std::optional<Measure> m_lastMeasure;
    bool m_inSizeHandler = false;

    wxDECLARE_DYNAMIC_CLASS(TvCcStaticText);
    wxDECLARE_EVENT_TABLE();
};
