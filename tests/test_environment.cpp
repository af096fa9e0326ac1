// A test program run directly, not by ctest, runs itself again through the build folder's
// launcher (scripts/test-home, with the build's test-environment), as ctest runs it, so that it
// never touches the user's home nor reads the machine's installed driver either.

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr char kLauncher[] = "test-home";
constexpr char kEnvironment[] = "test-environment";
constexpr char kFolderVariable[] = "CORVALITH_TEST_HOME";

void RunThrough(fs::path const& folder, std::string self, char** argv) {
    std::string launcher = (folder / kLauncher).string();
    std::string option = "--environment";
    std::string environment = (folder / kEnvironment).string();
    std::vector<char*> arguments{launcher.data(), option.data(), environment.data(), self.data()};
    for (char** argument = argv + 1; *argument != nullptr; ++argument)
        arguments.push_back(*argument);
    arguments.push_back(nullptr);
    ::execv(launcher.c_str(), arguments.data());
    std::fprintf(stderr, "cannot run %s: %s\n", launcher.c_str(), std::strerror(errno));
    std::_Exit(127);
}

// Before every other static initialiser: one of them reads the configured defaults. glibc
// hands the program's arguments to its initialisers. The launcher marks the processes it runs;
// a program outside a build folder stays as it is.
__attribute__((constructor(101))) void TakeTheTestEnvironment(int, char** argv, char**) {
    if (std::getenv(kFolderVariable) != nullptr) return;
    std::error_code error;
    fs::path const self = fs::read_symlink("/proc/self/exe", error);
    if (error) return;
    for (fs::path folder = self; folder.has_relative_path();) {
        folder = folder.parent_path();
        if (fs::exists(folder / kEnvironment, error))
            return RunThrough(folder, self.string(), argv);
    }
}

}  // namespace
