#pragma once
// The red message that says under a field, or under a group of fields, why the window cannot
// take what it holds. It is a row of the layout's own column, below the row of the field or the
// group, so that the page makes room for it instead of drawing it over the next row or outside
// its row.

#include <wx/colour.h>
#include <wx/stattext.h>
#include <wx/weakref.h>

class PdCcFieldProblem {
public:
    // Under the field's row, indented to the field and wrapped to its width.
    explicit PdCcFieldProblem(wxWindow* field) : m_field(field) {}
    // Under the item of the page's own column that holds the field, with the border on the left,
    // right and bottom: one message for the fields of that item, its lines as given. A message
    // taller than the window's room grows the window.
    static PdCcFieldProblem UnderGroup(wxWindow* page, wxWindow* field, int border);

    // Shows the text, the message made on first use; false when the layout has no column to put
    // it in.
    [[nodiscard]] bool Show(wxString const& text);
    // Gives the room back, but for the room kept by KeepRoom.
    void Hide();
    // Keeps the room of the text under the field, hidden, so that the rows below stay where they
    // are while a message of that size comes and goes; from then on a message under the field
    // alone wraps to the room from the field's left to its row's right. False as for Show.
    [[nodiscard]] bool KeepRoom(wxString const& text);
    // The kept room wrapped again to the room the row has now.
    void FitKeptRoom();
    wxStaticText* GetLabel() const { return m_label.get(); }
    bool IsShown() const { return m_label && m_label->IsShown(); }

    // The colour of every message that says why a field cannot be taken.
    static wxColour const& GetColour();
    // "low - high unit" joined by no-break spaces, so that a message wraps before its range,
    // never inside it; without a unit "low - high".
    static wxString RangeText(wxString const& low, wxString const& high,
                              wxString const& unit = wxString());

private:
    [[nodiscard]] bool Insert();
    void AlignUnderField();
    void Relayout();
    // The text as the message shows it: under the field alone wrapped to the field's width.
    wxString Wrapped(wxString const& text) const;

    wxWindow* m_field;
    // Null: under the field alone.
    wxWindow* m_page = nullptr;
    int m_border = 0;
    // The text whose room is kept; empty: none is.
    wxString m_kept;
    // The message belongs to the field's page, which may destroy it first.
    wxWeakRef<wxStaticText> m_label;
};
