/*
 * Carries the application's requests over to wxWidgets and GLib. CreateMainDialog has to run
 * before RunMainLoop, which returns 1 at once if the window could not be built. The dialog is held
 * by a weak reference that turns null when wxWidgets deletes it, so the methods test it before
 * use. A custom GLib source in the default main context watches the starter's descriptor; it
 * points back to this object and must not outlive it.
 */
#include "wxUI/panels/settings_ui.h"

#include <wx/app.h>

#include <cstdio>

#include "app/printer_driver_app.h"

MainDialog* PdGetMainDialog(PrinterDriverApp* app) {
    // An application may run with a different UI; the cast then gives null, and so does the
    // function.
    auto* const ui = app != nullptr ? dynamic_cast<PdSettingsUi*>(&app->GetUi()) : nullptr;
    return ui != nullptr ? ui->GetMainDialog() : nullptr;
}

// The source holds a plain pointer to this object. A negative descriptor removes it without adding
// a new one, so the loop cannot call into a destroyed object.
PdSettingsUi::~PdSettingsUi() { WatchStarterConnection(-1, nullptr, nullptr); }

void PdSettingsUi::SetApp(PrinterDriverApp* app) {
    m_pApp = app;
    PdWxAppUi::SetApp(app);
}

void PdSettingsUi::UpdateFavoriteSelection(bool select) {
    // Counts requests, including those that arrive while there is no dialog.
    ++m_nFavoriteUpdates;
    if (MainDialog* dialog = m_dialog.get()) dialog->UpdateFavorites(select);
}

bool PdSettingsUi::BeginLanguageChange() {
    wxWindow* const top = wxTheApp != nullptr ? wxTheApp->GetTopWindow() : nullptr;
    if (top == nullptr) return false;
    // Stays frozen until EndLanguageChange thaws it, so the user sees one repaint instead of each
    // text changing.
    top->Freeze();
    return true;
}

void PdSettingsUi::EndLanguageChange() {
    wxWindow* const top = wxTheApp != nullptr ? wxTheApp->GetTopWindow() : nullptr;
    if (top == nullptr) return;
    if (MainDialog* dialog = m_dialog.get()) dialog->OnLanguageChanged();
    top->Layout();
    // wxWidgets asserts on a Thaw without a matching Freeze, and this method may find a top window
    // that BeginLanguageChange did not freeze.
    if (top->IsFrozen()) top->Thaw();
    if (MainDialog* dialog = m_dialog.get()) dialog->ScrollToolsTo(0);
}

std::vector<void const*> PdSettingsUi::GetTopLevelWindows() const {
    std::vector<void const*> windows;
    // The main dialog goes in first and is skipped in the loop, so it appears once. Windows
    // waiting for deletion are still in wxTopLevelWindows and are left out.
    if (MainDialog* dialog = m_dialog.get()) windows.push_back(dialog);
    for (wxWindow* window : wxTopLevelWindows)
        if (window != m_dialog.get() && !window->IsBeingDeleted()) windows.push_back(window);
    return windows;
}

bool PdSettingsUi::IsWindowShown(void const* window) const {
    wxWindow const* const w = PdWindowOf(window);
    return w != nullptr && w->IsShown();
}

void PdSettingsUi::MakeKeyAndOrderFront(void const* window) {
    wxWindow* const w = PdWindowOf(window);
    if (w == nullptr) return;
    w->Raise();
    w->SetFocus();
}

void PdSettingsUi::ActivateApplication(bool activate) {
    // Deactivating does nothing, and a hidden dialog is not raised.
    if (activate && m_dialog.get() != nullptr && m_dialog->IsShown()) m_dialog->Raise();
}

// The starter's descriptor, and the requests a call of our own already read from it.
struct PdSettingsUi::StarterSource {
    // Must stay the first member: GLib allocates the whole structure but passes a GSource pointer,
    // which the callbacks cast back.
    GSource base;
    PdSettingsUi* ui;
    gpointer tag;
};

// The entries go by position: prepare, check, dispatch, then finalize, which is null because
// StarterSource owns nothing that needs releasing.
GSourceFuncs const PdSettingsUi::s_starterFuncs = {&PdSettingsUi::StarterPrepare,
                                                   &PdSettingsUi::StarterCheck,
                                                   &PdSettingsUi::StarterDispatch,
                                                   nullptr,
                                                   nullptr,
                                                   nullptr};

void PdSettingsUi::WatchStarterConnection(int fd, std::function<bool()> dispatch,
                                          std::function<bool()> waiting) {
    // Destroying takes the source out of the loop; the unref gives back the reference that
    // g_source_new returned.
    if (m_pStarterSource != nullptr) {
        g_source_destroy(m_pStarterSource);
        g_source_unref(m_pStarterSource);
    }
    m_pStarterSource = nullptr;
    m_starterDispatch = std::move(dispatch);
    m_starterWaiting = std::move(waiting);
    if (fd < 0 || !m_starterDispatch) return;
    GSource* const source =
        g_source_new(const_cast<GSourceFuncs*>(&s_starterFuncs), sizeof(StarterSource));
    auto* const starter = reinterpret_cast<StarterSource*>(source);
    starter->ui = this;
    // Hang-up and error count as events too, so a closed connection also reaches the dispatch
    // function.
    auto const conditions = static_cast<GIOCondition>(G_IO_IN | G_IO_HUP | G_IO_ERR);
    starter->tag = g_source_add_unix_fd(source, fd, conditions);
    // Null means the default main context. The context takes a reference of its own, so the one
    // kept in m_pStarterSource is separate and has to be released separately.
    g_source_attach(source, nullptr);
    m_pStarterSource = source;
}

gboolean PdSettingsUi::StarterPrepare(GSource* source, gint* timeout) {
    *timeout = -1;
    // Requests already read no longer make the descriptor readable, and polling alone would sleep
    // on them. Returning true here makes the source ready without a poll; the timeout of -1 sets
    // no time limit.
    PdSettingsUi const* const ui = reinterpret_cast<StarterSource*>(source)->ui;
    return ui->m_starterWaiting && ui->m_starterWaiting();
}

gboolean PdSettingsUi::StarterCheck(GSource* source) {
    auto* const starter = reinterpret_cast<StarterSource*>(source);
    gint timeout;
    // Either descriptor events or waiting requests make the source ready; the timeout written by
    // StarterPrepare is of no interest here.
    return g_source_query_unix_fd(source, starter->tag) != 0 || StarterPrepare(source, &timeout);
}

gboolean PdSettingsUi::StarterDispatch(GSource* source, GSourceFunc, gpointer) {
    PdSettingsUi* const ui = reinterpret_cast<StarterSource*>(source)->ui;
    if (ui->m_starterDispatch()) return G_SOURCE_CONTINUE;
    // GLib drops the source from the loop once this returns.
    if (ui->m_pStarterSource == source) {
        g_source_unref(source);
        ui->m_pStarterSource = nullptr;
    }
    return G_SOURCE_REMOVE;
}

void PdSettingsUi::CreateMainDialog() {
    auto* const dialog = new MainDialog(m_pApp);
    if (!dialog->Create(nullptr)) {
        // A half-wired window could neither be accepted nor end the run.
        std::fputs(
            "The settings window's layout lacks its tool bar, client area or navigation "
            "buttons.\n",
            stderr);
        dialog->Destroy();
        // Remembers the failure for a loop that has not started yet: RunMainLoop then returns 1
        // instead of running without a window.
        m_bFailed = true;
        // Without a running loop there is nothing to end.
        (void)ExitMainLoop();
        return;
    }
    // Set only after Create succeeded, so PdGetMainDialog returns null while the controls are
    // still being built.
    m_dialog = dialog;
    if (wxTheApp != nullptr) wxTheApp->SetTopWindow(dialog);
    dialog->Show(true);
}

int PdSettingsUi::RunMainLoop() {
    if (m_bFailed || wxTheApp == nullptr) return 1;
    return wxTheApp->MainLoop();
}

bool PdSettingsUi::ExitMainLoop() {
    // Counts the request even if no loop is running and the method returns false.
    ++m_nExitRequests;
    if (wxTheApp == nullptr || !wxTheApp->IsMainLoopRunning()) return false;
    wxTheApp->ExitMainLoop();
    return true;
}

void PdSettingsUi::DestroyMainDialog() {
    // Destroy may delay the deletion of a top-level window. Clearing the reference at once makes
    // HasMainWindow false without waiting for it.
    if (MainDialog* dialog = m_dialog.get()) dialog->Destroy();
    m_dialog = nullptr;
}
