/*
 * Starts a program with posix_spawn and follows it through a pidfd, which poll reports as readable
 * once the child has exited. Start fills in the pid and the descriptor together, and Terminate and
 * Reap clear them together, so both are set or both are -1. Either of those two must run before
 * the object can start another child. The function at the end picks the environment entries that a
 * caller can hand to Start.
 */
#include "platform/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

extern char** environ;

namespace {

int PidFdOpen(pid_t pid) { return static_cast<int>(syscall(SYS_pidfd_open, pid, 0)); }

// Builds the null-terminated array that posix_spawn expects: two texts give three pointers, none
// gives a lone null. The pointers borrow from the texts, which must stay alive and unchanged while
// the array is in use.
std::vector<char*> Pointers(std::vector<std::string> const& texts) {
    std::vector<char*> pointers;
    pointers.reserve(texts.size() + 1);
    for (std::string const& text : texts) pointers.push_back(const_cast<char*>(text.c_str()));
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

TvChildProcess::~TvChildProcess() {
    // WNOHANG collects a child that has already ended without blocking. One that still runs is
    // neither signalled nor waited for, so it outlives the object unless Terminate was called.
    if (m_pid > 0) waitpid(m_pid, nullptr, WNOHANG);
    if (m_pidFd >= 0) close(m_pidFd);
}

bool TvChildProcess::Start(std::string const& path, std::vector<std::string> const& arguments,
                           std::vector<std::string> const& environment) {
    // An exited child that was not yet reaped still counts as running here.
    if (m_pid > 0) {
        errno = EBUSY;
        return false;
    }
    std::vector<char*> argv = Pointers(arguments);
    std::vector<char*> envp = Pointers(environment);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    pid_t pid = -1;
    // The error comes back as the return value, not in errno, hence the copy below. The path is
    // used as given, without a search of PATH.
    int const error = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        errno = error;
        return false;
    }
    // The child is not reaped before its pidfd is open, so the pid cannot have been reused.
    int const fd = PidFdOpen(pid);
    if (fd < 0) {
        // The clean-up calls may change errno, and the caller is to see why the pidfd could not be
        // opened.
        int const saved = errno;
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        errno = saved;
        return false;
    }
    fcntl(fd, F_SETFD, FD_CLOEXEC);
    m_pid = pid;
    m_pidFd = fd;
    return true;
}

bool TvChildProcess::HasExited() const { return WaitForExit(std::chrono::milliseconds(0)); }

bool TvChildProcess::WaitForExit(std::chrono::milliseconds timeout) const {
    // Without a child there is nothing to wait for, which counts as exited.
    if (m_pidFd < 0) return true;
    pollfd fd{m_pidFd, POLLIN, 0};
    // A fixed deadline keeps a poll interrupted by a signal from starting the full time-out again.
    auto const deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        // Rounded up so that poll does not give up early: of 250 ms, 149.7 left after a signal
        // become 150.
        auto const left = std::chrono::ceil<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        // A negative time-out would make poll wait without limit, so a passed deadline becomes 0,
        // a plain check.
        int const result = poll(&fd, 1, static_cast<int>(std::max<long long>(0, left.count())));
        if (result > 0) return true;
        if (result == 0) return false;
        if (errno != EINTR) return false;
    }
}

void TvChildProcess::Terminate(std::chrono::milliseconds grace) {
    if (m_pid <= 0) return;
    if (!HasExited()) {
        syscall(SYS_pidfd_send_signal, m_pidFd, SIGTERM, nullptr, 0);
        if (!WaitForExit(grace)) syscall(SYS_pidfd_send_signal, m_pidFd, SIGKILL, nullptr, 0);
    }
    // Blocks until the child is gone and discards its status, so a later Reap returns -1.
    waitpid(m_pid, nullptr, 0);
    m_pid = -1;
    close(m_pidFd);
    m_pidFd = -1;
}

// An exit code of 3 returns 3; a child killed by a signal returns -1. Both clear the object, so
// the status can be collected only once.
int TvChildProcess::Reap() {
    if (m_pid <= 0 || !HasExited()) return -1;
    int status = 0;
    pid_t const reaped = waitpid(m_pid, &status, 0);
    m_pid = -1;
    close(m_pidFd);
    m_pidFd = -1;
    if (reaped <= 0 || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

std::vector<std::string> TvAllowedEnvironment(std::vector<std::string> const& names,
                                              std::vector<std::string> const& prefixes) {
    std::vector<std::string> kept;
    for (char** entry = environ; entry != nullptr && *entry != nullptr; ++entry) {
        std::string const text = *entry;
        std::size_t const equals = text.find('=');
        // Without a name before the equals sign there is nothing to match. The first sign splits
        // the entry, so A=b=c has the name A.
        if (equals == std::string::npos || equals == 0) continue;
        std::string const name = text.substr(0, equals);
        // Names must match in full, prefixes only at the start: the prefix LC_ keeps LC_ALL. An
        // empty prefix would keep every named entry.
        bool const allowed =
            std::find(names.begin(), names.end(), name) != names.end() ||
            std::any_of(prefixes.begin(), prefixes.end(),
                        [&](std::string const& prefix) { return name.starts_with(prefix); });
        if (allowed) kept.push_back(text);
    }
    return kept;
}
