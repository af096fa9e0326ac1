#include "device/testing/snmp_relay.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <utility>

namespace {

constexpr int kPollMs = 50;

sockaddr_in Loopback(unsigned short port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    return address;
}

// A UDP socket bound to a free loopback port, or -1.
int BoundSocket(unsigned short* port) {
    int const fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    sockaddr_in address = Loopback(0);
    socklen_t length = sizeof address;
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        close(fd);
        return -1;
    }
    if (port != nullptr) *port = ntohs(address.sin_port);
    return fd;
}

}  // namespace

SnmpLossyRelay::SnmpLossyRelay(unsigned short agentPort, std::size_t passedRequests,
                               ReplyEdit editReply)
    : m_passLimit(passedRequests), m_editReply(std::move(editReply)) {
    m_clientSide = BoundSocket(&m_port);
    m_agentSide = BoundSocket(nullptr);
    sockaddr_in const agent = Loopback(agentPort);
    if (m_clientSide < 0 || m_agentSide < 0 ||
        connect(m_agentSide, reinterpret_cast<sockaddr const*>(&agent), sizeof agent) != 0) {
        m_port = 0;
        return;
    }
    m_thread = std::thread([this] { Run(); });
}

SnmpLossyRelay::~SnmpLossyRelay() {
    m_stop = true;
    if (m_thread.joinable()) m_thread.join();
    if (m_clientSide >= 0) close(m_clientSide);
    if (m_agentSide >= 0) close(m_agentSide);
}

void SnmpLossyRelay::Run() {
    unsigned char datagram[65536];
    sockaddr_in client{};
    socklen_t clientLength = 0;
    std::size_t passed = 0;
    while (!m_stop) {
        pollfd sides[] = {{m_clientSide, POLLIN, 0}, {m_agentSide, POLLIN, 0}};
        if (poll(sides, 2, kPollMs) <= 0) continue;
        if ((sides[0].revents & POLLIN) != 0) {
            sockaddr_in from{};
            socklen_t length = sizeof from;
            ssize_t const size = recvfrom(m_clientSide, datagram, sizeof datagram, 0,
                                          reinterpret_cast<sockaddr*>(&from), &length);
            if (size < 0) continue;
            if (passed == m_passLimit) {
                ++m_dropped;
                continue;
            }
            ++passed;
            client = from;
            clientLength = length;
            send(m_agentSide, datagram, static_cast<std::size_t>(size), 0);
        }
        if ((sides[1].revents & POLLIN) != 0) {
            ssize_t const size = recv(m_agentSide, datagram, sizeof datagram, 0);
            if (size < 0 || clientLength == 0) continue;
            std::vector<unsigned char> reply(datagram, datagram + size);
            if (m_editReply) m_editReply(reply);
            sendto(m_clientSide, reply.data(), reply.size(), 0,
                   reinterpret_cast<sockaddr const*>(&client), clientLength);
        }
    }
}
