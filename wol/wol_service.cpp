/*
 * Serves one method that takes a MAC address as text and broadcasts the magic packet for it.
 * PdWolServiceMain blocks the stop signals, obtains a listener, then stays in TvRpcServe, which
 * reaches SendWolPacket through the table from ExportedMethods. The answer is given only after
 * both bursts, so the client waits for them.
 */
#include "wol/wol_service.h"

#include <signal.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <string>

#include "platform/log.h"
#include "platform/rpc_listener.h"
#include "platform/rpc_server.h"
#include "wol/wol_protocol.h"

XPCMain::XPCMain(TvWakeOnLanTargets targets) : m_targets(std::move(targets)) {}

TvRpcMethods XPCMain::ExportedMethods() const {
    // The handler keeps a bare pointer to this object, which must therefore outlive the table; in
    // PdWolServiceMain it lives until after TvRpcServe returns.
    return {{kPdWolSendWolPacket, [this](TvRpcConnection&, const TvRpcValue& macAddress) {
                 return SendWolPacket(macAddress);
             }}};
}

std::optional<TvRpcValue> XPCMain::SendWolPacket(const TvRpcValue& macAddress) const {
    const std::string* text = macAddress.Text();
    if (!text) {
        TvLog("refused a request whose argument is no text");
        // No value means a failed call, unlike the nil value returned below.
        return std::nullopt;
    }
    TvMacAddress mac{};
    if (text->size() <= kPdWolMaxMacText) TvParseMacAddress(*text, mac);
    if (!TvIsMacAddressSet(mac)) {
        TvLog("nothing sent for a malformed or all-zero MAC address");
        return TvRpcValue();
    }
    std::string failure;
    // Port 0 is left out, so only the standard ports of m_targets are used.
    if (TvSendWakeOnLan(mac, 0, m_targets, &failure)) return TvRpcValue();
    TvLog("the magic packet for " + TvMacAddressToString(mac) + " could not be sent: " + failure);
    return TvRpcValue(failure);
}

int PdWolServiceMain(const TvWakeOnLanTargets& targets) {
    // SIGTERM and SIGINT end serving in order, so that a socket the service
    // registered itself is removed.
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGTERM);
    sigaddset(&stop, SIGINT);
    // Blocked before serving starts, since an unblocked signal would end the process at once
    // instead of becoming readable on stopFd.
    sigprocmask(SIG_BLOCK, &stop, nullptr);
    const int stopFd = signalfd(-1, &stop, SFD_CLOEXEC | SFD_NONBLOCK);
    if (stopFd < 0) TvLog("cannot watch for SIGTERM; the socket may stay behind");

    std::unique_ptr<TvRpcListener> listener = TvRpcListener::Inherited();
    const bool inherited = listener != nullptr;
    if (!listener) listener = TvRpcListener::Register(kPdWolServiceName);
    if (!listener) {
        TvLog(std::string("cannot register ") + kPdWolServiceName +
              ": another instance holds the name or the runtime folder is unusable");
        return 1;
    }
    TvLog(inherited ? "started on the socket of the service manager" : "started on its own socket");
    const XPCMain service(targets);
    TvRpcServeLimits limits;
    limits.maxPeers = kPdWolMaxPeers;
    limits.maxFrameSize = kPdWolMaxFrameSize;
    // 64 peers times 4096 bytes, divided by 4, gives 65536 bytes: 16 full frames, not one for each
    // peer.
    limits.maxBufferedInput = kPdWolMaxPeers * kPdWolMaxFrameSize / 4;
    limits.idleTimeout = kPdWolIdleTimeout;
    limits.stopFd = stopFd;
    limits.log = [](std::string_view message) { TvLog(message); };
    TvRpcServe(*listener, service.ExportedMethods(), limits);
    listener.reset();
    if (stopFd >= 0) close(stopFd);
    TvLog("stopped");
    return 0;
}
