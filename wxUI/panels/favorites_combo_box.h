#pragma once
// The main dialog's favourites list. It holds no entries and stays hidden; it wires the file
// buttons "Load from File" and "Save to File" to the settings-file operations and keeps their
// enabled state. The file buttons are PdCcSplitButton, a plain button class the layout names.

#include <wx/button.h>

#include "wxUI/binding/combo_box.h"

class MainDialog;

class PdCcSplitButton : public wxButton {
public:
    PdCcSplitButton() = default;

private:
    wxDECLARE_DYNAMIC_CLASS_NO_COPY(PdCcSplitButton);
};

class PdCcFavoritesComboBox : public PdCcComboBox {
public:
    PdCcFavoritesComboBox() = default;

    // Labels and binds the two buttons when both are split buttons and there is an application,
    // else hides those given; hides the list either way.
    void Init(PrinterDriverApp* app, wxWindow* loadButton, wxWindow* saveButton);
    // Load is enabled unless the display is read-only; Save always.
    void UpdateButtons();

    // The Save and Load buttons' clicks.
    void OnSaveToFile(wxCommandEvent& event);
    void OnLoadFromFile(wxCommandEvent& event);

    PdCcSplitButton* GetLoadButton() const { return m_pLoadButton; }
    PdCcSplitButton* GetSaveButton() const { return m_pSaveButton; }

private:
    // Lets the click go on, ends the panel's edits; the main dialog, or null when the operation
    // cannot run.
    MainDialog* BeginFileOperation(wxCommandEvent& event, wxString& wildcard);

    PrinterDriverApp* m_pApp = nullptr;
    PdCcSplitButton* m_pLoadButton = nullptr;
    PdCcSplitButton* m_pSaveButton = nullptr;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(PdCcFavoritesComboBox);
};
