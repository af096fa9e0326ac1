#pragma once
// Runs a PostScript program through Ghostscript without a display, as the tests' real check.

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "util/process_test_support.h"

struct GsResult {
    int status = -1;
    std::string output;  // standard output and error
};

inline bool HaveGhostscript() { return std::system("gs --version >/dev/null 2>&1") == 0; }

inline GsResult RunGhostscript(std::string const& program) {
    // ctest runs each test in its own process, several at once.
    auto const path = std::filesystem::path(testing::TempDir()) /
                      ("pdl_gs_test." + std::to_string(getpid()) + ".ps");
    std::ofstream(path, std::ios::binary) << program;
    GsResult result;
    result.status = TvTestRunCapturing(
        "gs -q -dNODISPLAY -dBATCH -dNOPAUSE -dSAFER " + path.string(), result.output);
    std::filesystem::remove(path);
    return result;
}
