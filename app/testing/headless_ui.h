#pragma once
// A UI without windows for the core's tests: windows are any objects the test names, and
// destroying one reports it the way the wx program does. The windows that labels, list
// controls and unit controls go to must be PdHeadlessWindow objects, which record what they
// were told.

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/app_ui.h"
#include "app/listeners.h"

class PrinterDriverApp;

// The stand-in window of the headless UI; listeners report pointers to it as targets.
struct PdHeadlessWindow {
    int nId = 0;
    bool bListCtrl = false;
    bool bBeingDeleted = false;
    wxString label;
    int nLabelSets = 0;  // labels that differed
    int nRelayouts = 0;
    wxString title;
    int nTitleStyle = 0;
    std::vector<wxString> columns;
    int nColumnWidthUpdates = 0;
    std::vector<PdUnitValues> units;  // every unit operation, in order
    // The run: shown, level and how often it was made key and front.
    bool bShown = false;
    long nLevel = 0;
    int nFronts = 0;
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

    bool IsWindowAlive(void const* window) const override;
    void SetWindowLabel(void const* window, wxString const& label) override;
    void RelayoutWindow(void const* window) override;
    bool IsListCtrl(void const* window) const override;
    void SetListCtrlTitle(void const* list, wxString const& title) override;
    void SetListCtrlTitleStyle(void const* list, int style) override;
    long AddListCtrlColumn(void const* list, wxString const& header, int style) override;
    [[nodiscard]] bool SetListCtrlColumnHeader(void const* list, long column,
                                               wxString const& header) override;
    void UpdateListCtrlColumnWidths(void const* list) override;
    void ApplyControlUnit(void const* control, PdUnitValues const& values) override;
    [[nodiscard]] bool BeginLanguageChange() override;
    void EndLanguageChange() override;

    // Reports the window's end to the application when it is watched.
    void DestroyWindow(PrinterDriverApp& app, PdHeadlessWindow const& window);

    // The run: the main window is the first top-level window; the loop is the test's.
    std::vector<void const*> GetTopLevelWindows() const override;
    bool IsWindowShown(void const* window) const override;
    long GetWindowLevel(void const* window) const override;
    void SetWindowLevel(void const* window, long level) override;
    void MakeKeyAndOrderFront(void const* window) override;
    void ActivateApplication(bool activate) override;
    void WatchStarterConnection(int fd, std::function<bool()> dispatch,
                                std::function<bool()> waiting) override;
    void CreateMainDialog() override;
    void DestroyMainDialog() override;
    int RunMainLoop() override;
    bool ExitMainLoop() override;
    // Serves what the starter sent; false once its connection has died (or none is watched).
    [[nodiscard]] bool DispatchStarter();

    PdHeadlessWindow m_mainWindow;
    std::vector<PdHeadlessWindow*> m_otherWindows;
    int m_nActivations = 0;
    int m_nDeactivations = 0;
    int m_nStarterFd = -1;
    std::function<bool()> m_starterDispatch;
    // What RunMainLoop runs; it should end when m_bExitRequested is set.
    std::function<int()> m_runLoop;
    bool m_bLoopRunning = false;
    bool m_bExitRequested = false;

    bool m_bMainWindow = false;
    int m_nMainWindowsMade = 0;
    int m_nMainWindowsDestroyed = 0;
    int m_nFavoriteUpdates = 0;
    int m_nFavoriteSelections = 0;  // the updates that re-selected
    std::set<void const*> m_watched;
    // The top window's part in a language change: "begin" and "end" in order.
    std::vector<std::string> m_topWindowSteps;
};
