/*
 * Starts the service on the default targets, which send to the real network, unless the arguments
 * have already settled the exit status.
 */
#include "util/program_arguments.h"
#include "wol/wol_service.h"

namespace {

constexpr char kHelp[] =
    "Usage: com.tavro.pstoCorvalith_4080.wol.service\n"
    "The driver's Wake-on-LAN service: wakes a printer by its MAC address when wolclient or\n"
    "the driver asks, by UDP broadcast on ports 7 and 9. The user's systemd starts it through\n"
    "its socket; started by hand, it registers the socket in the user's runtime folder itself.\n"
    "It logs to standard error and ends on SIGTERM.\n"
    "\n"
    "Example:\n"
    "  systemctl --user enable --now com.tavro.pstoCorvalith_4080.wol.socket\n";

}  // namespace

int main(int argc, char* argv[]) {
    // A status ends the program here, before a signal is blocked or a socket registered.
    if (std::optional<int> const status = TvTakeNoArguments(argc, argv, kHelp)) return *status;
    return PdWolServiceMain(TvWakeOnLanTargets());
}
