/*
 * Serves many peers in one thread by alternating between answering requests already buffered and
 * waiting in poll for input, room for replies or new peers. Each round first serves, then drops
 * dead and idle peers, and waits last, so input read in one round is answered in the next.
 * Requests left over from serving turn the wait into a mere look at the sockets. The steps share
 * the peer list and the time until which accepting rests, without locks.
 */
#include "platform/rpc_server.h"

#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::size_t kReadAllowance = 64 * 1024;
// How long accepting rests when no descriptor can even be freed for a refusal.
constexpr std::chrono::milliseconds kAcceptRest{1000};

// lastProgress moves when the peer is accepted, has a request served or takes part of a reply.
// Arriving bytes do not count, so a peer that trickles an unfinished request still runs into the
// idle limit.
struct Peer {
    std::unique_ptr<TvRpcConnection> connection;
    Clock::time_point lastProgress;
};

class Server {
public:
    // Keeps references only, so all three arguments must outlive Run.
    Server(TvRpcListener& listener, const TvRpcMethods& methods, const TvRpcServeLimits& limits)
        : m_listener(listener), m_methods(methods), m_limits(limits) {}

    void Run() {
        for (;;) {
            const bool more = ServeOneEach();
            DropDeadAndIdle();
            if (!Wait(more)) return;
        }
    }

private:
    void Log(const std::string& message) const {
        if (m_limits.log) m_limits.log(message);
    }

    // One request per peer and round, so that a busy peer cannot starve the
    // others. True when some peer has another request ready.
    bool ServeOneEach() {
        bool more = false;
        for (Peer& peer : m_peers) {
            if (peer.connection->ServeOne()) peer.lastProgress = Clock::now();
            // The short circuit skips only this question; the serving above still reaches every
            // peer.
            more = more || peer.connection->CanServe();
        }
        return more;
    }

    void DropDeadAndIdle() {
        const Clock::time_point now = Clock::now();
        std::erase_if(m_peers, [&](const Peer& peer) {
            if (!peer.connection->IsAlive()) {
                if (!peer.connection->DeathReason().empty()) {
                    Log("dropped a peer: " + peer.connection->DeathReason());
                }
                return true;
            }
            if (now - peer.lastProgress < m_limits.idleTimeout) return false;
            Log("dropped a peer that sent no whole request and took no reply for " +
                std::to_string(m_limits.idleTimeout.count()) + " ms");
            return true;
        });
    }

    std::size_t BufferedInput() const {
        std::size_t total = 0;
        for (const Peer& peer : m_peers) total += peer.connection->BufferedInput();
        return total;
    }

    // Drops the peers holding the most input until the total is within bounds.
    void BoundBufferedInput() {
        // With a limit of 64 MiB and peers holding 40, 20 and 10, the total of 70 costs the first
        // its place and 30 remain. An empty list sums to 0, so the loop ends before max_element
        // could return the end.
        while (BufferedInput() > m_limits.maxBufferedInput) {
            const auto largest =
                std::max_element(m_peers.begin(), m_peers.end(), [](const Peer& a, const Peer& b) {
                    return a.connection->BufferedInput() < b.connection->BufferedInput();
                });
            Log("dropped the peer holding the most input: all peers together sent more than " +
                std::to_string(m_limits.maxBufferedInput) + " bytes not yet served");
            m_peers.erase(largest);
        }
    }

    int TimeoutMs(bool more) const {
        if (more) return 0;
        if (m_peers.empty() && Clock::now() >= m_acceptRestUntil) return -1;
        Clock::time_point next = Clock::time_point::max();
        for (const Peer& peer : m_peers) {
            next = std::min(next, peer.lastProgress + m_limits.idleTimeout);
        }
        if (Clock::now() < m_acceptRestUntil) next = std::min(next, m_acceptRestUntil);
        // Rounded up, because 0.4 ms cut to 0 would make poll return at once, over and over, until
        // the deadline. The clamp turns a deadline already past into 0 and keeps long waits within
        // the int that poll takes.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(next - Clock::now()).count();
        return static_cast<int>(std::clamp<decltype(left)>(left, 0, 1 << 30));
    }

    // Waits for the sockets and does what they allow. False when serving ends.
    bool Wait(bool more) {
        const bool accepting = Clock::now() >= m_acceptRestUntil;
        // Slot 0 is the listener, slot 1 the stop descriptor, and peer k has slot k + 2. poll
        // skips negative descriptors and clears their revents, so a slot can be switched off
        // without shifting the others.
        std::vector<pollfd> fds{{accepting ? m_listener.Fd() : -1, POLLIN, 0},
                                {m_limits.stopFd, POLLIN, 0}};
        for (const Peer& peer : m_peers) {
            const TvRpcConnection& c = *peer.connection;
            const short events = static_cast<short>((c.WantsInput() ? POLLIN : 0) |
                                                    (c.HasQueuedReplies() ? POLLOUT : 0));
            // A peer with nothing to do is left out: its hang-up would wake
            // the loop for ever.
            fds.push_back({events ? c.Fd() : -1, events, 0});
        }
        if (poll(fds.data(), fds.size(), TimeoutMs(more)) < 0) {
            if (errno == EINTR) return true;
            Log(std::string("waiting for peers failed: ") + std::strerror(errno));
            return false;
        }
        if (fds[1].revents) {
            Log("stopping");
            return false;
        }
        if (fds[0].revents & (POLLERR | POLLNVAL)) {
            Log("the listening socket failed");
            return false;
        }
        // Peers may be removed or added only after this loop, or slot k + 2 would no longer belong
        // to peer k.
        for (std::size_t k = 0; k < m_peers.size(); ++k) {
            const short revents = fds[k + 2].revents;
            Peer& peer = m_peers[k];
            if ((revents & POLLOUT) && peer.connection->FlushReplies()) {
                peer.lastProgress = Clock::now();
            }
            if (revents & (POLLIN | POLLHUP | POLLERR)) peer.connection->ReadSome(kReadAllowance);
        }
        BoundBufferedInput();
        if (fds[0].revents & POLLIN) AcceptAll();
        return true;
    }

    void AcceptAll() {
        TvRpcRefusals refusals;
        std::size_t overLimit = 0;
        for (;;) {
            std::unique_ptr<TvRpcConnection> connection = m_listener.Accept(&refusals);
            if (!connection) {
                // errno is read before anything else can overwrite it. While accepting rests, Wait
                // leaves the listener out of poll, since a connection still queued there would
                // wake the loop at once each time.
                if (errno == EMFILE || errno == ENFILE) {
                    Log("no file descriptor left to refuse peers; accepting rests a while");
                    m_acceptRestUntil = Clock::now() + kAcceptRest;
                }
                break;
            }
            if (m_peers.size() >= m_limits.maxPeers) {
                // The peer is accepted first and then let go, which takes it off the queue; left
                // there, it would keep the listener readable.
                ++overLimit;
                continue;
            }
            connection->SetMethods(m_methods);
            connection->SetMaxFrameSize(m_limits.maxFrameSize);
            connection->SetQueuedReplies(true);
            m_peers.push_back({std::move(connection), Clock::now()});
        }
        if (overLimit) {
            Log("refused " + std::to_string(overLimit) +
                " peer(s): " + std::to_string(m_limits.maxPeers) + " peers are served already");
        }
        if (refusals.otherUser) {
            Log("refused " + std::to_string(refusals.otherUser) +
                " peer(s) running as another user");
        }
        if (refusals.noDescriptor) {
            Log("refused " + std::to_string(refusals.noDescriptor) +
                " peer(s): no file descriptor left");
        }
    }

    TvRpcListener& m_listener;
    const TvRpcMethods& m_methods;
    const TvRpcServeLimits& m_limits;
    std::vector<Peer> m_peers;
    Clock::time_point m_acceptRestUntil{};
};

}  // namespace

void TvRpcServe(TvRpcListener& listener, const TvRpcMethods& methods,
                const TvRpcServeLimits& limits) {
    Server(listener, methods, limits).Run();
}
