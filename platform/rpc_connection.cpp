/*
 * Carries calls, replies and one-way messages as length-prefixed frames over a non-blocking
 * socket, without a thread of its own: handlers run inside whichever method is pumping input.
 * Bytes pass from the socket into m_in, PumpOne cuts out one frame, and Take serves it or stores
 * an awaited reply in m_replies for Call to pick up. Outgoing frames all pass through m_out, which
 * keeps their order. Input is still read while a call waits or a write is blocked, so two peers
 * can call each other.
 */
#include "platform/rpc_connection.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace {

constexpr std::size_t kReadChunk = 64 * 1024;

int RemainingMs(std::chrono::steady_clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    // A negative time would make poll wait for ever, so a past deadline gives 0. The cap below,
    // about 12 days, keeps the value within an int.
    if (left.count() <= 0) return 0;
    return static_cast<int>(std::min<std::chrono::milliseconds::rep>(left.count(), 1 << 30));
}

}  // namespace

// Takes ownership of the descriptor. A failure sets m_dead directly and not through MarkDead, so
// neither a shutdown nor the callback happens.
TvRpcConnection::TvRpcConnection(int fd) : m_fd(fd) {
    const int flags = fcntl(m_fd, F_GETFL);
    if (m_fd < 0 || flags < 0 || fcntl(m_fd, F_SETFL, flags | O_NONBLOCK) < 0) m_dead = true;
}

TvRpcConnection::~TvRpcConnection() {
    if (m_fd >= 0) close(m_fd);
}

void TvRpcConnection::SetMaxFrameSize(std::size_t size) {
    m_maxFrame = std::min(size, kTvRpcMaxFrameSize);
}

void TvRpcConnection::Handle(std::string method, TvRpcHandler handler) {
    m_methods[std::move(method)] = std::move(handler);
}

// Registers the id, writes the frame and pumps input until the reply arrives or the deadline
// passes. Handlers served meanwhile may call again on this connection, hence the nesting limit. A
// reply that is late leaves the connection usable; a write that cannot finish does not.
std::optional<TvRpcValue> TvRpcConnection::Call(std::string_view method, const TvRpcValue& argument,
                                                std::chrono::milliseconds timeout) {
    if (m_dead || m_depth >= kTvRpcMaxNesting) return std::nullopt;
    const auto deadline = Clock::now() + timeout;
    // Messages carry id 0, so the counter goes from 4294967295 to 1.
    if (++m_lastId == 0) ++m_lastId;
    const std::uint32_t id = m_lastId;
    const std::vector<unsigned char> bytes =
        TvRpcEncodeFrame({TvRpcKind::Call, id, std::string(method), argument});
    if (bytes.empty()) return std::nullopt;
    m_pending.push_back(id);
    ++m_depth;
    std::optional<TvRpcValue> result;
    if (WriteAll(bytes, deadline)) result = WaitForReply(id, deadline);
    --m_depth;
    // Forgotten on time-out too, so that Take can tell a late reply from an awaited one.
    m_pending.erase(std::find(m_pending.begin(), m_pending.end(), id));
    m_replies.erase(id);
    return result;
}

bool TvRpcConnection::Send(std::string_view method, const TvRpcValue& argument) {
    if (m_dead) return false;
    const std::vector<unsigned char> bytes =
        TvRpcEncodeFrame({TvRpcKind::Message, 0, std::string(method), argument});
    // True means that the socket took the bytes, not that the peer has handled them.
    return !bytes.empty() && WriteAll(bytes, Clock::now() + m_writeTimeout);
}

bool TvRpcConnection::DispatchReady() {
    while (!m_dead) {
        const bool gotInput = ReadAvailable();
        while (PumpOne() == Pump::Served) {
        }
        // Frames that arrived before the peer closed have been served by now, as far as they were
        // whole.
        if (m_readClosed) MarkDead();
        // A read may have stopped at a full buffer, so the loop goes round until one brings
        // nothing.
        if (!gotInput) break;
    }
    return !m_dead;
}

bool TvRpcConnection::Wait(std::chrono::milliseconds timeout) {
    const auto deadline = Clock::now() + timeout;
    while (!m_dead) {
        // Buffered frames come before the poll, since they would not make the socket readable
        // again.
        if (PumpOne() == Pump::Served) {
            while (PumpOne() == Pump::Served) {
            }
            break;
        }
        if (m_dead) break;
        if (m_readClosed) {
            MarkDead();
            break;
        }
        if (!WaitReadable(deadline)) break;
        ReadAvailable();
    }
    return !m_dead;
}

std::optional<TvRpcValue> TvRpcConnection::WaitForReply(std::uint32_t id,
                                                        Clock::time_point deadline) {
    for (;;) {
        // Looked up before pumping, because a nested call may have taken this reply in: while call
        // 1 waits, a handler makes call 2, and the reply to 1 can arrive during that inner wait.
        if (auto it = m_replies.find(id); it != m_replies.end()) return std::move(it->second);
        if (PumpOne() == Pump::Served) continue;
        if (m_dead) return std::nullopt;
        if (m_readClosed) {
            MarkDead();
            return std::nullopt;
        }
        if (!WaitReadable(deadline)) return std::nullopt;
        ReadAvailable();
    }
}

TvRpcConnection::Pump TvRpcConnection::PumpOne() {
    if (m_dead || HoldsRequests()) return Pump::Idle;
    const std::size_t buffered = BufferedInput();
    if (buffered < kTvRpcHeaderSize) return Pump::Idle;
    const std::uint32_t length = TvRpcFrameLength(m_in.data() + m_inStart);
    // Checked before waiting for the body: HasRoom stops the reading at one frame of the permitted
    // size, so a longer one would never become complete.
    if (length > m_maxFrame) {
        MarkDead("a frame above the size limit");
        return Pump::Idle;
    }
    if (buffered - kTvRpcHeaderSize < length) return Pump::Idle;
    TvRpcFrame frame;
    const bool ok = TvRpcDecodeFrame(m_in.data() + m_inStart + kTvRpcHeaderSize, length, frame);
    // Moved on before Take, because a handler may pump again and must find the next frame, not
    // this one.
    m_inStart += kTvRpcHeaderSize + length;
    if (!ok) {
        MarkDead("a malformed frame");
        return Pump::Idle;
    }
    Take(std::move(frame));
    return Pump::Served;
}

// A server's peer whose replies wait unread gets nothing more served; inside a
// call, frames are always taken, since the awaited reply may be among them.
bool TvRpcConnection::HoldsRequests() const {
    return m_queueReplies && m_depth == 0 && HasQueuedReplies();
}

bool TvRpcConnection::CanServe() const {
    if (m_dead || HoldsRequests()) return false;
    const std::size_t buffered = BufferedInput();
    if (buffered < kTvRpcHeaderSize) return false;
    const std::uint32_t length = TvRpcFrameLength(m_in.data() + m_inStart);
    // An oversized length counts as servable, since PumpOne has work to do there: it ends the
    // connection.
    return length > m_maxFrame || buffered - kTvRpcHeaderSize >= length;
}

bool TvRpcConnection::ReadSome(std::size_t allowance) {
    if (m_dead) return false;
    const bool got = ReadAvailable(allowance);
    // The length is checked as soon as it is there, not once the frame is.
    if (BufferedInput() >= kTvRpcHeaderSize &&
        TvRpcFrameLength(m_in.data() + m_inStart) > m_maxFrame) {
        MarkDead("a frame above the size limit");
    }
    return got;
}

bool TvRpcConnection::ServeOne() {
    const bool served = PumpOne() == Pump::Served;
    // A peer that has closed its sending side may still have whole frames buffered here or replies
    // queued; the connection ends when neither is left. A partial frame does not count, as its
    // rest can no longer come.
    if (!m_dead && m_readClosed && !CanServe() && !HasQueuedReplies()) MarkDead();
    return served;
}

bool TvRpcConnection::FlushReplies() {
    const std::size_t before = m_outStart;
    if (m_dead || !HasQueuedReplies()) return false;
    if (SendQueued() == Sent::Failed) MarkDead("a socket error");
    // A complete flush sets m_outStart back to 0, so one that began at 0 shows no change; the
    // empty queue reveals it.
    const bool wrote = m_outStart != before || !HasQueuedReplies();
    if (!m_dead && m_readClosed && !CanServe() && !HasQueuedReplies()) MarkDead();
    return wrote;
}

void TvRpcConnection::Take(TvRpcFrame frame) {
    switch (frame.kind) {
        case TvRpcKind::Call:
        case TvRpcKind::Message:
            Serve(frame);
            return;
        case TvRpcKind::Reply:
        case TvRpcKind::Failure:
            // A reply nobody waits for any more (its call timed out) is dropped.
            if (std::find(m_pending.begin(), m_pending.end(), frame.id) == m_pending.end()) return;
            if (frame.kind == TvRpcKind::Reply) {
                m_replies[frame.id] = std::move(frame.value);
            } else {
                // The empty entry still marks the call as answered, so its wait ends now and not
                // at the deadline.
                m_replies[frame.id] = std::nullopt;
            }
            return;
    }
}

void TvRpcConnection::Serve(const TvRpcFrame& frame) {
    std::optional<TvRpcValue> result;
    const auto it = m_methods.find(frame.method);
    // An unknown method or too deep a nesting leaves the result empty: a call is answered with a
    // failure, a message is dropped.
    if (it != m_methods.end() && m_depth < kTvRpcMaxNesting) {
        const TvRpcHandler handler = it->second;  // the table may change meanwhile
        ++m_depth;
        result = handler(*this, frame.value);
        --m_depth;
    }
    if (frame.kind == TvRpcKind::Message || m_dead) return;
    std::vector<unsigned char> bytes;
    if (result) bytes = TvRpcEncodeFrame({TvRpcKind::Reply, frame.id, {}, std::move(*result)});
    // Also covers a result that could not be encoded, so the caller need not run into its
    // time-out.
    if (bytes.empty()) bytes = TvRpcEncodeFrame({TvRpcKind::Failure, frame.id, {}, {}});
    if (!m_queueReplies || m_depth > 0) {
        // A failed write marks the connection dead, which its owner is told of.
        static_cast<void>(WriteAll(bytes, Clock::now() + m_writeTimeout));
        return;
    }
    // Sends what the socket takes without waiting; the rest stays for FlushReplies.
    m_out.insert(m_out.end(), bytes.begin(), bytes.end());
    if (SendQueued() == Sent::Failed) MarkDead("a socket error");
}

// Input is buffered up to one whole frame; beyond that the socket is left
// unread until frames have been taken out.
bool TvRpcConnection::HasRoom() const {
    return !m_readClosed && BufferedInput() < kTvRpcHeaderSize + m_maxFrame;
}

// Drops what has been taken; a buffer that held a large frame gives its memory
// back once that frame is gone.
void TvRpcConnection::Compact() {
    // Moves data only once half of the buffer is used up, so many small frames do not each shift
    // the rest. With 100 bytes held, 40 taken move nothing; 50 taken move the other 50 to the
    // front.
    if (m_inStart == 0 || m_inStart * 2 < m_in.size()) return;
    m_in.erase(m_in.begin(), m_in.begin() + static_cast<std::ptrdiff_t>(m_inStart));
    m_inStart = 0;
    if (m_in.capacity() > 4 * kReadChunk && m_in.size() < kReadChunk) m_in.shrink_to_fit();
}

bool TvRpcConnection::ReadAvailable(std::size_t allowance) {
    Compact();
    bool gotAny = false;
    while (!m_dead && HasRoom() && allowance > 0) {
        const std::size_t old = m_in.size();
        const std::size_t want =
            std::min({kReadChunk, kTvRpcHeaderSize + m_maxFrame - BufferedInput(), allowance});
        m_in.resize(old + want);
        const ssize_t n = recv(m_fd, m_in.data() + old, want, 0);
        m_in.resize(old + (n > 0 ? static_cast<std::size_t>(n) : 0));
        if (n > 0) {
            gotAny = true;
            allowance -= static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
        m_readClosed = true;  // end of stream or a socket error
        // Closing counts as input, so that callers go on to look at m_readClosed.
        gotAny = true;
    }
    return gotAny;
}

bool TvRpcConnection::WaitReadable(Clock::time_point deadline) {
    for (;;) {
        pollfd p{m_fd, POLLIN, 0};
        const int r = poll(&p, 1, RemainingMs(deadline));
        // A hang-up or socket error also ends the poll; the next recv then finds it.
        if (r > 0) return true;
        if (r == 0) return false;
        if (errno != EINTR) {
            MarkDead();
            return false;
        }
    }
}

TvRpcConnection::Sent TvRpcConnection::SendQueued() {
    while (HasQueuedReplies()) {
        // Without MSG_NOSIGNAL, a peer that has gone would raise SIGPIPE, which by default ends
        // the process.
        const ssize_t n = send(m_fd, m_out.data() + m_outStart, m_out.size() - m_outStart,
                               MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n > 0) {
            m_outStart += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return Sent::Blocked;
        return Sent::Failed;
    }
    m_out.clear();
    m_outStart = 0;
    if (m_out.capacity() > 4 * kReadChunk) m_out.shrink_to_fit();
    return Sent::All;
}

// Writes the bytes after any queued replies, which go first to keep the order.
bool TvRpcConnection::WriteAll(const std::vector<unsigned char>& bytes,
                               Clock::time_point deadline) {
    if (m_dead) return false;
    m_out.insert(m_out.end(), bytes.begin(), bytes.end());
    for (;;) {
        const Sent sent = SendQueued();
        if (sent == Sent::All) return true;
        if (sent == Sent::Failed) break;
        // Keep reading while the peer's buffer is full: it may be blocked
        // writing to us, and neither side could go on otherwise.
        pollfd p{m_fd, static_cast<short>(POLLOUT | (HasRoom() ? POLLIN : 0)), 0};
        const int r = poll(&p, 1, RemainingMs(deadline));
        if (r == 0) break;
        if (r < 0 && errno != EINTR) break;
        // Only buffers the input: serving it here could run a handler that writes into the middle
        // of an unfinished frame.
        if (r > 0 && (p.revents & POLLIN)) ReadAvailable();
        if (m_dead) return false;
    }
    // A frame written in part leaves the stream unusable.
    MarkDead("a write that did not complete");
    return false;
}

// Takes effect once, so the first death decides the reason. m_dead is set before the callback,
// which therefore finds the connection already dead. The callback must not destroy the connection,
// because the methods up the stack still read its members. The descriptor stays open until the
// destructor, so its number cannot be reused in the meantime.
void TvRpcConnection::MarkDead(const char* reason) {
    if (m_dead) return;
    if (reason) m_deathReason = reason;
    m_dead = true;
    shutdown(m_fd, SHUT_RDWR);
    if (m_onDied) m_onDied();
}
