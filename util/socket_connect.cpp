// The TCP connections, apart from the rest of the sockets: only they may start TLS.

#include "util/socket.h"

#include <sys/socket.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <string>
#include <vector>

namespace {

constexpr size_t kMostPendingConnections = 1000;

void SetTimeout(int descriptor, int option, unsigned long milliseconds) {
    const timeval value = TvMillisecondsToTimeval(milliseconds);
    setsockopt(descriptor, SOL_SOCKET, option, &value, sizeof value);
}

bool HasPendingError(const TvSocket& socket) {
    int error = 0;
    socklen_t length = sizeof error;
    return getsockopt(socket.GetDescriptor(), SOL_SOCKET, SO_ERROR, &error, &length) != 0 ||
           error != 0;
}

TvSharedPointer<TvSocket> Finish(TvSocket* created, const char* host, bool useTls,
                                 unsigned long limitMs) {
    TvSharedPointer<TvSocket> socket(created);
    socket->SetNonBlocking(false);
    if (useTls && !TvSocket::StartTls(socket, host, limitMs)) return {};
    return socket;
}

TvSharedPointer<TvSocket> ConnectFirst(const addrinfo* first, const char* host,
                                       const TvSocket::TcpSocketParams& params) {
    if (first == nullptr || first->ai_addr == nullptr || first->ai_addrlen == 0) return {};
    std::vector<std::string> tried;
    TvSocketList_t pending;
    unsigned long overallWaitMs = 0;
    for (const addrinfo* entry = first;
         entry != nullptr && pending.size() < kMostPendingConnections; entry = entry->ai_next) {
        const TvSocketAddress address(entry->ai_addr, entry->ai_addrlen);
        const std::string text = address.ToString();
        if (address.IsValid() && !text.empty() &&
            std::find(tried.begin(), tried.end(), text) != tried.end()) {
            continue;
        }
        if (!address.IsSpecified() || !params.AcceptAddress(address)) continue;
        TvSocket* created = nullptr;
        const unsigned short port = params.GetPort(address);
        if (address.IsIpv4()) {
            created = TvSocket4::New(SOCK_STREAM, entry->ai_addrlen, entry->ai_addr, port);
        } else if (address.IsIpv6()) {
            created = TvSocket6::New(SOCK_STREAM, entry->ai_addrlen, entry->ai_addr, port);
        }
        if (created == nullptr) continue;
        if (!created->IsValid()) {
            delete created;
            continue;
        }
        SetTimeout(created->GetDescriptor(), SO_RCVTIMEO, params.GetTimeout(address));
        SetTimeout(created->GetDescriptor(), SO_SNDTIMEO, params.GetTimeout(address));
        overallWaitMs = std::max(overallWaitMs, params.GetConnectTimeout(address));
        created->SetNonBlocking(true);
        if (connect(created->GetDescriptor(), created->GetSockAddr(),
                    created->GetSockAddrLength()) == 0) {
            return Finish(created, host, params.UseTls(address), params.GetConnectTimeout(address));
        }
        const TvSocket::Error_e error = TvSocket::GetLastError();
        if (error != TvSocket::kErrorWouldBlock && error != TvSocket::kErrorInProgress) {
            delete created;
            continue;
        }
        pending.push_back(TvSharedPointer<TvSocket>(created));
        if (address.IsValid() && !text.empty()) tried.push_back(text);
    }

    // Wait for the first candidate that connects; one that fails early (refused, reset)
    // leaves the others waiting until the overall time is up.
    const auto deadline =
        std::chrono::steady_clock::now() +
        std::chrono::milliseconds(std::min<unsigned long>(overallWaitMs, INT_MAX));
    do {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        const timeval timeout = TvMillisecondsToTimeval(
            static_cast<unsigned long>(std::max<long long>(left.count(), 0)));
        TvSocketList_t ready = pending;
        if (TvSocket::Wait(TvSocket::kWaitWritable, &ready, &timeout) != TvSocket::kWaitReady) {
            return {};
        }
        for (const TvSharedPointer<TvSocket>& socket : ready) {
            if (HasPendingError(*socket)) {
                pending.remove_if(
                    [&](const TvSharedPointer<TvSocket>& p) { return p.Get() == socket.Get(); });
                continue;
            }
            socket->SetNonBlocking(false);
            const TvSocketAddress own(socket->GetSockAddr(), socket->GetSockAddrLength());
            if (params.UseTls(own) &&
                !TvSocket::StartTls(socket, host, params.GetConnectTimeout(own))) {
                return {};
            }
            return socket;
        }
    } while (!pending.empty());
    return {};
}

}  // namespace

TvSharedPointer<TvSocket> TvSocket::CreateTcpSocket(const char* host,
                                                    const TcpSocketParams& params) {
    const TvSharedPointer<TvAddressInfo> info = TvResolveAddress(host, nullptr, nullptr);
    return ConnectFirst(info->GetFirst(), host, params);
}

TvSharedPointer<TvSocket> TvSocket::CreateTcpSocket(const addrinfo* addresses, const char* host,
                                                    const TcpSocketParams& params) {
    return ConnectFirst(addresses, host, params);
}

TvSharedPointer<TvSocket> TvSocket::CreateTcpSocket(const char* host, unsigned short port,
                                                    bool useTls, unsigned long connectTimeoutMs,
                                                    unsigned long timeoutMs) {
    return CreateTcpSocket(host,
                           ConstantTcpSocketParams(port, useTls, connectTimeoutMs, timeoutMs));
}
