#pragma once
// One end of an RPC connection between two processes over a Unix-domain stream
// socket. Calls are synchronous and may nest: while a call waits for its reply,
// the calls and one-way messages that the peer sends meanwhile are served, so
// the peer may call back into the waiting side. A dead peer, a broken frame or
// a time-out makes the call fail; it never hangs.
//
// The connection is driven either by its own blocking waits (Call, Wait) or
// from an outside event loop that watches Fd() for input and then calls
// DispatchReady(). It is not thread-safe: use it from one thread.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rpc_frame.h"
#include "platform/rpc_value.h"

class TvRpcConnection;

// Serves one method: gets the connection (to call back) and the argument, and
// returns the answer, or nothing to make the caller's call fail.
using TvRpcHandler =
    std::function<std::optional<TvRpcValue>(TvRpcConnection&, const TvRpcValue& argument)>;
using TvRpcMethods = std::map<std::string, TvRpcHandler, std::less<>>;

inline constexpr std::chrono::milliseconds kTvRpcDefaultTimeout{30000};
// Calls and served requests nested deeper than this fail instead of growing
// the stack without bound.
inline constexpr int kTvRpcMaxNesting = 64;

class TvRpcConnection {
public:
    // Takes ownership of a connected stream socket.
    explicit TvRpcConnection(int fd);
    ~TvRpcConnection();
    TvRpcConnection(const TvRpcConnection&) = delete;
    TvRpcConnection& operator=(const TvRpcConnection&) = delete;

    // The methods that this side answers; an unknown method fails the call.
    void SetMethods(TvRpcMethods methods) { m_methods = std::move(methods); }
    void Handle(std::string method, TvRpcHandler handler);

    // Called once when the connection dies (peer gone, broken frame, time-out
    // while writing). It must not destroy the connection.
    void SetOnDied(std::function<void()> onDied) { m_onDied = std::move(onDied); }

    // Bounds the wait for the peer to take a reply or a one-way message.
    void SetWriteTimeout(std::chrono::milliseconds timeout) { m_writeTimeout = timeout; }

    // Calls a method of the peer and waits for its answer, serving the peer's
    // requests meanwhile. Nothing when the call failed.
    [[nodiscard]] std::optional<TvRpcValue> Call(
        std::string_view method, const TvRpcValue& argument,
        std::chrono::milliseconds timeout = kTvRpcDefaultTimeout);

    // Sends a one-way message; true when it was handed to the socket.
    [[nodiscard]] bool Send(std::string_view method, const TvRpcValue& argument);

    // The socket to watch for input from an outside event loop.
    int Fd() const { return m_fd; }

    // Serves everything that has arrived, without blocking. Returns IsAlive().
    [[nodiscard]] bool DispatchReady();

    // Blocks until a request has arrived and been served, or the time-out has
    // passed. Returns IsAlive().
    [[nodiscard]] bool Wait(std::chrono::milliseconds timeout);

    bool IsAlive() const { return !m_dead; }

    // Why the connection died, for a log; empty while it lives or when the
    // peer simply went away.
    const std::string& DeathReason() const { return m_deathReason; }

    // The largest frame taken from the peer (at most kTvRpcMaxFrameSize); a
    // longer one ends the connection as soon as its length has arrived. Input
    // is buffered up to one such frame.
    void SetMaxFrameSize(std::size_t size);

    // The steps of a server that drives many peers from one event loop, none of
    // which blocks. With queued replies, a reply the socket does not take at
    // once waits in the connection, and no further request of the peer is
    // served until it has gone: a peer that never reads only stops itself.
    // Replies inside a nested call are still written before going on.
    void SetQueuedReplies(bool queued) { m_queueReplies = queued; }
    // Reads at most the allowance of what has arrived. True when it got bytes
    // or the end of the stream.
    bool ReadSome(std::size_t allowance);
    // Serves one request that has arrived whole. True when it served one.
    bool ServeOne();
    // Writes what the socket takes of the queued replies. True when it wrote.
    [[nodiscard]] bool FlushReplies();
    std::size_t BufferedInput() const { return m_in.size() - m_inStart; }
    bool HasQueuedReplies() const { return m_outStart < m_out.size(); }
    // Whether ReadSome would read: the stream is open and the buffer has room.
    bool WantsInput() const { return !m_dead && HasRoom(); }
    // Whether ServeOne would serve without reading first.
    bool CanServe() const;

private:
    using Clock = std::chrono::steady_clock;
    enum class Pump { Idle, Served };

    Pump PumpOne();
    bool HoldsRequests() const;
    void Take(TvRpcFrame frame);
    void Serve(const TvRpcFrame& frame);
    [[nodiscard]] std::optional<TvRpcValue> WaitForReply(std::uint32_t id,
                                                         Clock::time_point deadline);
    bool ReadAvailable(std::size_t allowance = SIZE_MAX);
    void Compact();
    [[nodiscard]] bool WaitReadable(Clock::time_point deadline);
    [[nodiscard]] bool WriteAll(const std::vector<unsigned char>& bytes,
                                Clock::time_point deadline);
    enum class Sent { All, Blocked, Failed };
    Sent SendQueued();
    bool HasRoom() const;
    void MarkDead(const char* reason = nullptr);

    int m_fd;
    bool m_dead = false;
    bool m_readClosed = false;
    bool m_queueReplies = false;
    int m_depth = 0;
    std::uint32_t m_lastId = 0;
    std::size_t m_maxFrame = kTvRpcMaxFrameSize;
    std::vector<unsigned char> m_in;
    std::size_t m_inStart = 0;
    std::vector<unsigned char> m_out;
    std::size_t m_outStart = 0;
    std::string m_deathReason;
    std::vector<std::uint32_t> m_pending;
    std::map<std::uint32_t, std::optional<TvRpcValue>> m_replies;
    TvRpcMethods m_methods;
    std::function<void()> m_onDied;
    std::chrono::milliseconds m_writeTimeout = kTvRpcDefaultTimeout;
};
