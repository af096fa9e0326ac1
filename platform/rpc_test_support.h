#pragma once
// Helpers for the tests that run an RPC peer in a second process.

#include <pwd.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>

// Runs the body in a child process, which ends with the body's result as its
// exit status and never returns into the test.
inline pid_t TvTestFork(const std::function<int()>& body) {
    const pid_t pid = fork();
    if (pid == 0) _exit(body());
    return pid;
}

// Waits for the child and returns its exit status, or -1 when it did not exit
// normally.
inline int TvTestWait(pid_t pid) {
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

// What the kernel counts for a process (0 for self), to show in tests that
// bad input costs bounded memory and no busy CPU.
struct TvTestUsage {
    long peakRssKiB = 0;      // VmHWM
    long peakVirtualKiB = 0;  // VmPeak
    long cpuMs = 0;           // user and system time
};

inline TvTestUsage TvTestUsageOf(pid_t pid = 0) {
    const std::string proc = pid ? "/proc/" + std::to_string(pid) : std::string("/proc/self");
    TvTestUsage usage;
    std::ifstream status(proc + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0) usage.peakRssKiB = std::atol(line.c_str() + 6);
        if (line.rfind("VmPeak:", 0) == 0) usage.peakVirtualKiB = std::atol(line.c_str() + 7);
    }
    std::ifstream stat(proc + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The fields after the command name, which ends with the last ')'.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    long ticks = 0;
    for (int k = 3; k <= 15 && fields >> field; ++k) {
        if (k == 14 || k == 15) ticks += std::atol(field.c_str());
    }
    usage.cpuMs = ticks * 1000 / sysconf(_SC_CLK_TCK);
    return usage;
}

// Starts the peak resident size of this process afresh.
inline void TvTestResetPeakRss() { std::ofstream("/proc/self/clear_refs") << "5"; }

// A uid other than ours that this process's user namespace maps and no account of the machine
// holds.
[[nodiscard]] inline std::optional<uid_t> TvTestUnusedUid() {
    constexpr uid_t kCandidates = 65536;
    std::ifstream map("/proc/self/uid_map");
    for (uid_t inside = 0, outside = 0, count = 0; map >> inside >> outside >> count;) {
        for (uid_t uid = std::max<uid_t>(inside, 1); uid - inside < std::min(count, kCandidates);
             ++uid) {
            if (uid != geteuid() && getpwuid(uid) == nullptr) return uid;
        }
    }
    return std::nullopt;
}

// Ends a child that serves for ever.
inline void TvTestKill(pid_t pid) {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}
