#pragma once
// The Wake-on-LAN sender: the magic packet by UDP broadcast in two bursts.

#include "util/mac_address.h"
#include "util/socket_interfaces.h"

#include <array>
#include <functional>
#include <string>

// Where the packet goes. The defaults are the real network: ports 7 and 9 after the
// caller's, the limited and the directed broadcast addresses. Tests give their own.
struct TvWakeOnLanTargets {
    TvBroadcastTargets broadcast;
    std::array<unsigned short, 2> standardPorts{7, 9};
    std::function<bool()> hasIpv4 = [] { return TvHasIpv4Interface(); };
};

// 6 bytes 0xFF, then the address 16 times.
std::array<unsigned char, 102> TvMakeMagicPacket(const TvMacAddress& mac);

// Sends the magic packet five times to every destination on the ports (port, 7, 9; a port
// of 0 is left out), pauses 200 to 299 ms, then sends five times more. True when at least
// one datagram went out; false at once for an all-zero address or a machine without IPv4.
// When nothing went out, failure (if given) says why: the system's error with the
// destination of the first send that failed, or what kept it from being tried.
[[nodiscard]] bool TvSendWakeOnLan(const TvMacAddress& mac, unsigned short port);
[[nodiscard]] bool TvSendWakeOnLan(const TvMacAddress& mac, unsigned short port,
                                   const TvWakeOnLanTargets& targets,
                                   std::string* failure = nullptr);
