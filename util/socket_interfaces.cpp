#include "util/socket_interfaces.h"

#include "util/critical_section.h"
#include "util/socket.h"

#include <ifaddrs.h>

#include <algorithm>
#include <atomic>

namespace {

long volatile s_csIpv4PresenceInit = 0;
TvCriticalSection s_csIpv4Presence(&s_csIpv4PresenceInit);
std::atomic<bool> s_ipv4Present{false};

constexpr unsigned int kLoopback = 0x7F000001;
constexpr unsigned int kLinkLocalFirst = 0xA9FE0100;  // 169.254.1.0
constexpr unsigned int kLinkLocalLast = 0xA9FEFEFF;   // 169.254.254.255

bool IsUsableIpv4(const TvInterfaceAddress& entry) {
    const TvSocketAddress& a = entry.address;
    if (!a.IsValid() || !a.IsSpecified() || !a.IsIpv4()) return false;
    const unsigned int value = a.GetIpv4();
    return value != kLoopback && (value < kLinkLocalFirst || value > kLinkLocalLast);
}

// One broadcast socket, when it can be made and allowed to broadcast.
void AddBroadcastSocket(const std::string& destination, unsigned short port,
                        TvSocketList_t& sockets) {
    const TvSharedPointer<TvSocket> socket =
        TvSocket::CreateUdpSocket(destination.c_str(), TvSocket::ConstantUdpSocketParams(port));
    if (socket.Get() == nullptr || !socket->IsValid()) return;
    const int on = 1;
    if (setsockopt(socket->GetDescriptor(), SOL_SOCKET, SO_BROADCAST, &on, sizeof on) != 0) {
        return;
    }
    sockets.push_back(socket);
}

}  // namespace

TvInterfaceList_t TvGetInterfaceAddresses() {
    TvInterfaceList_t result;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return result;
    for (const ifaddrs* entry = list; entry != nullptr; entry = entry->ifa_next) {
        if (entry->ifa_addr == nullptr) continue;
        if (entry->ifa_addr->sa_family != AF_INET && entry->ifa_addr->sa_family != AF_INET6) {
            continue;
        }
        const TvInterfaceAddress pair{
            TvSocketAddress(entry->ifa_addr, TvGetSockAddrLength(entry->ifa_addr)),
            TvSocketAddress(entry->ifa_netmask, TvGetSockAddrLength(entry->ifa_netmask))};
        if (pair.address.IsValid() && pair.netmask.IsValid() &&
            std::find(result.begin(), result.end(), pair) == result.end()) {
            result.push_back(pair);
        }
    }
    freeifaddrs(list);
    return result;
}

bool TvHasIpv4Interface(const TvInterfaceList_t& interfaces) {
    return std::any_of(interfaces.begin(), interfaces.end(), [](const TvInterfaceAddress& e) {
        return e.address.IsValid() && e.address.IsSpecified() && e.address.IsIpv4();
    });
}

bool TvHasIpv4Interface() {
    if (s_ipv4Present.load(std::memory_order_acquire)) return true;
    TvCriticalSectionLocker lock(s_csIpv4Presence);
    if (s_ipv4Present.load(std::memory_order_relaxed)) return true;
    const bool present = TvHasIpv4Interface(TvGetInterfaceAddresses());
    s_ipv4Present.store(present, std::memory_order_release);
    return present;
}

void TvGetIpv4Interfaces(TvInterfaceList_t& out, const TvInterfaceList_t& interfaces) {
    if (!out.empty()) return;
    std::copy_if(interfaces.begin(), interfaces.end(), std::back_inserter(out), IsUsableIpv4);
}

void TvGetIpv4Interfaces(TvInterfaceList_t& out) {
    if (!out.empty()) return;
    TvGetIpv4Interfaces(out, TvGetInterfaceAddresses());
}

TvSocketList_t TvSocket::CreateBroadcastSockets(unsigned short port) {
    return CreateBroadcastSockets(port, TvBroadcastTargets());
}

TvSocketList_t TvSocket::CreateBroadcastSockets(unsigned short port,
                                                const TvBroadcastTargets& targets) {
    TvSocketList_t sockets;
    AddBroadcastSocket(targets.limitedBroadcast, port, sockets);
    TvInterfaceList_t usable;
    TvGetIpv4Interfaces(usable, targets.interfaces());
    for (const TvInterfaceAddress& entry : usable) {
        if (!entry.netmask.IsIpv4()) continue;
        const unsigned int address = entry.address.GetIpv4();
        const unsigned int mask = entry.netmask.GetIpv4();
        if (address == 0 || mask == 0 || mask == 0xFFFFFFFF) continue;
        const unsigned int broadcast = (address & mask) | ~mask;
        AddBroadcastSocket(TvIpv4ToString(static_cast<int>(broadcast >> 24),
                                          static_cast<int>((broadcast >> 16) & 0xFF),
                                          static_cast<int>((broadcast >> 8) & 0xFF),
                                          static_cast<int>(broadcast & 0xFF)),
                           port, sockets);
    }
    return sockets;
}
