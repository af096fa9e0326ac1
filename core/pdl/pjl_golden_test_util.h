#pragma once
// The golden PJL output that the export tests share: the default record's header for a job of
// another kind than PostScript (core/pdl/testdata).

#include <string>
#include <vector>

#include "util/testing/line_diff.h"

// What every header starts with for job "job" of user "user".
inline std::vector<std::string> const kPjlGoldenHeadLines = {
    "@PJL SET STRINGCODESET=UTF8", "@PJL SET QRCOETYPE=2", "@PJL SET USERNAME=\"user\"",
    "@PJL SET JOBNAME=\"job\""};

// The default record's setting lines after the head, in export order.
inline std::vector<std::string> PjlDefaultOtherJobLines() {
    return TvReadSourceLines("core/pdl/testdata/pjl_default_other_job.txt");
}

// The lines of an exported header, which ends each with CR LF: a last piece without one is marked.
inline std::vector<std::string> PjlOutputLines(std::string const& text) {
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t const end = text.find("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start) + " <no CR LF>");
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}
