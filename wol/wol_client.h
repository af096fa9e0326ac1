#pragma once
// The Wake-on-LAN client: asks the service to wake the printer whose MAC
// address is in TAVROMACADDRESS.

// Returns the exit status, 0 in every case but --help's: without
// TAVROMACADDRESS it does not connect; otherwise it waits for the service's
// answer, at most kPdWolReplyTimeout, and also ends when the service cannot be
// reached or goes away. It says on standard error what it did, unless -q is
// given; --help prints its help text. Other arguments are ignored.
int PdWolClientMain(int argc, char const* const* argv);
