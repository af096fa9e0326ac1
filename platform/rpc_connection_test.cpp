/*
 * Drives one end of an RPC connection in the test process against a forked peer process that is
 * reached through a registered service name. StartPeer registers the name, forks a child that
 * serves the given methods and returns the client end, on which each test calls, sends or waits.
 * Handlers given to StartPeer run in the peer, so their effects reach the test only through the
 * connection or a shared descriptor. Handlers added with Handle run in the test process, while it
 * waits or dispatches.
 */
#include "platform/rpc_connection.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

#include <memory>

#include "platform/rpc_listener.h"
#include "platform/rpc_runtime_dir.h"
#include "platform/rpc_server.h"
#include "platform/rpc_test_support.h"
#include "util/testing/scoped_env.h"
#include "util/testing/temp_dir.h"

namespace {

// Returns the argument unchanged, so a round trip checks encoding and decoding in both directions.
std::optional<TvRpcValue> Echo(TvRpcConnection&, const TvRpcValue& v) { return v; }

// Each side answers "down" with n by calling "down" with n - 1 on the other
// side, so that the calls nest n deep, alternating between the processes.
std::optional<TvRpcValue> Down(TvRpcConnection& c, const TvRpcValue& v) {
    if (!v.Int()) return std::nullopt;
    // Zero ends the recursion, and each level on the way back adds one: 2 leads to 0, then 1, then
    // 2. The result equals the argument only if every level answered.
    if (*v.Int() == 0) return TvRpcValue(0);
    const std::optional<TvRpcValue> r = c.Call("down", *v.Int() - 1);
    // A failed inner call is passed outward as a failure, so it reaches the outermost caller.
    if (!r || !r->Int()) return std::nullopt;
    return TvRpcValue(*r->Int() + 1);
}

// A peer process that serves a registered service; the test process connects
// to it by name as a client would.
class RpcConnectionTest : public ::testing::Test {
protected:
    ~RpcConnectionTest() override {
        // Zero means that no peer needs killing: none was started, or the test killed it itself
        // and reset the field.
        if (m_peer > 0) TvTestKill(m_peer);
    }

    std::unique_ptr<TvRpcConnection> StartPeer(TvRpcMethods methods) {
        // The listener is made before the fork, so the child inherits it and the name exists when
        // the parent connects, however far the child has got.
        m_listener = TvRpcListener::Register("test.peer");
        if (!m_listener) return nullptr;
        m_peer = TvTestFork([&] {
            TvRpcServe(*m_listener, methods);
            return 1;
        });
        return TvRpcConnect("test.peer");
    }

    TvTestTempDir m_dir;
    // Built from the path of m_dir, so it must be declared after it; destruction then runs in the
    // reverse order.
    TvTestScopedEnv m_env{kTvRpcRuntimeDirVariable, m_dir.Path()};
    std::unique_ptr<TvRpcListener> m_listener;
    pid_t m_peer = 0;
};

TEST_F(RpcConnectionTest, CallsCarryEveryValueTypeBothWays) {
    auto c = StartPeer({{"echo", Echo}});
    ASSERT_TRUE(c);
    // The integer needs more than 32 bits. The text literal is split before its last letter
    // because an e straight after \x9F would be read as part of the hex escape.
    const TvRpcValue kValues[] = {
        TvRpcValue(),
        true,
        std::int64_t{-9000000000},
        TvRpcBytes{0, 1, 0xFF},
        "Gr\xC3\xBC\xC3\x9F"
        "e",
        TvRpcArray{1, "two", TvRpcArray{}},
        TvRpcDictionary{{"record", TvRpcBytes(27116, 0x5A)}, {"name", "queue"}},
        TvRpcBytes(4 * 1024 * 1024, 0xA5),  // larger than the socket buffers
    };
    // An empty optional never equals a value, so a failed call is told apart from an echoed nil.
    for (const TvRpcValue& v : kValues) EXPECT_EQ(c->Call("echo", v), v);
}

TEST_F(RpcConnectionTest, FailedCallsLeaveTheConnectionUsable) {
    auto c = StartPeer({{"echo", Echo}, {"refuse", [](TvRpcConnection&, const TvRpcValue&) {
                                             return std::optional<TvRpcValue>();
                                         }}});
    ASSERT_TRUE(c);
    EXPECT_EQ(c->Call("no such method", 1), std::nullopt);
    EXPECT_EQ(c->Call("refuse", 1), std::nullopt);
    // The bytes alone fill the limit, and the kind, id, method name and tag come on top, so the
    // encoder refuses the frame.
    EXPECT_EQ(c->Call("echo", TvRpcBytes(kTvRpcMaxFrameSize)), std::nullopt);  // too big to send
    EXPECT_FALSE(c->Send("echo", "\xFF"));                                     // not UTF-8
    EXPECT_TRUE(c->IsAlive());
    EXPECT_EQ(c->Call("echo", 2), TvRpcValue(2));
}

TEST_F(RpcConnectionTest, OneWayMessagesAreServedInOrder) {
    // Shared by both handlers, so "notes" reads what "note" appended. The fork gives the peer its
    // own copy; the array in the test process stays empty, hence the call to fetch it.
    auto notes = std::make_shared<TvRpcArray>();
    auto c = StartPeer({{"note",
                         [notes](TvRpcConnection&, const TvRpcValue& v) {
                             notes->push_back(v);
                             return std::optional<TvRpcValue>();
                         }},
                        {"notes", [notes](TvRpcConnection&, const TvRpcValue&) {
                             return std::optional<TvRpcValue>(*notes);
                         }}});
    ASSERT_TRUE(c);
    for (int k = 1; k <= 3; ++k) EXPECT_TRUE(c->Send("note", k));
    // The call follows the three messages on the same stream, so its answer also shows that they
    // were served before it.
    EXPECT_EQ(c->Call("notes", TvRpcValue()), TvRpcValue(TvRpcArray{1, 2, 3}));
}

TEST_F(RpcConnectionTest, ServesThePeersCallsWhileWaitingForAReply) {
    auto c = StartPeer({{"outer", [](TvRpcConnection& conn, const TvRpcValue& v) {
                             const std::optional<TvRpcValue> inner = conn.Call("inner", v);
                             if (!inner || !inner->Int()) return std::optional<TvRpcValue>();
                             return std::optional<TvRpcValue>(*inner->Int() * 2);
                         }}});
    ASSERT_TRUE(c);
    c->Handle("inner", [](TvRpcConnection&, const TvRpcValue& v) {
        return std::optional<TvRpcValue>(*v.Int() + 1);
    });
    // The peer's "outer" passes 10 back to "inner" on this side, which gives 11, and doubles that
    // to 22.
    EXPECT_EQ(c->Call("outer", 10), TvRpcValue(22));
}

TEST_F(RpcConnectionTest, NestsCallsBackAndForthUpToTheLimit) {
    auto c = StartPeer({{"down", Down}});
    ASSERT_TRUE(c);
    // The calls alternate between the sides, so both must serve "down". For 9, the peer serves the
    // odd numbers and this side the even ones down to 0.
    c->Handle("down", Down);
    EXPECT_EQ(c->Call("down", 9), TvRpcValue(9));
    // Deeper than either side allows: the innermost call fails and so does
    // every call around it, but nothing breaks.
    EXPECT_EQ(c->Call("down", 4 * kTvRpcMaxNesting), std::nullopt);
    EXPECT_TRUE(c->IsAlive());
    // The nesting count has to come back down while the failed calls unwind, or this short chain
    // would fail too.
    EXPECT_EQ(c->Call("down", 3), TvRpcValue(3));
}

TEST_F(RpcConnectionTest, APeerThatDiesMidCallFailsTheCall) {
    auto c =
        StartPeer({{"die", [](TvRpcConnection&, const TvRpcValue&) -> std::optional<TvRpcValue> {
                        // Ends the process inside the handler, so no reply is ever written and the
                        // caller sees only the closed socket.
                        _exit(0);
                    }}});
    ASSERT_TRUE(c);
    int died = 0;
    c->SetOnDied([&] { ++died; });
    EXPECT_EQ(c->Call("die", TvRpcValue()), std::nullopt);
    EXPECT_FALSE(c->IsAlive());
    EXPECT_EQ(died, 1);
    // Calls and sends on a dead connection fail without running the death callback again.
    EXPECT_EQ(c->Call("die", TvRpcValue()), std::nullopt);
    EXPECT_FALSE(c->Send("die", TvRpcValue()));
    EXPECT_EQ(died, 1);
}

TEST_F(RpcConnectionTest, ATimedOutCallFailsAndItsLateReplyIsDropped) {
    // The pipe is made before the fork, so both processes share it. The "slow" handler blocks
    // until the test writes a byte, which rules out a reply before the time-out.
    int gate[2];
    ASSERT_EQ(pipe(gate), 0);
    auto c = StartPeer({{"echo", Echo}, {"slow", [&gate](TvRpcConnection&, const TvRpcValue&) {
                                             char b;
                                             return read(gate[0], &b, 1) == 1
                                                        ? std::optional<TvRpcValue>("late")
                                                        : std::nullopt;
                                         }}});
    ASSERT_TRUE(c);
    EXPECT_EQ(c->Call("slow", TvRpcValue(), std::chrono::milliseconds(50)), std::nullopt);
    ASSERT_EQ(write(gate[1], "g", 1), 1);
    // The peer finishes "slow" before it serves "echo", so the late reply arrives first and must
    // not be taken for this answer.
    EXPECT_EQ(c->Call("echo", "after"), TvRpcValue("after"));
    close(gate[0]);
    close(gate[1]);
}

TEST_F(RpcConnectionTest, ABrokenFrameFromThePeerEndsTheConnection) {
    struct Case {
        const char* name;
        std::vector<unsigned char> bytes;
    };
    // The first case is a bare length with no payload behind it, so the connection has to end on
    // the length alone. The second is a whole frame, refused for its kind.
    const Case kCases[] = {
        {"length above the limit", {0x01, 0x00, 0x00, 0x01}},
        {"unknown kind", {0, 0, 0, 10, 0x09, 0, 0, 0, 1, 0, 0, 0, 0, 0x00}},
    };
    for (const Case& c : kCases) {
        const std::vector<unsigned char> bytes = c.bytes;
        auto conn = StartPeer({{"garble", [bytes](TvRpcConnection& peer, const TvRpcValue&) {
                                    // Writes straight to the socket, past the framing, so these
                                    // bytes arrive ahead of the handler's own reply.
                                    const ssize_t n = write(peer.Fd(), bytes.data(), bytes.size());
                                    return std::optional<TvRpcValue>(n);
                                }}});
        ASSERT_TRUE(conn) << c.name;
        EXPECT_EQ(conn->Call("garble", TvRpcValue()), std::nullopt) << c.name;
        EXPECT_FALSE(conn->IsAlive()) << c.name;
        TvTestKill(m_peer);
        m_peer = 0;
        // StartPeer calls Register before its assignment drops the old listener. Without this
        // reset the next round would register the name while the old listener still existed.
        m_listener.reset();
    }
}

// The peer calls back when asked: "callMeBack" makes it call "hello" on this
// side and report the answer with the one-way message "result".
TvRpcMethods CallingBackPeer() {
    return {{"callMeBack", [](TvRpcConnection& conn, const TvRpcValue& v) {
                 const std::optional<TvRpcValue> r = conn.Call("hello", v);
                 // A lost message fails the test that waits for it.
                 static_cast<void>(conn.Send("result", r ? *r : TvRpcValue("failed")));
                 return std::optional<TvRpcValue>();
             }}};
}

void AnswerHelloAndKeepResult(TvRpcConnection& c, std::optional<TvRpcValue>& result) {
    c.Handle("hello", [](TvRpcConnection&, const TvRpcValue& v) {
        return std::optional<TvRpcValue>(*v.Text() + "!");
    });
    // Keeps a reference, so the caller's variable must still exist whenever the connection serves
    // a "result" message.
    c.Handle("result", [&result](TvRpcConnection&, const TvRpcValue& v) {
        result = v;
        return std::optional<TvRpcValue>();
    });
}

TEST_F(RpcConnectionTest, AnOutsideEventLoopServesThePeer) {
    auto c = StartPeer(CallingBackPeer());
    ASSERT_TRUE(c);
    std::optional<TvRpcValue> result;
    AnswerHelloAndKeepResult(*c, result);
    ASSERT_TRUE(c->Send("callMeBack", "loop"));
    // The peer sends "hello" first and "result" only after the answer, so one round of polling is
    // not enough.
    while (!result) {
        pollfd p{c->Fd(), POLLIN, 0};
        ASSERT_EQ(poll(&p, 1, -1), 1);
        ASSERT_TRUE(c->DispatchReady());
    }
    EXPECT_EQ(result, TvRpcValue("loop!"));
}

TEST_F(RpcConnectionTest, ABlockingWaitServesThePeer) {
    auto c = StartPeer(CallingBackPeer());
    ASSERT_TRUE(c);
    std::optional<TvRpcValue> result;
    AnswerHelloAndKeepResult(*c, result);
    // The wait can return after serving "hello" alone, so it is repeated until "result" has come.
    ASSERT_TRUE(c->Send("callMeBack", "wait"));
    while (!result) ASSERT_TRUE(c->Wait(kTvRpcDefaultTimeout));
    EXPECT_EQ(result, TvRpcValue("wait!"));
    // Once the peer is gone, waiting reports it instead of blocking.
    TvTestKill(m_peer);
    // Keeps the destructor from killing the same process again.
    m_peer = 0;
    EXPECT_FALSE(c->Wait(kTvRpcDefaultTimeout));
}

}  // namespace
