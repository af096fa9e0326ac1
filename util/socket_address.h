#pragma once
// Socket address records and the small helpers of the socket unit.

#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>

#include <cstddef>
#include <string>

// One IPv4 or IPv6 socket address with its length (16 or 28; 0 when empty).
class TvSocketAddress {
public:
    TvSocketAddress() = default;
    TvSocketAddress(const sockaddr* address, size_t length) { Set(address, length); }

    // Clears the record, then copies the address when it is given and 16 or 28 bytes long.
    void Set(const sockaddr* address, size_t length);

    bool IsValid() const { return m_length == 16 || m_length == 28; }
    // False for 0.0.0.0 and ::.
    bool IsSpecified() const;
    bool IsIpv4() const { return m_length == 16 && m_address.family == AF_INET; }
    bool IsIpv6() const { return m_length == 28 && m_address.family == AF_INET6; }

    // The numeric text of the address; empty when family and length disagree.
    std::string ToString() const;

    const sockaddr* Get() const { return reinterpret_cast<const sockaddr*>(&m_address); }
    unsigned int GetLength() const { return m_length; }
    // The IPv4 address in host byte order; 0 for any other record.
    unsigned int GetIpv4() const;

    // Same length, address and port; IPv6 flow information and scope are ignored.
    bool operator==(const TvSocketAddress& other) const;

private:
    unsigned int m_length = 0;
    union {
        sa_family_t family;
        sockaddr_in v4;
        sockaddr_in6 v6;
    } m_address{};
};

static_assert(sizeof(TvSocketAddress) == 32);

// 16 for AF_INET, 28 for AF_INET6, 0 for null or any other family.
size_t TvGetSockAddrLength(const sockaddr* address);

// "%d.%d.%d.%d" of the low byte of each argument; empty when all four are 0.
std::string TvIpv4ToString(int a, int b, int c, int d);

// Milliseconds as a system time value; values above 2^63 - 1 count as 2^63 - 1.
timeval TvMillisecondsToTimeval(unsigned long milliseconds);
