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

constexpr char kBlanks[] = " \t\r\n\f\v\x04";
constexpr std::string_view kUel = "\x1b%-12345X";

// The text after the blanks, the UELs and the PJL lines at its start.
std::string_view AfterJobHeader(std::string_view text) {
    for (;;) {
        std::size_t const first = text.find_first_not_of(kBlanks);
        if (first == std::string_view::npos) return {};
        text.remove_prefix(first);
        if (text.starts_with(kUel)) {
            text.remove_prefix(kUel.size());
        } else if (text.starts_with("@PJL")) {
            std::size_t const end = FindLineEnd(text.data(), text.size());
            text.remove_prefix(end == text.size() ? end : end + 1);
        } else {
            return text;
        }
    }
}

// Signatures of other languages than PostScript.
struct Signature {
    std::string_view start;
    PdJobInputKind_e kind;
};
constexpr Signature kSignatures[] = {
    {"%PDF-", PdJobInputKind_e::Pdf},
    // Every PCL job begins with an escape sequence, its reset ESC E most of all.
    {"\x1b", PdJobInputKind_e::Pcl},
    {") HP-PCL XL", PdJobInputKind_e::Pcl},
};

constexpr std::string_view kDosEpsMagic = "\xC5\xD0\xD3\xC6";
constexpr std::size_t kDosEpsHeader = 30;

std::uint32_t LittleEndian32(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 4; i-- > 0;)
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

}  // namespace

std::optional<PdDosEpsSection> PdFindDosEpsSection(std::string_view start) {
    if (start.size() < kDosEpsHeader || !start.starts_with(kDosEpsMagic)) return std::nullopt;
    PdDosEpsSection const section{LittleEndian32(start, 4), LittleEndian32(start, 8)};
    if (section.offset < kDosEpsHeader || section.length == 0) return std::nullopt;
    return section;
}

PdJobInputKind_e PdClassifyJobStart(std::string const& start, bool whole) {
    std::string_view const rest = AfterJobHeader(start);
    if (rest.empty()) return whole ? PdJobInputKind_e::Empty : PdJobInputKind_e::PostScript;
    for (Signature const& signature : kSignatures)
        if (rest.starts_with(signature.start)) return signature.kind;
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
    bool whole = ReadAhead();
    if (PdFindDosEpsSection(m_start)) whole = KeepPostScriptSection(whole);
    m_kind = PdClassifyJobStart(m_start, whole);
}

bool PdJobInput::ReadAhead() {
    MarkScanner marks;
    while (m_start.size() < kLookAhead) {
        std::size_t const filled = m_start.size();
        m_start.resize(filled + kReadPiece);
        std::size_t const got = std::fread(m_start.data() + filled, 1, kReadPiece, m_source);
        m_start.resize(filled + got);
        if (got == 0 || std::feof(m_source) || std::ferror(m_source)) return true;
        // A mark outside the comments makes it a job; the rest need not be read ahead.
        if (marks.Found(m_start) && m_start.size() >= kBinaryProbe) return false;
    }
    return false;
}

bool PdJobInput::KeepPostScriptSection(bool whole) {
    PdDosEpsSection const section = *PdFindDosEpsSection(m_start);
    // The bytes before the section (the header, maybe a preview) are passed over.
    std::uint64_t skip = section.offset;
    while (skip > m_start.size() && !whole) {
        skip -= m_start.size();
        m_start.clear();
        whole = ReadAhead();
    }
    m_start.erase(0, static_cast<std::size_t>(std::min<std::uint64_t>(skip, m_start.size())));
    if (!whole && m_start.size() < section.length) whole = ReadAhead();
    m_nSectionLeft = section.length;
    if (m_start.size() < section.length) return whole;
    m_start.resize(section.length);
    return true;
}

PdJobInput::~PdJobInput() {
    if (m_stream != nullptr && m_stream != m_source) std::fclose(m_stream);
}

std::FILE* PdJobInput::Stream() {
    if (m_stream != nullptr) return m_stream;
    // A file is read again from its start; only a pipe's start, or a section, is handed on from
    // memory.
    if (!m_nSectionLeft && std::fseek(m_source, 0, SEEK_SET) == 0) {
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
    std::optional<std::uint64_t>& left = input.m_nSectionLeft;
    if (left) size = static_cast<std::size_t>(std::min<std::uint64_t>(size, *left));
    if (size == 0) return 0;
    if (input.m_nServed < input.m_start.size()) {
        std::size_t const count = std::min(size, input.m_start.size() - input.m_nServed);
        std::memcpy(bytes, input.m_start.data() + input.m_nServed, count);
        input.m_nServed += count;
        if (left) *left -= count;
        if (input.m_nServed == input.m_start.size()) {
            input.m_start.clear();
            input.m_start.shrink_to_fit();
            input.m_nServed = 0;
        }
        return static_cast<ssize_t>(count);
    }
    std::size_t const got = std::fread(bytes, 1, size, input.m_source);
    if (got == 0 && std::ferror(input.m_source)) return -1;
    if (left) *left -= got;
    return static_cast<ssize_t>(got);
}
