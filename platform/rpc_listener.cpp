/*
 * Sets up Unix-domain stream sockets for both ends of an RPC connection. A listener comes either
 * from binding a path, after a probe has shown that no live service answers there, or from a
 * descriptor handed over through the environment. Accepting and connecting both compare the peer's
 * uid with our own before a connection object is made. The sockets are non-blocking, and several
 * steps depend on errno surviving from the call that failed.
 */
#include "platform/rpc_listener.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>

#include "platform/rpc_runtime_dir.h"

namespace {

constexpr int kFirstInheritedFd = 3;
constexpr int kBacklog = 16;

// Fails for a path that does not fit with its terminating zero, which the zeroed structure
// supplies. An empty path is refused too, because Linux reads a leading zero byte as an abstract
// name and not as a file.
std::optional<sockaddr_un> Address(const std::string& path) {
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    if (path.empty() || path.size() >= sizeof(addr.sun_path)) return std::nullopt;
    std::memcpy(addr.sun_path, path.data(), path.size());
    return addr;
}

int StreamSocket() { return socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0); }

// Connects a new socket to the path; -1 with errno set when it fails. It does
// not block: a service whose backlog is full counts as unreachable.
int ConnectTo(const sockaddr_un& addr) {
    const int fd = StreamSocket();
    if (fd < 0) return -1;
    int r;
    do {
        r = connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof(addr));
    } while (r != 0 && errno == EINTR);
    if (r == 0) return fd;
    // close may overwrite errno, and Bind needs the reason connect failed to recognise a dead
    // socket.
    const int saved = errno;
    close(fd);
    errno = saved;
    return -1;
}

// Accepts the text only if all of it is a number, so "1x" fails. The value may have been changed
// even then; use it only after true.
bool EnvNumber(const char* name, long& value) {
    const char* text = std::getenv(name);
    if (!text || !*text) return false;
    const char* end = text + std::strlen(text);
    const auto [p, ec] = std::from_chars(text, end, value);
    return ec == std::errc() && p == end;
}

}  // namespace

// A failed or short query counts as a foreign peer, so an error never lets anyone in.
bool TvRpcPeerIsOwnUser(int fd) {
    ucred cred{};
    socklen_t size = sizeof(cred);
    if (getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &size) != 0 || size != sizeof(cred)) {
        return false;
    }
    return cred.uid == geteuid();
}

TvRpcListener::TvRpcListener(int fd, std::string path, dev_t dev, ino_t ino)
    : m_fd(fd),
      m_reserveFd(open("/dev/null", O_RDONLY | O_CLOEXEC)),
      m_path(std::move(path)),
      m_dev(dev),
      m_ino(ino) {}

TvRpcListener::~TvRpcListener() {
    // Remove the name only while it is still our socket, not a successor's.
    struct stat st {};
    if (!m_path.empty() && lstat(m_path.c_str(), &st) == 0 && st.st_dev == m_dev &&
        st.st_ino == m_ino) {
        unlink(m_path.c_str());
    }
    if (m_reserveFd >= 0) close(m_reserveFd);
    close(m_fd);
}

std::unique_ptr<TvRpcListener> TvRpcListener::Register(const std::string& name) {
    const std::optional<std::string> path = TvRpcSocketPath(name);
    if (!path) return nullptr;
    return Bind(*path);
}

std::unique_ptr<TvRpcListener> TvRpcListener::Bind(const std::string& path) {
    const std::optional<sockaddr_un> addr = Address(path);
    if (!addr) return nullptr;
    // A full backlog fails with an errno other than ECONNREFUSED, so a busy service keeps its
    // socket file and the bind below fails.
    const int probe = ConnectTo(*addr);
    if (probe >= 0) {
        close(probe);
        return nullptr;  // a live service holds the name
    }
    struct stat st {};
    // errno must be tested before lstat can change it. A regular file also refuses connections on
    // Linux, so the type check is what keeps it from being deleted.
    if (errno == ECONNREFUSED && lstat(path.c_str(), &st) == 0 && S_ISSOCK(st.st_mode)) {
        unlink(path.c_str());
    }
    const int fd = StreamSocket();
    if (fd < 0) return nullptr;
    // The mode is set before listen, since nobody can connect until then. The final lstat records
    // the device and inode by which the destructor recognises its own file.
    if (bind(fd, reinterpret_cast<const sockaddr*>(&*addr), sizeof(*addr)) != 0 ||
        chmod(path.c_str(), 0600) != 0 || listen(fd, kBacklog) != 0 ||
        lstat(path.c_str(), &st) != 0) {
        close(fd);
        return nullptr;
    }
    return std::unique_ptr<TvRpcListener>(new TvRpcListener(fd, path, st.st_dev, st.st_ino));
}

std::unique_ptr<TvRpcListener> TvRpcListener::Inherited() {
    long pid = 0;
    long count = 0;
    if (!EnvNumber("LISTEN_PID", pid) || pid != getpid() || !EnvNumber("LISTEN_FDS", count) ||
        count < 1) {
        return nullptr;
    }
    // Cleared so that neither a child process nor a second call takes the same descriptor again.
    unsetenv("LISTEN_PID");
    unsetenv("LISTEN_FDS");
    unsetenv("LISTEN_FDNAMES");
    const int fd = kFirstInheritedFd;
    int listening = 0;
    socklen_t size = sizeof(listening);
    sockaddr_un addr{};
    socklen_t addrSize = sizeof(addr);
    // Descriptor 3 must really be a listening Unix-domain socket; further descriptors are ignored
    // whatever the count.
    if (getsockopt(fd, SOL_SOCKET, SO_ACCEPTCONN, &listening, &size) != 0 || !listening ||
        getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &addrSize) != 0 ||
        addr.sun_family != AF_UNIX) {
        return nullptr;
    }
    // The descriptor arrives with flags chosen elsewhere, and Accept relies on the socket being
    // non-blocking.
    fcntl(fd, F_SETFD, FD_CLOEXEC);
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
    return std::unique_ptr<TvRpcListener>(new TvRpcListener(fd, {}, 0, 0));
}

std::unique_ptr<TvRpcConnection> TvRpcListener::Accept(TvRpcRefusals* refusals) {
    TvRpcRefusals ignored;
    TvRpcRefusals& counts = refusals ? *refusals : ignored;
    for (;;) {
        const int fd = accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0) {
            if (errno == EINTR || errno == ECONNABORTED) continue;
            if ((errno == EMFILE || errno == ENFILE) && m_reserveFd >= 0) {
                // Otherwise the peer would stay queued and the socket readable
                // for ever: free a descriptor, take the peer and let it go.
                close(m_reserveFd);
                const int refused = accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC);
                if (refused >= 0) close(refused);
                // Takes the reserve back for the next shortage. If that fails it becomes -1 and
                // this path is skipped from then on.
                m_reserveFd = open("/dev/null", O_RDONLY | O_CLOEXEC);
                if (refused >= 0) {
                    ++counts.noDescriptor;
                    continue;
                }
                // The second accept4 and the open may have changed errno; the caller should see
                // the shortage. This also ends the loop once no peer could be taken.
                errno = EMFILE;
            }
            return nullptr;
        }
        if (TvRpcPeerIsOwnUser(fd)) return std::make_unique<TvRpcConnection>(fd);
        // The loop goes on after a refusal, so a foreign peer does not hide one of our own queued
        // behind it.
        close(fd);
        ++counts.otherUser;
    }
}

std::unique_ptr<TvRpcConnection> TvRpcConnect(const std::string& name) {
    const std::optional<std::string> path = TvRpcSocketPath(name);
    if (!path) return nullptr;
    return TvRpcConnectPath(*path);
}

std::unique_ptr<TvRpcConnection> TvRpcConnectPath(const std::string& path) {
    const std::optional<sockaddr_un> addr = Address(path);
    if (!addr) return nullptr;
    const int fd = ConnectTo(*addr);
    if (fd < 0) return nullptr;
    // Checked before the connection is handed out, so nothing is sent to a service of another
    // user.
    if (!TvRpcPeerIsOwnUser(fd)) {
        close(fd);
        return nullptr;
    }
    return std::make_unique<TvRpcConnection>(fd);
}
