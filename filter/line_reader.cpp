#include "filter/line_reader.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

// Every read goes to a boundary of this many bytes: the kernel copies into a buffer that is not
// on one about four times as slowly.
constexpr std::size_t kReadAlignment = 64;
// The read buffer: room to align the read, a comment line not yet ended, a read, and the UEL
// bytes held before and released after it.
constexpr std::size_t kBufferSize =
    kReadAlignment + LineReader::kCommentLimit + LineReader::kReadSize + 2 * UelFilter::kHeldLimit;

char* AlignedStart(char* storage) {
    auto const address = reinterpret_cast<std::uintptr_t>(storage);
    return storage + (kReadAlignment - address % kReadAlignment) % kReadAlignment;
}

bool IsLineEnd(char byte) { return byte == '\r' || byte == '\n'; }

}  // namespace

std::size_t FindLineEnd(char const* bytes, std::size_t count) {
    // Searched in growing blocks: a short line costs little, a long one runs at memchr's speed.
    std::size_t block = 256;
    for (std::size_t at = 0; at < count;
         at += block, block = std::min<std::size_t>(block * 2, 65536)) {
        std::size_t const size = std::min(block, count - at);
        auto const* lf = static_cast<char const*>(std::memchr(bytes + at, '\n', size));
        std::size_t const beforeLf =
            lf != nullptr ? static_cast<std::size_t>(lf - (bytes + at)) : size;
        auto const* cr = static_cast<char const*>(std::memchr(bytes + at, '\r', beforeLf));
        if (cr != nullptr) return static_cast<std::size_t>(cr - bytes);
        if (lf != nullptr) return static_cast<std::size_t>(lf - bytes);
    }
    return count;
}

LineReader::LineReader(std::FILE* input, PdJobOutput& out)
    : m_input(input),
      m_out(out),
      m_storage(new char[kBufferSize + kReadAlignment - 1]),
      m_buffer(AlignedStart(m_storage.get())) {}

bool LineReader::Fill() {
    if (m_bEnd) return false;
    std::size_t const unread = m_nEnd - m_nStart;
    // The held UEL bytes go before the new ones when they turn out to be job bytes.
    std::size_t const front =
        (kReadAlignment - (unread + m_uel.Held()) % kReadAlignment) % kReadAlignment;
    if (unread > 0 && m_nStart != front)
        std::memmove(m_buffer + front, m_buffer + m_nStart, unread);
    m_nStart = front;
    m_nEnd = front + unread;
    char* const at = m_buffer + m_nEnd + m_uel.Held();
    std::size_t const got = std::fread(at, 1, kReadSize, m_input);
    if (got == 0 || std::feof(m_input) || std::ferror(m_input)) m_bEnd = true;
    m_nEnd += m_uel.Filter(m_buffer + m_nEnd, at, got);
    if (m_bEnd) m_nEnd += m_uel.Release(m_buffer + m_nEnd);
    return true;
}

void LineReader::BeginHold() {
    m_held.clear();
    m_bHolding = true;
    m_bSpilled = false;
}

void LineReader::EndHold(bool release) {
    if (release) WriteOut(m_out, m_held);
    m_held.clear();
    m_held.shrink_to_fit();
    m_bHolding = false;
    m_bSpilled = false;
}

void LineReader::Pass(std::size_t length, bool keep) {
    if (length == 0) return;
    if (!keep && m_bHolding && !m_bSpilled) {
        if (m_held.size() + length <= kHoldLimit) {
            m_held.append(m_buffer + m_nStart, length);
        } else {
            WriteOut(m_out, m_held);
            m_held.clear();
            m_bSpilled = true;
        }
    }
    keep = keep || (m_bHolding && m_bSpilled);
    if (keep) WriteOut(m_out, m_buffer + m_nStart, length);
    m_bLineStart = IsLineEnd(m_buffer[m_nStart + length - 1]);
    m_nStart += length;
}

// The first "%" at a line start, or `end`.
char const* LineReader::FindCommentStart(char const* begin, char const* end) const {
    for (char const* at = begin; at < end; ++at) {
        at = static_cast<char const*>(std::memchr(at, '%', static_cast<std::size_t>(end - at)));
        if (at == nullptr) return end;
        if (at == begin ? m_bLineStart : IsLineEnd(at[-1])) return at;
    }
    return end;
}

PdJobLine LineReader::NextCommentLine(bool keep) {
    if (m_nLine > 0) FinishLine(keep);
    for (;;) {
        char const* const begin = m_buffer + m_nStart;
        char const* const end = m_buffer + m_nEnd;
        char const* const start = FindCommentStart(begin, end);
        Pass(static_cast<std::size_t>(start - begin), keep);
        std::size_t const available = static_cast<std::size_t>(end - start);
        if (available == 0) {
            if (!Fill()) return {};
            continue;
        }
        if (available < 2 && !m_bEnd) {
            // The end flag tells the loop.
            (void)Fill();
            continue;
        }
        if (available < 2 || start[1] != '%') {
            Pass(1, keep);
            continue;
        }
        std::size_t const looked = std::min(available, kCommentLimit);
        std::size_t const lineEnd = FindLineEnd(start, looked);
        if (lineEnd == looked && looked < kCommentLimit && !m_bEnd) {
            // The end flag tells the loop.
            (void)Fill();
            continue;
        }
        m_nLine = lineEnd < looked ? lineEnd + 1 : looked;
        m_bCut = lineEnd == looked && looked == kCommentLimit;
        return {start, m_nLine, !m_bCut};
    }
}

void LineReader::FinishLine(bool keep) {
    if (m_nLine == 0) return;
    Pass(m_nLine, keep);
    m_nLine = 0;
    if (!m_bCut) return;
    m_bCut = false;
    for (;;) {
        if (m_nStart == m_nEnd && !Fill()) return;
        std::size_t const unread = m_nEnd - m_nStart;
        std::size_t const lineEnd = FindLineEnd(m_buffer + m_nStart, unread);
        Pass(std::min(lineEnd + 1, unread), keep);
        if (lineEnd < unread) return;
    }
}
