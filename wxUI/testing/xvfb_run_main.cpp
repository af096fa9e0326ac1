// corvalith-xvfb-run [--shared] <program> [arguments...]
//
// Runs one GUI program on an X server of its own: a private Xvfb (found through -displayfd, no
// TCP, a fresh authorisation cookie) and a fixed environment (theme, fonts, locale, input method,
// temporary XDG folders), so that parallel test processes never share focus, input or settings
// and text metrics are the same on every machine. The server and the folders go when the program
// ends; the program's exit status is the launcher's.
//
// With --shared the server comes from the build's pool of displays (display_pool.h): no other
// program uses it meanwhile, and it is in its first state, but it was started before and stays
// for the next program. The folders are the program's own either way.

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "util/testing/temp_dir.h"
#include "wxUI/testing/display_pool.h"
#include "wxUI/testing/xvfb_server.h"

namespace {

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

void SetEnvironment(const std::filesystem::path& root, int display, const std::string& authority,
                    const char* suppressions) {
    const auto path = [&root](const char* name) { return (root / name).string(); };
    const std::pair<const char*, std::string> values[] = {
        {"DISPLAY", ":" + std::to_string(display)},
        {"XAUTHORITY", authority},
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

// The program dies with the launcher, and holds the shared display's slot (lock) as long as it
// lives.
int RunProgram(char** argv, int lock) {
    g_child = fork();
    if (g_child == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (lock >= 0) fcntl(lock, F_SETFD, 0);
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

// The shared displays of a build live beside its launcher.
std::filesystem::path PoolFolder() {
    char self[4096];
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) return {};
    self[n] = '\0';
    return std::filesystem::path(self).parent_path() / "shared-displays";
}

int main(int argc, char** argv) {
    const bool shared = argc > 1 && std::strcmp(argv[1], "--shared") == 0;
    char** program = argv + 1 + (shared ? 1 : 0);
    if (*program == nullptr) {
        std::fprintf(stderr, "usage: corvalith-xvfb-run [--shared] <program> [arguments...]\n");
        return 2;
    }
    const TvTestTempDir folder("corvalith-gui");
    if (folder.Path().empty()) {
        std::perror("corvalith-xvfb-run: mkdtemp");
        return 1;
    }
    const std::filesystem::path root = folder.Path();
    const std::string ownAuthority = (root / "Xauthority").string();
    int status = 1;
    PoolDisplay pooled;
    pid_t server = -1;
    int display = -1;
    if (!MakeFolders(root)) {
        std::fprintf(stderr, "corvalith-xvfb-run: cannot prepare %s\n", root.c_str());
    } else if (shared && AcquirePoolDisplay(PoolFolder(), &pooled)) {
        display = pooled.display;
    } else if (!WriteXAuthority(ownAuthority)) {
        std::fprintf(stderr, "corvalith-xvfb-run: cannot prepare %s\n", root.c_str());
    } else if ((server = StartXvfb(ownAuthority, (root / "Xvfb.log").string(), false, &display)) <=
                   0 ||
               display < 0) {
        std::fprintf(stderr, "corvalith-xvfb-run: Xvfb did not start (is it installed?)\n");
        std::ifstream log(root / "Xvfb.log");
        std::fprintf(stderr, "%s", std::string(std::istreambuf_iterator<char>(log), {}).c_str());
        display = -1;
    }
    if (display >= 0) {
        SetEnvironment(root, display, pooled.lock >= 0 ? pooled.authority : ownAuthority,
                       CORVALITH_GUI_LSAN_SUPPRESSIONS);
        struct sigaction action {};
        action.sa_handler = ForwardSignal;
        sigaction(SIGTERM, &action, nullptr);
        sigaction(SIGINT, &action, nullptr);
        sigaction(SIGHUP, &action, nullptr);
        status = RunProgram(program, pooled.lock);
    }
    if (pooled.lock >= 0) ReleasePoolDisplay(&pooled);
    StopXvfb(server);
    return status;
}
