#pragma once
// The machine's interface addresses and the broadcast destinations derived from them.

#include "util/socket_address.h"

#include <functional>
#include <string>
#include <vector>

// An interface address with its netmask.
struct TvInterfaceAddress {
    TvSocketAddress address;
    TvSocketAddress netmask;
    bool operator==(const TvInterfaceAddress& other) const {
        return address == other.address && netmask == other.netmask;
    }
};

using TvInterfaceList_t = std::vector<TvInterfaceAddress>;

// Every IPv4 and IPv6 address with its netmask, in the system's order, without repeats.
TvInterfaceList_t TvGetInterfaceAddresses();

// Whether the machine has an IPv4 address (the loopback counts). A yes is kept for the
// process; a no is asked again, so a network that comes up later is seen.
bool TvHasIpv4Interface();
// The same answer for a given list.
bool TvHasIpv4Interface(const TvInterfaceList_t& interfaces);

// Fills an empty list with the IPv4 interfaces that can broadcast: not 127.0.0.1 and not
// link-local 169.254.1.0 - 169.254.254.255. A list that is not empty is left as it is.
void TvGetIpv4Interfaces(TvInterfaceList_t& out);
void TvGetIpv4Interfaces(TvInterfaceList_t& out, const TvInterfaceList_t& interfaces);

// Where broadcasts go. The defaults are the real network; tests give their own.
struct TvBroadcastTargets {
    std::string limitedBroadcast = "255.255.255.255";
    std::function<TvInterfaceList_t()> interfaces = TvGetInterfaceAddresses;
};
