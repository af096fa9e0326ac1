/*
 * Polls a pipe's count of unread bytes every few milliseconds until it is zero or the time is up.
 */
#include "filter/status_read.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <sys/stat.h>

namespace {

constexpr int kPollMilliseconds = 5;

bool Unread(int fd) {
    int bytes = 0;
    return ::ioctl(fd, FIONREAD, &bytes) == 0 && bytes > 0;
}

}  // namespace

bool PdAwaitStatusRead(int fd, std::chrono::milliseconds bound) {
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISFIFO(info.st_mode)) return true;
    auto const end = std::chrono::steady_clock::now() + bound;
    while (Unread(fd)) {
        // Checked after the count, so an empty pipe gives true even with a zero bound.
        if (std::chrono::steady_clock::now() >= end) return false;
        ::poll(nullptr, 0, kPollMilliseconds);
    }
    return true;
}
