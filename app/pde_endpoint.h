#pragma once
// The application's side of the connection to its starter (the print dialog's extension or a
// plug-in host): one endpoint per process that connects to the starter's service, answers its
// client message, keeps the application's windows in front of the print dialog and ends the run
// when the connection dies; and the plain functions through which the rest of the application
// asks the starter for data and hands results back. Every function is safe without a connection:
// it does nothing, or answers the stated empty result.

#include <cstddef>
#include <memory>
#include <string>

#include "app/app_ui.h"
#include "core/model/core_data.h"
#include "core/model/platform_data.h"
#include "platform/rpc_connection.h"

class com_tavro_qrzv_lyn4080_96_ui {
public:
    // Connects to the service and registers with the starter (setDelegate:); null when no such
    // service runs or the starter does not take the registration.
    static std::unique_ptr<com_tavro_qrzv_lyn4080_96_ui> initWithName(std::string const& name);

    TvRpcConnection& server() { return *m_server; }
    bool IsAlive() const { return m_server->IsAlive(); }

    // The starter's connection died: the event loop ends; before it runs, start-up fails.
    void connectionDied();
    // The application became, or stopped being, the active one.
    void onActivate();
    void onDeactivate();
    // Puts the windows at the level and the application in front.
    void raiseUI(long level);

private:
    explicit com_tavro_qrzv_lyn4080_96_ui(std::unique_ptr<TvRpcConnection> server);

    std::unique_ptr<TvRpcConnection> m_server;
};

// The UI whose windows the endpoint moves; null leaves windows alone.
void PdUiSetAppUi(PdAppUi* ui);

[[nodiscard]] bool PdUiConnect(std::string const& serviceName);
// A plug-in host's calls carry jobs' data: a larger frame limit than the print dialog's.
void PdUiSetMaxFrameSize(std::size_t size);
void PdUiRelease();
// The application became active (true) or stopped being the active one: its windows follow the
// print dialog's level.
void PdUiApplicationActivated(bool active);
// Whether an endpoint exists, and whether its connection died (the run must end).
bool PdUiIsConnected();
bool PdUiConnectionHasDied();

// Leaves the id unchanged when the starter answers nothing usable.
void PdUiGetPrinterId(std::string& printerId);
// Copies the starter's print-dialog data in when exactly 141 bytes arrive, then repairs it;
// false, with the argument unchanged, when none arrived.
[[nodiscard]] bool PdUiGetPlatformData(PdPlatformData& data);
// The defaults, then the starter's record when exactly 27,116 bytes arrive.
void PdUiGetCoreData(PdCoreData& record);
void PdUiSetCoreData(PdCoreData const& record);
// A plug-in host's end of a display: the record's bytes (null for none) and whether it was
// cancelled.
void PdUiFinished(unsigned char const* bytes, std::size_t length, bool cancel);
// The starter's user name (empty when it answers none); the login name without a starter.
std::string PdUiGetUserName();
// The starter's open or save panel; the chosen path, or empty. The window comes to the front
// again afterwards.
std::string PdUiShowLoadSaveDialog(std::string const& filter, bool save, void const* window);
bool PdUiIsSandboxed();
// Raises the windows to the print dialog's level (the normal level when it answers none).
void PdUiRaiseToPdeLevel();
// Gives the first window the clamped level and every further one the level (`all`) or at
// least the clamped level, bringing the shown ones to the front.
void PdUiSetWindowLevels(long level, bool all);
// Lifts the window for a moment above its level and brings the application to the front.
void PdUiBringWindowToFront(void const* window);

// The print-dialog data made usable: a page size past the list becomes the default, an input
// slot or orientation past its choices the first one.
void PdRepairPlatformData(PdPlatformData& data);

// The starter as the application core sees it.
class PdUiStarterPeer final : public PdAppPeer {
public:
    std::vector<unsigned char> GetPlatformData() override;
    void SetCoreData(std::vector<unsigned char> const& record) override;
};
