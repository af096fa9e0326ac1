#include "util/wake_on_lan.h"

#include "util/socket.h"

#include <netinet/in.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>
#include <utility>

namespace {

constexpr int kPassesPerBurst = 5;

std::string SystemError(int error) { return std::system_category().message(error); }

// Where a datagram socket sends to, as "address port N".
std::string Destination(const TvSocket& socket) {
    const TvSocketAddress to(socket.GetSockAddr(), socket.GetSockAddrLength());
    if (!to.IsIpv4()) return to.ToString();
    const auto* v4 = reinterpret_cast<const sockaddr_in*>(to.Get());
    return to.ToString() + " port " + std::to_string(ntohs(v4->sin_port));
}

// The first failed send is kept in failure, when it is still empty.
bool SendBurst(TvSocketList_t& sockets, const std::array<unsigned char, 102>& packet,
               std::string& failure) {
    bool anySent = false;
    for (int pass = 0; pass < kPassesPerBurst; ++pass) {
        for (const TvSharedPointer<TvSocket>& socket : sockets) {
            errno = 0;
            if (socket->SendTo(packet.data(), packet.size())) {
                anySent = true;
            } else if (failure.empty()) {
                const int error = errno;
                failure = "sending to " + Destination(*socket) + ": " +
                          (error != 0 ? SystemError(error) : std::string("not sent"));
            }
        }
    }
    return anySent;
}

bool Failed(std::string* failure, std::string why) {
    if (failure != nullptr) *failure = std::move(why);
    return false;
}

}  // namespace

std::array<unsigned char, 102> TvMakeMagicPacket(const TvMacAddress& mac) {
    std::array<unsigned char, 102> packet;
    std::memset(packet.data(), 0xFF, 6);
    for (size_t i = 0; i < 16; ++i) std::memcpy(packet.data() + 6 + i * 6, mac.data(), 6);
    return packet;
}

bool TvSendWakeOnLan(const TvMacAddress& mac, unsigned short port) {
    return TvSendWakeOnLan(mac, port, TvWakeOnLanTargets());
}

bool TvSendWakeOnLan(const TvMacAddress& mac, unsigned short port,
                     const TvWakeOnLanTargets& targets, std::string* failure) {
    if (!TvIsMacAddressSet(mac)) return Failed(failure, "the MAC address is all zero");
    if (!targets.hasIpv4()) return Failed(failure, "this machine has no IPv4 address");
    TvSocketList_t sockets;
    errno = 0;
    for (unsigned short each : {port, targets.standardPorts[0], targets.standardPorts[1]}) {
        if (each == 0) continue;
        sockets.splice(sockets.end(), TvSocket::CreateBroadcastSockets(each, targets.broadcast));
    }
    if (sockets.empty()) {
        const int error = errno;
        return Failed(failure, "no broadcast socket to " + targets.broadcast.limitedBroadcast +
                                   " could be made" +
                                   (error != 0 ? ": " + SystemError(error) : ""));
    }
    const std::array<unsigned char, 102> packet = TvMakeMagicPacket(mac);
    std::string firstFailure;
    bool anySent = SendBurst(sockets, packet, firstFailure);
    usleep(static_cast<useconds_t>(200000 + (std::rand() % 100) * 1000));
    anySent = SendBurst(sockets, packet, firstFailure) || anySent;
    if (!anySent) return Failed(failure, std::move(firstFailure));
    return true;
}
