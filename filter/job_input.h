#pragma once
// The job's input, told apart by its start: a PostScript job, or input with nothing to print
// (empty, or only comments), a PDF file or binary data, none of which the filter sends to the
// printer. The start is read ahead, up to kLookAhead bytes, and handed on with the rest.

#include <sys/types.h>

#include <cstddef>
#include <cstdio>
#include <memory>
#include <string>

enum class PdJobInputKind_e {
    PostScript,
    Empty,         // no byte at all
    OnlyComments,  // comments and blanks, nothing that marks a page
    Pdf,           // a "%PDF-" header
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
    // The whole input from its start: a file read again, a pipe with the bytes read ahead
    // first; null when it cannot be made.
    std::FILE* Stream();

    // Input whose first this many bytes hold only comments is taken as a job.
    static constexpr std::size_t kLookAhead = 1048576;

private:
    static ssize_t Read(void* self, char* bytes, std::size_t size);

    static constexpr std::size_t kStreamBuffer = 131072;

    std::FILE* m_source;
    std::unique_ptr<char[]> m_buffer;
    std::FILE* m_stream = nullptr;
    std::string m_start;
    std::size_t m_nServed = 0;
    PdJobInputKind_e m_kind = PdJobInputKind_e::PostScript;
};

// What the start of a job says it is; `whole` when it is the whole input.
PdJobInputKind_e PdClassifyJobStart(std::string const& start, bool whole);
