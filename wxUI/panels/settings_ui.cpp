#include "wxUI/panels/settings_ui.h"

#include <glib-unix.h>
#include <wx/app.h>

#include <cstdio>

#include "app/printer_driver_app.h"

MainDialog* PdGetMainDialog(PrinterDriverApp* app) {
    auto* const ui = app != nullptr ? dynamic_cast<PdSettingsUi*>(&app->GetUi()) : nullptr;
    return ui != nullptr ? ui->GetMainDialog() : nullptr;
}

PdSettingsUi::~PdSettingsUi() { WatchStarterConnection(-1, nullptr); }

void PdSettingsUi::SetApp(PrinterDriverApp* app) {
    m_pApp = app;
    PdWxAppUi::SetApp(app);
}

void PdSettingsUi::UpdateFavoriteSelection(bool select) {
    ++m_nFavoriteUpdates;
    if (MainDialog* dialog = m_dialog.get()) dialog->UpdateFavorites(select);
}

bool PdSettingsUi::BeginLanguageChange() {
    wxWindow* const top = wxTheApp != nullptr ? wxTheApp->GetTopWindow() : nullptr;
    if (top == nullptr) return false;
    top->Freeze();
    return true;
}

void PdSettingsUi::EndLanguageChange() {
    wxWindow* const top = wxTheApp != nullptr ? wxTheApp->GetTopWindow() : nullptr;
    if (top == nullptr) return;
    top->Layout();
    if (top->IsFrozen()) top->Thaw();
    if (MainDialog* dialog = m_dialog.get()) dialog->ScrollToolsTo(0);
}

std::vector<void const*> PdSettingsUi::GetTopLevelWindows() const {
    std::vector<void const*> windows;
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
    if (activate && m_dialog.get() != nullptr && m_dialog->IsShown()) m_dialog->Raise();
}

void PdSettingsUi::WatchStarterConnection(int fd, std::function<bool()> dispatch) {
    if (m_nStarterSource != 0) g_source_remove(m_nStarterSource);
    m_nStarterSource = 0;
    m_starterDispatch = std::move(dispatch);
    if (fd < 0 || !m_starterDispatch) return;
    auto const conditions = static_cast<GIOCondition>(G_IO_IN | G_IO_HUP | G_IO_ERR);
    m_nStarterSource = g_unix_fd_add(fd, conditions, &PdSettingsUi::OnStarterReadable, this);
}

gboolean PdSettingsUi::OnStarterReadable(gint, GIOCondition, gpointer data) {
    auto* const ui = static_cast<PdSettingsUi*>(data);
    if (ui->m_starterDispatch()) return G_SOURCE_CONTINUE;
    // GLib drops the source itself.
    ui->m_nStarterSource = 0;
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
        m_bFailed = true;
        ExitMainLoop();
        return;
    }
    m_dialog = dialog;
    if (wxTheApp != nullptr) {
        wxTheApp->SetTopWindow(dialog);
        if (!wxTheApp->GetAppDisplayName().empty()) dialog->SetTitle(wxTheApp->GetAppDisplayName());
    }
    dialog->Show(true);
}

int PdSettingsUi::RunMainLoop() {
    if (m_bFailed || wxTheApp == nullptr) return 1;
    return wxTheApp->MainLoop();
}

bool PdSettingsUi::ExitMainLoop() {
    ++m_nExitRequests;
    if (wxTheApp == nullptr || !wxTheApp->IsMainLoopRunning()) return false;
    wxTheApp->ExitMainLoop();
    return true;
}

void PdSettingsUi::DestroyMainDialog() {
    if (MainDialog* dialog = m_dialog.get()) dialog->Destroy();
    m_dialog = nullptr;
}
