// Corvalith_4080_ui: the settings application. Stand-alone, it edits the default settings; the
// print dialog's extension and plug-in hosts start it with their connection in the environment.

#include <wx/app.h>

#include "pde/settings_exit.h"
#include "util/address_sanitizer.h"
#include "util/exit_status.h"
#include "util/program_arguments.h"
#include "wxUI/program/settings_app.h"

wxIMPLEMENT_APP_NO_MAIN(PdSettingsApp);

#if defined(TV_ADDRESS_SANITIZER)
// Print dialogs and plug-in hosts pass on no sanitizer options, so a sanitizer build carries its
// own suppressions: allocations of the font library and of GLib that live until exit, whose
// stacks end inside those libraries. The windows' own code is leak-checked in process by the
// GUI tests, which suppress only the font library.
extern "C" char const* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\nleak:libglib-2.0.so\n";
}
#endif

namespace {

constexpr char kHelpUse[] =
    "Usage: Corvalith_4080_ui\n"
    "The settings window of the Corvalith 4080 driver. Started alone, it edits the default\n"
    "settings: OK and Cancel end it, Save and Load write and read settings files (*.pdcfg).\n"
    "corvalith-print --settings starts it on a queue (OK: the job prints with its settings,\n"
    "Cancel: nothing is printed), and plug-in hosts start it with their connection in the\n"
    "environment (TAVROPDECONNECTION, TAVROVASKCONNECTION).\n";
constexpr char kHelpExample[] =
    "\n"
    "Example:\n"
    "  corvalith-print -d Corvalith4080 --settings report.ps\n";

}  // namespace

int main(int argc, char** argv) {
    std::string const help =
        kHelpUse + TvExitStatusHelpOf(kPdeSettingsExits, kPdeSettingsOtherExits) + kHelpExample;
    if (std::optional<int> const status = TvTakeNoArguments(argc, argv, help.c_str()))
        return *status;
    PdSettingsApp::SetArguments(argc, argv);
    int const status = wxEntry(argc, argv);
    // Its starter tells a window that never opened from one that was cancelled by this status.
    return PdSettingsApp::HadNoDisplay() ? TvExitCode(PdeSettingsExit_e::kNoDisplay) : status;
}
