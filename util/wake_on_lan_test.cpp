#include "util/wake_on_lan.h"

#include "util/process_test_support.h"
#include "util/socket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <net/if.h>
#include <poll.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

sockaddr_in SockaddrV4(const char* text, unsigned short port) {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(port);
    inet_pton(AF_INET, text, &a.sin_addr);
    return a;
}

// An interface address with the netmask of `prefixLength` leading one bits.
TvInterfaceAddress Interface(const char* address, int prefixLength) {
    const sockaddr_in a = SockaddrV4(address, 0);
    sockaddr_in m = SockaddrV4("0.0.0.0", 0);
    m.sin_addr.s_addr = htonl(prefixLength == 0 ? 0u : ~0u << (32 - prefixLength));
    return {TvSocketAddress(reinterpret_cast<const sockaddr*>(&a), sizeof a),
            TvSocketAddress(reinterpret_cast<const sockaddr*>(&m), sizeof m)};
}

// A datagram receiver bound to one address and port; closes with the object.
class Receiver {
public:
    Receiver(const char* address, unsigned short port) : m_fd(socket(AF_INET, SOCK_DGRAM, 0)) {
        const int on = 1;
        setsockopt(m_fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        sockaddr_in a = SockaddrV4(address, port);
        m_bound = bind(m_fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
        socklen_t length = sizeof a;
        getsockname(m_fd, reinterpret_cast<sockaddr*>(&a), &length);
        m_port = ntohs(a.sin_port);
        fcntl(m_fd, F_SETFL, O_NONBLOCK);
    }
    ~Receiver() { close(m_fd); }
    bool IsBound() const { return m_bound; }
    unsigned short Port() const { return m_port; }
    // Every datagram that has arrived.
    std::vector<std::string> Drain() const {
        std::vector<std::string> packets;
        char buffer[512];
        for (ssize_t n; (n = recv(m_fd, buffer, sizeof buffer, 0)) >= 0;) {
            packets.emplace_back(buffer, static_cast<size_t>(n));
        }
        return packets;
    }
    // Datagrams until `count` have come or none came for ten seconds, so that a loaded machine's
    // late delivery is waited for.
    std::vector<std::string> Receive(size_t count) const {
        std::vector<std::string> packets;
        pollfd ready{m_fd, POLLIN, 0};
        while (packets.size() < count && poll(&ready, 1, 10000) > 0) {
            for (std::string& packet : Drain()) packets.push_back(std::move(packet));
        }
        return packets;
    }

private:
    int m_fd;
    bool m_bound = false;
    unsigned short m_port = 0;
};

const TvMacAddress kMac{0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E};

std::string ExpectedPacket() {
    std::string packet(6, '\xFF');
    for (int i = 0; i < 16; ++i) packet += std::string("\x00\x1A\x2B\x3C\x4D\x5E", 6);
    return packet;
}

// Three ports, each with a receiver on the "limited broadcast" 127.0.0.1 and one on the
// "directed broadcast" 127.0.0.3 of the pretended interface 127.0.0.2/31.
class WakeOnLanLoopback : public ::testing::Test {
protected:
    void SetUp() override {
        for (int i = 0; i < 3; ++i) {
            auto limited = std::make_unique<Receiver>("127.0.0.1", 0);
            auto directed = std::make_unique<Receiver>("127.0.0.3", limited->Port());
            ASSERT_TRUE(limited->IsBound() && directed->IsBound());
            m_receivers.push_back(std::move(limited));
            m_receivers.push_back(std::move(directed));
        }
        m_targets.broadcast.limitedBroadcast = "127.0.0.1";
        m_targets.broadcast.interfaces = [] {
            return TvInterfaceList_t{
                Interface("127.0.0.1", 8),    // loopback: left out
                Interface("127.0.0.40", 32),  // no broadcast address
                Interface("127.0.0.2", 31),
            };
        };
        m_targets.standardPorts = {Port(0), Port(1)};
        m_targets.hasIpv4 = [] { return true; };
    }

    unsigned short Port(int i) const { return m_receivers[static_cast<size_t>(i) * 2]->Port(); }

    // Datagrams per receiver, each checked to be the magic packet.
    std::vector<size_t> Counts() const {
        std::vector<size_t> counts;
        for (const auto& receiver : m_receivers) {
            const std::vector<std::string> packets = receiver->Drain();
            for (const std::string& p : packets) EXPECT_EQ(p, ExpectedPacket());
            counts.push_back(packets.size());
        }
        return counts;
    }

    std::vector<std::unique_ptr<Receiver>> m_receivers;
    TvWakeOnLanTargets m_targets;
};

TEST_F(WakeOnLanLoopback, PortZeroSendsTenTimesOnTheTwoStandardPorts) {
    EXPECT_TRUE(TvSendWakeOnLan(kMac, 0, m_targets));
    EXPECT_EQ(Counts(), (std::vector<size_t>{10, 10, 10, 10, 0, 0}));
}

TEST_F(WakeOnLanLoopback, CallersPortComesFirstAndRepeatsAreKept) {
    EXPECT_TRUE(TvSendWakeOnLan(kMac, Port(2), m_targets));
    EXPECT_EQ(Counts(), (std::vector<size_t>{10, 10, 10, 10, 10, 10}));
    // The caller's port equal to a standard one: its sockets are in the list twice.
    EXPECT_TRUE(TvSendWakeOnLan(kMac, Port(1), m_targets));
    EXPECT_EQ(Counts(), (std::vector<size_t>{10, 10, 20, 20, 0, 0}));
}

TEST_F(WakeOnLanLoopback, NothingIsSentForNoAddressOrNoIpv4AndTheFailureSaysWhy) {
    std::string failure;
    EXPECT_FALSE(TvSendWakeOnLan(TvMacAddress{}, Port(2), m_targets, &failure));
    EXPECT_EQ(failure, "the MAC address is all zero");
    m_targets.hasIpv4 = [] { return false; };
    EXPECT_FALSE(TvSendWakeOnLan(kMac, Port(2), m_targets, &failure));
    EXPECT_EQ(failure, "this machine has no IPv4 address");
    EXPECT_EQ(Counts(), (std::vector<size_t>(6, 0)));
}

TEST_F(WakeOnLanLoopback, ASuccessSaysNoFailure) {
    std::string failure = "left as it was";
    EXPECT_TRUE(TvSendWakeOnLan(kMac, 0, m_targets, &failure));
    EXPECT_EQ(failure, "left as it was");
}

TEST(WakeOnLan, MagicPacketBytes) {
    const auto packet = TvMakeMagicPacket(kMac);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(packet.data()), packet.size()),
              ExpectedPacket());
}

TEST(BroadcastSockets, OneForTheLimitedAndOnePerUsableInterface) {
    // Every destination is on loopback; the link-local range's edges are tested on the list.
    TvBroadcastTargets targets;
    targets.limitedBroadcast = "127.0.0.1";
    targets.interfaces = [] {
        return TvInterfaceList_t{
            Interface("127.1.2.10", 24),
            Interface("127.0.0.1", 8),
            Interface("127.0.0.5", 32),
            Interface("127.2.100.4", 20),
        };
    };
    // Creating the sockets sends nothing; only their destinations are looked at.
    const TvSocketList_t sockets = TvSocket::CreateBroadcastSockets(4242, targets);
    std::vector<std::string> destinations;
    for (const auto& s : sockets) {
        const TvSocketAddress a(s->GetSockAddr(), s->GetSockAddrLength());
        const auto* v4 = reinterpret_cast<const sockaddr_in*>(s->GetSockAddr());
        EXPECT_EQ(ntohs(v4->sin_port), 4242);
        destinations.push_back(a.ToString());
    }
    EXPECT_EQ(destinations,
              (std::vector<std::string>{"127.0.0.1", "127.1.2.255", "127.2.111.255"}));
}

TEST(Ipv4Interfaces, FiltersAndKeepsAFilledList) {
    const TvInterfaceList_t all{
        Interface("127.1.2.10", 24),    Interface("127.0.0.1", 8),
        Interface("169.254.1.0", 16),   Interface("169.254.254.255", 16),
        Interface("169.254.255.1", 16), Interface("0.0.0.0", 8),
    };
    TvInterfaceList_t usable;
    TvGetIpv4Interfaces(usable, all);
    ASSERT_EQ(usable.size(), 2u);
    EXPECT_EQ(usable[0].address.ToString(), "127.1.2.10");
    EXPECT_EQ(usable[1].address.ToString(), "169.254.255.1");

    TvInterfaceList_t filled{Interface("127.1.2.1", 8)};
    TvGetIpv4Interfaces(filled, all);
    EXPECT_EQ(filled.size(), 1u);

    EXPECT_TRUE(TvHasIpv4Interface(TvInterfaceList_t{Interface("127.0.0.1", 8)}));
    EXPECT_FALSE(TvHasIpv4Interface(TvInterfaceList_t{Interface("0.0.0.0", 0)}));
}

TEST(Ipv4Interfaces, TheMachineListHasTheLoopback) {
    const TvInterfaceList_t all = TvGetInterfaceAddresses();
    bool loopback = false;
    for (size_t i = 0; i < all.size(); ++i) {
        EXPECT_TRUE(all[i].address.IsValid() && all[i].netmask.IsValid());
        for (size_t j = 0; j < i; ++j) EXPECT_FALSE(all[i] == all[j]);
        loopback = loopback || all[i].address.ToString() == "127.0.0.1";
    }
    EXPECT_TRUE(loopback);
    EXPECT_TRUE(TvHasIpv4Interface());
}

// Runs in a fresh process inside an empty network namespace, where the loopback is down
// and has no address until it is brought up.
TEST(Ipv4Interfaces, NoIsAskedAgainSoALaterNetworkIsSeen) {
    if (std::getenv("TV_NET_EMPTY_NAMESPACE") != nullptr) {
        EXPECT_FALSE(TvHasIpv4Interface());
        ASSERT_EQ(std::system("ip link set lo up"), 0);
        EXPECT_TRUE(TvHasIpv4Interface());
        return;
    }
    if (std::system("unshare -rn true >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "no network namespace can be made here";
    }
    std::string output;
    EXPECT_EQ(TvTestRunCaseAgain("TV_NET_EMPTY_NAMESPACE=1 unshare -rn",
                                 "Ipv4Interfaces.NoIsAskedAgainSoALaterNetworkIsSeen", output),
              0)
        << output;
    EXPECT_NE(output.find("[  PASSED  ] 1 test."), std::string::npos) << output;
}

// In an empty network namespace, whose loopback is down, every datagram fails.
TEST(WakeOnLan, NothingSentSaysTheSystemsErrorAndTheDestination) {
    if (std::getenv("TV_NET_EMPTY_NAMESPACE") != nullptr) {
        TvWakeOnLanTargets loopback;
        loopback.broadcast.limitedBroadcast = "127.0.0.1";
        loopback.broadcast.interfaces = [] { return TvInterfaceList_t(); };
        loopback.standardPorts = {9, 0};
        loopback.hasIpv4 = [] { return true; };
        std::string failure;
        EXPECT_FALSE(TvSendWakeOnLan(kMac, 0, loopback, &failure));
        EXPECT_EQ(failure, "sending to 127.0.0.1 port 9: Network is unreachable");
        return;
    }
    if (std::system("unshare -rn true >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "no network namespace can be made here";
    }
    std::string output;
    EXPECT_EQ(
        TvTestRunCaseAgain("TV_NET_EMPTY_NAMESPACE=1 unshare -rn",
                           "WakeOnLan.NothingSentSaysTheSystemsErrorAndTheDestination", output),
        0)
        << output;
    EXPECT_NE(output.find("[  PASSED  ] 1 test."), std::string::npos) << output;
}

// Whether the namespace holds no interface but its loopback and the test's veth pair, so that
// no path leads off this machine.
bool OnlyOwnInterfaces() {
    struct if_nameindex* const names = if_nameindex();
    if (names == nullptr) return false;
    bool own = true;
    for (const struct if_nameindex* n = names; n->if_index != 0; ++n) {
        const std::string name = n->if_name;
        own = own && (name == "lo" || name == "wolv0" || name == "wolv1");
    }
    if_freenameindex(names);
    return own;
}

// The network namespace this process is in, as the kernel names it.
std::string NetworkNamespace() {
    char link[64] = {};
    return readlink("/proc/self/ns/net", link, sizeof link - 1) > 0 ? link : "";
}

// In a network namespace of its own: a veth pair 192.0.2.1/24, a default route through it,
// and receivers on ports 7 and 9 that see what the real path broadcasts. The child refuses to set
// up anything unless the namespace is a new one, and to send anything unless it holds only its
// loopback and both ends of the pair, so nothing sent can leave the namespace; the addresses are
// the documentation range, which no network routes. Exit codes: 0 passed,
// 77 no namespace here, anything else a failure.
int RealBroadcastInNamespace() {
    const std::string host = NetworkNamespace();
    if (unshare(CLONE_NEWNET) != 0) {
        const uid_t uid = getuid();
        const gid_t gid = getgid();
        if (unshare(CLONE_NEWUSER | CLONE_NEWNET) != 0) return 77;
        const std::string uidMap = "0 " + std::to_string(uid) + " 1";
        const std::string gidMap = "0 " + std::to_string(gid) + " 1";
        auto write = [](const char* path, const std::string& text) {
            const int fd = open(path, O_WRONLY);
            if (fd < 0) return;
            (void)!::write(fd, text.data(), text.size());
            close(fd);
        };
        write("/proc/self/setgroups", "deny");
        write("/proc/self/uid_map", uidMap);
        write("/proc/self/gid_map", gidMap);
    }
    // The veth pair and its route exist only in the new namespace: never set them up anywhere
    // else.
    if (host.empty() || NetworkNamespace() == host) return 6;
    const char* const kSetUp =
        "ip link set lo up && ip link add wolv0 type veth peer name wolv1 && "
        "ip addr add 192.0.2.1/24 dev wolv0 && ip link set wolv0 up && "
        "ip link set wolv1 up && ip route add default dev wolv0";
    if (std::system(kSetUp) != 0) return 77;
    if (!OnlyOwnInterfaces()) return 7;
    const Receiver port7("0.0.0.0", 7);
    const Receiver port9("0.0.0.0", 9);
    if (!port7.IsBound() || !port9.IsBound()) return 77;
    if (!TvHasIpv4Interface()) return 2;
    if (!TvSendWakeOnLan(kMac, 0)) return 3;
    // Each port: the limited broadcast and 192.0.2.255, ten times each.
    for (const Receiver* r : {&port7, &port9}) {
        const std::vector<std::string> packets = r->Receive(20);
        if (packets.size() != 20) return 4;
        for (const std::string& p : packets) {
            if (p != ExpectedPacket()) return 5;
        }
    }
    return 0;
}

TEST(WakeOnLan, RealBroadcastStaysInsideANamespaceOfItsOwn) {
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) _exit(RealBroadcastInNamespace());
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 77) {
        GTEST_SKIP() << "no network namespace with a veth pair can be made here";
    }
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
