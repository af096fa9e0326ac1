#pragma once
// The filter's output: every byte of the printer job goes through WriteOut, which remembers a
// failed write so that the job ends with an error status instead of a silently truncated job.

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

struct PdJobOutput {
    std::FILE* stream = stdout;
    bool failed = false;
};

// Writes the bytes; false (and the output marked failed) when not all were written. A null
// pointer writes nothing and returns false. Callers may go on: the output keeps the failure.
bool WriteOut(PdJobOutput& out, char const* bytes, std::size_t length);
bool WriteOut(PdJobOutput& out, std::string_view text);
// ESC "%-12345X@PJL" LF, the body unchanged, "@PJL ENTER LANGUAGE = POSTSCRIPT" LF.
void WritePjlJobHeader(PdJobOutput& out, std::string const& body);
// LF, then ESC "%-12345X".
void WritePjlJobEnd(PdJobOutput& out);
