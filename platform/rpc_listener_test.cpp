#include "platform/rpc_listener.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <optional>
#include <string>

#include "platform/rpc_runtime_dir.h"
#include "platform/rpc_test_support.h"
#include "util/process_test_support.h"
#include "util/testing/scoped_env.h"
#include "util/testing/temp_dir.h"

namespace {

class RpcListenerTest : public ::testing::Test {
protected:
    TvTestTempDir m_dir;
    TvTestScopedEnv m_env{kTvRpcRuntimeDirVariable, m_dir.Path()};
};

bool Exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

// Guards against a hang only; a peer normally arrives at once.
bool WaitForPeer(int fd) {
    pollfd p{fd, POLLIN, 0};
    return poll(&p, 1, 30000) == 1;
}

TEST_F(RpcListenerTest, ANameHasOneLiveServiceAndIsRemovedWithIt) {
    const std::string path = m_dir.Path() + "/svc";
    auto first = TvRpcListener::Register("svc");
    ASSERT_TRUE(first);
    struct stat st {};
    ASSERT_EQ(lstat(path.c_str(), &st), 0);
    EXPECT_TRUE(S_ISSOCK(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    auto client = TvRpcConnect("svc");
    ASSERT_TRUE(client);
    ASSERT_TRUE(WaitForPeer(first->Fd()));
    EXPECT_TRUE(first->Accept());
    EXPECT_FALSE(first->Accept());  // nobody else waits: no blocking
    EXPECT_FALSE(TvRpcListener::Register("svc"));
    first.reset();
    EXPECT_FALSE(Exists(path));
    EXPECT_FALSE(TvRpcConnect("svc"));
}

TEST_F(RpcListenerTest, ASocketLeftByADeadServiceIsReplaced) {
    const std::string path = m_dir.Path() + "/svc";
    const int stale = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::strcpy(addr.sun_path, path.c_str());
    ASSERT_EQ(bind(stale, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)), 0);
    close(stale);  // the file stays, nobody listens
    auto listener = TvRpcListener::Register("svc");
    ASSERT_TRUE(listener);
    EXPECT_TRUE(TvRpcConnect("svc"));
}

TEST_F(RpcListenerTest, KeepsAFileThatIsNoSocket) {
    const std::string path = m_dir.Path() + "/svc";
    close(creat(path.c_str(), 0600));
    EXPECT_FALSE(TvRpcListener::Register("svc"));
    EXPECT_TRUE(Exists(path));
}

TEST_F(RpcListenerTest, RefusesPeersOfAnotherUserOnBothSides) {
    if (geteuid() != 0) {
        // A second uid for a user: root of a user namespace that also maps the user's
        // subordinate uids (newuidmap, /etc/subuid), where this test runs once more.
        const std::string kInNamespace = "unshare --map-root-user --map-auto ";
        std::string output;
        if (TvTestRunCapturing(kInNamespace + "true", output) != 0) {
            GTEST_SKIP() << "no second uid: not root, and no user namespace with subordinate "
                            "uids here ("
                         << output.substr(0, output.find('\n')) << ")";
        }
        EXPECT_EQ(TvTestRunCaseAgain(
                      kInNamespace, "RpcListenerTest.RefusesPeersOfAnotherUserOnBothSides", output),
                  0)
            << output;
        EXPECT_NE(output.find("[  PASSED  ] 1 test."), std::string::npos) << output;
        return;
    }
    // A folder and a socket that the other user owns, and so may reach (root passes them
    // anyway): only the peer check is left to keep either side out. The folder lies in the
    // runner's own, which the other user cannot pass, so she starts in it.
    const std::optional<uid_t> other = TvTestUnusedUid();
    ASSERT_TRUE(other) << "no uid without an account in this user namespace";
    const uid_t kOther = *other;
    const std::string peer = m_dir.Path() + "/peer";
    ASSERT_EQ(mkdir(peer.c_str(), 0700), 0);
    ASSERT_EQ(chown(peer.c_str(), kOther, static_cast<gid_t>(-1)), 0);

    // Our service, their client: connected at socket level, then dropped.
    auto listener = TvRpcListener::Bind(peer + "/ours");
    ASSERT_TRUE(listener);
    ASSERT_EQ(chown((peer + "/ours").c_str(), kOther, static_cast<gid_t>(-1)), 0);
    const pid_t client = TvTestFork([&] {
        if (chdir(peer.c_str()) != 0 || setuid(kOther) != 0) return 10;
        const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        std::strcpy(addr.sun_path, "ours");
        if (connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0) return 11;
        char b;
        return recv(fd, &b, 1, 0) == 0 ? 0 : 12;  // the service hung up on us
    });
    ASSERT_TRUE(WaitForPeer(listener->Fd()));
    EXPECT_FALSE(listener->Accept());
    EXPECT_EQ(TvTestWait(client), 0);

    // Their service, our client: not connected.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t service = TvTestFork([&] {
        if (chdir(peer.c_str()) != 0 || setuid(kOther) != 0) return 10;
        auto theirs = TvRpcListener::Bind("theirs");
        if (!theirs) return 11;
        if (write(ready[1], "r", 1) != 1) return 12;
        pause();
        return 0;
    });
    char b;
    ASSERT_EQ(read(ready[0], &b, 1), 1);
    EXPECT_FALSE(TvRpcConnectPath(peer + "/theirs"));
    TvTestKill(service);
    close(ready[0]);
    close(ready[1]);
}

TEST_F(RpcListenerTest, TakesOverTheSocketOfTheServiceManager) {
    auto listener = TvRpcListener::Bind(m_dir.Path() + "/activated");
    ASSERT_TRUE(listener);
    struct Case {
        const char* name;
        bool ownPid;
        const char* count;
        bool expected;
    };
    const Case kCases[] = {
        {"for this process", true, "1", true},
        {"for another process", false, "1", false},
        {"no descriptors", true, "0", false},
        {"count not a number", true, "1x", false},
    };
    for (const Case& c : kCases) {
        const pid_t child = TvTestFork([&] {
            if (dup2(listener->Fd(), 3) != 3) return 10;
            const pid_t pid = c.ownPid ? getpid() : getppid();
            setenv("LISTEN_PID", std::to_string(pid).c_str(), 1);
            setenv("LISTEN_FDS", c.count, 1);
            const bool got = TvRpcListener::Inherited() != nullptr;
            if (got && (getenv("LISTEN_PID") || getenv("LISTEN_FDS"))) return 11;
            return got ? 1 : 0;
        });
        EXPECT_EQ(TvTestWait(child), c.expected ? 1 : 0) << c.name;
    }
}

}  // namespace
