#include "util/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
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

// The write through a temporary file; a mode the file system refuses fails it only when
// `modeRequired`.
bool ReplaceFile(std::string const& path, std::string const& bytes, mode_t mode,
                 bool modeRequired) {
    std::string temporary = path + ".XXXXXX";
    int const fd = mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) return false;
    bool const written =
        (fchmod(fd, mode) == 0 || !modeRequired) && TvWriteAll(fd, bytes) && fsync(fd) == 0;
    bool const closed = close(fd) == 0;
    if (written && closed && std::rename(temporary.c_str(), path.c_str()) == 0) return true;
    unlink(temporary.c_str());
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
