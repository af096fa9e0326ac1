// The settings button: the panel vends itself under a name made for this run, starts the settings
// application with that name, serves it until it has ended and withdraws the name again.

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "pde/settings_exit.h"
#include "pde/settings_panel.h"
#include "pde/settings_protocol.h"
#include "platform/child_process.h"
#include "platform/rpc_listener.h"
#include "util/exit_status.h"

namespace {

// How long an ended run gives the application to go after its connection died, and an
// interrupted run before it is killed.
constexpr std::chrono::milliseconds kEndGrace{2000};

std::string Variable(char const* name) {
    char const* const value = std::getenv(name);
    return value != nullptr ? value : "";
}

// The settings application: a setting of the installation, CORVALITH_SETTINGS_PROGRAM in tests.
std::string SettingsProgram() {
    if (std::string const path = Variable("CORVALITH_SETTINGS_PROGRAM"); !path.empty()) return path;
    return CORVALITH_SETTINGS_PROGRAM;
}

// What the application inherits besides its connection: the display and session, the runtime,
// home and configuration folders, the locale, the CUPS server and the driver's own overrides.
std::vector<std::string> SettingsEnvironment(std::string const& serviceName) {
    std::vector<std::string> environment = TvAllowedEnvironment(
        {"DISPLAY", "WAYLAND_DISPLAY", "XAUTHORITY", "DBUS_SESSION_BUS_ADDRESS", "HOME", "USER",
         "LOGNAME", "TMPDIR", "LANG", "LANGUAGE", "CUPS_SERVER", "CUPS_ENCRYPTION"},
        {"XDG_", "LC_", "CORVALITH_"});
    environment.push_back(std::string(kPdePdeConnectionVariable) + "=" + serviceName);
    return environment;
}

// Said on standard error, so that a window that never came does not pass for a cancelled one.
void SayNotOpened(std::string const& reason) {
    std::fprintf(stderr, "%s: the settings window could not be opened: %s\n",
                 program_invocation_short_name, reason.c_str());
}

}  // namespace

std::string PdeMakeServiceName(long processId, unsigned long ticks) {
    return kPdeServiceNamePrefix + std::to_string(processId) + std::to_string(ticks);
}

PdeSettingsRun_e com_tavro_qrzv_lyn4080_96_settings_panel::clickedSettings() {
    auto const ticks = static_cast<unsigned long>(std::clock());
    std::string const serviceName = PdeMakeServiceName(static_cast<long>(getpid()), ticks);
    std::unique_ptr<TvRpcListener> serviceConnection = TvRpcListener::Register(serviceName);
    if (!serviceConnection) {
        std::fprintf(stderr, "Failed to create a service connection\n");
        return PdeSettingsRun_e::NotStarted;
    }
    m_nPdeWindowLevel = kPdeNormalWindowLevel;
    TvChildProcess application;
    if (!application.Start(SettingsProgram(), {SettingsProgram()},
                           SettingsEnvironment(serviceName))) {
        SayNotOpened("the settings program " + SettingsProgram() +
                     " cannot be started: " + std::strerror(errno));
        return PdeSettingsRun_e::NotStarted;
    }
    m_nProcessIdOfUi = application.Pid();
    m_bUiRunning = true;
    m_bWaitEnded = false;
    m_bRecordReceived = false;

    TvRpcMethods const methods = serverMethods();
    bool interrupted = false;
    int const interruptFd = pdePluginCallbackObject->interruptFd();
    while (!m_bWaitEnded) {
        std::vector<pollfd> fds{{serviceConnection->Fd(), POLLIN, 0},
                                {application.ExitFd(), POLLIN, 0},
                                {interruptFd, POLLIN, 0},
                                {clientConnection ? clientConnection->Fd() : -1, POLLIN, 0}};
        if (poll(fds.data(), fds.size(), -1) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        if (fds[2].revents != 0) {
            interrupted = true;
            break;
        }
        if (fds[3].revents != 0 && clientConnection) {
            bool const hadDelegate = clientDelegate;
            if (!clientConnection->DispatchReady()) {
                connectionDied();
                break;
            }
            // The dialog is the active application when its button starts the run.
            if (!hadDelegate && clientDelegate) appActivated(false, true);
        }
        if (fds[0].revents != 0) {
            while (std::unique_ptr<TvRpcConnection> offered = serviceConnection->Accept()) {
                if (!connectionShouldMakeNewConnection()) continue;
                offered->SetMethods(methods);
                offered->SetMaxFrameSize(kPdeMaxFrameSize);
                clientConnection = std::move(offered);
            }
        }
        // The exit is looked at last, so that what the application sent before it went is served.
        if (fds[1].revents != 0 && fds[3].revents == 0) break;
    }

    clientDelegate = false;
    clientConnection.reset();
    serviceConnection.reset();
    m_bUiRunning = false;
    if (interrupted) {
        application.Terminate(kEndGrace);
        return m_bRecordReceived ? PdeSettingsRun_e::Confirmed : PdeSettingsRun_e::Cancelled;
    }
    // One that is still going after its connection died has shown its window.
    int const status = application.WaitForExit(kEndGrace)
                           ? application.Reap()
                           : TvExitCode(PdeSettingsExit_e::kWindowClosed);
    if (m_bRecordReceived) return PdeSettingsRun_e::Confirmed;
    PdeSettingsEnd const end = PdeSettingsEndOfExit(status, SettingsProgram());
    if (!end.reason.empty()) SayNotOpened(end.reason);
    return end.run;
}

void com_tavro_qrzv_lyn4080_96_settings_panel::connectionDied() {
    clientDelegate = false;
    clientConnection.reset();
    m_bWaitEnded = true;
}

void com_tavro_qrzv_lyn4080_96_settings_panel::appActivated(bool updateNotification,
                                                            bool dialogActive) {
    if (!clientDelegate || !clientConnection || bLoadSaveDisplayed) return;
    if (!dialogActive && updateNotification) return;
    // A broken connection is noticed by the wait; the message's failure itself is ignored.
    static_cast<void>(clientConnection->Send(PdeClientProtocol::raiseUI,
                                             TvRpcValue(std::int64_t{getPdeWindowLevel()})));
}
