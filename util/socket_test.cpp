#include "util/socket.h"

#include "util/socket_test_support.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cstring>
#include <vector>

namespace {

using nettest::Address;
using nettest::AddressList;
using nettest::LoopbackServer;

// A port per address text, and a count of the addresses asked about.
class PortByAddress : public TvSocket::ConstantTcpSocketParams {
public:
    PortByAddress(std::vector<std::pair<std::string, unsigned short>> ports)
        : ConstantTcpSocketParams(0, false, 5000, 5000), m_ports(std::move(ports)) {}
    bool AcceptAddress(const TvSocketAddress& address) const override {
        ++accepted;
        return address.ToString() != refused;
    }
    unsigned short GetPort(const TvSocketAddress& address) const override {
        for (const auto& [text, port] : m_ports) {
            if (text == address.ToString()) return port;
        }
        return 0;
    }
    mutable int accepted = 0;
    std::string refused;

private:
    std::vector<std::pair<std::string, unsigned short>> m_ports;
};

std::string PeerText(const TvSharedPointer<TvSocket>& socket) {
    return TvSocketAddress(socket->GetSockAddr(), socket->GetSockAddrLength()).ToString();
}

void Echo(int fd) {
    char buffer[256];
    for (ssize_t n; (n = recv(fd, buffer, sizeof buffer, 0)) > 0;) {
        if (!nettest::SendAll(fd, std::string(buffer, static_cast<size_t>(n)))) return;
    }
}

TEST(Socket, CreationRefusesBadTypesAndAddresses) {
    const sockaddr_storage v4 = Address("127.0.0.1", 5);
    const sockaddr_storage v6 = Address("::1", 5);
    const auto* a4 = reinterpret_cast<const sockaddr*>(&v4);
    const auto* a6 = reinterpret_cast<const sockaddr*>(&v6);
    struct Case {
        const char* name;
        TvSharedPointer<TvSocket> socket;
        bool valid;
        TvSocket::Kind_e kind;
    };
    const Case kCases[] = {
        {"udp v4", TvSharedPointer<TvSocket>(TvSocket4::New(SOCK_DGRAM, 16, a4, 0)), true,
         TvSocket::kKindDatagram},
        {"tcp v4", TvSharedPointer<TvSocket>(TvSocket4::New(SOCK_STREAM, 16, a4, 0)), true,
         TvSocket::kKindStream},
        {"unknown type", TvSharedPointer<TvSocket>(TvSocket4::New(SOCK_SEQPACKET, 16, a4, 0)),
         false, TvSocket::kKindNone},
        {"null address", TvSharedPointer<TvSocket>(TvSocket4::New(SOCK_DGRAM, 16, nullptr, 0)),
         false, TvSocket::kKindNone},
        {"v4 wrong length", TvSharedPointer<TvSocket>(TvSocket4::New(SOCK_DGRAM, 28, a4, 0)), false,
         TvSocket::kKindNone},
        {"v6 wrong length", TvSharedPointer<TvSocket>(TvSocket6::New(SOCK_DGRAM, 16, a6, 0)), false,
         TvSocket::kKindNone},
    };
    for (const Case& c : kCases) {
        EXPECT_EQ(c.socket->IsValid(), c.valid) << c.name;
        EXPECT_EQ(c.socket->GetSocketKind(), c.kind) << c.name;
        if (!c.valid) {
            EXPECT_EQ(c.socket->GetDescriptor(), -1) << c.name;
        }
    }
}

TEST(Socket, CreationTakesTheAddressAndANonZeroPort) {
    const sockaddr_storage v4 = Address("192.0.2.3", 5);
    const auto keep = TvSocket4::Create(SOCK_DGRAM, 16, reinterpret_cast<const sockaddr*>(&v4), 0);
    const auto set = TvSocket4::Create(SOCK_DGRAM, 16, reinterpret_cast<const sockaddr*>(&v4), 9);
    EXPECT_EQ(ntohs(reinterpret_cast<const sockaddr_in*>(keep->GetSockAddr())->sin_port), 5);
    EXPECT_EQ(ntohs(reinterpret_cast<const sockaddr_in*>(set->GetSockAddr())->sin_port), 9);
    EXPECT_EQ(TvSocketAddress(set->GetSockAddr(), set->GetSockAddrLength()).ToString(),
              "192.0.2.3");
    EXPECT_EQ(keep->GetSockAddrLength(), 16u);
}

class SocketFamilies : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        if (std::strchr(GetParam(), ':') != nullptr && !nettest::HasIpv6Loopback()) {
            GTEST_SKIP() << "IPv6 is off on this machine";
        }
    }
};

TEST_P(SocketFamilies, ConnectSendAndReceive) {
    LoopbackServer server(GetParam(), Echo);
    ASSERT_TRUE(server.IsListening());
    const TvSharedPointer<TvSocket> socket =
        TvSocket::CreateTcpSocket(GetParam(), server.Port(), false, 2000, 2000);
    ASSERT_NE(socket.Get(), nullptr);
    ASSERT_TRUE(socket->IsValid());
    EXPECT_EQ(socket->GetSockAddrLength(), std::strchr(GetParam(), ':') ? 28u : 16u);
    EXPECT_EQ(PeerText(socket), GetParam());
    EXPECT_FALSE(socket->HasTls());
    EXPECT_FALSE(socket->GetTlsVersionText(nullptr));

    size_t sent = 100;
    ASSERT_TRUE(socket->Send("hello", 5, &sent));
    EXPECT_EQ(sent, 105u);  // added to, not reset
    char buffer[5];
    size_t received = 0;
    ASSERT_TRUE(socket->Receive(buffer, sizeof buffer, &received));
    EXPECT_EQ(std::string(buffer, received), "hello");
}

TEST_P(SocketFamilies, ReceiveIsTrueWithWhatArrivedWhenThePeerCloses) {
    LoopbackServer server(GetParam(), [](int fd) { EXPECT_TRUE(nettest::SendAll(fd, "abc")); });
    const auto socket = TvSocket::CreateTcpSocket(GetParam(), server.Port(), false, 2000, 2000);
    ASSERT_NE(socket.Get(), nullptr);
    char buffer[64];
    size_t received = 0;
    EXPECT_TRUE(socket->Receive(buffer, sizeof buffer, &received));
    EXPECT_EQ(std::string(buffer, received), "abc");
}

TEST_P(SocketFamilies, NoListenerGivesAnEmptyPointer) {
    unsigned short port = 0;
    const int fd = nettest::Listen(GetParam(), 1, &port);
    close(fd);  // the port is now most likely closed
    EXPECT_EQ(TvSocket::CreateTcpSocket(GetParam(), port, false, 100, 100).Get(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Loopback, SocketFamilies, ::testing::Values("127.0.0.1", "::1"));

TEST(Socket, TransfersRefuseEmptyAndNullBuffers) {
    const sockaddr_storage v4 = Address("127.0.0.1", 9);
    const auto socket =
        TvSocket4::Create(SOCK_DGRAM, 16, reinterpret_cast<const sockaddr*>(&v4), 0);
    char buffer[4];
    EXPECT_FALSE(socket->Send(buffer, 0));
    EXPECT_FALSE(socket->Send(nullptr, 4));
    EXPECT_FALSE(socket->SendTo(buffer, 0));
    EXPECT_FALSE(socket->SendTo(nullptr, 4));
    EXPECT_FALSE(socket->Receive(nullptr, 4, nullptr));
    const auto invalid = TvSocket4::Create(SOCK_DGRAM, 16, nullptr, 0);
    EXPECT_FALSE(invalid->Send(buffer, 4));
    EXPECT_FALSE(invalid->Receive(buffer, 4, nullptr));
}

TEST(Socket, SendToAPeerThatHasGoneFailsWithoutASignal) {
    LoopbackServer server("127.0.0.1", [](int) {});
    const auto socket = TvSocket::CreateTcpSocket("127.0.0.1", server.Port(), false, 2000, 2000);
    ASSERT_NE(socket.Get(), nullptr);
    char byte;
    size_t received = 0;
    ASSERT_TRUE(socket->Receive(&byte, 1, &received));  // the server has closed
    const std::string block(65536, 'x');
    bool failed = false;
    for (int i = 0; i < 100 && !failed; ++i) failed = !socket->Send(block.data(), block.size());
    EXPECT_TRUE(failed);
}

TEST(Socket, ParallelConnectTakesTheAddressThatAnswers) {
    // A listener with a full queue leaves the next connection unanswered.
    unsigned short silentPort = 0;
    const int silent = nettest::Listen("127.0.0.1", 0, &silentPort);
    ASSERT_GE(silent, 0);
    const auto filler = TvSocket::CreateTcpSocket("127.0.0.1", silentPort, false, 1000, 1000);
    LoopbackServer server("127.0.0.2", Echo);
    ASSERT_TRUE(server.IsListening());

    const AddressList list({"127.0.0.1", "127.0.0.2"});
    const PortByAddress params({{"127.0.0.1", silentPort}, {"127.0.0.2", server.Port()}});
    const auto socket = TvSocket::CreateTcpSocket(list.First(), "test", params);
    ASSERT_NE(socket.Get(), nullptr);
    EXPECT_EQ(PeerText(socket), "127.0.0.2");
    close(silent);
}

TEST(Socket, ParallelConnectOutlastsAnAddressThatRefuses) {
    unsigned short closedPort = 0;
    close(nettest::Listen("127.0.0.3", 1, &closedPort));
    LoopbackServer server("127.0.0.2", Echo);
    const AddressList list({"127.0.0.3", "127.0.0.2"});
    const PortByAddress params({{"127.0.0.3", closedPort}, {"127.0.0.2", server.Port()}});
    const auto socket = TvSocket::CreateTcpSocket(list.First(), "test", params);
    ASSERT_NE(socket.Get(), nullptr);
    EXPECT_EQ(PeerText(socket), "127.0.0.2");
}

TEST(Socket, ParallelConnectTriesEachAddressOnceAndSkipsUnusableOnes) {
    LoopbackServer server("127.0.0.1", Echo);
    const AddressList list({"0.0.0.0", "127.0.0.5", "127.0.0.1", "127.0.0.1", "127.0.0.1"});
    PortByAddress params({{"127.0.0.1", server.Port()}});
    params.refused = "127.0.0.5";
    const auto socket = TvSocket::CreateTcpSocket(list.First(), "test", params);
    ASSERT_NE(socket.Get(), nullptr);
    EXPECT_EQ(PeerText(socket), "127.0.0.1");
    EXPECT_EQ(params.accepted, 2);  // 0.0.0.0 is never asked about; the repeats are skipped

    EXPECT_EQ(TvSocket::CreateTcpSocket(nullptr, "test", params).Get(), nullptr);
    EXPECT_EQ(TvSocket::CreateTcpSocket(AddressList({}).First(), "test", params).Get(), nullptr);
}

TEST(Socket, UdpSocketForAHost) {
    const auto socket =
        TvSocket::CreateUdpSocket("127.0.0.1", TvSocket::ConstantUdpSocketParams(4711));
    ASSERT_NE(socket.Get(), nullptr);
    EXPECT_EQ(socket->GetSocketKind(), TvSocket::kKindDatagram);
    EXPECT_EQ(ntohs(reinterpret_cast<const sockaddr_in*>(socket->GetSockAddr())->sin_port), 4711);
}

TEST(Socket, WaitKeepsTheReadySockets) {
    LoopbackServer quiet("127.0.0.1", [](int fd) { nettest::ReadRequestHead(fd); });
    LoopbackServer talker("127.0.0.1", [](int fd) {
        // The client may close before reading.
        (void)nettest::SendAll(fd, "x");
        nettest::ReadRequestHead(fd);
    });
    const auto a = TvSocket::CreateTcpSocket("127.0.0.1", quiet.Port(), false, 2000, 2000);
    const auto b = TvSocket::CreateTcpSocket("127.0.0.1", talker.Port(), false, 2000, 2000);
    ASSERT_TRUE(a.Get() && b.Get());
    TvSocketList_t list{a, b};
    EXPECT_EQ(TvSocket::Wait(TvSocket::kWaitReadable, &list, nullptr), TvSocket::kWaitReady);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list.front().Get(), b.Get());

    TvSocketList_t silent{a};
    const timeval shortWait{0, 20000};
    EXPECT_EQ(TvSocket::Wait(TvSocket::kWaitReadable, &silent, &shortWait),
              TvSocket::kWaitTimedOut);
    EXPECT_TRUE(silent.empty());
    EXPECT_EQ(TvSocket::Wait(TvSocket::kWaitReadable, nullptr, &shortWait), TvSocket::kWaitError);
}

TEST(Socket, WaitHandlesDescriptorsAbove1024) {
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    if (limit.rlim_max < 1200) GTEST_SKIP() << "the descriptor limit is below 1200";
    const rlimit saved = limit;
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
    std::vector<int> fillers;
    for (int fd = 0; fd < 1100 && fd >= 0;) {
        fd = open("/dev/null", O_RDONLY);
        fillers.push_back(fd);
    }
    LoopbackServer talker("127.0.0.1", [](int fd) {
        // The client may close before reading.
        (void)nettest::SendAll(fd, "x");
        nettest::ReadRequestHead(fd);
    });
    const auto socket = TvSocket::CreateTcpSocket("127.0.0.1", talker.Port(), false, 2000, 2000);
    for (int fd : fillers) close(fd);
    ASSERT_NE(socket.Get(), nullptr);
    EXPECT_GT(socket->GetDescriptor(), 1024);
    TvSocketList_t list{socket};
    EXPECT_EQ(TvSocket::Wait(TvSocket::kWaitReadable, &list, nullptr), TvSocket::kWaitReady);
    EXPECT_EQ(list.size(), 1u);
    setrlimit(RLIMIT_NOFILE, &saved);
}

TEST(Socket, LastErrorClasses) {
    struct Case {
        int error;
        TvSocket::Error_e expected;
    };
    const Case kCases[] = {{0, TvSocket::kErrorNone},
                           {EMSGSIZE, TvSocket::kErrorMessageSize},
                           {ETIMEDOUT, TvSocket::kErrorTimedOut},
                           {EAGAIN, TvSocket::kErrorWouldBlock},
                           {EINPROGRESS, TvSocket::kErrorInProgress},
                           {ECONNREFUSED, TvSocket::kErrorOther}};
    for (const Case& c : kCases) {
        errno = c.error;
        EXPECT_EQ(TvSocket::GetLastError(), c.expected) << c.error;
    }
}

TEST(Socket, ResolverGivesAnEmptyListForNothing) {
    const addrinfo hints{AI_NUMERICHOST, 0, 0, 0, 0, nullptr, nullptr, nullptr};
    EXPECT_EQ(TvResolveAddress("not a number", nullptr, &hints)->GetFirst(), nullptr);
    EXPECT_NE(TvResolveAddress("127.0.0.1", nullptr, &hints)->GetFirst(), nullptr);
    EXPECT_EQ(TvSocketKindFromType(SOCK_RAW), TvSocket::kKindRaw);
}

}  // namespace
