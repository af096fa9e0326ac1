/*
 * Reads the printer's address from the environment, passes it to the Wake-on-LAN service in one
 * blocking call and words the outcome on standard error. The text is also parsed here, but only to
 * choose the message. Each path returns the same status, so a caller learns of a failure from the
 * message alone.
 */
#include "wol/wol_client.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "platform/rpc_listener.h"
#include "util/exit_status.h"
#include "util/mac_address.h"
#include "wol/wol_protocol.h"

namespace {

constexpr char kHelpUse[] =
    "Usage: wolclient [-q]\n"
    "Asks the driver's Wake-on-LAN service (com.tavro.pstoCorvalith_4080.wol.service) to wake\n"
    "the printer whose MAC address is in the variable TAVROMACADDRESS, and waits at most 15\n"
    "seconds for it. It says what it did on standard error; -q keeps it quiet.\n";
constexpr char kHelpExample[] =
    "\n"
    "Example:\n"
    "  TAVROMACADDRESS=00:1B:2C:A0:FF:07 wolclient\n";

constexpr char kMalformed[] =
    "TAVROMACADDRESS is a malformed or all-zero MAC address (six hexadecimal groups such as "
    "00:1B:2C:A0:FF:07); nothing sent";

void Say(bool quiet, std::string const& message) {
    if (!quiet) std::fprintf(stderr, "wolclient: %s\n", message.c_str());
}

}  // namespace

int PdWolClientMain(int argc, char const* const* argv) {
    bool quiet = false;
    for (int i = 1; i < argc; ++i) {
        std::string_view const argument = argv[i];
        if (argument == "--help" || argument == "-h") {
            std::fputs((kHelpUse + TvExitStatusHelpOf(kPdWolClientExits) + kHelpExample).c_str(),
                       stdout);
            return TvExitCode(PdWolClientExit_e::kDone);
        }
        // The loop goes on after -q, so "-q --help" still prints the help; an unknown argument is
        // passed over.
        if (argument == "-q") quiet = true;
    }
    const char* text = std::getenv("TAVROMACADDRESS");
    // Only an unset variable stops here. An empty one goes on to the service like other malformed
    // text.
    if (!text) {
        Say(quiet, "TAVROMACADDRESS is not set; nothing sent");
        return TvExitCode(PdWolClientExit_e::kDone);
    }
    // The service gets the text unchanged and decides; this only words the message.
    TvMacAddress mac{};
    const std::string address(text);
    // Text over 64 characters is not parsed, so mac stays all zero and counts as malformed; the
    // service applies the same bound.
    if (address.size() <= kPdWolMaxMacText) TvParseMacAddress(address, mac);
    const std::unique_ptr<TvRpcConnection> service = TvRpcConnect(kPdWolServiceName);
    if (!service) {
        // A malformed address is the user's to mend first, whether or not the service runs.
        Say(quiet, TvIsMacAddressSet(mac)
                       ? std::string("cannot reach the Wake-on-LAN service ") + kPdWolServiceName +
                             " (is it running?); nothing sent"
                       : kMalformed);
        return TvExitCode(PdWolClientExit_e::kDone);
    }
    const std::optional<TvRpcValue> answer =
        service->Call(kPdWolSendWolPacket, TvRpcValue(address), kPdWolReplyTimeout);
    if (!answer) {
        Say(quiet,
            "the Wake-on-LAN service did not answer (it ended or took longer than 15 "
            "seconds)");
    } else if (!TvIsMacAddressSet(mac)) {
        // The service answers nil for a malformed address too, so this is asked before the answer
        // is read; otherwise the wake-up would be reported as handed over.
        Say(quiet, kMalformed);
    } else if (const std::string* failure = answer->Text()) {
        Say(quiet, "the Wake-on-LAN service could not send the wake-up for " +
                       TvMacAddressToString(mac) + ": " + *failure + "; the printer was not woken");
    } else {
        Say(quiet, "the wake-up for " + TvMacAddressToString(mac) +
                       " was handed to the Wake-on-LAN service");
    }
    return TvExitCode(PdWolClientExit_e::kDone);
}
