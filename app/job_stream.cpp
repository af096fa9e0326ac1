/*
 * Reads a regular file through one buffer, keeping the position itself and not in the descriptor.
 * Open ends in Seek, which empties the buffer and sets the end and error flags anew. Window fills
 * the buffer when nothing is left in it, and Consume moves the buffer's start and the position
 * together. The position is thus the offset of the next byte not taken, which is where Fill reads
 * once the buffer has run out.
 */
#include "app/job_stream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "util/utf8_converter.h"

PdJobStream::~PdJobStream() {
    if (m_fd >= 0) ::close(m_fd);
}

bool PdJobStream::Open(wchar_t const* path) {
    if (path == nullptr) return false;
    TvUtf8Converter const utf8(path);
    return Open(utf8.c_str());
}

bool PdJobStream::Open(char const* path) {
    if (m_fd >= 0) ::close(m_fd);
    m_fd = -1;
    if (path == nullptr || path[0] == '\0') return false;
    // Non-blocking, so that opening a named pipe cannot wait for a writer.
    int const fd = ::open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return false;
    struct stat info = {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size < 0) {
        ::close(fd);
        return false;
    }
    m_fd = fd;
    m_nLength = static_cast<std::uint64_t>(info.st_size);
    return Seek(0);
}

bool PdJobStream::Seek(std::uint64_t position) {
    m_nBegin = m_nEnd = 0;
    m_bAtEnd = false;
    // The offset just past the last byte is allowed: in a 5-byte file 5 is the end and 6 fails.
    m_bFailed = m_fd < 0 || position > m_nLength;
    if (m_bFailed) return false;
    m_nPosition = position;
    m_bAtEnd = position == m_nLength;
    return true;
}

bool PdJobStream::Fill() {
    if (m_nBegin < m_nEnd) return true;
    if (!Good() || m_bAtEnd) return false;
    m_nBegin = m_nEnd = 0;
    ssize_t got;
    do {
        got = ::pread(m_fd, m_buffer, sizeof m_buffer, static_cast<off_t>(m_nPosition));
    } while (got < 0 && errno == EINTR);
    if (got < 0) {
        m_bFailed = true;
        return false;
    }
    if (got == 0) {
        // The file shrank since it was opened: it ends here.
        m_bAtEnd = true;
        return false;
    }
    m_nEnd = static_cast<std::size_t>(got);
    return true;
}

std::span<unsigned char const> PdJobStream::Window() {
    if (!Fill()) return {};
    return {m_buffer + m_nBegin, m_nEnd - m_nBegin};
}

void PdJobStream::Consume(std::size_t count) {
    count = std::min(count, m_nEnd - m_nBegin);
    m_nBegin += count;
    m_nPosition += count;
    // Set as the last byte is taken, so AtEnd needs no further read to become true.
    if (m_nBegin == m_nEnd && m_nPosition >= m_nLength) m_bAtEnd = true;
}
