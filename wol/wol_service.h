#pragma once
// The Wake-on-LAN service: the object exported on every connection.

#include <optional>

#include "platform/rpc_connection.h"
#include "util/wake_on_lan.h"

class XPCMain {
public:
    // Sends to the given targets; the default ones are the real network.
    explicit XPCMain(TvWakeOnLanTargets targets = TvWakeOnLanTargets());

    // The methods of Pd_WOL_PROTOCOL, bound to this object.
    TvRpcMethods ExportedMethods() const;

    // sendWolPacket::: parses the MAC text and sends the magic packet, then
    // answers nil, or the reason as text when nothing could be sent. Text that
    // is too long or not a MAC address sends nothing but is still answered nil.
    // An argument that is no text fails the call.
    [[nodiscard]] std::optional<TvRpcValue> SendWolPacket(const TvRpcValue& macAddress) const;

private:
    TvWakeOnLanTargets m_targets;
};

// The service's program: serves on the socket handed over by the service
// manager, else registers its name itself, within the limits of
// Pd_WOL_PROTOCOL. It says on standard error when it starts and stops, what it
// refuses and what fails. Returns 1 when it can do neither (another instance
// holds the name), otherwise 0 once SIGTERM or SIGINT has ended serving and a
// socket it registered itself has been removed.
int PdWolServiceMain(const TvWakeOnLanTargets& targets);
