// A test program run directly, not by ctest, takes ctest's environment from the build folder's
// test-environment.cmake (cmake/TestEnvironment.cmake), so that it never reads the machine's
// installed driver either. What the caller set already stays.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace {

constexpr char kFileName[] = "test-environment.cmake";
constexpr std::string_view kStart = "set(ENV{";
constexpr std::string_view kValueStart = "} [==[";
constexpr std::string_view kEnd = "]==])";

void SetFrom(std::ifstream& in) {
    for (std::string line; std::getline(in, line);) {
        std::size_t const nameEnd = line.find(kValueStart);
        if (!line.starts_with(kStart) || !line.ends_with(kEnd) || nameEnd == std::string::npos)
            continue;
        std::size_t const valueStart = nameEnd + kValueStart.size();
        std::string const name = line.substr(kStart.size(), nameEnd - kStart.size());
        std::string const value = line.substr(valueStart, line.size() - kEnd.size() - valueStart);
        ::setenv(name.c_str(), value.c_str(), 0);
    }
}

// Before every other static initialiser: one of them reads the configured defaults.
__attribute__((constructor(101))) void TakeTheTestEnvironment() {
    std::error_code error;
    std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return;
    while (folder.has_relative_path()) {
        folder = folder.parent_path();
        if (std::ifstream in(folder / kFileName); in) return SetFrom(in);
    }
}

}  // namespace
