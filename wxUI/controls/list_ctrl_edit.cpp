// Opening and ending the list's in-place editors, and the kind 3 cells that store their own
// accepted text.
#include <wx/choice.h>
#include <wx/menu.h>
#include <wx/textctrl.h>

#include <algorithm>

#include "wxUI/controls/choice.h"
#include "wxUI/controls/list_ctrl.h"
#include "wxUI/controls/list_editor.h"
#include "wxUI/controls/text_ctrl.h"

namespace {

// Menu ids of the choice's entries start above the toolkit's stock ids, whose empty labels
// GTK would replace.
constexpr int kFirstEntryId = wxID_HIGHEST + 1;

// The choice's entries as a pop-up menu at the place (greyed values greyed, the selection
// checked); a pick selects the entry and reports it as the choice's own selection event. Returns
// when the menu has closed.
void PopUpChoice(wxWindow* list, wxChoice* choice, const wxRect& place) {
    const unsigned count = choice->GetCount();
    // An empty choice opens no menu; BeginCellEdit then finds its wrapper still current and
    // cancels the edit.
    if (count == 0) return;
    auto* values = dynamic_cast<TvCcChoice*>(choice);
    wxMenu menu;
    for (unsigned index = 0; index < count; ++index) {
        wxString label = choice->GetString(index);
        // In a menu label "&" marks the mnemonic and a tab starts the accelerator text, so both
        // are neutralised: "A&B" is passed as "A&&B" and shows as A&B.
        label.Replace("&", "&&");
        label.Replace("\t", " ");
        wxMenuItem* item = menu.AppendCheckItem(kFirstEntryId + static_cast<int>(index), label);
        // With nothing selected GetSelection is wxNOT_FOUND (-1), which equals no index, so no
        // entry is checked.
        item->Check(choice->GetSelection() == static_cast<int>(index));
        if (values != nullptr && values->IsValueDisabled(values->GetItemValue(index))) {
            item->Enable(false);
        }
    }
    // The menu runs its own event loop, in which the choice may be destroyed; the weak reference
    // then turns null and the pick is dropped.
    wxWeakRef<wxChoice> target(choice);
    menu.Bind(wxEVT_MENU, [target, count](wxCommandEvent& event) {
        const int index = event.GetId() - kFirstEntryId;
        if (!target || index < 0 || static_cast<unsigned>(index) >= count) return;
        // SetSelection sends no event itself, so the selection event is built and sent by hand.
        // The selection is set first so that handlers read the new value.
        target->SetSelection(index);
        wxCommandEvent selected(wxEVT_CHOICE, target->GetId());
        selected.SetEventObject(target.get());
        selected.SetInt(index);
        selected.SetString(target->GetString(static_cast<unsigned>(index)));
        target->GetEventHandler()->ProcessEvent(selected);
    });
    list->PopupMenu(&menu, place.GetLeftBottom());
}

// Sends an event about an edit being opened; returns it with what the handlers put in.
TvCcListCtrlEvent SendEditEvent(TvCcListCtrl* list, wxEventType type, std::uint64_t row,
                                std::uint64_t column, wxWindow* choiceEditor = nullptr,
                                wxWindow* textEditor = nullptr) {
    // Processing is synchronous, so the returned copy already carries the editor or veto that a
    // handler set.
    TvCcListCtrlEvent event(type, row, column, choiceEditor, textEditor);
    event.SetEventObject(list);
    list->GetEventHandler()->ProcessEvent(event);
    return event;
}

}  // namespace

wxTextCtrl* TvCcListCtrl::CreateTextEditor(std::uint64_t, std::uint64_t) {
    return new TvCcTextCtrl;
}

wxChoice* TvCcListCtrl::CreateChoiceEditor(std::uint64_t, std::uint64_t) { return new TvCcChoice; }

// Works out the client rectangle for an editor and ends any edit still open. The column is also an
// output, because the append row picks its own. On false the caller must not open an editor.
bool TvCcListCtrl::PlaceEditor(std::uint64_t row, std::uint64_t& column, wxRect& place) {
    if (row >= GetRowCount(kAllRowsAndAppendRow) || !IsRowShown(row)) return false;
    if (column != kNone && column >= GetColumnCount()) return false;
    // Scrolling moves the cells, so it has to come before GetCellRect.
    EnsureVisible(row);
    // The append row is edited in its first shown column of type 0, whatever column was asked for;
    // without one it falls back to column 0.
    if (IsAppendRow(row)) {
        column = 0;
        for (std::uint64_t c = 0; c < GetColumnCount(); ++c) {
            if (IsColumnShown(c) && GetColumnType(c) == 0) {
                column = c;
                break;
            }
        }
    }
    wxRect cell;
    if (!GetCellRect(row, column, cell)) return false;
    const wxSize client = GetClientSize();
    place = cell;
    // A cell scrolled partly off the left edge keeps only its visible part: x -30 and width 150
    // become x 0 and width 120.
    if (place.x < 0) {
        place.width += place.x;
        place.x = 0;
    }
    place.y = std::max(place.y, 0);
    if (place.GetRight() + 1 > client.x) place.width = client.x - place.x;
    // A narrow or clipped cell still gets 100 pixels, and the next line moves it back inside. With
    // a client width of 300, a cell at 250 that is 120 wide is cut to 50, widened to 100 and moved
    // to x 200.
    if (place.width <= 99) place.width = 100;
    if (place.GetRight() + 1 > client.x) place.x = client.x - place.width;
    if (place.GetBottom() + 1 > client.y) place.y = client.y - place.height;
    EndEdit(EditEnd::kAsOnFocusLoss);
    // The ended edit's handlers may have changed the rows.
    return row < GetRowCount(kAllRowsAndAppendRow) && IsRowShown(row);
}

// Announces the editor, then makes it the current one. The event is picked by the editor's runtime
// type. After a veto the editor has been destroyed, so on false callers must return without
// touching it.
bool TvCcListCtrl::AttachEditor(wxWindow* editor, std::uint64_t row, std::uint64_t column) {
    const bool choice = dynamic_cast<wxChoice*>(editor) != nullptr;
    const wxEventType started =
        choice ? TVCC_EVT_LIST_CHOICE_EDIT_STARTED : TVCC_EVT_LIST_TEXT_EDIT_STARTED;
    if (SendEditEvent(this, started, row, column, choice ? editor : nullptr,
                      choice ? nullptr : editor)
            .IsVetoed()) {
        editor->Destroy();
        return false;
    }
    // The vector holds pointers, so m_currentEditor stays valid when the vector grows.
    m_editors.push_back(std::make_unique<TvCcListCtrlControlWrapper>(this, editor, row, column));
    m_currentEditor = m_editors.back().get();
    return true;
}

void TvCcListCtrl::BeginTextEdit(std::uint64_t row, std::uint64_t column) {
    wxRect place;
    if (!PlaceEditor(row, column, place)) return;
    const auto begin = SendEditEvent(this, TVCC_EVT_LIST_TEXT_EDIT_BEGIN, row, column);
    // The editor comes from the first source that gives one: the handler of the begin event,
    // CreateTextEditor, then a plain TvCcTextCtrl. A handler's window that is not a wxTextCtrl
    // counts as none.
    wxTextCtrl* editor = dynamic_cast<wxTextCtrl*>(begin.GetTextEditor());
    if (editor == nullptr) editor = CreateTextEditor(row, column);
    if (editor == nullptr) editor = new TvCcTextCtrl;
    // A handler may supply a control that already exists as a window; only one without a handle is
    // created here, with the cell's text, or empty for the append row.
    if (editor->GetHandle() == nullptr) {
        editor->Create(this, wxID_ANY, IsAppendRow(row) ? wxString() : GetCellText(row, column),
                       place.GetPosition(), place.GetSize(), wxTE_PROCESS_ENTER, wxDefaultValidator,
                       "text");
    }
    // Stays hidden until the started event has been answered, so a vetoed editor does not appear.
    editor->Hide();
    editor->SetSize(place.x, place.y, place.width, editor->GetBestSize().y);
    editor->SelectAll();
    if (!AttachEditor(editor, row, column)) return;
    editor->Show();
    editor->SetFocus();
}

// Edits a cell through a choice control that this method leaves hidden: its entries are offered as
// a pop-up menu, and the control only holds the values and the selection.
void TvCcListCtrl::BeginCellEdit(std::uint64_t row, std::uint64_t column) {
    wxRect place;
    if (!PlaceEditor(row, column, place)) return;
    const auto begin = SendEditEvent(this, TVCC_EVT_LIST_CHOICE_EDIT_BEGIN, row, column);
    wxChoice* editor = dynamic_cast<wxChoice*>(begin.GetChoiceEditor());
    if (editor == nullptr) editor = CreateChoiceEditor(row, column);
    if (editor == nullptr) editor = new TvCcChoice;
    // Hiding before Create makes the window start out hidden.
    editor->Hide();
    if (editor->GetHandle() == nullptr) {
        editor->Create(this, wxID_ANY, place.GetPosition(), place.GetSize(), 0, nullptr, 0,
                       wxDefaultValidator, "choice");
    }
    editor->SetSize(place.x, place.y, place.width, editor->GetBestSize().y);
    // The new choice has no entries of its own; handlers of the started event fill it here, before
    // the menu reads them.
    if (!AttachEditor(editor, row, column)) return;
    // While the menu is open the wrapper may be deleted or another edit may begin. The weak
    // reference covers the first and the comparison with m_currentEditor the second, so a newer
    // edit is not cancelled by mistake.
    const wxWeakRef<TvCcListCtrlControlWrapper> wrapper(m_currentEditor);
    PopUpChoice(this, editor, place);
    // A pick accepted the edit while the menu was open; anything else cancels it.
    if (wrapper && wrapper.get() == m_currentEditor) EndEdit(EditEnd::kCancel);
}

// Returns whether an edit was open. The wrapper does the actual ending.
bool TvCcListCtrl::EndEdit(EditEnd end) {
    TvCcListCtrlControlWrapper* editor = m_currentEditor;
    if (editor == nullptr) return false;
    if (end == EditEnd::kAccept) {
        editor->Accept();
    } else if (end == EditEnd::kCancel) {
        editor->Finish();
    } else {
        editor->OnFocusLost();
    }
    return true;
}

// The wrapper stops being current at once, but its deletion waits for a queued event, because its
// own methods may still be on the call stack.
void TvCcListCtrl::RetireEditor(TvCcListCtrlControlWrapper* wrapper) {
    if (m_currentEditor == wrapper) m_currentEditor = nullptr;
    // A list being destroyed queues nothing; its owning pointers in m_editors release the
    // wrappers.
    if (IsBeingDeleted()) return;
    auto* event = new wxCommandEvent(TVCC_EVT_LIST_DELETE_LATER, GetId());
    event->SetEventObject(wrapper);
    QueueEvent(event);
}

void TvCcListCtrl::OnDeleteLater(wxCommandEvent& event) {
    const auto found = std::find_if(
        m_editors.begin(), m_editors.end(),
        [&event](const auto& wrapper) { return wrapper.get() == event.GetEventObject(); });
    // The event's pointer is only compared, not dereferenced, so a wrapper that has already gone
    // is simply not found.
    if (found == m_editors.end() || found->get() == m_currentEditor) return;
    if ((*found)->IsBusy()) {
        (*found)->m_deletePending = true;
        return;
    }
    // Moved out before the erase, so the wrapper is destroyed only on return, when m_editors no
    // longer contains it.
    const std::unique_ptr<TvCcListCtrlControlWrapper> finished = std::move(*found);
    m_editors.erase(found);
}

void TvCcListCtrl::OnAutoTextEditEvent(TvCcListCtrlEvent& event) {
    // Skipped first, so other handlers see the event whichever way this one returns.
    event.Skip();
    const std::uint64_t row = event.GetRow();
    const std::uint64_t column = event.GetColumn();
    auto* editor = dynamic_cast<wxTextCtrl*>(event.GetTextEditor());
    // Choice events carry no text editor and drop out at the null test. The append row is left out
    // because it has no stored cell to write to.
    if (editor == nullptr || GetCellKind(row, column) != kCellTextEditStored || IsAppendRow(row) ||
        !IsShownOnScreen() || !IsCellEnabled(row, column)) {
        return;
    }
    if (event.GetEventType() == TVCC_EVT_LIST_TEXT_EDIT_STARTED) {
        editor->SelectAll();
    } else if (event.GetEventType() == TVCC_EVT_LIST_TEXT_EDIT_DONE) {
        SetCellText(row, column, editor->GetValue());
        SetColumnWidth(column, GetColumnRequestedWidth(column));
    }
}
