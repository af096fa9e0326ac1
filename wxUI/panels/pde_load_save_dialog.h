#pragma once
// The wait for the print dialog's open or save panel, which a sandboxed host shows in its own
// process: the program's windows are disabled and a nested event loop runs (so that the program
// still paints and serves the peer's calls) until the panel's answer arrived.

#include <wx/event.h>
#include <wx/timer.h>

#include <string>

class wxEventLoopBase;

class PdeLoadSaveDialog : public wxEvtHandler {
public:
    // The save panel, or the open panel; `view` is the window raised afterwards.
    PdeLoadSaveDialog(wxWindow* parent, bool save, wxString const& wildcard, void const* view);

    // wxID_OK when a path was chosen, else wxID_CANCEL.
    int RunModal();
    wxString GetPath() const { return wxString::FromUTF8(m_path); }

private:
    void OnShowPanel(wxCommandEvent& event);
    void OnTimer(wxTimerEvent& event);

    wxWindow* m_pParent;
    bool m_bSave;
    void const* m_pView;
    std::string m_wildcard;
    std::string m_path;
    wxTimer m_timer;
    wxEventLoopBase* m_pLoop = nullptr;
};
