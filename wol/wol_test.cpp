// The client and the service as real processes over the service's socket; the
// service sends to a receiver on the loopback interface, never to the network.

#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "platform/rpc_listener.h"
#include "platform/rpc_runtime_dir.h"
#include "platform/rpc_test_support.h"
#include "util/exit_status.h"
#include "util/testing/manual_page.h"
#include "util/testing/scoped_env.h"
#include "util/testing/temp_dir.h"
#include "util/this_program.h"
#include "wol/wol_client.h"
#include "wol/wol_protocol.h"

namespace {

// The client and the test service, beside this test program.
const std::string g_clientProgram = TvPathFromThisProgram(WOL_CLIENT_PROGRAM);
const std::string g_serviceProgram = TvPathFromThisProgram(WOL_TEST_SERVICE_PROGRAM);

using Bytes = std::vector<unsigned char>;

Bytes MagicPacket(const Bytes& mac) {
    Bytes packet(6, 0xFF);
    for (int k = 0; k < 16; ++k) packet.insert(packet.end(), mac.begin(), mac.end());
    return packet;
}

class WolTest : public ::testing::Test {
protected:
    WolTest() {
        m_receiver = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof(addr);
        if (bind(m_receiver, reinterpret_cast<sockaddr*>(&addr), size) == 0 &&
            getsockname(m_receiver, reinterpret_cast<sockaddr*>(&addr), &size) == 0) {
            m_port = std::to_string(ntohs(addr.sin_port));
        }
    }

    ~WolTest() override {
        if (m_service > 0) TvTestKill(m_service);
        close(m_receiver);
    }

    // Starts the service as the service manager does: on a socket made for it
    // beforehand, handed over as descriptor 3.
    void StartServiceOnItsSocket() {
        m_listener = TvRpcListener::Register(kPdWolServiceName);
        ASSERT_TRUE(m_listener);
        const int fd = m_listener->Fd();
        const std::string port = m_port;
        m_service = TvTestFork([fd, port] {
            if (dup2(fd, 3) != 3 || fcntl(3, F_SETFD, 0) != 0) return 126;
            setenv("LISTEN_PID", std::to_string(getpid()).c_str(), 1);
            setenv("LISTEN_FDS", "1", 1);
            execl(g_serviceProgram.c_str(), g_serviceProgram.c_str(), port.c_str(), nullptr);
            return 127;
        });
    }

    // Starts the service by hand: it registers its name itself. Its standard
    // error goes to the file when one is given. In a network of its own
    // (unshare -rn), whose loopback is down, no packet can go out.
    pid_t StartServiceByHand(const std::string& log = {}, bool ownNetwork = false) {
        const std::string port = m_port;
        return TvTestFork([port, log, ownNetwork] {
            if (!log.empty()) {
                const int fd = open(log.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
                if (fd < 0 || dup2(fd, STDERR_FILENO) != STDERR_FILENO) return 126;
            }
            if (ownNetwork) {
                execlp("unshare", "unshare", "-rn", g_serviceProgram.c_str(), port.c_str(),
                       nullptr);
            } else {
                execl(g_serviceProgram.c_str(), g_serviceProgram.c_str(), port.c_str(), nullptr);
            }
            return 127;
        });
    }

    // The service's standard error so far.
    static std::string Read(const std::string& path) {
        std::ifstream in(path);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // Waits until the service has registered its name (a guard against a hang only).
    static void WaitForTheService() {
        for (int tries = 0; tries < 3000 && !TvRpcConnect(kPdWolServiceName); ++tries) {
            usleep(10000);
        }
    }

    // Runs wolclient with TAVROMACADDRESS set to the text, or unset, and the
    // argument; returns its exit status. Its standard error goes to ClientSaid().
    int RunClient(const std::optional<std::string>& mac, const char* argument = "ignored") {
        const std::string log = ClientLog();
        return TvTestWait(TvTestFork([&mac, &log, argument] {
            if (mac) {
                setenv("TAVROMACADDRESS", mac->c_str(), 1);
            } else {
                unsetenv("TAVROMACADDRESS");
            }
            const int fd = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
            if (fd < 0 || dup2(fd, STDERR_FILENO) != STDERR_FILENO) return 126;
            execl(g_clientProgram.c_str(), g_clientProgram.c_str(), argument, nullptr);
            return 127;
        }));
    }

    std::string ClientLog() const { return m_dir.Path() + "/client.log"; }
    std::string ClientSaid() const { return Read(ClientLog()); }

    // Every datagram that has arrived. The service answers only after sending,
    // so once the client has ended, all of them are here.
    std::vector<Bytes> Received() const {
        std::vector<Bytes> all;
        unsigned char buffer[2048];
        for (;;) {
            const ssize_t n = recv(m_receiver, buffer, sizeof(buffer), MSG_DONTWAIT);
            if (n < 0) return all;
            all.emplace_back(buffer, buffer + n);
        }
    }

    TvTestTempDir m_dir;
    TvTestScopedEnv m_env{kTvRpcRuntimeDirVariable, m_dir.Path()};
    int m_receiver = -1;
    std::string m_port;
    std::unique_ptr<TvRpcListener> m_listener;
    pid_t m_service = 0;
};

TEST_F(WolTest, WakesTheAddressInEachNotation) {
    ASSERT_FALSE(m_port.empty());
    StartServiceOnItsSocket();
    const Bytes expected = MagicPacket({0x00, 0x1B, 0x2C, 0x3D, 0x4E, 0x5F});
    for (const char* mac : {"00:1B:2C:3D:4E:5F", "00-1B-2C-3D-4E-5F", "001B2C3D4E5F"}) {
        EXPECT_EQ(RunClient(mac), 0) << mac;
        // Five passes, a pause, five more passes, to the one loopback target.
        const std::vector<Bytes> packets = Received();
        EXPECT_EQ(packets, std::vector<Bytes>(10, expected)) << mac;
    }
}

TEST_F(WolTest, SendsNothingForATextThatIsNoAddressAndStillEnds) {
    ASSERT_FALSE(m_port.empty());
    StartServiceOnItsSocket();
    const std::string kTexts[] = {
        "",
        "printer",
        "00:00:00:00:00:00",
        // The address again, in groups padded with zeros beyond the bound.
        "000000000000:00000000001B:00000000002C:00000000003D:00000000004E:00000000005F",
        std::string(100000, 'A'),
    };
    for (const std::string& mac : kTexts) {
        EXPECT_EQ(RunClient(mac), 0) << mac.substr(0, 40);
        EXPECT_TRUE(Received().empty()) << mac.substr(0, 40);
    }
    // The service is still there for the next request.
    EXPECT_EQ(RunClient("00:1B:2C:3D:4E:5F"), 0);
    EXPECT_EQ(Received().size(), 10u);
}

TEST_F(WolTest, WithoutAnAddressTheClientDoesNotConnect) {
    m_listener = TvRpcListener::Register(kPdWolServiceName);
    ASSERT_TRUE(m_listener);
    EXPECT_EQ(RunClient(std::nullopt), 0);
    EXPECT_FALSE(m_listener->Accept());
}

TEST_F(WolTest, TheClientEndsWhenTheServiceIsMissingOrDiesBeforeAnswering) {
    EXPECT_EQ(RunClient("00:1B:2C:3D:4E:5F"), 0);  // nothing registered

    m_listener = TvRpcListener::Register(kPdWolServiceName);
    ASSERT_TRUE(m_listener);
    TvRpcListener& listener = *m_listener;
    m_service = TvTestFork([&listener] {
        pollfd p{listener.Fd(), POLLIN, 0};
        if (poll(&p, 1, -1) != 1) return 1;
        std::unique_ptr<TvRpcConnection> client = listener.Accept();
        if (!client) return 2;
        pollfd request{client->Fd(), POLLIN, 0};
        poll(&request, 1, -1);
        _exit(0);  // takes the request, never answers
    });
    EXPECT_EQ(RunClient("00:1B:2C:3D:4E:5F"), 0);
    EXPECT_EQ(TvTestWait(m_service), 0);
    m_service = 0;
}

TEST_F(WolTest, TheClientSaysWhatItDidUnlessQuiet) {
    ASSERT_FALSE(m_port.empty());
    const std::string kNotRunning =
        "wolclient: cannot reach the Wake-on-LAN service "
        "com.tavro.pstoCorvalith_4080.wol.service (is it running?); "
        "nothing sent\n";
    const std::string kMalformed =
        "wolclient: TAVROMACADDRESS is a malformed or all-zero MAC address (six hexadecimal "
        "groups such as 00:1B:2C:A0:FF:07); nothing sent\n";
    EXPECT_EQ(RunClient("00:1B:2C:3D:4E:5F"), 0);
    EXPECT_EQ(ClientSaid(), kNotRunning);
    EXPECT_EQ(RunClient("00:1B:2C:3D:4E"), 0);
    EXPECT_EQ(ClientSaid(), kMalformed) << "malformed, whether or not the service runs";
    StartServiceOnItsSocket();
    struct Case {
        std::optional<std::string> mac;
        const char* argument;
        std::string said;
    };
    const Case kCases[] = {
        {"00-1b-2c-3d-4e-5f", "ignored",
         "wolclient: the wake-up for 00:1B:2C:3D:4E:5F was handed to the Wake-on-LAN service\n"},
        {"printer", "ignored", kMalformed},
        {std::nullopt, "ignored", "wolclient: TAVROMACADDRESS is not set; nothing sent\n"},
        {"00:1B:2C:3D:4E:5F", "-q", ""},
        {"printer", "-q", ""},
        {std::nullopt, "-q", ""},
    };
    for (const Case& c : kCases) {
        EXPECT_EQ(RunClient(c.mac, c.argument), 0) << c.mac.value_or("unset") << c.argument;
        EXPECT_EQ(ClientSaid(), c.said) << c.mac.value_or("unset") << c.argument;
    }
    EXPECT_EQ(Received().size(), 20u);
}

TEST(WolClientExit, TheManualPageListsTheSameStatusesAsTheHelp) {
    char const* const sourceDir = std::getenv("CORVALITH_SOURCE_DIR");
    std::string const path =
        std::string(sourceDir != nullptr ? sourceDir : ".") + "/packaging/man/wolclient.1";
    ASSERT_TRUE(std::ifstream(path).good()) << path;
    std::set<int> listed;
    for (auto const& row : kPdWolClientExits) listed.insert(TvExitCode(row.status));
    EXPECT_EQ(TvManualPageExitStatuses(path), listed) << path;
}

TEST_F(WolTest, TheServiceStartedByHandRegistersItsNameOnce) {
    ASSERT_FALSE(m_port.empty());
    m_service = StartServiceByHand();
    WaitForTheService();
    EXPECT_EQ(RunClient("00:1b:2c:3d:4e:5f"), 0);
    EXPECT_EQ(Received(),
              std::vector<Bytes>(10, MagicPacket({0x00, 0x1B, 0x2C, 0x3D, 0x4E, 0x5F})));
    // A second one finds the name taken and ends.
    EXPECT_EQ(TvTestWait(StartServiceByHand()), 1);
}

TEST_F(WolTest, TheServiceLogsToStandardErrorAndRemovesItsSocketOnSigterm) {
    ASSERT_FALSE(m_port.empty());
    const std::string log = m_dir.Path() + "/service.log";
    m_service = StartServiceByHand(log);
    WaitForTheService();
    EXPECT_EQ(RunClient("printer"), 0);
    ASSERT_EQ(kill(m_service, SIGTERM), 0);
    EXPECT_EQ(TvTestWait(m_service), 0);
    m_service = 0;
    EXPECT_FALSE(std::filesystem::exists(*TvRpcSocketPath(kPdWolServiceName)));
    const std::string said = Read(log);
    for (const char* line :
         {"started on its own socket", "nothing sent for a malformed or all-zero MAC", "stopping",
          "stopped"}) {
        EXPECT_NE(said.find(line), std::string::npos) << line << " in:\n" << said;
    }
}

// A packet that cannot go out: the service logs why, with the address, and
// the client passes the reason on, still exiting 0.
TEST_F(WolTest, WhenNothingCanBeSentTheServiceLogsWhyAndTheClientSaysIt) {
    ASSERT_FALSE(m_port.empty());
    if (std::system("unshare -rn true >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "no network namespace can be made here (unshare -rn)";
    }
    const std::string log = m_dir.Path() + "/service.log";
    m_service = StartServiceByHand(log, true);
    WaitForTheService();
    const std::string reason = "sending to 127.0.0.1 port " + m_port + ": Network is unreachable";
    EXPECT_EQ(RunClient("00:1b:2c:3d:4e:5f"), 0);
    EXPECT_EQ(ClientSaid(),
              "wolclient: the Wake-on-LAN service could not send the wake-up for "
              "00:1B:2C:3D:4E:5F: " +
                  reason + "; the printer was not woken\n");
    EXPECT_EQ(RunClient("00:1b:2c:3d:4e:5f", "-q"), 0);
    EXPECT_EQ(ClientSaid(), "");
    const std::string said = Read(log);
    EXPECT_NE(said.find("the magic packet for 00:1B:2C:3D:4E:5F could not be sent: " + reason),
              std::string::npos)
        << said;
}

}  // namespace
