#include "wxUI/testing/display_pool.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <iterator>

#include "wxUI/testing/xvfb_server.h"

namespace {

namespace fs = std::filesystem;

// More than any ctest -j; a program finding every slot taken gets a server of its own.
constexpr int kSlots = 64;
constexpr int kIdleSeconds = 10;

void Touch(const fs::path& path) {
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (fd >= 0) close(fd);
    utimensat(AT_FDCWD, path.c_str(), nullptr, 0);
}

// The slot's server as its keeper wrote it, if that server still runs.
int RunningDisplay(const fs::path& slot) {
    std::ifstream in(slot / "server");
    long pid = 0;
    int display = -1;
    if (!(in >> pid >> display) || pid <= 0 || display < 0) return -1;
    std::ifstream comm("/proc/" + std::to_string(pid) + "/comm");
    std::string name;
    return std::getline(comm, name) && name == "Xvfb" ? display : -1;
}

// The keeper of a slot's server, detached from the launcher that started it: it reports the
// display on `report`, then stops the server once the slot has been free for kIdleSeconds, or
// leaves when the server ended.
[[noreturn]] void Keep(const fs::path& slot, const fs::path& lockPath, int report) {
    // Nothing of the launcher's may stay open here: not its lock, not ctest's output pipes.
    const int null = open("/dev/null", O_RDWR);
    dup2(null, 0);
    dup2(null, 1);
    dup2(null, 2);
    dup2(report, 3);
    close_range(4, ~0U, 0);
    int display = -1;
    const pid_t server =
        StartXvfb((slot / "Xauthority").string(), (slot / "Xvfb.log").string(), true, &display);
    if (server <= 0 || display < 0) {
        StopXvfb(server);
        _exit(1);
    }
    {
        std::ofstream out(slot / "server.new");
        out << server << ' ' << display << '\n';
    }
    fs::rename(slot / "server.new", slot / "server");
    Touch(slot / "used");
    dprintf(3, "%d\n", display);
    close(3);
    const int lock = open(lockPath.c_str(), O_RDWR | O_CLOEXEC);
    for (;;) {
        sleep(1);
        int status;
        if (waitpid(server, &status, WNOHANG) != 0) break;
        if (lock < 0 || flock(lock, LOCK_EX | LOCK_NB) != 0) continue;
        struct stat used {};
        if (stat((slot / "used").c_str(), &used) != 0 ||
            std::time(nullptr) - used.st_mtime >= kIdleSeconds) {
            break;
        }
        flock(lock, LOCK_UN);
    }
    unlink((slot / "server").c_str());
    StopXvfb(server);
    _exit(0);
}

// Starts the slot's keeper and server afresh; the display, or -1 with a message.
int StartKeeper(const fs::path& slot, const fs::path& lockPath) {
    std::error_code ec;
    fs::remove_all(slot, ec);
    if (mkdir(slot.c_str(), 0700) != 0 || !WriteXAuthority((slot / "Xauthority").string())) {
        std::fprintf(stderr, "corvalith-xvfb-run: cannot prepare %s\n", slot.c_str());
        return -1;
    }
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return -1;
    const pid_t first = fork();
    if (first == 0) {
        setsid();
        if (fork() == 0) Keep(slot, lockPath, fds[1]);
        _exit(0);
    }
    close(fds[1]);
    if (first > 0) {
        while (waitpid(first, nullptr, 0) < 0 && errno == EINTR) {
        }
    }
    std::string text;
    char buffer[32];
    ssize_t n;
    while ((n = read(fds[0], buffer, sizeof buffer)) > 0 || (n < 0 && errno == EINTR)) {
        if (n > 0) text.append(buffer, static_cast<std::size_t>(n));
    }
    close(fds[0]);
    if (text.empty()) {
        std::fprintf(stderr, "corvalith-xvfb-run: Xvfb did not start (is it installed?)\n");
        std::ifstream log(slot / "Xvfb.log");
        std::fprintf(stderr, "%s", std::string(std::istreambuf_iterator<char>(log), {}).c_str());
        return -1;
    }
    return std::stoi(text);
}

}  // namespace

bool AcquirePoolDisplay(const fs::path& pool, PoolDisplay* result) {
    if (mkdir(pool.c_str(), 0700) != 0 && errno != EEXIST) {
        std::perror(pool.c_str());
        return false;
    }
    for (int i = 0; i < kSlots; ++i) {
        const fs::path lockPath = pool / (std::to_string(i) + ".lock");
        const int lock = open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (lock < 0) {
            std::perror(lockPath.c_str());
            return false;
        }
        if (flock(lock, LOCK_EX | LOCK_NB) != 0) {
            close(lock);
            continue;
        }
        const fs::path slot = pool / std::to_string(i);
        int display = RunningDisplay(slot);
        if (display < 0) display = StartKeeper(slot, lockPath);
        if (display < 0) {
            close(lock);
            return false;
        }
        *result = PoolDisplay{lock, display, (slot / "Xauthority").string(), slot};
        return true;
    }
    std::fprintf(stderr, "corvalith-xvfb-run: all %d shared displays are in use\n", kSlots);
    return false;
}

void ReleasePoolDisplay(PoolDisplay* display) {
    Touch(display->slot / "used");
    close(display->lock);
    display->lock = -1;
}
