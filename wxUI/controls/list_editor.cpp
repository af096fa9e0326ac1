#include "wxUI/controls/list_editor.h"

#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/textctrl.h>

using Wrapper = TvCcListCtrl::TvCcListCtrlControlWrapper;

wxIMPLEMENT_CLASS(TvCcListCtrl::TvCcListCtrlControlWrapper, wxEvtHandler);

// clang-format off
wxBEGIN_EVENT_TABLE(TvCcListCtrl::TvCcListCtrlControlWrapper, wxEvtHandler)
    EVT_CHAR(TvCcListCtrl::TvCcListCtrlControlWrapper::OnChar)
    EVT_KEY_UP(TvCcListCtrl::TvCcListCtrlControlWrapper::OnKeyUp)
    EVT_KILL_FOCUS(TvCcListCtrl::TvCcListCtrlControlWrapper::OnKillFocus)
    EVT_CHOICE(wxID_ANY, TvCcListCtrl::TvCcListCtrlControlWrapper::OnChoiceSelected)
wxEND_EVENT_TABLE()
    // clang-format on

    class Wrapper::BusyScope {
public:
    explicit BusyScope(Wrapper* wrapper) : m_wrapper(wrapper) { ++m_wrapper->m_busy; }
    ~BusyScope() {
        if (--m_wrapper->m_busy > 0 || !m_wrapper->m_deletePending) return;
        // Deletion was asked for inside one of our calls: ask again once this one is over.
        m_wrapper->m_deletePending = false;
        m_wrapper->m_list->RetireEditor(m_wrapper);
    }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    Wrapper* m_wrapper;
};

namespace {

wxDialog* DialogOf(wxWindow* window) {
    return dynamic_cast<wxDialog*>(wxGetTopLevelParent(window));
}

}  // namespace

Wrapper::TvCcListCtrlControlWrapper(TvCcListCtrl* list, wxWindow* editor, std::uint64_t row,
                                    std::uint64_t column)
    : m_list(list), m_editor(editor), m_row(row), m_column(static_cast<std::uintptr_t>(column)) {
    editor->SetFocus();
    editor->PushEventHandler(this);
    if (wxDialog* dialog = DialogOf(list)) {
        m_savedEscapeId = dialog->GetEscapeId();
        dialog->SetEscapeId(wxID_NONE);
        m_escapeOverridden = true;
    }
}

Wrapper::~TvCcListCtrlControlWrapper() {
    if (!m_ended) Finish();
    if (!IsEditorGoing()) m_editor->Destroy();
}

bool Wrapper::IsTextEditor() const { return dynamic_cast<wxTextCtrl*>(m_editor.get()) != nullptr; }

bool Wrapper::IsChoiceEditor() const { return dynamic_cast<wxChoice*>(m_editor.get()) != nullptr; }

bool Wrapper::IsEditorGoing() const { return !m_editor || m_editor->IsBeingDeleted(); }

bool Wrapper::IsListGoing() const { return m_list->IsBeingDeleted(); }

void Wrapper::Send(wxEventType type, std::uint64_t row) {
    wxWindow* editor = m_editor;
    TvCcListCtrlEvent event(type, row, m_column, IsChoiceEditor() ? editor : nullptr,
                            IsTextEditor() ? editor : nullptr);
    event.SetEventObject(m_list);
    m_list->GetEventHandler()->ProcessEvent(event);
}

void Wrapper::RestoreEscapeId() {
    if (!m_escapeOverridden) return;
    m_escapeOverridden = false;
    if (wxDialog* dialog = DialogOf(m_list)) dialog->SetEscapeId(m_savedEscapeId);
}

void Wrapper::Accept() {
    if (m_ended) return;
    BusyScope busy(this);
    RestoreEscapeId();
    Commit();
    Finish();
}

void Wrapper::Commit() {
    if (m_committed || m_ended) return;
    BusyScope busy(this);
    m_committed = true;
    wxEventType type = wxEVT_NULL;
    if (IsChoiceEditor()) type = TVCC_EVT_LIST_CHOICE_EDIT_DONE;
    if (IsTextEditor()) type = TVCC_EVT_LIST_TEXT_EDIT_DONE;
    if (type == wxEVT_NULL) return;
    // The list's queue follows its rows while handlers change them; an accept inside the
    // handler of an earlier one applies to its own row only.
    std::vector<std::uint64_t> own;
    const bool shared = m_list->m_applyQueue.empty();
    std::vector<std::uint64_t>& queue = shared ? m_list->m_applyQueue : own;
    queue.push_back(m_row);
    if (shared) {
        std::vector<std::uint64_t> selected;
        m_list->GetRows(selected, kSelectedRows);
        for (std::uint64_t row : selected) {
            if (row != m_row) queue.push_back(row);
        }
    }
    while (!queue.empty()) {
        const std::uint64_t row = queue.front();
        queue.erase(queue.begin());
        if (IsEditorGoing() || IsListGoing()) continue;
        Send(type, row);
    }
}

void Wrapper::Finish() {
    if (m_ended) return;
    BusyScope busy(this);
    m_ended = true;
    RestoreEscapeId();
    if (!m_committed && !IsEditorGoing() && !IsListGoing()) {
        if (IsTextEditor()) Send(TVCC_EVT_LIST_TEXT_EDIT_CANCELLED, m_row);
        if (IsChoiceEditor()) Send(TVCC_EVT_LIST_CHOICE_EDIT_CANCELLED, m_row);
    }
    wxWindow* editor = m_editor;
    if (editor != nullptr) {
        editor->RemoveEventHandler(this);
        const bool hadFocus = wxWindow::FindFocus() == editor;
        if (!IsEditorGoing()) editor->Hide();
        if (hadFocus && !IsListGoing()) m_list->SetFocus();
    }
    m_list->RetireEditor(this);
}

void Wrapper::OnFocusLost() {
    BusyScope busy(this);
    if (IsChoiceEditor()) {
        Finish();
    } else if (IsTextEditor()) {
        Accept();
    }
}

void Wrapper::OnChar(wxKeyEvent& event) {
    BusyScope busy(this);
    switch (event.GetKeyCode()) {
        case WXK_RETURN:
        case WXK_NUMPAD_ENTER:
            Accept();
            break;
        case WXK_ESCAPE:
            Finish();
            break;
        default:
            event.Skip();
    }
}

void Wrapper::OnKeyUp(wxKeyEvent& event) {
    BusyScope busy(this);
    event.Skip();
    if (!IsEditorGoing() && IsTextEditor()) Send(TVCC_EVT_LIST_TEXT_EDIT_KEY_UP, m_row);
}

void Wrapper::OnKillFocus(wxFocusEvent& event) {
    BusyScope busy(this);
    event.Skip();
    if (!m_ended && !m_committed) OnFocusLost();
}

void Wrapper::OnChoiceSelected(wxCommandEvent& event) {
    BusyScope busy(this);
    event.Skip();
    if (!m_ended && !m_committed) Accept();
}
