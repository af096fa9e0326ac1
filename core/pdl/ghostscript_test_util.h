#pragma once
// Runs a PostScript program through Ghostscript without a display, as the tests' real check.

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "util/process_test_support.h"
#include "util/testing/temp_dir.h"

struct GsResult {
    int status = -1;
    std::string output;  // standard output and error
};

inline bool HaveGhostscript() { return std::system("gs --version >/dev/null 2>&1") == 0; }

inline GsResult RunGhostscript(std::string const& program) {
    TvTestTempDir const folder("pdl-gs-test");
    std::string const path = folder.Write("program.ps", program);
    GsResult result;
    if (path.empty()) return result;
    result.status =
        TvTestRunCapturing("gs -q -dNODISPLAY -dBATCH -dNOPAUSE -dSAFER " + path, result.output);
    return result;
}
