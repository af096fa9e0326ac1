#pragma once
// What the application core asks of the GUI that owns it. The wx program implements it; tests
// use a headless one. Windows are opaque pointers.

#include <wx/string.h>

#include <functional>
#include <vector>

// What a unit control is told when the measurement unit or the language changes: the scale of
// its value, its three range values and the text id of its unit label.
struct PdUnitValues {
    unsigned long scale = 0;
    unsigned long first = 0;
    unsigned long second = 0;
    unsigned long third = 0;
    unsigned long labelId = 0;
    wxString label;  // the label's text in the current language
};

class PdAppUi {
public:
    virtual ~PdAppUi() = default;
    // Whether the main window has been made.
    virtual bool HasMainWindow() const = 0;
    // Selects in the main window the favourite that matches the record (`select` false: only
    // marks it).
    virtual void UpdateFavoriteSelection(bool select) = 0;
    // From now on, report the window's destruction to the application's window-destroy
    // handlers before it goes; a window is watched once however often it is asked.
    virtual void WatchWindowDestroy(void const* window) = 0;

    // Localisation and units.
    // Whether the window exists and is not being deleted.
    virtual bool IsWindowAlive(void const* window) const = 0;
    // Sets the window's label when it differs.
    virtual void SetWindowLabel(void const* window, wxString const& label) = 0;
    // Lays the window out again with its containing sizer and that sizer's window (the window
    // alone without a sizer), then refreshes it.
    virtual void RelayoutWindow(void const* window) = 0;
    // Whether the window is a list control; the list operations do nothing on other windows.
    virtual bool IsListCtrl(void const* window) const = 0;
    virtual void SetListCtrlTitle(void const* list, wxString const& title) = 0;
    virtual void SetListCtrlTitleStyle(void const* list, int style) = 0;
    // Appends a column with the header, the style and the header's width; its index, or -1.
    virtual long AddListCtrlColumn(void const* list, wxString const& header, int style) = 0;
    // False when the column is not below the column count.
    [[nodiscard]] virtual bool SetListCtrlColumnHeader(void const* list, long column,
                                                       wxString const& header) = 0;
    virtual void UpdateListCtrlColumnWidths(void const* list) = 0;
    // The unit operation of a spin control: rescales its value, sets its range and unit label.
    virtual void ApplyControlUnit(void const* control, PdUnitValues const& values) = 0;
    // Before relabelling everything: resets the main dialog's panel area and freezes the top
    // window; false when there is no top window. EndLanguageChange lays it out and thaws it.
    [[nodiscard]] virtual bool BeginLanguageChange() = 0;
    virtual void EndLanguageChange() = 0;

    // The run, its windows' levels and the starter's connection. Levels are on the print
    // dialog's scale (settings_protocol.h); a UI without levels keeps these defaults.
    // The application's top-level windows, the main window first.
    virtual std::vector<void const*> GetTopLevelWindows() const { return {}; }
    virtual bool IsWindowShown(void const*) const { return false; }
    virtual long GetWindowLevel(void const*) const { return 0; }
    virtual void SetWindowLevel(void const*, long) {}
    // Makes the window the key window and brings it to the front.
    virtual void MakeKeyAndOrderFront(void const*) {}
    // Brings the application to the front (true), or lets another one be active.
    virtual void ActivateApplication(bool) {}
    // The starter's connection joins the event loop: when the descriptor is readable, or
    // `waiting` says whole requests already sit read in the connection, the loop calls
    // `dispatch`, which returns false once the connection has died. Null stops watching.
    virtual void WatchStarterConnection(int, std::function<bool()>, std::function<bool()>) {}
    // Creates the main window and shows it.
    virtual void CreateMainDialog() {}
    // Runs the event loop until OK, Cancel or ExitMainLoop; returns its exit code.
    virtual int RunMainLoop() { return 0; }
    // Ends the event loop; false when none runs.
    [[nodiscard]] virtual bool ExitMainLoop() { return false; }

    // Plug-in calls: a new display replaces the main window, which goes first.
    virtual void DestroyMainDialog() {}
};

// The starter of the application (the print dialog's extension or a plug-in host).
class PdAppPeer {
public:
    virtual ~PdAppPeer() = default;
    // The starter's print-dialog data as it answered (empty when it did not).
    virtual std::vector<unsigned char> GetPlatformData() = 0;
    virtual void SetCoreData(std::vector<unsigned char> const& record) = 0;
};
