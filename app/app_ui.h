#pragma once
// What the application core asks of the GUI that owns it. The wx program implements it; tests
// use a headless one. Windows are opaque pointers.

#include <vector>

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
};

// The starter of the application (the print dialog's extension or a plug-in host).
class PdAppPeer {
public:
    virtual ~PdAppPeer() = default;
    // The starter's print-dialog data as it answered (empty when it did not).
    virtual std::vector<unsigned char> GetPlatformData() = 0;
    virtual void SetCoreData(std::vector<unsigned char> const& record) = 0;
};
