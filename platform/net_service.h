#pragma once
// DNS-SD service resolution (through the Avahi daemon): the addresses, port and TXT record of a
// service named by its instance name, type ("_ipp._tcp") and domain ("local.").

#include <sys/socket.h>

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

struct TvNetServiceResolution {
    // Each address with the service's port set.
    std::vector<sockaddr_storage> addresses;
    // The TXT record's keys (as sent) with their values; a key without "=" has an empty value.
    std::map<std::string, std::string> txt;
};

// Nothing when no resolver daemon can be reached, the service is unknown or the time-out passes.
[[nodiscard]] std::optional<TvNetServiceResolution> TvResolveNetService(
    std::string const& name, std::string const& type, std::string const& domain,
    std::chrono::milliseconds timeout);
