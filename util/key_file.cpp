#include "util/key_file.h"

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

// The group the driver's keys are installed readable by.
constexpr char kKeyGroup[] = "lp";
constexpr char kReinstall[] =
    "sudo apt-get install --reinstall -o Dpkg::Options::=--force-confmiss corvalith";

std::string ThisUser() {
    passwd const* const user = ::getpwuid(::geteuid());
    return user != nullptr ? user->pw_name : "uid " + std::to_string(::geteuid());
}

// Whether the user is the key group's own user or one of its members.
bool InKeyGroup(std::string const& user) {
    group const* const keys = ::getgrnam(kKeyGroup);
    if (keys == nullptr) return false;
    if (user == kKeyGroup) return true;
    for (char** member = keys->gr_mem; member != nullptr && *member != nullptr; ++member)
        if (user == *member) return true;
    passwd const* const entry = ::getpwnam(user.c_str());
    return entry != nullptr && entry->pw_gid == keys->gr_gid;
}

TvKeyFileFault_e FaultOfError(int error) {
    return error == ENOENT || error == ENOTDIR ? TvKeyFileFault_e::Missing
                                               : TvKeyFileFault_e::Unreadable;
}

}  // namespace

std::FILE* TvOpenKeyFile(std::string const& path, int extraFlags, struct stat& info,
                         TvKeyFileFault_e& fault) {
    fault = TvKeyFileFault_e::None;
    int const fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | extraFlags);
    if (fd < 0) {
        fault = FaultOfError(errno);
        return nullptr;
    }
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        fault = TvKeyFileFault_e::NotRegular;
        ::close(fd);
        return nullptr;
    }
    std::FILE* const file = ::fdopen(fd, "rb");
    if (file == nullptr) {
        fault = TvKeyFileFault_e::Unreadable;
        ::close(fd);
    }
    return file;
}

TvKeyFileFault_e TvProbeKeyFile(std::string const& path) {
    struct stat info {};
    TvKeyFileFault_e fault = TvKeyFileFault_e::None;
    if (std::FILE* const file = TvOpenKeyFile(path, 0, info, fault)) std::fclose(file);
    return fault;
}

std::string TvKeyFileFaultText(std::string const& path, char const* what, TvKeyFileFault_e fault) {
    std::string const named = std::string("the driver's ") + what + " " + path;
    switch (fault) {
        case TvKeyFileFault_e::None:
            return {};
        case TvKeyFileFault_e::Missing:
            return named +
                   " is missing; the administrator installs the driver again, which puts "
                   "it back: " +
                   kReinstall;
        case TvKeyFileFault_e::Unreadable: {
            std::string const user = ThisUser();
            std::string const said =
                "the user " + user + ", whom this program runs as, may not read " + named;
            if (user == "root" || InKeyGroup(user))
                return said + "; the administrator gives it to root and the group " + kKeyGroup +
                       ": sudo chown root:" + kKeyGroup + " " + path + " && sudo chmod 0640 " +
                       path;
            return said + ", which the group " + kKeyGroup +
                   " reads; the administrator adds the user to that group: sudo adduser " + user +
                   " " + kKeyGroup;
        }
        case TvKeyFileFault_e::NotRegular:
            return named +
                   " is not a regular file (a FIFO, a device or a folder) and is not read; the "
                   "administrator replaces it with the driver's own: sudo rm " +
                   path + ", then " + kReinstall;
        case TvKeyFileFault_e::NotAKey:
            return named +
                   " holds no key of the driver's; the administrator replaces it with the "
                   "driver's own: sudo rm " +
                   path + ", then " + kReinstall;
    }
    return {};
}
