#include "util/socket_address.h"

#include <arpa/inet.h>

#include <cstdio>
#include <cstring>

void TvSocketAddress::Set(const sockaddr* address, size_t length) {
    m_length = 0;
    std::memset(&m_address, 0, sizeof m_address);
    if (address == nullptr || (length != 16 && length != 28)) return;
    m_length = static_cast<unsigned int>(length);
    std::memcpy(&m_address, address, length);
}

bool TvSocketAddress::IsSpecified() const {
    if (m_length == 16) {
        return m_address.v4.sin_addr.s_addr != 0;
    }
    if (m_length == 28) {
        static const in6_addr any = IN6ADDR_ANY_INIT;
        return std::memcmp(&m_address.v6.sin6_addr, &any, sizeof any) != 0;
    }
    return false;
}

std::string TvSocketAddress::ToString() const {
    char text[47] = {};
    const void* source = nullptr;
    if (IsIpv4()) source = &m_address.v4.sin_addr;
    if (IsIpv6()) source = &m_address.v6.sin6_addr;
    if (source == nullptr || inet_ntop(m_address.family, source, text, sizeof text) == nullptr) {
        return {};
    }
    return text;
}

unsigned int TvSocketAddress::GetIpv4() const {
    if (!IsIpv4()) return 0;
    return ntohl(m_address.v4.sin_addr.s_addr);
}

bool TvSocketAddress::operator==(const TvSocketAddress& other) const {
    if (this == &other) return true;
    if (m_length != other.m_length) return false;
    if (m_length == 16) {
        const sockaddr_in& a = m_address.v4;
        const sockaddr_in& b = other.m_address.v4;
        return a.sin_addr.s_addr == b.sin_addr.s_addr && a.sin_port == b.sin_port;
    }
    if (m_length == 28) {
        const sockaddr_in6& a = m_address.v6;
        const sockaddr_in6& b = other.m_address.v6;
        return std::memcmp(&a.sin6_addr, &b.sin6_addr, sizeof a.sin6_addr) == 0 &&
               a.sin6_port == b.sin6_port;
    }
    return true;
}

size_t TvGetSockAddrLength(const sockaddr* address) {
    if (address == nullptr) return 0;
    if (address->sa_family == AF_INET) return sizeof(sockaddr_in);
    if (address->sa_family == AF_INET6) return sizeof(sockaddr_in6);
    return 0;
}

std::string TvIpv4ToString(int a, int b, int c, int d) {
    if (a == 0 && b == 0 && c == 0 && d == 0) return {};
    char text[16];
    std::snprintf(text, sizeof text, "%d.%d.%d.%d", a & 0xFF, b & 0xFF, c & 0xFF, d & 0xFF);
    return text;
}

timeval TvMillisecondsToTimeval(unsigned long milliseconds) {
    constexpr unsigned long kLargest = 9223372036854775807UL;
    if (milliseconds > kLargest) milliseconds = kLargest;
    timeval value{};
    value.tv_sec = static_cast<time_t>(milliseconds / 1000);
    value.tv_usec = static_cast<suseconds_t>((milliseconds % 1000) * 1000);
    return value;
}
