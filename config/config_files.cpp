/*
 * Picks the configuration folders from the environment, then reads, checks and replaces single
 * files. Reading and checking accept only regular files up to kMaxConfigFileSize, and failures
 * come back as a state or false, not as exceptions of their own.
 */
#include "config/config_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "platform/private_folders.h"
#include "util/atomic_file.h"

namespace {

// A descriptor closed when it goes.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    ~FileDescriptor() {
        if (m_fd >= 0) ::close(m_fd);
    }
    FileDescriptor(FileDescriptor const&) = delete;
    FileDescriptor& operator=(FileDescriptor const&) = delete;
    int Get() const { return m_fd; }

private:
    int m_fd;
};

// A relative value counts as unset: "conf" gives an empty string, and the caller goes on to its
// next choice.
std::string AbsoluteVariable(char const* name) {
    char const* value = std::getenv(name);
    return value != nullptr && value[0] == '/' ? std::string(value) : std::string();
}

std::string ParentFolder(std::string const& path) {
    std::string::size_type const slash = path.rfind('/');
    if (slash == std::string::npos || slash == 0) return "/";
    return path.substr(0, slash);
}

}  // namespace

std::string PdUserConfigFolder() {
    if (std::string folder = AbsoluteVariable("CORVALITH_USER_CONFIG_DIR"); !folder.empty())
        return folder;
    if (std::string xdg = AbsoluteVariable("XDG_CONFIG_HOME"); !xdg.empty())
        return xdg + "/corvalith";
    if (std::string home = AbsoluteVariable("HOME"); !home.empty())
        return home + "/.config/corvalith";
    return {};
}

std::string PdSystemConfigFolder() {
    if (std::string folder = AbsoluteVariable("CORVALITH_SYSTEM_CONFIG_DIR"); !folder.empty())
        return folder;
    return CORVALITH_SYSCONF_DIR;
}

PdConfigFileState_e PdReadConfigText(std::string const& path, std::string& text) {
    text.clear();
    // O_NOFOLLOW makes a link fail with an error other than ENOENT, hence Refused; O_NONBLOCK
    // keeps the open from waiting on a pipe without a writer.
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (fd.Get() < 0)
        return errno == ENOENT ? PdConfigFileState_e::Missing : PdConfigFileState_e::Refused;
    struct stat info {};
    // Measured through the descriptor, so the file checked is the one read even if the path is
    // replaced meanwhile.
    if (::fstat(fd.Get(), &info) != 0 || !S_ISREG(info.st_mode) ||
        static_cast<unsigned long long>(info.st_size) > kMaxConfigFileSize)
        return PdConfigFileState_e::Refused;
    char buffer[16384];
    for (;;) {
        ssize_t const got = ::read(fd.Get(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return PdConfigFileState_e::Refused;
        if (got == 0) break;
        text.append(buffer, static_cast<std::size_t>(got));
        // The file may have grown since it was measured.
        if (text.size() > kMaxConfigFileSize) {
            text.clear();
            return PdConfigFileState_e::Refused;
        }
    }
    return PdConfigFileState_e::Loaded;
}

bool PdMakeConfigFileUsable(std::string const& path, bool mayCreate) {
    struct stat info {};
    // lstat describes a link itself, so a link fails S_ISREG. The folder must be writable too,
    // because a write puts its temporary file there.
    if (::lstat(path.c_str(), &info) == 0)
        return S_ISREG(info.st_mode) &&
               static_cast<unsigned long long>(info.st_size) <= kMaxConfigFileSize &&
               ::access(path.c_str(), W_OK) == 0 && ::access(ParentFolder(path).c_str(), W_OK) == 0;
    if (errno != ENOENT || !mayCreate || !TvMakePrivateFolders(ParentFolder(path))) return false;
    // O_EXCL fails if the file appeared since the lstat, so the answer is then false.
    FileDescriptor fd(
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    return fd.Get() >= 0;
}

bool PdWriteConfigText(std::string const& path, std::string const& text, bool keepMode) {
    mode_t mode = 0600;
    struct stat info {};
    // The mask drops the file type bits: 0100640 becomes 0640. Without a regular file to copy
    // from, 0600 stays.
    if (keepMode && ::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode))
        mode = info.st_mode & 07777;
    return TvWriteFileAtomically(path, text, mode);
}
