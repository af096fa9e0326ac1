#include "util/atomic_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <utility>

bool TvWriteAll(int fd, std::string const& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t const written = write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        done += static_cast<std::size_t>(written);
    }
    return true;
}

namespace {

// A write's temporary file is `path` with this and six random characters; the write holds a lock
// on it until it is renamed or removed, so that a later write of the file knows one without a
// lock for what an interrupted write left behind.
constexpr char kTemporaryMark[] = ".saving-";
constexpr std::size_t kTemporaryRandom = 6;

std::string FolderOf(std::string const& path) {
    std::string::size_type const slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash + 1);
}

// Removes this user's temporary files of `path` that no write holds.
void RemoveLeftTemporaries(std::string const& path) {
    std::string const folder = FolderOf(path);
    std::string const prefix =
        path.substr(path.rfind('/') == std::string::npos ? 0 : path.rfind('/') + 1) +
        kTemporaryMark;
    DIR* const entries = opendir(folder.c_str());
    if (entries == nullptr) return;
    while (dirent const* entry = readdir(entries)) {
        std::string_view const name = entry->d_name;
        if (!name.starts_with(prefix) || name.size() != prefix.size() + kTemporaryRandom) continue;
        int const fd =
            openat(dirfd(entries), entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat info {};
        if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == geteuid() &&
            flock(fd, LOCK_EX | LOCK_NB) == 0)
            unlinkat(dirfd(entries), entry->d_name, 0);
        close(fd);
    }
    closedir(entries);
}

// Syncs the folder, so that a rename in it outlives a crash.
bool SyncFolder(std::string const& path) {
    int const fd = open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    bool const synced = fsync(fd) == 0;
    close(fd);
    return synced;
}

// The write through a temporary file; a mode the file system refuses fails it only when
// `modeRequired`.
bool ReplaceFile(std::string const& path, std::string const& bytes, mode_t mode,
                 bool modeRequired) {
    RemoveLeftTemporaries(path);
    std::string temporary = path + kTemporaryMark + std::string(kTemporaryRandom, 'X');
    int const fd = mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) return false;
    bool const written = flock(fd, LOCK_EX | LOCK_NB) == 0 &&
                         (fchmod(fd, mode) == 0 || !modeRequired) && TvWriteAll(fd, bytes) &&
                         fsync(fd) == 0;
    if (written && std::rename(temporary.c_str(), path.c_str()) == 0) {
        close(fd);
        return SyncFolder(path);
    }
    unlink(temporary.c_str());
    close(fd);
    return false;
}

}  // namespace

bool TvWriteFileAtomically(std::string const& path, std::string const& bytes) {
    mode_t const mask = umask(0);
    umask(mask);
    struct stat old {};
    mode_t const mode = stat(path.c_str(), &old) == 0 ? (old.st_mode & 07777) : (0666 & ~mask);
    return ReplaceFile(path, bytes, mode, false);
}

bool TvWriteFileAtomically(std::string const& path, std::string const& bytes, mode_t mode) {
    return ReplaceFile(path, bytes, mode, true);
}

int TvOpenRegularFile(char const* path, off_t* size) {
    // Non-blocking, so that a named pipe or a device cannot hold the open up.
    int const fd = open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return -1;
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size < 0) {
        close(fd);
        return -1;
    }
    if (size != nullptr) *size = info.st_size;
    return fd;
}

bool TvReadFileCapped(std::string const& path, std::size_t maxSize, std::string& bytes) {
    off_t size = 0;
    int const fd = TvOpenRegularFile(path.c_str(), &size);
    if (fd < 0) return false;
    bool ok = static_cast<unsigned long long>(size) <= maxSize;
    std::string content;
    if (ok) {
        content.resize(static_cast<std::size_t>(size));
        std::size_t done = 0;
        while (ok && done < content.size()) {
            ssize_t const got = read(fd, content.data() + done, content.size() - done);
            if (got < 0 && errno == EINTR) continue;
            ok = got > 0;
            if (ok) done += static_cast<std::size_t>(got);
        }
    }
    close(fd);
    if (ok) bytes = std::move(content);
    return ok;
}
