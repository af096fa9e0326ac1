#pragma once
// Registering an RPC service under a name, accepting its peers and connecting
// to it. Only peers that run as this process's own user are let in, on both
// sides (SO_PEERCRED).

#include <sys/types.h>

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "platform/rpc_connection.h"

// Peers that Accept disconnected at once, by reason.
struct TvRpcRefusals {
    std::size_t otherUser = 0;     // the peer runs as another user
    std::size_t noDescriptor = 0;  // this process has no file descriptor left
};

class TvRpcListener {
public:
    // Registers the name as a socket in the runtime folder (TvRpcSocketPath).
    // Nothing when the folder is unusable or a live service holds the name; a
    // socket left behind by a dead one is replaced.
    static std::unique_ptr<TvRpcListener> Register(const std::string& name);

    // As Register, at an explicit socket path.
    static std::unique_ptr<TvRpcListener> Bind(const std::string& path);

    // The listening socket handed over by the service manager (socket
    // activation: LISTEN_PID and LISTEN_FDS, first descriptor 3), or nothing.
    static std::unique_ptr<TvRpcListener> Inherited();

    ~TvRpcListener();
    TvRpcListener(const TvRpcListener&) = delete;
    TvRpcListener& operator=(const TvRpcListener&) = delete;

    // The socket to watch for new peers from an outside event loop.
    int Fd() const { return m_fd; }

    // Accepts one waiting peer without blocking. Peers of another user, and
    // peers that arrive while this process has no file descriptor left, are
    // disconnected at once (and counted in refusals), so that they do not stay
    // waiting. Nothing when no other peer waits; errno then tells why.
    std::unique_ptr<TvRpcConnection> Accept(TvRpcRefusals* refusals = nullptr);

private:
    TvRpcListener(int fd, std::string path, dev_t dev, ino_t ino);

    int m_fd;
    int m_reserveFd;     // given up for a moment to take a peer off the queue without a descriptor
    std::string m_path;  // empty for an inherited socket, which is not ours to remove
    dev_t m_dev;
    ino_t m_ino;
};

// Connects to the service registered under the name (or at the path). Nothing
// when no such service runs or it runs as another user.
std::unique_ptr<TvRpcConnection> TvRpcConnect(const std::string& name);
std::unique_ptr<TvRpcConnection> TvRpcConnectPath(const std::string& path);

// Whether the process at the other end of a connected Unix-domain socket runs
// as this process's effective user.
[[nodiscard]] bool TvRpcPeerIsOwnUser(int fd);
