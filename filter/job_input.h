#pragma once
// The job's input, told apart by its start: a PostScript job, or input with nothing to print
// (empty, or only comments), a PDF file, a PCL job or binary data, none of which the filter
// sends to the printer. A DOS EPS file (a binary header naming its PostScript section and its
// previews) is its PostScript section. The start is read ahead, up to kLookAhead bytes, and
// handed on with the rest.

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

enum class PdJobInputKind_e {
    PostScript,
    Empty,         // no byte at all
    OnlyComments,  // comments and blanks, nothing that marks a page
    Pdf,           // a "%PDF-" header
    Pcl,           // a PCL escape sequence or a PCL XL stream header
    Binary,        // control bytes where a PostScript job has text
};

class PdJobInput {
public:
    // Reads the start of `source`, which the caller keeps open while the stream is used.
    explicit PdJobInput(std::FILE* source);
    ~PdJobInput();
    PdJobInput(PdJobInput const&) = delete;
    PdJobInput& operator=(PdJobInput const&) = delete;

    PdJobInputKind_e Kind() const { return m_kind; }
    // The whole input from its start (of a DOS EPS file, its PostScript section): a file read
    // again, a pipe with the bytes read ahead first; null when it cannot be made.
    std::FILE* Stream();

    // Input whose first this many bytes hold only comments is taken as a job.
    static constexpr std::size_t kLookAhead = 1048576;

private:
    static ssize_t Read(void* self, char* bytes, std::size_t size);
    // Reads ahead after the bytes already read, up to kLookAhead; true at the end of the input.
    bool ReadAhead();
    // Keeps the DOS EPS file's PostScript section only; true at the end of it.
    bool KeepPostScriptSection(bool whole);

    static constexpr std::size_t kStreamBuffer = 131072;

    std::FILE* m_source;
    std::unique_ptr<char[]> m_buffer;
    std::FILE* m_stream = nullptr;
    std::string m_start;
    std::size_t m_nServed = 0;
    // What the stream may still give of a DOS EPS file's section, which ends before the input.
    std::optional<std::uint64_t> m_nSectionLeft;
    PdJobInputKind_e m_kind = PdJobInputKind_e::PostScript;
};

// What the start of a job says it is; `whole` when it is the whole input. A UEL and PJL lines
// before it are passed over: they may announce any language.
PdJobInputKind_e PdClassifyJobStart(std::string const& start, bool whole);

// Where a DOS EPS file's PostScript section lies, from its 30-byte binary header.
struct PdDosEpsSection {
    std::uint32_t offset;
    std::uint32_t length;
};
// The section the header at the start names; none without the header or for a section that
// overlaps it or is empty.
std::optional<PdDosEpsSection> PdFindDosEpsSection(std::string_view start);
