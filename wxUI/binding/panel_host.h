#pragma once
// What a settings panel needs of the main dialog that holds it: its row of the panel table, the
// panel on screen, the panel bar and the application. The main dialog implements it; tests use a
// host of their own (wxUI/binding/panel_testing), which records what the panels ask.

#include <wx/string.h>
#include <wx/weakref.h>
#include <wx/window.h>

#include <vector>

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

// Who shows or hides a panel's button: the user's choice is kept apart from the program's, and
// the button shows only while neither hides it.
enum class PdPanelShownBy : unsigned char { kProgram, kUser };

class PdPanelHost {
public:
    virtual ~PdPanelHost() = default;
    virtual PrinterDriverApp* GetApp() const = 0;
    // The row of the panel class; null for an empty name or one without row.
    virtual PdPanelEntry* FindPanelEntry(wxString const& className) = 0;
    // The rows in the panel bar's order.
    virtual std::vector<PdPanelEntry*> GetPanelEntries() = 0;
    // The current row; null before a panel was shown.
    virtual PdPanelEntry const* GetCurrentEntry() const = 0;
    // The current row's panel while it is shown, else null.
    virtual Base4Panels* GetCurrentPanel() = 0;
    // Makes the row's panel current; false for a row of another host or one that cannot show.
    [[nodiscard]] virtual bool SelectPanelEntry(PdPanelEntry const* entry) = 0;
    // Shows or hides the panel's button; true when its visibility changed.
    virtual bool ShowPanel(wxString const& className, bool show, PdPanelShownBy by) = 0;
    virtual bool IsGeneralPanelButtonShown() const = 0;
    // Forwards wheel turns over the window and its descendants to the panel bar.
    virtual void ConnectMouseWheel(wxWindow* window) = 0;
    // Asks for the secure-print password where the job needs one; false when the user gave none.
    [[nodiscard]] virtual bool CheckSecurePrintPassword() = 0;
    // Ends the dialog as OK does, or as Cancel does.
    virtual void Finish(bool cancelled) = 0;
};
