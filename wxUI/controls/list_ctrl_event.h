#pragma once
// The events of the owner-drawn table TvCcListCtrl. The list sends TvCcListCtrlEvent
// synchronously to its own event handler chain with itself as the event object; the selection
// notification is a command event posted to it, so that it arrives later.

#include <wx/event.h>

#include <cstdint>

class TvCcListCtrlEvent : public wxEvent {
public:
    static constexpr std::uint64_t kNone = ~std::uint64_t{0};

    explicit TvCcListCtrlEvent(wxEventType type = wxEVT_NULL, std::uint64_t row = kNone,
                               std::uintptr_t column = ~std::uintptr_t{0},
                               wxWindow* choiceEditor = nullptr, wxWindow* textEditor = nullptr)
        : wxEvent(wxID_ANY, type),
          m_row(row),
          m_column(column),
          m_choiceEditor(choiceEditor),
          m_textEditor(textEditor) {}

    wxEvent* Clone() const override { return new TvCcListCtrlEvent(*this); }
    wxEventCategory GetEventCategory() const override { return wxEVT_CATEGORY_UI; }

    std::uint64_t GetRow() const { return m_row; }
    std::uint64_t GetColumn() const { return m_column; }
    wxWindow* GetChoiceEditor() const { return m_choiceEditor; }
    void SetChoiceEditor(wxWindow* editor) { m_choiceEditor = editor; }
    wxWindow* GetTextEditor() const { return m_textEditor; }
    void SetTextEditor(wxWindow* editor) { m_textEditor = editor; }
    // A handler of the edit-started events refuses the editor.
    void Veto(bool veto = true) { m_veto = veto; }
    bool IsVetoed() const { return m_veto; }
    const wxString& GetToolTip() const { return m_toolTip; }
    void SetToolTip(const wxString& text) { m_toolTip = text; }

private:
    std::uint64_t m_row;
    std::uintptr_t m_column;
    wxWindow* m_choiceEditor;
    wxWindow* m_textEditor;
    bool m_veto = false;
    wxString m_toolTip;
};

// A check box or expander cell changed (one event per affected row).
wxDECLARE_EVENT(TVCC_EVT_LIST_TOGGLED, TvCcListCtrlEvent);
// Before the choice editor is made; the handler may supply it.
wxDECLARE_EVENT(TVCC_EVT_LIST_CHOICE_EDIT_BEGIN, TvCcListCtrlEvent);
// The choice editor is placed; the handler fills it or vetoes.
wxDECLARE_EVENT(TVCC_EVT_LIST_CHOICE_EDIT_STARTED, TvCcListCtrlEvent);
wxDECLARE_EVENT(TVCC_EVT_LIST_CHOICE_EDIT_DONE, TvCcListCtrlEvent);
wxDECLARE_EVENT(TVCC_EVT_LIST_CHOICE_EDIT_CANCELLED, TvCcListCtrlEvent);
// Before the text editor is made; the handler may supply it.
wxDECLARE_EVENT(TVCC_EVT_LIST_TEXT_EDIT_BEGIN, TvCcListCtrlEvent);
// The text editor is placed, before it is shown; the handler may veto.
wxDECLARE_EVENT(TVCC_EVT_LIST_TEXT_EDIT_STARTED, TvCcListCtrlEvent);
wxDECLARE_EVENT(TVCC_EVT_LIST_TEXT_EDIT_KEY_UP, TvCcListCtrlEvent);
wxDECLARE_EVENT(TVCC_EVT_LIST_TEXT_EDIT_CANCELLED, TvCcListCtrlEvent);
wxDECLARE_EVENT(TVCC_EVT_LIST_TEXT_EDIT_DONE, TvCcListCtrlEvent);
// The pointer moved onto another cell; the handler may fill the tooltip.
wxDECLARE_EVENT(TVCC_EVT_LIST_TOOLTIP, TvCcListCtrlEvent);
// The rows were sorted: row none, the sort column.
wxDECLARE_EVENT(TVCC_EVT_LIST_SORTED, TvCcListCtrlEvent);
// Posted with the list's id whenever its selection changed.
wxDECLARE_EVENT(TVCC_EVT_LIST_SELECTION_CHANGED, wxCommandEvent);
// The list's own: carries a finished editor wrapper (the event object) to its deletion.
wxDECLARE_EVENT(TVCC_EVT_LIST_DELETE_LATER, wxCommandEvent);
