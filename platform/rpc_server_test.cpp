// The serving loop in a child process, attacked from this one; what the child
// spends is read from the kernel, never timed.

#include "platform/rpc_server.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <vector>

#include "platform/rpc_runtime_dir.h"
#include "platform/rpc_test_support.h"
#include "util/testing/scoped_env.h"
#include "util/testing/temp_dir.h"

namespace {

constexpr const char* kName = "test.server";
constexpr long kMiB = 1024;  // in KiB

std::vector<unsigned char> Header(std::uint32_t length) {
    return {static_cast<unsigned char>(length >> 24), static_cast<unsigned char>(length >> 16),
            static_cast<unsigned char>(length >> 8), static_cast<unsigned char>(length)};
}

// Waits, as a guard against a hang only, for the server to close the socket.
bool ClosedByServer(int fd) {
    char buffer[65536];
    for (int rounds = 0; rounds < 3000; ++rounds) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 10) <= 0) continue;
        const ssize_t n = recv(fd, buffer, sizeof(buffer), MSG_DONTWAIT);
        if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR)) return true;
    }
    return false;
}

bool StillOpen(int fd) {
    pollfd p{fd, POLLRDHUP, 0};
    return poll(&p, 1, 0) == 0;
}

class RpcServerTest : public ::testing::Test {
protected:
    ~RpcServerTest() override {
        for (int fd : m_raw) close(fd);
        if (m_server > 0) TvTestKill(m_server);
    }

    // Serves "echo" in a child within the limits and the file limit.
    void StartServer(const TvRpcServeLimits& limits, rlim_t openFiles = 0) {
        m_listener = TvRpcListener::Register(kName);
        ASSERT_TRUE(m_listener);
        TvRpcListener& listener = *m_listener;
        m_server = TvTestFork([&listener, &limits, openFiles] {
            if (openFiles) {
                const rlimit limit{openFiles, openFiles};
                if (setrlimit(RLIMIT_NOFILE, &limit) != 0) return 3;
            }
            const TvRpcMethods methods{
                {"echo", [](TvRpcConnection&, const TvRpcValue& v) { return std::optional(v); }}};
            TvRpcServe(listener, methods, limits);
            return 1;
        });
    }

    static bool EchoWorks() {
        const std::unique_ptr<TvRpcConnection> client = TvRpcConnect(kName);
        return client && client->Call("echo", "hello") == TvRpcValue("hello");
    }

    // A raw connection, closed by the fixture.
    int Connect() {
        const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        const std::string path = *TvRpcSocketPath(kName);
        std::memcpy(addr.sun_path, path.data(), path.size());
        if (connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0) {
            close(fd);
            return -1;
        }
        m_raw.push_back(fd);
        return fd;
    }

    void CloseAll() {
        for (int fd : m_raw) close(fd);
        m_raw.clear();
    }

    // The server's CPU time while this process sleeps a second: a loop that
    // waits in poll uses next to nothing, one that spins uses the whole second.
    long ServerCpuMsOverASecond() const {
        const long before = TvTestUsageOf(m_server).cpuMs;
        sleep(1);
        return TvTestUsageOf(m_server).cpuMs - before;
    }

    TvTestTempDir m_dir;
    TvTestScopedEnv m_env{kTvRpcRuntimeDirVariable, m_dir.Path()};
    std::unique_ptr<TvRpcListener> m_listener;
    pid_t m_server = 0;
    std::vector<int> m_raw;
};

TEST_F(RpcServerTest, RefusesPeersBeyondTheCapWithoutSpinning) {
    TvRpcServeLimits limits;
    limits.maxPeers = 4;
    StartServer(limits);
    const std::unique_ptr<TvRpcConnection> first = TvRpcConnect(kName);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Call("echo", 1), TvRpcValue(1));
    std::vector<int> fds;
    for (std::size_t k = 0; k < 11; ++k) fds.push_back(Connect());
    for (std::size_t k = 3; k < 11; ++k) EXPECT_TRUE(ClosedByServer(fds[k])) << k;
    for (std::size_t k = 0; k < 3; ++k) EXPECT_TRUE(StillOpen(fds[k])) << k;
    EXPECT_LT(ServerCpuMsOverASecond(), 300);
    EXPECT_FALSE(EchoWorks());
    EXPECT_EQ(first->Call("echo", 2), TvRpcValue(2));
    CloseAll();
    for (int tries = 0; tries < 300 && !EchoWorks(); ++tries) usleep(10000);
    EXPECT_TRUE(EchoWorks());
}

TEST_F(RpcServerTest, AtTheFileLimitRefusesWithoutSpinningAndRecovers) {
    const auto inUse = std::distance(std::filesystem::directory_iterator("/proc/self/fd"),
                                     std::filesystem::directory_iterator());
    StartServer({}, static_cast<rlim_t>(inUse + 8));
    std::vector<int> fds;
    for (int k = 0; k < 40; ++k) fds.push_back(Connect());
    // Peers are taken in turn: once the last is refused, so are all before it
    // that found no descriptor.
    EXPECT_TRUE(ClosedByServer(fds.back()));
    EXPECT_LT(std::count_if(fds.begin(), fds.end(), StillOpen), 10);
    EXPECT_LT(ServerCpuMsOverASecond(), 300);
    CloseAll();
    for (int tries = 0; tries < 300 && !EchoWorks(); ++tries) usleep(10000);
    EXPECT_TRUE(EchoWorks());
}

TEST_F(RpcServerTest, DropsSilentAndTricklingPeers) {
    TvRpcServeLimits limits;
    limits.idleTimeout = std::chrono::milliseconds(200);
    StartServer(limits);
    const int silent = Connect();
    const int trickling = Connect();
    for (unsigned char byte : Header(100)) {
        ASSERT_EQ(send(trickling, &byte, 1, MSG_NOSIGNAL), 1);
        usleep(50000);
    }
    EXPECT_TRUE(ClosedByServer(silent));
    EXPECT_TRUE(ClosedByServer(trickling));
    EXPECT_TRUE(EchoWorks());
}

// Pushes as much of one frame of the declared length as the server takes, on
// every socket at once, until no socket takes more.
void Push(const std::vector<int>& fds, std::uint32_t length) {
    std::vector<std::size_t> sent(fds.size(), 0);
    const std::vector<unsigned char> chunk(65536, 0);
    for (std::size_t k = 0; k < fds.size(); ++k) {
        const std::vector<unsigned char> header = Header(length);
        send(fds[k], header.data(), header.size(), MSG_NOSIGNAL);
    }
    for (;;) {
        std::vector<pollfd> wanted;
        for (std::size_t k = 0; k < fds.size(); ++k) {
            for (;;) {
                const std::size_t left = std::min<std::size_t>(chunk.size(), length - sent[k]);
                if (left == 0) break;
                const ssize_t n = send(fds[k], chunk.data(), left, MSG_NOSIGNAL | MSG_DONTWAIT);
                if (n <= 0) {
                    if (n < 0 && errno == EAGAIN) wanted.push_back({fds[k], POLLOUT, 0});
                    break;
                }
                sent[k] += static_cast<std::size_t>(n);
            }
        }
        if (wanted.empty() || poll(wanted.data(), wanted.size(), 500) <= 0) return;
    }
}

TEST_F(RpcServerTest, BoundsTheInputBufferedPerPeerAndInTotal) {
    TvRpcServeLimits limits;
    limits.maxBufferedInput = 2 * 1024 * 1024;
    StartServer(limits);
    ASSERT_TRUE(EchoWorks());
    const long before = TvTestUsageOf(m_server).peakRssKiB;
    // Sixteen peers each hold a frame one byte short of the size limit.
    std::vector<int> fds;
    for (int k = 0; k < 16; ++k) fds.push_back(Connect());
    Push(fds, kTvRpcMaxFrameSize - 1);
    EXPECT_LT(TvTestUsageOf(m_server).peakRssKiB - before, 32 * kMiB);
    EXPECT_TRUE(EchoWorks());

    // A frame above the limit ends its peer as soon as its length is there.
    const int oversized = Connect();
    const std::vector<unsigned char> header = Header(kTvRpcMaxFrameSize + 1);
    ASSERT_EQ(send(oversized, header.data(), header.size(), MSG_NOSIGNAL), 4);
    EXPECT_TRUE(ClosedByServer(oversized));
}

TEST_F(RpcServerTest, APeerThatNeverReadsItsRepliesHoldsUpNoOther) {
    StartServer({});
    const int slow = Connect();
    // Calls whose answers are far larger than the socket holds, never read.
    TvRpcFrame call{TvRpcKind::Call, 1, "echo", TvRpcBytes(1024 * 1024, 0x55)};
    std::vector<unsigned char> calls;
    for (std::uint32_t id = 1; id <= 4; ++id) {
        call.id = id;
        const std::vector<unsigned char> frame = TvRpcEncodeFrame(call);
        calls.insert(calls.end(), frame.begin(), frame.end());
    }
    ASSERT_EQ(fcntl(slow, F_SETFL, O_NONBLOCK), 0);
    for (std::size_t done = 0; done < calls.size();) {
        const ssize_t n = send(slow, calls.data() + done, calls.size() - done, MSG_NOSIGNAL);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
            continue;
        }
        pollfd p{slow, POLLOUT, 0};
        if (poll(&p, 1, 500) <= 0) break;  // the server no longer reads: enough
    }
    // Others are served while the slow peer is still connected.
    EXPECT_TRUE(EchoWorks());
    EXPECT_TRUE(EchoWorks());
    EXPECT_TRUE(StillOpen(slow));
}

TEST_F(RpcServerTest, EndsWhenTheStopDescriptorIsReadable) {
    int stop[2];
    ASSERT_EQ(pipe(stop), 0);
    TvRpcServeLimits limits;
    limits.stopFd = stop[0];
    StartServer(limits);
    ASSERT_EQ(write(stop[1], "x", 1), 1);
    EXPECT_EQ(TvTestWait(m_server), 1);
    m_server = 0;
    close(stop[0]);
    close(stop[1]);
}

}  // namespace
