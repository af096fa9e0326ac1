// corvalith-xvfb-run <program> [arguments...]
//
// Runs one GUI program on an X server of its own: a private Xvfb (found through -displayfd, no
// TCP, a fresh authorisation cookie) and a fixed environment (theme, fonts, locale, input method,
// temporary XDG folders), so that parallel test processes never share focus, input or settings
// and text metrics are the same on every machine. The server and the folders go when the program
// ends; the program's exit status is the launcher's.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int kServerStartSeconds = 30;
constexpr int kServerStopSeconds = 5;

// Families the private fontconfig admits; the generic names resolve to them in this order.
constexpr const char* kFontFamilies[] = {"DejaVu Sans", "DejaVu Sans Mono", "DejaVu Serif",
                                         "IPAGothic",   "IPAMincho",        "WenQuanYi Zen Hei"};

pid_t g_child = -1;

void ForwardSignal(int signal) {
    if (g_child > 0) kill(g_child, signal);
}

std::string FontsConf(const std::string& cacheDir) {
    std::string text =
        "<?xml version=\"1.0\"?>\n<fontconfig>\n"
        "  <dir>/usr/share/fonts</dir>\n"
        "  <cachedir>/var/cache/fontconfig</cachedir>\n"
        "  <cachedir>" +
        cacheDir +
        "</cachedir>\n"
        "  <selectfont>\n    <rejectfont><pattern/></rejectfont>\n    <acceptfont>\n";
    for (const char* family : kFontFamilies) {
        text += std::string("      <pattern><patelt name=\"family\"><string>") + family +
                "</string></patelt></pattern>\n";
    }
    text += "    </acceptfont>\n  </selectfont>\n";
    const std::pair<const char*, const char*> generics[] = {{"sans-serif", "DejaVu Sans"},
                                                            {"Sans", "DejaVu Sans"},
                                                            {"serif", "DejaVu Serif"},
                                                            {"monospace", "DejaVu Sans Mono"}};
    for (const auto& [generic, first] : generics) {
        text += std::string("  <alias binding=\"same\"><family>") + generic +
                "</family><prefer><family>" + first +
                "</family><family>IPAGothic</family><family>WenQuanYi Zen Hei</family>"
                "</prefer></alias>\n";
    }
    text +=
        "  <match target=\"font\">\n"
        "    <edit name=\"antialias\" mode=\"assign\"><bool>true</bool></edit>\n"
        "    <edit name=\"hinting\" mode=\"assign\"><bool>true</bool></edit>\n"
        "    <edit name=\"hintstyle\" mode=\"assign\"><const>hintslight</const></edit>\n"
        "    <edit name=\"rgba\" mode=\"assign\"><const>none</const></edit>\n"
        "  </match>\n</fontconfig>\n";
    return text;
}

// One MIT-MAGIC-COOKIE-1 entry for any address and display: the display number is only known
// once the server runs, and the server reads its cookies from the same file.
bool WriteAuthority(const std::string& path) {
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
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (fd < 0) return false;
    const bool ok = write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    return close(fd) == 0 && ok;
}

// Reads the display number that Xvfb writes once it accepts connections; -1 on failure.
int ReadDisplayNumber(int fd) {
    std::string text;
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::seconds(kServerStartSeconds);
    while (text.find('\n') == std::string::npos) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return -1;
        pollfd p{fd, POLLIN, 0};
        const int ready = poll(&p, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return -1;
        char buffer[32];
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n <= 0) return -1;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    char* end = nullptr;
    const long number = std::strtol(text.c_str(), &end, 10);
    return end != text.c_str() && number >= 0 && number < 65536 ? static_cast<int>(number) : -1;
}

pid_t StartServer(const std::string& authority, const std::string& log, int* display) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return -1;
    const pid_t pid = fork();
    if (pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(fds[1], 3);  // dup2 clears close-on-exec on the copy
        const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (out >= 0) {
            dup2(out, 1);
            dup2(out, 2);
        }
        execlp("Xvfb", "Xvfb", "-displayfd", "3", "-screen", "0", "1600x1200x24", "-dpi", "96",
               "-nolisten", "tcp", "-extension", "GLX", "-auth", authority.c_str(), "-noreset",
               nullptr);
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
void StopServer(pid_t pid) {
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

void SetEnvironment(const std::filesystem::path& root, int display, const char* suppressions) {
    const auto path = [&root](const char* name) { return (root / name).string(); };
    const std::pair<const char*, std::string> values[] = {
        {"DISPLAY", ":" + std::to_string(display)},
        {"XAUTHORITY", path("Xauthority")},
        {"GDK_BACKEND", "x11"},
        {"GTK_THEME", "Adwaita"},
        {"NO_AT_BRIDGE", "1"},
        {"GTK_A11Y", "none"},
        {"GTK_OVERLAY_SCROLLING", "0"},
        {"GSETTINGS_BACKEND", "memory"},
        {"GTK_IM_MODULE", "gtk-im-context-simple"},
        {"GIO_USE_VFS", "local"},
        {"GIO_USE_VOLUME_MONITOR", "unix"},
        {"DBUS_SESSION_BUS_ADDRESS", "unix:path=" + path("no-session-bus")},
        {"LANG", "C.UTF-8"},
        {"LC_ALL", "C.UTF-8"},
        {"XDG_RUNTIME_DIR", path("runtime")},
        {"XDG_CONFIG_HOME", path("config")},
        {"XDG_CACHE_HOME", path("cache")},
        {"XDG_DATA_HOME", path("data")},
        {"FONTCONFIG_FILE", path("fonts.conf")},
        {"CORVALITH_TEST_XSERVER", std::to_string(display)},
    };
    for (const auto& [name, value] : values) setenv(name, value.c_str(), 1);
    for (const char* name :
         {"LANGUAGE", "WAYLAND_DISPLAY", "GTK_MODULES", "GTK2_RC_FILES", "GTK_RC_FILES",
          "XMODIFIERS", "XDG_CONFIG_DIRS", "GDK_SCALE", "GDK_DPI_SCALE"}) {
        unsetenv(name);
    }
    // Only the GUI programs get the GLib/GTK/fontconfig leak suppressions.
    if (suppressions && *suppressions) {
        std::string options = std::getenv("LSAN_OPTIONS") ? std::getenv("LSAN_OPTIONS") : "";
        if (!options.empty()) options += ':';
        setenv("LSAN_OPTIONS", (options + "suppressions=" + suppressions).c_str(), 1);
    }
}

int RunProgram(char** argv) {
    g_child = fork();
    if (g_child == 0) {
        execvp(argv[0], argv);
        std::fprintf(stderr, "corvalith-xvfb-run: cannot run %s: %s\n", argv[0],
                     std::strerror(errno));
        _exit(127);
    }
    if (g_child < 0) return 127;
    int status = 0;
    while (waitpid(g_child, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return WEXITSTATUS(status);
}

bool MakeFolders(const std::filesystem::path& root) {
    for (const char* name : {"runtime", "config", "cache", "data", "fontconfig"}) {
        if (mkdir((root / name).c_str(), 0700) != 0) return false;
    }
    std::ofstream conf(root / "fonts.conf");
    conf << FontsConf((root / "fontconfig").string());
    return static_cast<bool>(conf.flush());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: corvalith-xvfb-run <program> [arguments...]\n");
        return 2;
    }
    std::string pattern =
        (std::filesystem::temp_directory_path() / "corvalith-gui-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        std::perror("corvalith-xvfb-run: mkdtemp");
        return 1;
    }
    const std::filesystem::path root = pattern;
    int status = 1;
    int display = -1;
    pid_t server = -1;
    if (!MakeFolders(root) || !WriteAuthority((root / "Xauthority").string())) {
        std::fprintf(stderr, "corvalith-xvfb-run: cannot prepare %s\n", root.c_str());
    } else if ((server = StartServer((root / "Xauthority").string(), (root / "Xvfb.log").string(),
                                     &display)) <= 0 ||
               display < 0) {
        std::fprintf(stderr, "corvalith-xvfb-run: Xvfb did not start (is it installed?)\n");
        std::ifstream log(root / "Xvfb.log");
        std::fprintf(stderr, "%s", std::string(std::istreambuf_iterator<char>(log), {}).c_str());
    } else {
        SetEnvironment(root, display, CORVALITH_GUI_LSAN_SUPPRESSIONS);
        struct sigaction action {};
        action.sa_handler = ForwardSignal;
        sigaction(SIGTERM, &action, nullptr);
        sigaction(SIGINT, &action, nullptr);
        sigaction(SIGHUP, &action, nullptr);
        status = RunProgram(argv + 1);
    }
    StopServer(server);
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
    return status;
}
