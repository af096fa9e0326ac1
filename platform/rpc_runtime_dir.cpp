#include "platform/rpc_runtime_dir.h"

#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <mutex>
#include <set>

#include "platform/log.h"

namespace {

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string HomeDir() {
    if (std::string home = Variable("HOME"); !home.empty()) return home;
    const passwd* pw = getpwuid(geteuid());
    return pw && pw->pw_dir ? pw->pw_dir : "";
}

// Creates the folder when missing; true when it is a real folder owned by this user with mode
// 0700, so that no other user can reach or plant a socket in it.
bool IsPrivateDir(const std::string& dir) {
    if (mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) return false;
    struct stat st {};
    return lstat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == geteuid() &&
           (st.st_mode & 07777) == 0700;
}

// Says once per folder and process why it is not used.
void ReportRefused(const std::string& dir, const std::string& instead) {
    static std::mutex s_mutex;
    static std::set<std::string> s_reported;
    const std::lock_guard lock(s_mutex);
    if (!s_reported.insert(dir).second) return;
    std::string message =
        "refusing the runtime folder " + dir + ": it must be a folder of this user with mode 0700";
    message += instead.empty() ? "; no service can be reached" : "; using " + instead;
    TvLogAlert(message);
}

// The folder in the home directory, whose parents only this user can change.
std::optional<std::string> HomeFallback() {
    const std::string home = HomeDir();
    if (home.empty()) return std::nullopt;
    const std::string cache = home + "/.cache";
    if (mkdir(cache.c_str(), 0700) != 0 && errno != EEXIST) return std::nullopt;
    const std::string dir = cache + "/corvalith-runtime";
    if (!IsPrivateDir(dir)) return std::nullopt;
    return dir;
}

}  // namespace

std::optional<std::string> TvRpcRuntimeDir() {
    if (const std::string dir = Variable(kTvRpcRuntimeDirVariable); !dir.empty()) {
        if (IsPrivateDir(dir)) return dir;
        ReportRefused(dir, {});
        return std::nullopt;
    }
    if (const std::string xdg = Variable("XDG_RUNTIME_DIR"); !xdg.empty()) {
        const std::string dir = xdg + "/corvalith";
        if (IsPrivateDir(dir)) return dir;
        ReportRefused(dir, {});
        return std::nullopt;
    }
    // A shared temporary folder, where another user may have made the name first.
    std::string temporary = Variable("TMPDIR");
    if (temporary.empty()) temporary = "/tmp";
    const std::string dir = temporary + "/corvalith-" + std::to_string(geteuid());
    if (IsPrivateDir(dir)) return dir;
    const std::optional<std::string> fallback = HomeFallback();
    ReportRefused(dir, fallback.value_or(""));
    return fallback;
}

std::optional<std::string> TvRpcSocketPath(const std::string& name) {
    if (name.empty() || name.find_first_of(std::string("/\0", 2)) != std::string::npos ||
        name == "." || name == "..") {
        return std::nullopt;
    }
    const std::optional<std::string> dir = TvRpcRuntimeDir();
    if (!dir) return std::nullopt;
    std::string path = *dir + "/" + name;
    if (path.size() >= sizeof(sockaddr_un{}.sun_path)) return std::nullopt;
    return path;
}
