#include "util/socket.h"

#include "util/byte_order.h"
#include "util/critical_section.h"
#include "util/tls_stream.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <vector>

namespace {

long volatile s_csSocketLibraryInit = 0;
TvCriticalSection s_csSocketLibrary(&s_csSocketLibraryInit);
long s_socketLibraryUses = 0;

constexpr size_t kLargestTransfer = 2147483646;

// Copies the address into the socket's own record and stores a non-zero port.
template <typename Address>
void AddressSocket(Address& own, size_t length, const sockaddr* address, unsigned short port,
                   sa_family_t family) {
    std::memcpy(&own, address, length);
    own.sin_family = family;
    if (port != 0) own.sin_port = TvHostToNetwork(port);
}

template <>
void AddressSocket(sockaddr_in6& own, size_t length, const sockaddr* address, unsigned short port,
                   sa_family_t family) {
    std::memcpy(&own, address, length);
    own.sin6_family = family;
    if (port != 0) own.sin6_port = TvHostToNetwork(port);
}

int OpenSystemSocket(int family, int systemType, size_t length, size_t expected,
                     const sockaddr* address, TvSocket::Kind_e* kind) {
    *kind = TvSocketKindFromType(systemType);
    if (address == nullptr || *kind == TvSocket::kKindNone || length != expected) {
        *kind = TvSocket::kKindNone;
        return -1;
    }
    return socket(family, systemType, 0);
}

int PollTimeout(const timeval* timeout) {
    if (timeout == nullptr) return -1;
    const long long ms =
        static_cast<long long>(timeout->tv_sec) * 1000 + (timeout->tv_usec + 999) / 1000;
    return static_cast<int>(std::clamp<long long>(ms, 0, INT_MAX));
}

short PollEvents(int kind) {
    short events = 0;
    if (kind & TvSocket::kWaitReadable) events |= POLLIN;
    if (kind & TvSocket::kWaitWritable) events |= POLLOUT;
    if (kind & TvSocket::kWaitExceptional) events |= POLLPRI;
    return events;
}

}  // namespace

TvSocket::Kind_e TvSocketKindFromType(int systemType) {
    switch (systemType) {
        case SOCK_STREAM:
            return TvSocket::kKindStream;
        case SOCK_DGRAM:
            return TvSocket::kKindDatagram;
        case SOCK_RAW:
            return TvSocket::kKindRaw;
        default:
            return TvSocket::kKindNone;
    }
}

void TvSocketLibraryAcquire() {
    TvCriticalSectionLocker lock(s_csSocketLibrary);
    ++s_socketLibraryUses;
}

void TvSocketLibraryRelease() {
    TvCriticalSectionLocker lock(s_csSocketLibrary);
    --s_socketLibraryUses;
}

TvAddressInfo::TvAddressInfo() { TvSocketLibraryAcquire(); }

TvAddressInfo::~TvAddressInfo() {
    if (m_list != nullptr) freeaddrinfo(m_list);
    TvSocketLibraryRelease();
}

TvSharedPointer<TvAddressInfo> TvResolveAddress(const char* host, const char* service,
                                                const addrinfo* hints) {
    TvSharedPointer<TvAddressInfo> info(new TvAddressInfo);
    if (getaddrinfo(host, service, hints, info->GetListPlace()) != 0) {
        *info->GetListPlace() = nullptr;
    }
    return info;
}

TvSocket::TvSocket(int descriptor, Kind_e kind) : m_descriptor(descriptor), m_kind(kind) {
    TvSocketLibraryAcquire();
}

TvSocket::~TvSocket() {
    const bool hadTls = m_tls != nullptr;
    m_tls.reset();
    if (m_descriptor != -1) {
        if (!hadTls) shutdown(m_descriptor, SHUT_RDWR);
        close(m_descriptor);
    }
    TvSocketLibraryRelease();
}

TvSocket4* TvSocket4::New(int systemType, size_t addressLength, const sockaddr* address,
                          unsigned short port) {
    Kind_e kind;
    const int descriptor =
        OpenSystemSocket(AF_INET, systemType, addressLength, sizeof(sockaddr_in), address, &kind);
    auto* created = new TvSocket4(descriptor, kind);
    if (descriptor != -1) AddressSocket(created->m_address, addressLength, address, port, AF_INET);
    return created;
}

TvSharedPointer<TvSocket4> TvSocket4::Create(int systemType, size_t addressLength,
                                             const sockaddr* address, unsigned short port) {
    return TvSharedPointer<TvSocket4>(New(systemType, addressLength, address, port));
}

TvSocket6* TvSocket6::New(int systemType, size_t addressLength, const sockaddr* address,
                          unsigned short port) {
    Kind_e kind;
    const int descriptor =
        OpenSystemSocket(AF_INET6, systemType, addressLength, sizeof(sockaddr_in6), address, &kind);
    auto* created = new TvSocket6(descriptor, kind);
    if (descriptor != -1) {
        AddressSocket(created->m_address, addressLength, address, port, AF_INET6);
    }
    return created;
}

TvSharedPointer<TvSocket6> TvSocket6::Create(int systemType, size_t addressLength,
                                             const sockaddr* address, unsigned short port) {
    return TvSharedPointer<TvSocket6>(New(systemType, addressLength, address, port));
}

TvSharedPointer<TvSocket> TvSocket::CreateUdpSocket(const char* host,
                                                    const UdpSocketParams& params) {
    addrinfo hints{};
    hints.ai_socktype = SOCK_DGRAM;
    const TvSharedPointer<TvAddressInfo> info = TvResolveAddress(host, nullptr, &hints);
    const addrinfo* first = info->GetFirst();
    if (first == nullptr || first->ai_addr == nullptr || first->ai_addrlen == 0) return {};
    for (const addrinfo* entry = first; entry != nullptr; entry = entry->ai_next) {
        const TvSocketAddress address(entry->ai_addr, entry->ai_addrlen);
        if (!params.AcceptAddress(address)) continue;
        TvSocket* created = nullptr;
        if (entry->ai_family == AF_INET6) {
            created = TvSocket6::New(SOCK_DGRAM, entry->ai_addrlen, entry->ai_addr,
                                     params.GetPort(address));
        } else if (entry->ai_family == AF_INET) {
            created = TvSocket4::New(SOCK_DGRAM, entry->ai_addrlen, entry->ai_addr,
                                     params.GetPort(address));
        }
        if (created == nullptr) continue;
        TvSharedPointer<TvSocket> socket(created);
        if (socket->IsValid()) return socket;
    }
    return {};
}

bool TvSocket::HasTls() const { return m_tls != nullptr && m_tls->IsComplete(); }

bool TvSocket::Send(const void* data, size_t length, size_t* sent) {
    if (!IsValid() || GetSockAddrLength() == 0 || length == 0 || data == nullptr ||
        length > kLargestTransfer) {
        return false;
    }
    const auto* bytes = static_cast<const char*>(data);
    size_t done = 0;
    while (done < length) {
        long result;
        if (m_tls != nullptr) {
            result = m_tls->Write(bytes + done, length - done);
        } else {
            // MSG_NOSIGNAL: a peer that has gone must be a failed send, not a SIGPIPE.
            do {
                result = send(m_descriptor, bytes + done, length - done, MSG_NOSIGNAL);
            } while (result < 0 && errno == EINTR);
        }
        if (result <= 0) return false;
        done += static_cast<size_t>(result);
        if (sent != nullptr) *sent += static_cast<size_t>(result);
    }
    return true;
}

bool TvSocket::SendTo(const void* data, size_t length, size_t* sent) {
    if (!IsValid() || GetSockAddrLength() == 0 || length == 0 || data == nullptr ||
        length > kLargestTransfer) {
        return false;
    }
    const auto* bytes = static_cast<const char*>(data);
    size_t done = 0;
    while (done < length) {
        const ssize_t result = sendto(m_descriptor, bytes + done, length - done, MSG_NOSIGNAL,
                                      GetSockAddr(), GetSockAddrLength());
        if (result <= 0) return false;
        done += static_cast<size_t>(result);
        if (sent != nullptr) *sent += static_cast<size_t>(result);
    }
    return true;
}

bool TvSocket::ReceiveSome(void* buffer, size_t size, size_t* received) {
    if (!IsValid() || GetSockAddrLength() == 0 || buffer == nullptr || size > kLargestTransfer) {
        return false;
    }
    long result;
    if (m_tls != nullptr) {
        result = m_tls->Read(buffer, size);
    } else {
        do {
            result = recv(m_descriptor, buffer, size, 0);
        } while (result < 0 && errno == EINTR);
    }
    if (result < 0) return false;
    if (received != nullptr) *received += static_cast<size_t>(result);
    return true;
}

bool TvSocket::Receive(void* buffer, size_t size, size_t* received) {
    if (!IsValid() || GetSockAddrLength() == 0 || buffer == nullptr || size > kLargestTransfer) {
        return false;
    }
    auto* bytes = static_cast<char*>(buffer);
    size_t done = 0;
    while (done < size) {
        size_t got = 0;
        if (!ReceiveSome(bytes + done, size - done, &got)) return false;
        if (got == 0) return true;
        done += got;
        if (received != nullptr) *received += got;
    }
    return true;
}

bool TvSocket::WaitReadable(unsigned long milliseconds) {
    if (m_tls != nullptr && m_tls->HasBufferedData()) return true;
    pollfd entry{m_descriptor, POLLIN, 0};
    const timeval timeout = TvMillisecondsToTimeval(milliseconds);
    int result;
    do {
        result = poll(&entry, 1, PollTimeout(&timeout));
    } while (result < 0 && errno == EINTR);
    return result > 0;
}

void TvSocket::SetNonBlocking(bool on) {
    const int flags = fcntl(m_descriptor, F_GETFL, 0);
    if (flags < 0) return;
    fcntl(m_descriptor, F_SETFL, on ? (flags | O_NONBLOCK) : (flags & ~O_NONBLOCK));
}

int TvSocket::Wait(int kind, TvSocketList_t* sockets, const timeval* timeout) {
    if (sockets == nullptr) return kWaitError;
    std::vector<pollfd> entries;
    for (const TvSharedPointer<TvSocket>& socket : *sockets) {
        if (socket.Get() != nullptr && socket->IsValid()) {
            entries.push_back({socket->GetDescriptor(), PollEvents(kind), 0});
        }
    }
    const int result = poll(entries.data(), entries.size(), PollTimeout(timeout));
    if (result <= 0) {
        sockets->clear();
        return result == 0 ? kWaitTimedOut : kWaitError;
    }
    // Like select, an error or hang-up counts as ready for every kind asked for.
    const short readyEvents = PollEvents(kind) | POLLERR | POLLHUP;
    sockets->remove_if([&](const TvSharedPointer<TvSocket>& socket) {
        if (socket.Get() == nullptr || !socket->IsValid()) return true;
        for (const pollfd& entry : entries) {
            if (entry.fd == socket->GetDescriptor()) return (entry.revents & readyEvents) == 0;
        }
        return true;
    });
    return kWaitReady;
}

TvSocket::Error_e TvSocket::GetLastError() {
    switch (errno) {
        case 0:
            return kErrorNone;
        case EMSGSIZE:
            return kErrorMessageSize;
        case ETIMEDOUT:
            return kErrorTimedOut;
        case EAGAIN:
            return kErrorWouldBlock;
        case EINPROGRESS:
            return kErrorInProgress;
        default:
            return kErrorOther;
    }
}
