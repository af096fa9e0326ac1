#include "util/wake_on_lan.h"

#include "util/socket.h"

#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace {

constexpr int kPassesPerBurst = 5;

bool SendBurst(TvSocketList_t& sockets, const std::array<unsigned char, 102>& packet) {
    bool anySent = false;
    for (int pass = 0; pass < kPassesPerBurst; ++pass) {
        for (const TvSharedPointer<TvSocket>& socket : sockets) {
            if (socket->SendTo(packet.data(), packet.size())) anySent = true;
        }
    }
    return anySent;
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
                     const TvWakeOnLanTargets& targets) {
    if (!TvIsMacAddressSet(mac) || !targets.hasIpv4()) return false;
    TvSocketList_t sockets;
    for (unsigned short each : {port, targets.standardPorts[0], targets.standardPorts[1]}) {
        if (each == 0) continue;
        sockets.splice(sockets.end(), TvSocket::CreateBroadcastSockets(each, targets.broadcast));
    }
    if (sockets.empty()) return false;
    const std::array<unsigned char, 102> packet = TvMakeMagicPacket(mac);
    bool anySent = SendBurst(sockets, packet);
    usleep(static_cast<useconds_t>(200000 + (std::rand() % 100) * 1000));
    anySent = SendBurst(sockets, packet) || anySent;
    return anySent;
}
