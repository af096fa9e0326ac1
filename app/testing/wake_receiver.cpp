/*
 * Binds a UDP socket on loopback and reads the hardware addresses out of the wake-up packets sent
 * to it. A test hands Port() to PdLoopbackWakeTargets, lets the sender run and then calls
 * Received().
 */
#include "app/testing/wake_receiver.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>

TvWakeOnLanTargets PdLoopbackWakeTargets(unsigned short port) {
    TvWakeOnLanTargets targets;
    targets.broadcast.limitedBroadcast = "127.0.0.1";
    targets.broadcast.interfaces = [] { return TvInterfaceList_t(); };
    targets.standardPorts = {port, port};
    targets.hasIpv4 = [] { return true; };
    return targets;
}

PdWakeReceiver::PdWakeReceiver() {
    m_socket = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (m_socket < 0) return;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // The zeroed address asks for port 0, so the system picks a free one and getsockname tells
    // which.
    if (::bind(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        return;
    m_nPort = ntohs(address.sin_port);
}

PdWakeReceiver::~PdWakeReceiver() {
    if (m_socket >= 0) ::close(m_socket);
}

std::vector<TvMacAddress> PdWakeReceiver::Received() {
    std::vector<TvMacAddress> macs;
    pollfd ready{m_socket, POLLIN, 0};
    while (::poll(&ready, 1, 100) > 0) {
        unsigned char packet[256];
        // A magic packet is six 0xFF bytes and sixteen copies of the address, 6 + 16 * 6 = 102
        // bytes; the first copy starts at offset 6.
        if (::recv(m_socket, packet, sizeof packet, 0) != 102) continue;
        TvMacAddress mac;
        std::memcpy(mac.data(), packet + 6, mac.size());
        macs.push_back(mac);
    }
    return macs;
}
