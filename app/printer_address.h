#pragma once
// The printer's network address from its print queue: the queue's device URI turned into a host
// name or a numeric address, through the queue of another CUPS server or a DNS-SD service where
// the URI names one.

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "platform/net_service.h"

class TvPrinter;

// The host name or numeric address of the queue's printer; empty when none can be found.
std::string PdGetPrinterAddress(TvPrinter const& printer);

// The device URI that the CUPS server named by a queue URI ("ipp://server:631/printers/q")
// holds for that queue (IPP Get-Printer-Attributes, no password asked); nothing on any failure.
[[nodiscard]] std::optional<std::string> PdQueryDeviceUri(std::string const& queueUri);

// The official name of a host name or numeric address (reverse IPv4, reverse IPv6, then
// forward lookup); the text itself when no lookup answers.
std::string PdGetHostName(std::string const& host);

// A DNS-SD service name split as "name.type.domain"; nothing when the text is none.
struct PdDnsSdName {
    std::string name;
    std::string type;
    std::string domain;
};
[[nodiscard]] std::optional<PdDnsSdName> PdMatchDnsSdName(std::string const& host);

// What the lookup asks of the world, replaceable in tests.
struct PdAddressLookup {
    std::function<std::optional<TvNetServiceResolution>(PdDnsSdName const&)> resolve;
    std::function<std::optional<std::string>(std::string const&)> queryDeviceUri;
    std::function<std::string(std::string const&)> hostName;
};
// The real lookups: DNS-SD with a time-out of 10 seconds, IPP, the resolver.
PdAddressLookup PdSystemAddressLookup();

// The address for a device URI.
std::string PdGetPrinterAddressForUri(std::string const& deviceUri, PdAddressLookup const& lookup);
