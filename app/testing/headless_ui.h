#pragma once
// A UI without windows for the core's tests: windows are any objects the test names, and
// destroying one reports it the way the wx program does.

#include <set>

#include "app/app_ui.h"
#include "app/listeners.h"

class PrinterDriverApp;

// The stand-in window of the headless UI; listeners report pointers to it as targets.
struct PdHeadlessWindow {
    int nId = 0;
};

template <>
struct PdIsListenerWindow<PdHeadlessWindow> : std::true_type {};

class PdHeadlessUi final : public PdAppUi {
public:
    bool HasMainWindow() const override { return m_bMainWindow; }
    void UpdateFavoriteSelection(bool select) override {
        ++m_nFavoriteUpdates;
        if (select) ++m_nFavoriteSelections;
    }
    void WatchWindowDestroy(void const* window) override { m_watched.insert(window); }

    // Reports the window's end to the application when it is watched.
    void DestroyWindow(PrinterDriverApp& app, PdHeadlessWindow const& window);

    bool m_bMainWindow = false;
    int m_nFavoriteUpdates = 0;
    int m_nFavoriteSelections = 0;  // the updates that re-selected
    std::set<void const*> m_watched;
};
