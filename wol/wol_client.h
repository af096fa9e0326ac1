#pragma once
// The Wake-on-LAN client: asks the service to wake the printer whose MAC
// address is in TAVROMACADDRESS.

#include "util/exit_status.h"

// The client's exit statuses, which its help prints: a printer that could not be woken is said,
// never failed on.
enum class PdWolClientExit_e : int { kDone = 0 };

inline constexpr TvExitStatusRow<PdWolClientExit_e> kPdWolClientExits[] = {
    {PdWolClientExit_e::kDone, "whatever happened"},
};

// Returns the exit status, kDone in every case: without
// TAVROMACADDRESS it does not connect; otherwise it waits for the service's
// answer, at most kPdWolReplyTimeout, and also ends when the service cannot be
// reached or goes away. It says on standard error what it did, unless -q is
// given; --help prints its help text. Other arguments are ignored.
int PdWolClientMain(int argc, char const* const* argv);
