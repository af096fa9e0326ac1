#pragma once
// The event handler that the list pushes onto an open in-place editor: it turns Enter, Escape,
// the loss of the focus and a choice pick into accepting or cancelling the edit, reports the
// outcome to the list's handlers, and keeps the dialog around the list from taking the Escape
// key while the edit is open.

#include <wx/event.h>
#include <wx/weakref.h>
#include <wx/window.h>

#include <cstdint>

#include "wxUI/controls/list_ctrl.h"

class TvCcListCtrl::TvCcListCtrlControlWrapper : public wxEvtHandler {
public:
    // Gives the editor the focus and goes first in its handler chain.
    TvCcListCtrlControlWrapper(TvCcListCtrl* list, wxWindow* editor, std::uint64_t row,
                               std::uint64_t column);
    // Finishes an edit still open, then destroys the editor.
    ~TvCcListCtrlControlWrapper() override;

    // Each of accepting and cancelling happens at most once, and neither after the other.
    void Accept();
    // Reports the accepted edit: one done event per row (the edited row, then the other
    // selected rows).
    void Commit();
    // Ends the edit, cancelling it unless it was committed; the list deletes the wrapper once
    // the current event is over.
    void Finish();
    void RestoreEscapeId();
    // A choice is cancelled, a text accepted.
    void OnFocusLost();

    wxWindow* GetEditor() const { return m_editor; }
    std::uint64_t GetRow() const { return m_row; }
    std::uint64_t GetColumn() const { return m_column; }
    bool IsEnded() const { return m_ended; }
    bool IsCommitted() const { return m_committed; }
    // The wrapper is inside one of its own calls; the list deletes it only after them.
    bool IsBusy() const { return m_busy > 0; }

private:
    friend class TvCcListCtrl;
    // Counts the wrapper's own calls that are running, so that a nested event loop cannot
    // delete it under them.
    class BusyScope;

    void OnChar(wxKeyEvent& event);
    void OnKeyUp(wxKeyEvent& event);
    void OnKillFocus(wxFocusEvent& event);
    void OnChoiceSelected(wxCommandEvent& event);
    // Sends a list event about this edit (the editor in the field of its kind).
    void Send(wxEventType type, std::uint64_t row);
    bool IsTextEditor() const;
    bool IsChoiceEditor() const;
    bool IsEditorGoing() const;
    bool IsListGoing() const;

    TvCcListCtrl* m_list;
    wxWeakRef<wxWindow> m_editor;
    bool m_ended = false;
    bool m_committed = false;
    bool m_escapeOverridden = false;
    std::int32_t m_savedEscapeId = 0;
    std::uint64_t m_row;
    std::uintptr_t m_column;
    int m_busy = 0;
    // The list asked to delete the wrapper while it was busy.
    bool m_deletePending = false;

    wxDECLARE_CLASS(TvCcListCtrlControlWrapper);
    wxDECLARE_EVENT_TABLE();
};
