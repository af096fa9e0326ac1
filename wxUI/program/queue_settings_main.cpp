// corvalith-settings: the desktop entry's program. It opens the settings window of a queue of the
// driver as corvalith-print --settings does, so that OK keeps them for the queue's next jobs: the
// default destination when it is the driver's, else the only queue of the driver, else the one
// the user chooses; with none, or without CUPS, it says why and how to go on.

#include <unistd.h>
#include <wx/app.h>
#include <wx/arrstr.h>
#include <wx/init.h>
#include <wx/msgdlg.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "pde/front_end_queues.h"
#include "util/program_arguments.h"
#include "wxUI/controls/choice_dialog.h"

namespace {

constexpr char kHelp[] =
    "Usage: corvalith-settings\n"
    "Opens the Corvalith 4080 driver's settings window on a queue of the driver, as\n"
    "corvalith-print --settings does: the default destination when it is the driver's, else the\n"
    "only queue of the driver, else the one chosen in a list. OK keeps the settings for the\n"
    "queue's next corvalith-print jobs, Cancel leaves them as they were. The desktop entry\n"
    "\"Corvalith 4080 Printer Driver\" starts it.\n"
    "\n"
    "Example:\n"
    "  corvalith-settings\n";

constexpr char kTitle[] = "Corvalith 4080 Printer Driver";

// corvalith-print, a setting of the installation; CORVALITH_PRINT_PROGRAM in tests.
std::string PrintProgram() {
    if (char const* path = std::getenv("CORVALITH_PRINT_PROGRAM"); path && path[0] != '\0')
        return path;
    return CORVALITH_PRINT_PROGRAM;
}

void Tell(std::string const& message) {
    wxMessageBox(wxString::FromUTF8(message), kTitle, wxOK | wxICON_INFORMATION);
}

// The queue to open, asking the user where the rules leave a choice; none when there is nothing
// to open (said to the user) or the user cancelled.
std::optional<std::string> ChooseQueue() {
    if (std::string const unreachable = PdeCupsUnreachable(); !unreachable.empty()) {
        Tell("The settings cannot be opened: " + unreachable + ".");
        return std::nullopt;
    }
    std::vector<std::string> const queues = PdeDriverQueues();
    if (queues.empty()) {
        Tell("The settings belong to a print queue, and " + PdeDriverQueuesText(queues) + ".");
        return std::nullopt;
    }
    if (std::optional<std::string> queue = PdeQueueForSettings(queues, PdeDefaultQueue()))
        return queue;
    wxArrayString choices;
    for (std::string const& queue : queues) choices.Add(wxString::FromUTF8(queue));
    TvCcChoiceDialog dialog(nullptr, "Open the settings of which queue?", kTitle, choices);
    if (dialog.ShowModal() != wxID_OK) return std::nullopt;
    return queues[static_cast<std::size_t>(dialog.GetSelection())];
}

}  // namespace

int main(int argc, char** argv) {
    if (std::optional<int> const status = TvTakeNoArguments(argc, argv, kHelp)) return *status;
    std::optional<std::string> queue;
    {
        wxApp::SetInstance(new wxApp);
        wxInitializer const initializer(argc, argv);
        if (!initializer.IsOk()) {
            std::fputs("corvalith-settings: cannot open the display\n", stderr);
            return 1;
        }
        queue = ChooseQueue();
        if (!queue) return 1;
        if (access(PrintProgram().c_str(), X_OK) != 0) {
            Tell("The settings cannot be opened: " + PrintProgram() + " cannot be started (" +
                 std::strerror(errno) + "); install the driver's package again.");
            return 1;
        }
    }
    std::string const program = PrintProgram();
    std::string const queueArgument = *queue;
    char const* arguments[] = {"corvalith-print", "-d", queueArgument.c_str(), "--settings",
                               nullptr};
    execv(program.c_str(), const_cast<char* const*>(arguments));
    std::fprintf(stderr, "corvalith-settings: cannot start %s: %s\n", program.c_str(),
                 std::strerror(errno));
    return 1;
}
