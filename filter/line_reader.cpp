#include "filter/line_reader.h"

#include <cstring>

std::size_t FindLineEnd(char const* bytes, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        if (bytes[i] == '\r' || bytes[i] == '\n') return i;
    }
    return count;
}

LineReader::LineReader(std::FILE* input, PdJobOutput& out) : m_input(input), m_out(out) {}

void LineReader::StoreLine(char const* bytes, std::size_t length) {
    // A zero after the line lets C text functions stop at its end.
    if (m_line.size() < length + 1) m_line.resize(length + 1);
    std::memcpy(m_line.data(), bytes, length);
    m_line[length] = 0;
}

PdJobLine LineReader::ReadLine(bool directOutput) {
    bool passingThrough = false;
    for (;;) {
        if (m_nConsumed > m_nFilled) return {};
        std::size_t const unread = m_nFilled - m_nConsumed;
        char const* const start = m_buffer.data() + m_nConsumed;
        std::size_t const end = FindLineEnd(start, unread);
        if (end < unread) {
            std::size_t const length = end + 1;
            if (passingThrough) {
                WriteOut(m_out, start, length);
                m_nConsumed += length;
                passingThrough = false;
                continue;
            }
            StoreLine(start, length);
            m_nConsumed += length;
            return {m_line.data(), length};
        }
        if (unread > 0 && m_nConsumed > 0) std::memmove(m_buffer.data(), start, unread);
        m_nFilled = unread;
        m_nConsumed = 0;
        if (m_bEnd) {
            if (m_nFilled == 0) return {};
            if (passingThrough) {
                WriteOut(m_out, m_buffer.data(), m_nFilled);
                m_nFilled = 0;
                return {};
            }
            StoreLine(m_buffer.data(), m_nFilled);
            PdJobLine const last{m_line.data(), m_nFilled};
            m_nFilled = 0;
            return last;
        }
        if (directOutput && m_nFilled > sc_nPassThroughSize) {
            WriteOut(m_out, m_buffer.data(), m_nFilled);
            m_nFilled = 0;
            passingThrough = true;
        }
        if (m_buffer.size() < m_nFilled + sc_nReadSize) m_buffer.resize(m_nFilled + sc_nReadSize);
        std::size_t const got = std::fread(m_buffer.data() + m_nFilled, 1, sc_nReadSize, m_input);
        m_nFilled += got;
        if (got == 0 || std::feof(m_input) || std::ferror(m_input)) m_bEnd = true;
    }
}
