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
    std::optional<TvRpcValue> Call(std::string_view method, const TvRpcValue& argument,
                                   std::chrono::milliseconds timeout = kTvRpcDefaultTimeout);

    // Sends a one-way message; true when it was handed to the socket.
    bool Send(std::string_view method, const TvRpcValue& argument);

    // The socket to watch for input from an outside event loop.
    int Fd() const { return m_fd; }

    // Serves everything that has arrived, without blocking. Returns IsAlive().
    bool DispatchReady();

    // Blocks until a request has arrived and been served, or the time-out has
    // passed. Returns IsAlive().
    bool Wait(std::chrono::milliseconds timeout);

    bool IsAlive() const { return !m_dead; }

private:
    using Clock = std::chrono::steady_clock;
    enum class Pump { Idle, Served };

    Pump PumpOne();
    void Take(TvRpcFrame frame);
    void Serve(const TvRpcFrame& frame);
    std::optional<TvRpcValue> WaitForReply(std::uint32_t id, Clock::time_point deadline);
    bool ReadAvailable();
    bool WaitReadable(Clock::time_point deadline);
    bool WriteAll(const std::vector<unsigned char>& bytes, Clock::time_point deadline);
    bool HasRoom() const;
    void MarkDead();

    int m_fd;
    bool m_dead = false;
    bool m_readClosed = false;
    int m_depth = 0;
    std::uint32_t m_lastId = 0;
    std::vector<unsigned char> m_in;
    std::size_t m_inStart = 0;
    std::vector<std::uint32_t> m_pending;
    std::map<std::uint32_t, std::optional<TvRpcValue>> m_replies;
    TvRpcMethods m_methods;
    std::function<void()> m_onDied;
    std::chrono::milliseconds m_writeTimeout = kTvRpcDefaultTimeout;
};
