#pragma once
// The red message that says under a field why the window cannot take what the field holds. It
// is a row of the field's own layout, below the row of the field and wrapped to its width, so
// that the page makes room for it instead of drawing it over the next row or outside its row.

#include <wx/colour.h>
#include <wx/stattext.h>
#include <wx/weakref.h>

class PdCcFieldProblem {
public:
    explicit PdCcFieldProblem(wxWindow* field) : m_field(field) {}

    // Shows the text, the message made on first use; false when the field's layout has no
    // column to put it in.
    bool Show(wxString const& text);
    // Gives the room back.
    void Hide();
    wxStaticText* GetLabel() const { return m_label.get(); }
    bool IsShown() const { return m_label && m_label->IsShown(); }

    // The colour of every message that says why a field cannot be taken.
    static wxColour const& GetColour();

private:
    bool Insert();

    wxWindow* m_field;
    // The message belongs to the field's page, which may destroy it first.
    wxWeakRef<wxStaticText> m_label;
};
