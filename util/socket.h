#pragma once
// TvSocket: one IPv4 or IPv6 BSD socket, optionally with TLS on top, and the
// operations that create, connect, transfer and wait on such sockets.

#include "util/shared_pointer.h"
#include "util/socket_address.h"

#include <netdb.h>
#include <netinet/in.h>

#include <list>
#include <memory>
#include <string>

class TvTlsStream;
class TvSocket;
struct TvBroadcastTargets;

using TvSocketList_t = std::list<TvSharedPointer<TvSocket>>;

class TvSocket {
public:
    enum Kind_e { kKindNone = 0, kKindDatagram = 1, kKindStream = 2, kKindRaw = 3 };
    enum Error_e {
        kErrorNone = 0,
        kErrorOther = 1,
        kErrorMessageSize = 2,
        kErrorTimedOut = 3,
        kErrorWouldBlock = 4,
        kErrorInProgress = 5
    };
    enum WaitKind_e { kWaitReadable = 1, kWaitWritable = 2, kWaitExceptional = 4 };
    enum WaitResult_e { kWaitReady = 0, kWaitTimedOut = 1, kWaitError = 2 };

    // Decides per resolved address whether and how a datagram socket is made.
    class UdpSocketParams {
    public:
        virtual ~UdpSocketParams() = default;
        virtual bool AcceptAddress(const TvSocketAddress&) const { return true; }
        virtual unsigned short GetPort(const TvSocketAddress& address) const = 0;
    };

    // Adds TLS and the time limits (milliseconds) of a TCP connection.
    class TcpSocketParams : public UdpSocketParams {
    public:
        virtual bool UseTls(const TvSocketAddress& address) const = 0;
        // The wait for the connection, also the limit of the TLS handshake.
        virtual unsigned long GetConnectTimeout(const TvSocketAddress& address) const = 0;
        // The socket's send and receive time-outs.
        virtual unsigned long GetTimeout(const TvSocketAddress& address) const = 0;
    };

    class ConstantUdpSocketParams : public UdpSocketParams {
    public:
        explicit ConstantUdpSocketParams(unsigned short port) : m_port(port) {}
        unsigned short GetPort(const TvSocketAddress&) const override { return m_port; }

    private:
        unsigned short m_port;
    };

    class ConstantTcpSocketParams : public TcpSocketParams {
    public:
        ConstantTcpSocketParams(unsigned short port, bool useTls, unsigned long connectTimeoutMs,
                                unsigned long timeoutMs)
            : m_port(port),
              m_useTls(useTls),
              m_connectTimeoutMs(connectTimeoutMs),
              m_timeoutMs(timeoutMs) {}
        unsigned short GetPort(const TvSocketAddress&) const override { return m_port; }
        bool UseTls(const TvSocketAddress&) const override { return m_useTls; }
        unsigned long GetConnectTimeout(const TvSocketAddress&) const override {
            return m_connectTimeoutMs;
        }
        unsigned long GetTimeout(const TvSocketAddress&) const override { return m_timeoutMs; }

    private:
        unsigned short m_port;
        bool m_useTls;
        unsigned long m_connectTimeoutMs;
        unsigned long m_timeoutMs;
    };

    TvSocket(const TvSocket&) = delete;
    TvSocket& operator=(const TvSocket&) = delete;
    virtual ~TvSocket();

    // The peer of a connected socket, the destination of a datagram socket.
    virtual sockaddr* GetSockAddr() = 0;
    virtual const sockaddr* GetSockAddr() const = 0;
    virtual unsigned int GetSockAddrLength() const = 0;
    virtual Kind_e GetSocketKind() const { return m_kind; }

    int GetDescriptor() const { return m_descriptor; }
    bool IsValid() const { return m_descriptor != -1; }
    bool HasTls() const;

    // Connects to every address of the host at once and keeps the first that answers.
    static TvSharedPointer<TvSocket> CreateTcpSocket(const char* host,
                                                     const TcpSocketParams& params);
    static TvSharedPointer<TvSocket> CreateTcpSocket(const char* host, unsigned short port,
                                                     bool useTls, unsigned long connectTimeoutMs,
                                                     unsigned long timeoutMs);
    // The same over a resolver list that the caller made.
    static TvSharedPointer<TvSocket> CreateTcpSocket(const addrinfo* addresses, const char* host,
                                                     const TcpSocketParams& params);
    // A datagram socket addressed to the first usable address of the host.
    static TvSharedPointer<TvSocket> CreateUdpSocket(const char* host,
                                                     const UdpSocketParams& params);
    // Datagram sockets to the limited broadcast address and to the directed broadcast
    // address of every usable IPv4 interface.
    static TvSocketList_t CreateBroadcastSockets(unsigned short port);
    static TvSocketList_t CreateBroadcastSockets(unsigned short port,
                                                 const TvBroadcastTargets& targets);

    // The count pointers are added to, not reset.
    [[nodiscard]] bool Send(const void* data, size_t length, size_t* sent = nullptr);
    [[nodiscard]] bool SendTo(const void* data, size_t length, size_t* sent = nullptr);
    // Fills the buffer; true also when the peer closes first.
    [[nodiscard]] bool Receive(void* buffer, size_t size, size_t* received);
    // One read of what is available (blocking until something is); 0 bytes when the peer closed.
    [[nodiscard]] bool ReceiveSome(void* buffer, size_t size, size_t* received);
    // Whether bytes can be read within the time: TLS data already decrypted counts.
    [[nodiscard]] bool WaitReadable(unsigned long milliseconds);

    void SetNonBlocking(bool on);

    // A TLS handshake on a connected socket; the host is checked against the certificate,
    // which must chain to the system's trusted certificates or to those of trustedFile.
    [[nodiscard]] static bool StartTls(const TvSharedPointer<TvSocket>& socket, const char* host,
                                       unsigned long limitMs, const char* trustedFile = nullptr);
    // Keeps in the list only the sockets that are ready; kind is a WaitKind_e
    // combination. A null time-out waits for ever.
    static int Wait(int kind, TvSocketList_t* sockets, const timeval* timeout);

    [[nodiscard]] bool GetTlsVersionText(std::string* text) const;
    static Error_e GetLastError();

protected:
    TvSocket(int descriptor, Kind_e kind);

private:
    int m_descriptor;
    Kind_e m_kind;
    std::unique_ptr<TvTlsStream> m_tls;
};

class TvSocket4 : public TvSocket {
public:
    static TvSharedPointer<TvSocket4> Create(int systemType, size_t addressLength,
                                             const sockaddr* address, unsigned short port);
    // The same, for callers that hold the socket through its base.
    static TvSocket4* New(int systemType, size_t addressLength, const sockaddr* address,
                          unsigned short port);

    sockaddr* GetSockAddr() override { return reinterpret_cast<sockaddr*>(&m_address); }
    const sockaddr* GetSockAddr() const override {
        return reinterpret_cast<const sockaddr*>(&m_address);
    }
    unsigned int GetSockAddrLength() const override { return sizeof m_address; }

private:
    TvSocket4(int descriptor, Kind_e kind) : TvSocket(descriptor, kind) {}
    sockaddr_in m_address{};
};

class TvSocket6 : public TvSocket {
public:
    static TvSharedPointer<TvSocket6> Create(int systemType, size_t addressLength,
                                             const sockaddr* address, unsigned short port);
    static TvSocket6* New(int systemType, size_t addressLength, const sockaddr* address,
                          unsigned short port);

    sockaddr* GetSockAddr() override { return reinterpret_cast<sockaddr*>(&m_address); }
    const sockaddr* GetSockAddr() const override {
        return reinterpret_cast<const sockaddr*>(&m_address);
    }
    unsigned int GetSockAddrLength() const override { return sizeof m_address; }

private:
    TvSocket6(int descriptor, Kind_e kind) : TvSocket(descriptor, kind) {}
    sockaddr_in6 m_address{};
};

// The resolver's result list; holds one use of the socket library.
class TvAddressInfo {
public:
    TvAddressInfo();
    ~TvAddressInfo();
    TvAddressInfo(const TvAddressInfo&) = delete;
    TvAddressInfo& operator=(const TvAddressInfo&) = delete;

    const addrinfo* GetFirst() const { return m_list; }
    addrinfo** GetListPlace() { return &m_list; }

private:
    addrinfo* m_list = nullptr;
};

// getaddrinfo into a new holder; an unresolvable host gives an empty list.
TvSharedPointer<TvAddressInfo> TvResolveAddress(const char* host, const char* service,
                                                const addrinfo* hints);

// SOCK_STREAM 2, SOCK_DGRAM 1, SOCK_RAW 3, anything else 0.
TvSocket::Kind_e TvSocketKindFromType(int systemType);

// The use count of the socket library.
void TvSocketLibraryAcquire();
void TvSocketLibraryRelease();
