#include "filter/job_input.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "filter/line_reader.h"

namespace {

constexpr std::size_t kReadPiece = 65536;
// Binary data shows within the first bytes of a file that is not text.
constexpr std::size_t kBinaryProbe = 4096;

// Blanks, and the Ctrl-D that some applications send before and after a job.
bool IsBlank(char byte) {
    return byte == ' ' || byte == '\t' || byte == '\r' || byte == '\n' || byte == '\f' ||
           byte == '\v' || byte == '\x04';
}

// A control byte no PostScript text holds; ESC begins the UEL and PJL the filter drops.
bool IsBinary(unsigned char byte) {
    return (byte < 0x20 && !IsBlank(static_cast<char>(byte)) && byte != 0x1b) || byte == 0x7f;
}

// Looks for a byte outside comments and blanks, which marks a page, in text that grows between
// calls: each call goes on where the last one stopped.
class MarkScanner {
public:
    bool Found(std::string_view text) {
        while (!m_bFound && m_nAt < text.size()) {
            if (m_bInComment) {
                std::size_t const end =
                    m_nAt + FindLineEnd(text.data() + m_nAt, text.size() - m_nAt);
                m_bInComment = end == text.size();
                m_nAt = m_bInComment ? end : end + 1;
                continue;
            }
            char const byte = text[m_nAt++];
            m_bInComment = byte == '%';
            m_bFound = !m_bInComment && !IsBlank(byte);
        }
        return m_bFound;
    }

private:
    std::size_t m_nAt = 0;
    bool m_bInComment = false;
    bool m_bFound = false;
};

}  // namespace

PdJobInputKind_e PdClassifyJobStart(std::string const& start, bool whole) {
    std::string_view const text = start;
    std::size_t const first = text.find_first_not_of(" \t\r\n\f\v\x04");
    if (first == std::string_view::npos)
        return whole ? PdJobInputKind_e::Empty : PdJobInputKind_e::PostScript;
    std::string_view const rest = text.substr(first);
    if (rest.starts_with("%PDF-")) return PdJobInputKind_e::Pdf;
    if (!rest.starts_with("%!")) {
        std::string_view const probe = rest.substr(0, kBinaryProbe);
        if (std::any_of(probe.begin(), probe.end(),
                        [](char byte) { return IsBinary(static_cast<unsigned char>(byte)); }))
            return PdJobInputKind_e::Binary;
    }
    if (whole && !MarkScanner().Found(rest)) return PdJobInputKind_e::OnlyComments;
    return PdJobInputKind_e::PostScript;
}

PdJobInput::PdJobInput(std::FILE* source) : m_source(source) {
    // The stream's reads are of its buffer's size: the source's own buffer would only copy them.
    std::setvbuf(m_source, nullptr, _IONBF, 0);
    bool whole = false;
    MarkScanner marks;
    while (m_start.size() < kLookAhead) {
        std::size_t const filled = m_start.size();
        m_start.resize(filled + kReadPiece);
        std::size_t const got = std::fread(m_start.data() + filled, 1, kReadPiece, m_source);
        m_start.resize(filled + got);
        if (got == 0 || std::feof(m_source) || std::ferror(m_source)) {
            whole = true;
            break;
        }
        // A mark outside the comments makes it a job; the rest need not be read ahead.
        if (marks.Found(m_start) && m_start.size() >= kBinaryProbe) break;
    }
    m_kind = PdClassifyJobStart(m_start, whole);
}

PdJobInput::~PdJobInput() {
    if (m_stream != nullptr && m_stream != m_source) std::fclose(m_stream);
}

std::FILE* PdJobInput::Stream() {
    if (m_stream != nullptr) return m_stream;
    // A file is read again from its start; only a pipe's start is handed on from memory.
    if (std::fseek(m_source, 0, SEEK_SET) == 0) {
        m_start.clear();
        m_start.shrink_to_fit();
        m_stream = m_source;
        return m_stream;
    }
    cookie_io_functions_t const functions{&PdJobInput::Read, nullptr, nullptr, nullptr};
    m_stream = fopencookie(this, "rb", functions);
    // The stream's buffer, given (glibc sizes one of its own by the block size): reads of the
    // job's size go through in one call each. Unbuffered, the stream would call for every byte.
    m_buffer = std::make_unique<char[]>(kStreamBuffer);
    if (m_stream != nullptr) std::setvbuf(m_stream, m_buffer.get(), _IOFBF, kStreamBuffer);
    return m_stream;
}

ssize_t PdJobInput::Read(void* self, char* bytes, std::size_t size) {
    auto& input = *static_cast<PdJobInput*>(self);
    if (input.m_nServed < input.m_start.size()) {
        std::size_t const count = std::min(size, input.m_start.size() - input.m_nServed);
        std::memcpy(bytes, input.m_start.data() + input.m_nServed, count);
        input.m_nServed += count;
        if (input.m_nServed == input.m_start.size()) {
            input.m_start.clear();
            input.m_start.shrink_to_fit();
            input.m_nServed = 0;
        }
        return static_cast<ssize_t>(count);
    }
    std::size_t const got = std::fread(bytes, 1, size, input.m_source);
    if (got == 0 && std::ferror(input.m_source)) return -1;
    return static_cast<ssize_t>(got);
}
