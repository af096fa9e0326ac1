/*
 * Wires the two file buttons to the load and save operations and keeps them in step with the
 * application. Init comes first, since UpdateButtons returns at once while m_pApp is null.
 */
#include "wxUI/panels/favorites_combo_box.h"

#include "app/printer_driver_app.h"
#include "core/features/l10n_ids.h"
#include "wxUI/controls/window_helpers.h"

wxIMPLEMENT_DYNAMIC_CLASS(PdCcSplitButton, wxButton);
wxIMPLEMENT_DYNAMIC_CLASS(PdCcFavoritesComboBox, PdCcComboBox);

namespace {}  // namespace

void PdCcFavoritesComboBox::Init(PrinterDriverApp* app, wxWindow* loadButton,
                                 wxWindow* saveButton) {
    m_pApp = app;
    // wxDynamicCast gives null for a null window as well as for one of another class, so the test
    // below covers both.
    m_pLoadButton = wxDynamicCast(loadButton, PdCcSplitButton);
    m_pSaveButton = wxDynamicCast(saveButton, PdCcSplitButton);
    if (m_pApp != nullptr && m_pLoadButton != nullptr && m_pSaveButton != nullptr) {
        m_pApp->LocalizeWindow(m_pLoadButton, L10N_MAIN_BTN_LOADFROMFILE);
        m_pApp->LocalizeWindow(m_pSaveButton, L10N_MAIN_BTN_SAVETOFILE);
        m_pLoadButton->Bind(wxEVT_BUTTON, &PdCcFavoritesComboBox::OnLoadFromFile, this);
        m_pSaveButton->Bind(wxEVT_BUTTON, &PdCcFavoritesComboBox::OnSaveToFile, this);
    } else {
        for (wxWindow* button : {loadButton, saveButton})
            if (button != nullptr) button->Hide();
    }
    Hide();
}

void PdCcFavoritesComboBox::UpdateButtons() {
    if (m_pApp == nullptr) return;
    if (m_pLoadButton != nullptr && !m_pLoadButton->IsBeingDeleted())
        TvCcEnable(m_pLoadButton, !m_pApp->IsReadOnly());
    TvCcEnable(m_pSaveButton, true);
    // With no entries GetCount() is 0 and the list stops being editable; with entries, a selection
    // at index 0 does the same.
    bool const editable = GetCount() != 0 && GetSelection() != 0;
    if (IsEditable() != editable) SetEditable(editable);
    Refresh();
}
