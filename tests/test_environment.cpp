// A test program run directly, not by ctest, takes ctest's environment from the build folder's
// test-environment.cmake (cmake/TestEnvironment.cmake), so that it never reads the machine's
// installed driver either. What the caller set already stays. Then it runs itself again through
// scripts/test-home, as ctest runs it, so that it never touches the user's home either.

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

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

// The launcher marks the processes it runs; a program the source tree is not known to stays.
void RunInAFolderOfItsOwn(std::string const& self, char** argv) {
    char const* source = std::getenv("CORVALITH_SOURCE_DIR");
    if (std::getenv("CORVALITH_TEST_HOME") != nullptr || source == nullptr) return;
    std::string launcher = std::string(source) + "/scripts/test-home";
    std::string program = self;
    std::vector<char*> arguments{launcher.data(), program.data()};
    for (char** argument = argv + 1; *argument != nullptr; ++argument)
        arguments.push_back(*argument);
    arguments.push_back(nullptr);
    ::execv(launcher.c_str(), arguments.data());
    std::fprintf(stderr, "cannot run %s: %s\n", launcher.c_str(), std::strerror(errno));
    std::_Exit(127);
}

// Before every other static initialiser: one of them reads the configured defaults. glibc
// hands the program's arguments to its initialisers.
__attribute__((constructor(101))) void TakeTheTestEnvironment(int, char** argv, char**) {
    std::error_code error;
    std::filesystem::path const self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return;
    for (std::filesystem::path folder = self; folder.has_relative_path();) {
        folder = folder.parent_path();
        if (std::ifstream in(folder / kFileName); in) {
            SetFrom(in);
            return RunInAFolderOfItsOwn(self.string(), argv);
        }
    }
}

}  // namespace
