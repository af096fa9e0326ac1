#pragma once
// A job file read from a position onwards, for the job processing of a plug-in host: regular
// files only (a pipe or device could keep a call waiting), read in blocks of 2048 bytes.

#include <cstddef>
#include <cstdint>
#include <span>

class PdJobStream {
public:
    static constexpr std::size_t kBlockSize = 2048;

    PdJobStream() = default;
    ~PdJobStream();
    PdJobStream(PdJobStream const&) = delete;
    PdJobStream& operator=(PdJobStream const&) = delete;

    // False when the path names no readable regular file.
    [[nodiscard]] bool Open(wchar_t const* path);
    [[nodiscard]] bool Open(char const* path);
    bool IsOpen() const { return m_fd >= 0; }
    // The file's length when it was opened.
    std::uint64_t Length() const { return m_nLength; }
    std::uint64_t Position() const { return m_nPosition; }
    // False after a read error; a new Seek clears it.
    bool Good() const { return m_fd >= 0 && !m_bFailed; }
    bool AtEnd() const { return m_bAtEnd; }
    // Moves to the offset; false (and not good) beyond the file's length.
    [[nodiscard]] bool Seek(std::uint64_t position);
    // The bytes read ahead and not yet taken, one block read when there are none; empty at the
    // end or after an error.
    std::span<unsigned char const> Window();
    // Takes `count` bytes of the window.
    void Consume(std::size_t count);

private:
    [[nodiscard]] bool Fill();

    int m_fd = -1;
    std::uint64_t m_nLength = 0;
    std::uint64_t m_nPosition = 0;
    bool m_bFailed = false;
    bool m_bAtEnd = false;
    unsigned char m_buffer[kBlockSize] = {};
    std::size_t m_nBegin = 0;  // unread bytes of the buffer: [m_nBegin, m_nEnd)
    std::size_t m_nEnd = 0;
};
