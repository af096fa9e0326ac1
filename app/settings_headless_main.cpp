// The settings application without windows: the real start-up and run of PrinterDriverApp on a
// headless UI whose user follows a script from the environment. Tests start it where the
// print-dialog extension starts the settings application.
//
//   CORVALITH_SETTINGS_SCRIPT  steps separated by ";":
//     quit          before start-up: end at once, never connecting
//     set:Name=Value  set one setting (the settings text form's names), as a loaded file does
//     binder:N      pick installed perfect binder N (0 none) on Configure, as the user does
//     sources:N     pick installed paper sources N (0 none, 2 trays 3 to 5) on Configure
//     ok            send the record to the starter and end the run (plug-in mode: answer the
//                   shown window with OK and go on)
//     cancel        end the run without sending anything (plug-in mode: answer the shown
//                   window with Cancel and go on)
//     window        serve the starter until a window is shown
//     drop          let the connection go, the process going on
//     sleep:N       do nothing for N milliseconds
//     wait          serve the starter until its connection dies
//     probe         try a second connection to the starter's service
//   CORVALITH_SETTINGS_REPORT  a file that receives what the program saw, "key=value" lines.
//   CORVALITH_WAKE_ON_LAN_PORT  plug-in wake-ups go to this UDP port on 127.0.0.1 only.

#include <poll.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "app/pde_endpoint.h"
#include "app/plugin_calls.h"
#include "app/plugin_operations.h"
#include "app/printer_driver_app.h"
#include "app/testing/headless_ui.h"
#include "app/testing/wake_receiver.h"
#include "core/text/core_data_text.h"
#include "pde/settings_exit.h"
#include "pde/settings_protocol.h"
#include "platform/rpc_listener.h"
#include "util/exit_status.h"

namespace {

std::vector<std::string> ScriptSteps() {
    std::vector<std::string> steps;
    char const* script = std::getenv("CORVALITH_SETTINGS_SCRIPT");
    std::istringstream text(script != nullptr ? script : "");
    for (std::string step; std::getline(text, step, ';');)
        if (!step.empty()) steps.push_back(step);
    return steps;
}

// The installed options a step picks on Configure, by the step's prefix.
struct InstalledOptionStep {
    std::string_view prefix;
    void (PrinterDriverApp::*set)(unsigned char value, int mode);
};
constexpr InstalledOptionStep kInstalledOptionSteps[] = {
    {"binder:", &PrinterDriverApp::SetInstallableOption<DtBinder>},
    {"sources:", &PrinterDriverApp::SetInstallableOption<DtPaperSources>},
};

InstalledOptionStep const* InstalledOptionStepOf(std::string const& step) {
    for (InstalledOptionStep const& option : kInstalledOptionSteps)
        if (step.starts_with(option.prefix)) return &option;
    return nullptr;
}

class Report {
public:
    void Add(std::string const& key, std::string const& value) {
        m_text += key + "=" + value + "\n";
    }
    ~Report() {
        if (char const* path = std::getenv("CORVALITH_SETTINGS_REPORT"))
            std::ofstream(path, std::ios::app) << m_text;
    }

private:
    std::string m_text;
};

// The settings text with the line of the same setting replaced.
std::string WithLine(std::string text, std::string const& line) {
    std::string const name = line.substr(0, line.find('=') + 1);
    std::size_t const at = text.starts_with(name) ? 0 : text.find("\n" + name);
    if (at == std::string::npos) return text + line + "\n";
    std::size_t const begin = at == 0 ? 0 : at + 1;
    text.replace(begin, text.find('\n', begin) - begin, line);
    return text;
}

// The line of the same setting in the settings text.
std::string LineOf(std::string const& text, std::string const& line) {
    std::string const name = line.substr(0, line.find('=') + 1);
    std::size_t const at = text.starts_with(name) ? 0 : text.find("\n" + name);
    if (at == std::string::npos) return {};
    std::size_t const begin = at == 0 ? 0 : at + 1;
    return text.substr(begin, text.find('\n', begin) - begin);
}

// Whether a second peer gets an answer from the starter's service.
bool SecondConnectionAnswered() {
    char const* name = std::getenv(kPdePdeConnectionVariable);
    if (name == nullptr) return false;
    std::unique_ptr<TvRpcConnection> second = TvRpcConnect(name);
    return second && second->Call(PdeServerProtocol::getPrinterId, TvRpcValue(),
                                  std::chrono::milliseconds(2000));
}

void ServeUntilDeath(PdHeadlessUi& ui) {
    while (!ui.m_bExitRequested && ui.m_nStarterFd >= 0) {
        pollfd fd{ui.m_nStarterFd, POLLIN, 0};
        if (poll(&fd, 1, -1) < 0) continue;
        if (!ui.DispatchStarter()) return;
    }
}

// Serves the starter until the main window is shown; false when the connection died first.
bool ServeUntilWindow(PdHeadlessUi& ui) {
    while (!ui.m_bExitRequested && ui.m_nStarterFd >= 0 && !ui.m_bMainWindow) {
        pollfd fd{ui.m_nStarterFd, POLLIN, 0};
        if (poll(&fd, 1, -1) < 0) continue;
        if (!ui.DispatchStarter()) return false;
    }
    return ui.m_bMainWindow;
}

void UseLoopbackWakeOnLan() {
    char const* port = std::getenv("CORVALITH_WAKE_ON_LAN_PORT");
    if (port == nullptr) return;
    static TvWakeOnLanTargets const s_targets =
        PdLoopbackWakeTargets(static_cast<unsigned short>(std::atoi(port)));
    PdSetPluginWakeOnLanTargets(&s_targets);
}

int RunScript(PrinterDriverApp& app, PdHeadlessUi& ui, std::vector<std::string> const& steps,
              Report& report) {
    for (std::string const& step : steps) {
        if (ui.m_bExitRequested) break;
        // A starter that dies asks the run to exit, which the next step sees.
        static_cast<void>(ui.DispatchStarter());
        if (app.IsVaskMode() && (step == "ok" || step == "cancel")) {
            PdEndPluginUi(app, step == "cancel");
            report.Add("display", step);
            continue;
        }
        if (step == "window") {
            report.Add("window-shown", ServeUntilWindow(ui) ? "yes" : "no");
            report.Add("read-only", app.IsReadOnly() ? "yes" : "no");
            continue;
        }
        if (step == "ok") {
            app.SendCoreDataToPeer();
            report.Add("end", "ok");
            return TvExitCode(PdeSettingsExit_e::kWindowClosed);
        }
        if (step == "cancel") {
            report.Add("end", "cancel");
            return TvExitCode(PdeSettingsExit_e::kWindowClosed);
        }
        if (step == "drop") {
            PdUiRelease();
        } else if (step == "wait") {
            ServeUntilDeath(ui);
        } else if (step == "probe") {
            report.Add("second", SecondConnectionAnswered() ? "answered" : "refused");
        } else if (InstalledOptionStep const* option = InstalledOptionStepOf(step)) {
            (app.*option->set)(
                static_cast<unsigned char>(std::atoi(step.c_str() + option->prefix.size())), 0);
        } else if (step.starts_with("sleep:")) {
            std::this_thread::sleep_for(std::chrono::milliseconds(std::atoi(step.c_str() + 6)));
        } else if (step.starts_with("set:")) {
            PdCoreData record;
            bool const repaired = ImportCoreDataFromText(
                WithLine(ExportCoreDataAsText(app.GetCoreData()), step.substr(4)), record);
            report.Add("set", repaired ? "repaired" : "clean");
            app.MergeCoreData(nullptr, &record, PdMergeCoreDataFlags(kMergeCoreDataKeepLocked));
            report.Add("now", LineOf(ExportCoreDataAsText(app.GetCoreData()), step.substr(4)));
        }
    }
    report.Add("end", ui.m_bExitRequested ? "connection-died" : "script-ended");
    return TvExitCode(PdeSettingsExit_e::kWindowClosed);
}

}  // namespace

int main(int argc, char* argv[]) {
    UseLoopbackWakeOnLan();
    std::vector<std::string> const steps = ScriptSteps();
    if (!steps.empty() && steps.front() == "quit")
        return TvExitCode(PdeSettingsExit_e::kWindowClosed);
    Report report;
    PdHeadlessUi ui;
    PrinterDriverApp app(ui);
    ui.m_runLoop = [&] { return RunScript(app, ui, steps, report); };
    // A status off the table: it could not start.
    int result = 1;
    bool const started = app.OnInit(argc, argv);
    report.Add("started", started ? "yes" : "no");
    report.Add("mode", std::to_string(app.GetLaunchMode()));
    if (started) {
        report.Add("printer-id", app.GetPrinterId());
        report.Add("printer-name", app.GetPrinterName());
        report.Add("address", app.GetDeviceAccessSettings().deviceAddress);
        report.Add("user", PdUiGetUserName());
        result = app.OnRun();
        report.Add("window", ui.m_bMainWindow ? "shown" : "none");
        report.Add("activations", std::to_string(ui.m_nActivations));
    }
    app.CleanUp();
    return result;
}
