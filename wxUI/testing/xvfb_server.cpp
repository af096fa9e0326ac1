#include "wxUI/testing/xvfb_server.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/random.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Xvfb starts in well under a second: the bound only ends a start that never comes, with room
// for a machine whose cores are all busy.
constexpr int kServerStartSeconds = 90;
constexpr int kServerStopSeconds = 5;

// Reads the display number that Xvfb writes once it accepts connections; -1 on failure.
int ReadDisplayNumber(int fd) {
    std::string text;
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::seconds(kServerStartSeconds);
    while (text.find('\n') == std::string::npos) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd p{fd, POLLIN, 0};
        const int ready = left.count() > 0 ? poll(&p, 1, static_cast<int>(left.count())) : 0;
        if (ready < 0 && errno == EINTR) continue;
        if (ready == 0) {
            std::fprintf(stderr,
                         "corvalith-xvfb-run: gave up after %d s waiting for Xvfb to "
                         "accept connections\n",
                         kServerStartSeconds);
            return -1;
        }
        if (ready < 0) return -1;
        char buffer[32];
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n <= 0) return -1;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    char* end = nullptr;
    const long number = std::strtol(text.c_str(), &end, 10);
    return end != text.c_str() && number >= 0 && number < 65536 ? static_cast<int>(number) : -1;
}

}  // namespace

// One MIT-MAGIC-COOKIE-1 entry for any address and display: the display number is only known
// once the server runs, and the server reads its cookies from the same file.
bool WriteXAuthority(const std::string& path) {
    unsigned char cookie[16];
    if (getrandom(cookie, sizeof cookie, 0) != static_cast<ssize_t>(sizeof cookie)) return false;
    std::string bytes;
    auto field = [&bytes](const void* data, std::size_t size) {
        bytes += static_cast<char>(size >> 8);
        bytes += static_cast<char>(size & 0xFF);
        bytes.append(static_cast<const char*>(data), size);
    };
    bytes += "\xFF\xFF";  // FamilyWild
    field("", 0);
    field("", 0);
    field("MIT-MAGIC-COOKIE-1", 18);
    field(cookie, sizeof cookie);
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    const bool ok = write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    return close(fd) == 0 && ok;
}

pid_t StartXvfb(const std::string& authority, const std::string& log, bool reset, int* display) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return -1;
    std::vector<const char*> argv{"Xvfb",         "-displayfd", "3",     "-screen",        "0",
                                  "1920x1200x24", "-dpi",       "96",    "-nolisten",      "tcp",
                                  "-extension",   "GLX",        "-auth", authority.c_str()};
    if (!reset) argv.push_back("-noreset");
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(fds[1], 3);  // dup2 clears close-on-exec on the copy
        const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (out >= 0) {
            dup2(out, 1);
            dup2(out, 2);
        }
        execvp(argv[0], const_cast<char* const*>(argv.data()));
        _exit(127);
    }
    close(fds[1]);
    *display = pid > 0 ? ReadDisplayNumber(fds[0]) : -1;
    close(fds[0]);
    return pid;
}

// A server that does not end on SIGTERM (seen under heavy load, when the launcher still waited
// for it without bound: the test had passed and sat until its timeout) must not hold the test
// past its result: it is killed after a grace period, and the log says so.
void StopXvfb(pid_t pid) {
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::seconds(kServerStopSeconds);
    int status;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            std::fprintf(stderr, "corvalith-xvfb-run: Xvfb ignored SIGTERM for %d s; killed\n",
                         kServerStopSeconds);
            kill(pid, SIGKILL);
            while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
            }
            return;
        }
        usleep(20000);
    }
}
