#pragma once
// Runs a PostScript program through Ghostscript without a display, as the tests' real check.

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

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
    std::string const command =
        "gs -q -dNODISPLAY -dBATCH -dNOPAUSE -dSAFER " + path.string() + " 2>&1";
    GsResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe != nullptr) {
        std::array<char, 4096> buffer;
        std::size_t n = 0;
        while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
            result.output.append(buffer.data(), n);
        }
        int const status = pclose(pipe);
        result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::filesystem::remove(path);
    return result;
}
