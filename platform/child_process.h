#pragma once
// A program started as a child process, with the descriptor that becomes readable when it has
// exited (a pidfd). The descriptor is taken right after the start, so an exit that comes before
// anyone waits is not missed; the child stays unreaped until Reap.

#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

class TvChildProcess {
public:
    TvChildProcess() = default;
    ~TvChildProcess();
    TvChildProcess(TvChildProcess const&) = delete;
    TvChildProcess& operator=(TvChildProcess const&) = delete;

    // Starts the program with exactly these arguments (argv[0] first) and this environment
    // ("NAME=value" entries), its standard input from /dev/null. False, with errno, when it
    // could not be started or watched; a started child that cannot be watched is ended.
    [[nodiscard]] bool Start(std::string const& path, std::vector<std::string> const& arguments,
                             std::vector<std::string> const& environment);

    pid_t Pid() const { return m_pid; }
    // Readable once the child has exited; -1 when none runs.
    int ExitFd() const { return m_pidFd; }
    bool HasExited() const;
    // Waits up to the time-out for the child to exit; true when it has.
    [[nodiscard]] bool WaitForExit(std::chrono::milliseconds timeout) const;
    // Asks the child to end (SIGTERM), and after the grace time ends it (SIGKILL); then reaps it.
    void Terminate(std::chrono::milliseconds grace);
    // Collects the exited child's status; -1 when none ran or it did not exit normally. Does
    // nothing while it still runs (returns -1).
    int Reap();

private:
    pid_t m_pid = -1;
    int m_pidFd = -1;
};

// The variables of this process's environment that a child may inherit: those named in
// `names`, and those that begin with a prefix of `prefixes`, as "NAME=value".
std::vector<std::string> TvAllowedEnvironment(std::vector<std::string> const& names,
                                              std::vector<std::string> const& prefixes);
