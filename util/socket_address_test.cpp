#include "util/socket_address.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>

#include <climits>
#include <cstring>

namespace {

TvSocketAddress V4(const char* text, unsigned short port) {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(port);
    inet_pton(AF_INET, text, &a.sin_addr);
    return TvSocketAddress(reinterpret_cast<sockaddr*>(&a), sizeof a);
}

TvSocketAddress V6(const char* text, unsigned short port, unsigned int scope = 0) {
    sockaddr_in6 a{};
    a.sin6_family = AF_INET6;
    a.sin6_port = htons(port);
    a.sin6_scope_id = scope;
    a.sin6_flowinfo = scope * 3;
    inet_pton(AF_INET6, text, &a.sin6_addr);
    return TvSocketAddress(reinterpret_cast<sockaddr*>(&a), sizeof a);
}

TEST(SocketAddress, ValidityAndText) {
    struct Case {
        const char* name;
        TvSocketAddress address;
        bool valid;
        bool specified;
        const char* text;
    };
    const Case kCases[] = {
        {"empty", TvSocketAddress(), false, false, ""},
        {"null pointer", TvSocketAddress(nullptr, 16), false, false, ""},
        {"ipv4", V4("192.168.1.255", 9), true, true, "192.168.1.255"},
        {"ipv4 any", V4("0.0.0.0", 9), true, false, "0.0.0.0"},
        {"ipv6", V6("fe80::1", 9), true, true, "fe80::1"},
        {"ipv6 any", V6("::", 9), true, false, "::"},
    };
    for (const Case& c : kCases) {
        EXPECT_EQ(c.address.IsValid(), c.valid) << c.name;
        EXPECT_EQ(c.address.IsSpecified(), c.specified) << c.name;
        EXPECT_EQ(c.address.ToString(), c.text) << c.name;
    }
}

TEST(SocketAddress, WrongLengthsAreNotCopied) {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(0x0A000001);
    for (size_t length : {0ul, 8ul, 15ul, 17ul, 27ul, 29ul, 32ul}) {
        EXPECT_FALSE(TvSocketAddress(reinterpret_cast<sockaddr*>(&a), length).IsValid()) << length;
    }
    // The family byte and the length must agree for the text.
    sockaddr_in6 wide{};
    std::memcpy(&wide, &a, sizeof a);
    EXPECT_EQ(TvSocketAddress(reinterpret_cast<sockaddr*>(&wide), 28).ToString(), "");
}

TEST(SocketAddress, Equality) {
    EXPECT_TRUE(V4("192.0.2.3", 80) == V4("192.0.2.3", 80));
    EXPECT_FALSE(V4("192.0.2.3", 80) == V4("192.0.2.3", 81));
    EXPECT_FALSE(V4("192.0.2.3", 80) == V4("192.0.2.4", 80));
    EXPECT_TRUE(V6("fe80::1", 80, 1) == V6("fe80::1", 80, 2));  // scope and flow ignored
    EXPECT_FALSE(V6("fe80::1", 80) == V6("fe80::1", 81));
    EXPECT_FALSE(V4("0.0.0.0", 0) == V6("::", 0));
    EXPECT_TRUE(TvSocketAddress() == TvSocketAddress());
}

TEST(SocketAddress, Ipv4ToString) {
    EXPECT_EQ(TvIpv4ToString(0, 0, 0, 0), "");
    EXPECT_EQ(TvIpv4ToString(192, 168, 1, 255), "192.168.1.255");
    EXPECT_EQ(TvIpv4ToString(0x1C0, 0, 0, 1), "192.0.0.1");
}

TEST(SocketAddress, LengthByFamily) {
    sockaddr_storage s{};
    EXPECT_EQ(TvGetSockAddrLength(nullptr), 0u);
    s.ss_family = AF_INET;
    EXPECT_EQ(TvGetSockAddrLength(reinterpret_cast<sockaddr*>(&s)), 16u);
    s.ss_family = AF_INET6;
    EXPECT_EQ(TvGetSockAddrLength(reinterpret_cast<sockaddr*>(&s)), 28u);
    s.ss_family = AF_UNIX;
    EXPECT_EQ(TvGetSockAddrLength(reinterpret_cast<sockaddr*>(&s)), 0u);
}

TEST(SocketAddress, MillisecondsToTimeval) {
    struct Case {
        unsigned long ms;
        long long seconds;
        long long micro;
    };
    const Case kCases[] = {
        {0, 0, 0}, {999, 0, 999000}, {1500, 1, 500000}, {ULONG_MAX, 9223372036854775LL, 807000}};
    for (const Case& c : kCases) {
        const timeval t = TvMillisecondsToTimeval(c.ms);
        EXPECT_EQ(t.tv_sec, c.seconds) << c.ms;
        EXPECT_EQ(t.tv_usec, c.micro) << c.ms;
    }
}

}  // namespace
