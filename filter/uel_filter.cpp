/*
 * Bytes outside an open sequence are copied in bulk up to the next escape. From there Step takes
 * them singly: a byte extends the newest open sequence, an escape opens another, and anything else
 * releases all that is held. Completing a nested sequence pops it, so the one around it carries on
 * with the next byte. Held bytes are not stored, since the levels suffice to write them again from
 * the constant. Release must follow the last Filter call, or an unfinished tail is lost.
 */
#include "filter/uel_filter.h"

#include <cstring>
#include <string_view>

namespace {

constexpr std::string_view sc_sUel{"\x1b%-12345X"};
constexpr char kEscape = sc_sUel[0];

}  // namespace

std::uint8_t& UelFilter::Level(std::size_t index) {
    return m_levels[(m_nFirst + index) % m_levels.size()];
}

std::size_t UelFilter::Filter(char* to, char const* from, std::size_t count) {
    char* out = to;
    char const* in = from;
    char const* const end = from + count;
    while (in < end) {
        if (m_nDepth == 0) {
            auto const* escape = static_cast<char const*>(
                std::memchr(in, kEscape, static_cast<std::size_t>(end - in)));
            char const* const stop = escape != nullptr ? escape : end;
            // Source and target may overlap, hence memmove; while they coincide nothing needs
            // copying.
            if (out != in) std::memmove(out, in, static_cast<std::size_t>(stop - in));
            out += stop - in;
            in = stop;
            if (escape == nullptr) break;
        }
        out = Step(*in++, out);
    }
    return static_cast<std::size_t>(out - to);
}

std::size_t UelFilter::Release(char* to) {
    char* out = to;
    for (std::size_t index = 0; index < m_nDepth; ++index) out = WriteLevel(index, out);
    m_nDepth = 0;
    m_nCommitted = 0;
    m_nHeld = 0;
    return static_cast<std::size_t>(out - to);
}

char* UelFilter::Step(char byte, char* out) {
    if (m_nDepth > 0 && byte == sc_sUel[Level(m_nDepth - 1)]) {
        if (m_nHeld == kHeldLimit) out = CommitOldest(out);
        std::uint8_t& top = Level(m_nDepth - 1);
        ++m_nHeld;
        if (++top < sc_sUel.size()) return out;
        ++m_nDropped;
        bool const committed = m_nDepth == 1 && m_nCommitted > 0;
        // A nested sequence held all nine bytes. If three bytes of the last open one are already
        // written, only six were held, and its level returns to three, so a further 12345X is
        // dropped too.
        m_nHeld -= sc_sUel.size() - (m_nDepth == 1 ? m_nCommitted : 0);
        // Written bytes stay: the sequence they begin must never complete in the output.
        if (committed)
            top = static_cast<std::uint8_t>(m_nCommitted);
        else
            --m_nDepth;
        return out;
    }
    if (byte == kEscape) {
        if (m_nHeld == kHeldLimit) out = CommitOldest(out);
        ++m_nDepth;
        Level(m_nDepth - 1) = 1;
        ++m_nHeld;
        return out;
    }
    // No open sequence can take the byte: every held byte is an ordinary job byte.
    out += Release(out);
    *out++ = byte;
    return out;
}

char* UelFilter::WriteLevel(std::size_t index, char* out) {
    std::size_t const skip = index == 0 ? m_nCommitted : 0;
    std::size_t const length = Level(index);
    std::memcpy(out, sc_sUel.data() + skip, length - skip);
    return out + (length - skip);
}

// Writes the two oldest open sequences: the oldest can then never complete, the second becomes
// the oldest, with all its bytes written.
char* UelFilter::CommitOldest(char* out) {
    // With 4096 bytes held as 1365 three-byte openings and one escape, this writes two openings
    // and leaves 4090 held. A second sequence surely exists at the limit, as each holds at most
    // eight bytes.
    out = WriteLevel(0, out);
    m_nHeld -= Level(0) - m_nCommitted;
    m_nFirst = (m_nFirst + 1) % m_levels.size();
    --m_nDepth;
    m_nCommitted = 0;
    out = WriteLevel(0, out);
    m_nCommitted = Level(0);
    m_nHeld -= m_nCommitted;
    return out;
}
