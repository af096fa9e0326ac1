#pragma once
// Lines of a job file as the plug-in job processing reads them: each keeps its line end, a pair
// of line-end bytes counting as one, and only its first bytes are kept.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/job_stream.h"

// More than any marker the job processing looks for needs; the rest of a longer line is
// skipped, so that a file without line ends is never held in memory.
inline constexpr std::size_t kJobLineKeptBytes = 8192;

// Reads the next line, its line end included: up to the first CR or LF, and the byte after it
// too when that is CR or LF. At the end of the file the line is the rest of it. Returns the
// number of bytes the line spans in the file (0 at the end); `line` keeps at most
// kJobLineKeptBytes of them.
std::size_t ReadJobLine(std::vector<unsigned char>& line, PdJobStream& stream);

// Whether the line is at least as long as the text and begins with it, byte for byte.
bool LineStartsWith(std::vector<unsigned char> const& line, std::string_view text);

// The job's own PJL header from the stream's position: the lines from one that begins with
// ESC "%-12345X@PJL" up to and including the "@PJL ENTER LANGUAGE" line, each taken up to a
// zero byte, read while the position is below 1 MiB. Empty when the first line read does not
// begin the header.
std::string ReadPjlHeader(PdJobStream& stream);
// The same from the start of the file at the path; empty when it cannot be read.
std::string ReadPjlHeaderFromFile(wchar_t const* path);

// The limit below which a job's header and its settings comments are looked for.
inline constexpr std::uint64_t kJobHeaderScanLimit = 1048576;
