#pragma once
// The dialog in which the user picks one of a few texts (a queue, say): wx's single-choice
// dialog, its list tall enough for its rows. GTK gives the stock list the height of two rows,
// too little for its own scroll bar, and complains about the bar on every layout.

#include <wx/choicdlg.h>

class TvCcChoiceDialog : public wxSingleChoiceDialog {
public:
    // Shows every choice up to kShownRows of them; more scroll. The list is never lower than
    // kLeastRows.
    static constexpr int kShownRows = 10;
    static constexpr int kLeastRows = 3;

    TvCcChoiceDialog(wxWindow* parent, const wxString& message, const wxString& caption,
                     const wxArrayString& choices);

    wxListBoxBase* List() const { return m_listbox; }
};
