/*
 * Turns the panel request into a blocking call: RunModal disables the windows and runs a nested
 * loop, in which a queued event fetches the path and a timer then ends the loop. An empty path
 * means cancelled.
 */
#include "wxUI/panels/pde_load_save_dialog.h"

#include <wx/evtloop.h>
#include <wx/utils.h>

#include "app/pde_endpoint.h"

wxDEFINE_EVENT(PdeLoadSaveShowEvent, wxCommandEvent);

namespace {

// The answer is taken once the loop has run a little further.
constexpr int kEndDelayMs = 100;

}  // namespace

PdeLoadSaveDialog::PdeLoadSaveDialog(wxWindow* parent, bool save, wxString const& wildcard,
                                     void const* view)
    : m_pParent(parent),
      m_bSave(save),
      m_pView(view),
      m_wildcard(wildcard.utf8_string()),
      m_timer(this) {
    Bind(PdeLoadSaveShowEvent, &PdeLoadSaveDialog::OnShowPanel, this);
    Bind(wxEVT_TIMER, &PdeLoadSaveDialog::OnTimer, this);
}

int PdeLoadSaveDialog::RunModal() {
    m_path.clear();
    wxWindowDisabler const disabled(true);
    wxEventLoop loop;
    m_pLoop = &loop;
    // Queued before Run, so the panel is requested from inside the nested loop, once it dispatches
    // events.
    AddPendingEvent(wxCommandEvent(PdeLoadSaveShowEvent, 0));
    loop.Run();
    m_pLoop = nullptr;
    return m_path.empty() ? wxID_CANCEL : wxID_OK;
}

void PdeLoadSaveDialog::OnShowPanel(wxCommandEvent&) {
    m_path = PdUiShowLoadSaveDialog(m_wildcard, m_bSave, m_pView != nullptr ? m_pView : m_pParent);
    m_timer.StartOnce(kEndDelayMs);
}

void PdeLoadSaveDialog::OnTimer(wxTimerEvent&) {
    // The pointer is null outside RunModal, so a late timer event ends nothing.
    if (m_pLoop != nullptr) m_pLoop->Exit(m_path.empty() ? wxID_CANCEL : wxID_OK);
}
