#pragma once
// Drops the Universal Exit Language sequence ESC "%-12345X" from the job's own bytes: inside a
// job it would end the PostScript for the printer and let PJL of the job's own override the
// header the filter writes. Dropping one may join the bytes around it into a new sequence, so
// the removal repeats as if it ran over the whole job until none is left. The bytes of a
// sequence that may still complete are held back, at most kHeldLimit of them; beyond that
// the oldest are written, and a sequence they begin loses the bytes that would complete it.

#include <array>
#include <cstddef>
#include <cstdint>

class UelFilter {
public:
    // Filters `count` bytes at `from` into `to` and returns how many it wrote there. `to` may be
    // `from` when nothing is held, else at least Held() bytes before it.
    std::size_t Filter(char* to, char const* from, std::size_t count);
    // At the end of the job: writes the held bytes to `to` and returns their number.
    std::size_t Release(char* to);

    std::size_t Held() const { return m_nHeld; }
    std::uint64_t Dropped() const { return m_nDropped; }

    static constexpr std::size_t kHeldLimit = 4096;

private:
    std::uint8_t& Level(std::size_t index);
    char* Step(char byte, char* out);
    char* WriteLevel(std::size_t index, char* out);
    char* CommitOldest(char* out);

    // The open sequences, oldest first, as the number of their bytes seen: a ring of which at
    // most kHeldLimit + 1 are used (every open sequence but a committed one holds a byte).
    std::array<std::uint8_t, 2 * kHeldLimit> m_levels{};
    std::size_t m_nFirst = 0;
    std::size_t m_nDepth = 0;
    std::size_t m_nCommitted = 0;  // bytes of the oldest open sequence already written
    std::size_t m_nHeld = 0;
    std::uint64_t m_nDropped = 0;
};
