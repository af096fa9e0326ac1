#pragma once
// The wx program's side of the application's UI interface: its windows (the operations of the wx
// UI of the panels' tests), the main dialog, the event loop and the starter's connection in it.

#include <glib.h>

#include "wxUI/binding/wx_app_ui.h"
#include "wxUI/panels/main_dialog.h"

class PdSettingsUi final : public PdWxAppUi {
public:
    PdSettingsUi() = default;
    ~PdSettingsUi() override;
    PdSettingsUi(PdSettingsUi const&) = delete;
    PdSettingsUi& operator=(PdSettingsUi const&) = delete;

    // The application, made with this UI, comes after it (null: nobody hears of windows).
    void SetApp(PrinterDriverApp* app);
    MainDialog* GetMainDialog() const { return m_dialog.get(); }
    // Whether creating the main window failed: the run then ends at once.
    bool HasFailed() const { return m_bFailed; }
    int GetExitRequests() const { return m_nExitRequests; }
    // The application updates the favourites after every dispatch.
    int GetFavoriteUpdates() const { return m_nFavoriteUpdates; }

    bool HasMainWindow() const override { return m_dialog.get() != nullptr; }
    wxWindow* GetMainWindow() const override { return m_dialog.get(); }
    void UpdateFavoriteSelection(bool select) override;
    bool BeginLanguageChange() override;
    void EndLanguageChange() override;

    // No window levels here: bringing to the front is raising and focusing.
    std::vector<void const*> GetTopLevelWindows() const override;
    bool IsWindowShown(void const* window) const override;
    void MakeKeyAndOrderFront(void const* window) override;
    void ActivateApplication(bool activate) override;
    void WatchStarterConnection(int fd, std::function<bool()> dispatch,
                                std::function<bool()> waiting) override;
    void CreateMainDialog() override;
    int RunMainLoop() override;
    bool ExitMainLoop() override;
    void DestroyMainDialog() override;

private:
    struct StarterSource;
    static gboolean StarterPrepare(GSource* source, gint* timeout);
    static gboolean StarterCheck(GSource* source);
    static gboolean StarterDispatch(GSource* source, GSourceFunc, gpointer);
    static GSourceFuncs const s_starterFuncs;

    PrinterDriverApp* m_pApp = nullptr;
    wxWeakRef<MainDialog> m_dialog;
    bool m_bFailed = false;
    int m_nExitRequests = 0;
    int m_nFavoriteUpdates = 0;
    GSource* m_pStarterSource = nullptr;
    std::function<bool()> m_starterDispatch;
    std::function<bool()> m_starterWaiting;
};

// The main dialog of the application's wx program; null without application, without the
// program's UI or before the dialog is made.
MainDialog* PdGetMainDialog(PrinterDriverApp* app);
