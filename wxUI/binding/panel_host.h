#pragma once
// What a settings panel needs of the main dialog that holds it: its row of the panel table, the
// panel on screen and the application. The main dialog implements it; tests use a host of
// their own (wxUI/binding/testing).

#include <wx/string.h>
#include <wx/weakref.h>
#include <wx/window.h>

#include "wxUI/binding/panel_base.h"

class PrinterDriverApp;

// One row of the main dialog's panel table.
struct PdPanelEntry {
    wxString className;
    wxWeakRef<Base4Panels> panel;
    wxWeakRef<wxWindow> button;  // in the panel bar; null when the bar has none
    bool initialized = false;
    bool shownOnce = false;
};

class PdPanelHost {
public:
    virtual ~PdPanelHost() = default;
    virtual PrinterDriverApp* GetApp() const = 0;
    // The row of the panel class; null for an empty name or one without row.
    virtual PdPanelEntry* FindPanelEntry(wxString const& className) = 0;
    // The current row's panel while it is shown, else null.
    virtual Base4Panels* GetCurrentPanel() = 0;
};
