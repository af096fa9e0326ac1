#include "platform/rpc_runtime_dir.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace {

std::string DefaultDir() {
    const char* xdg = std::getenv("XDG_RUNTIME_DIR");
    if (xdg && *xdg) return std::string(xdg) + "/corvalith";
    return "/tmp/corvalith-" + std::to_string(geteuid());
}

}  // namespace

std::optional<std::string> TvRpcRuntimeDir() {
    const char* override = std::getenv(kTvRpcRuntimeDirVariable);
    const std::string dir = override && *override ? std::string(override) : DefaultDir();
    if (mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) return std::nullopt;
    struct stat st {};
    if (lstat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return std::nullopt;
    if (st.st_uid != geteuid() || (st.st_mode & 07777) != 0700) return std::nullopt;
    return dir;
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
