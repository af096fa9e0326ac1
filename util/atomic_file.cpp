#include "util/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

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

bool TvWriteFileAtomically(std::string const& path, std::string const& bytes) {
    std::string pattern = path + ".XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    int const fd = mkstemp(name.data());
    if (fd < 0) return false;
    // The file keeps its mode; a new one gets what an ordinary create would give it.
    mode_t const mask = umask(0);
    umask(mask);
    struct stat old {};
    fchmod(fd, stat(path.c_str(), &old) == 0 ? (old.st_mode & 07777) : (0666 & ~mask));
    bool const written = TvWriteAll(fd, bytes) && fsync(fd) == 0;
    bool const closed = close(fd) == 0;
    if (written && closed && std::rename(name.data(), path.c_str()) == 0) return true;
    unlink(name.data());
    return false;
}

bool TvReadFileCapped(std::string const& path, std::size_t maxSize, std::string& bytes) {
    int const fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat info {};
    bool ok = fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size >= 0 &&
              static_cast<unsigned long long>(info.st_size) <= maxSize;
    std::string content;
    if (ok) {
        content.resize(static_cast<std::size_t>(info.st_size));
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
