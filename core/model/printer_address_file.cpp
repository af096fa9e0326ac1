#include "core/model/printer_address_file.h"

#include "util/text.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr char kPrinterAddressFileName[] = "Corvalith 4080 Printer Driver Preferences";

// An open descriptor that is closed on every path.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (m_fd >= 0) ::close(m_fd);
    }
    int Get() const { return m_fd; }
    int Release() {
        const int fd = m_fd;
        m_fd = -1;
        return fd;
    }

private:
    int m_fd;
};

// Reads the lines of a descriptor, ended by a line feed or the end of the file. The stream
// owns the descriptor once it exists.
class LineReader {
public:
    explicit LineReader(FileDescriptor& fd) : m_file(::fdopen(fd.Get(), "r")) {
        if (m_file != nullptr) fd.Release();
    }
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;
    ~LineReader() {
        std::free(m_line);
        if (m_file != nullptr) std::fclose(m_file);
    }
    bool IsOpen() const { return m_file != nullptr; }
    // False at the end of the file or on a read error.
    bool Next(std::string& line) {
        const ssize_t length = ::getline(&m_line, &m_capacity, m_file);
        if (length < 0) return false;
        line.assign(m_line, static_cast<size_t>(length));
        if (!line.empty() && line.back() == '\n') line.pop_back();
        return true;
    }
    bool Failed() const { return std::ferror(m_file) != 0; }

private:
    std::FILE* m_file;
    char* m_line = nullptr;
    size_t m_capacity = 0;
};

// Any user who may read the file may also lock it: a lock held for ever must not stop a job,
// so the wait is bounded and a time-out fails like a missing file.
constexpr std::chrono::milliseconds kLockWait{1000};
constexpr std::chrono::milliseconds kLockRetry{10};

bool LockWithin(int fd, int lock) {
    const auto deadline = std::chrono::steady_clock::now() + kLockWait;
    for (;;) {
        if (::flock(fd, lock | LOCK_NB) == 0) return true;
        if (errno != EWOULDBLOCK && errno != EINTR) return false;
        if (std::chrono::steady_clock::now() >= deadline) {
            errno = ETIMEDOUT;
            return false;
        }
        std::this_thread::sleep_for(kLockRetry);
    }
}

int OpenLocked(const std::string& path, int flags, int lock) {
    FileDescriptor fd(::open(path.c_str(), flags | O_CLOEXEC));
    if (fd.Get() < 0 || !LockWithin(fd.Get(), lock)) return -1;
    return fd.Release();
}

// Opens the file for a rewrite and holds its exclusive lock. A writer that replaced the file
// while this one waited leaves the lock on a file no longer in place: then open it anew.
int OpenForRewrite(const std::string& path, bool& writable) {
    for (;;) {
        writable = true;
        int raw = OpenLocked(path, O_RDWR, LOCK_EX);
        if (raw < 0 && (errno == EACCES || errno == EROFS || errno == EPERM)) {
            writable = false;
            raw = OpenLocked(path, O_RDONLY, LOCK_EX);
        }
        if (raw < 0) return -1;
        FileDescriptor fd(raw);
        struct stat opened {};
        struct stat current {};
        if (::fstat(fd.Get(), &opened) != 0) return -1;
        if (::stat(path.c_str(), &current) != 0) {
            if (errno == ENOENT) return -1;
            continue;
        }
        if (opened.st_dev == current.st_dev && opened.st_ino == current.st_ino) return fd.Release();
    }
}

bool WriteAll(int fd, const std::string& content) {
    size_t done = 0;
    while (done < content.size()) {
        const ssize_t written = ::write(fd, content.data() + done, content.size() - done);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(written);
    }
    return true;
}

// Writes the content to a new file beside the old one and renames it over the old one, so a
// reader sees either file whole. Nothing when the folder allows no new file there.
std::optional<bool> ReplaceByRename(const std::string& path, int oldFd,
                                    const std::string& content) {
    struct stat old {};
    if (::fstat(oldFd, &old) != 0) return false;
    std::string temporary = path + ".XXXXXX";
    FileDescriptor fd(::mkostemp(temporary.data(), O_CLOEXEC));
    if (fd.Get() < 0) {
        if (errno == EACCES || errno == EPERM || errno == EROFS) return std::nullopt;
        return false;
    }
    // Keep the rights that let every user's settings application rewrite the file.
    if (::fchown(fd.Get(), old.st_uid, old.st_gid) != 0) {
        // Only the owner or root can give the file away; the mode below still applies.
    }
    const bool ok = ::fchmod(fd.Get(), old.st_mode & 07777) == 0 && WriteAll(fd.Get(), content) &&
                    ::fsync(fd.Get()) == 0 && ::close(fd.Release()) == 0 &&
                    ::rename(temporary.c_str(), path.c_str()) == 0;
    if (!ok) ::unlink(temporary.c_str());
    return ok;
}

bool ReplaceInPlace(int fd, const std::string& content) {
    return ::ftruncate(fd, 0) == 0 && ::lseek(fd, 0, SEEK_SET) == 0 && WriteAll(fd, content) &&
           ::fsync(fd) == 0;
}

bool IsStorableEntry(const std::string& key, const std::string& value) {
    return key.find_first_of("=\n\r") == std::string::npos && value.find('\n') == std::string::npos;
}

}  // namespace

std::string PdPrinterAddressFilePath() {
    if (const char* path = std::getenv(kPdPrinterAddressFileVariable); path && *path) return path;
    return std::string(CORVALITH_SYSCONF_DIR "/") + kPrinterAddressFileName;
}

bool ReadPreferencesValue(const std::string& path, const std::string& key, std::string& value) {
    FileDescriptor fd(OpenLocked(path, O_RDONLY, LOCK_SH));
    if (fd.Get() < 0) return false;
    LineReader reader(fd);
    if (!reader.IsOpen()) return false;
    std::string line;
    while (reader.Next(line)) {
        const size_t equals = line.find('=');
        if (equals == std::string::npos || line.compare(0, equals, key) != 0) continue;
        if (equals + 1 < line.size()) value = line.substr(equals + 1);
        return true;
    }
    return false;
}

bool WritePreferencesValue(const std::string& path, const std::string& key,
                           const std::string& value) {
    if (!IsStorableEntry(key, value)) return false;
    bool writable = false;
    FileDescriptor fd(OpenForRewrite(path, writable));
    if (fd.Get() < 0) return false;
    const int lockedFd = fd.Get();

    std::map<std::string, std::string> entries;
    {
        FileDescriptor readFd(::dup(lockedFd));
        if (readFd.Get() < 0) return false;
        LineReader reader(readFd);
        if (!reader.IsOpen()) return false;
        std::string line;
        while (reader.Next(line)) {
            const size_t equals = line.find('=');
            if (equals == std::string::npos) continue;
            entries[line.substr(0, equals)] = line.substr(equals + 1);
        }
        if (reader.Failed()) return false;
    }
    entries[key] = value;

    std::string content;
    for (const auto& [entryKey, entryValue] : entries) {
        content += entryKey;
        content += '=';
        content += entryValue;
        content += '\n';
    }
    if (const std::optional<bool> renamed = ReplaceByRename(path, lockedFd, content)) {
        return *renamed;
    }
    return writable && ReplaceInPlace(lockedFd, content);
}

bool PdSetPrinterMacAddress(const std::string& queue, const TvMacAddress& mac) {
    if (queue.empty()) return false;
    return WritePreferencesValue(PdPrinterAddressFilePath(), queue, TvMacAddressToString(mac));
}

bool PdGetPrinterMacAddress(const std::string& queue, TvMacAddress& mac) {
    if (queue.empty()) return false;
    std::string text;
    if (!ReadPreferencesValue(PdPrinterAddressFilePath(), queue, text)) return false;
    TvParseMacAddress(TvTrim(text), mac);
    return true;
}
