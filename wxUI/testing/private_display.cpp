/*
 * Replaces the running process with the launcher unless the environment variable is set, so
 * whatever the program did before the call is lost.
 */
#include "wxUI/testing/private_display.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

bool TvEnsurePrivateDisplay(const std::vector<std::string>& arguments, bool shared) {
    if (std::getenv("CORVALITH_TEST_XSERVER")) return true;
    char self[4096];
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) return false;
    // readlink writes no terminator, hence the byte held back above.
    self[n] = '\0';
    std::vector<char*> argv{const_cast<char*>(CORVALITH_XVFB_RUN)};
    if (shared) argv.push_back(const_cast<char*>("--shared"));
    argv.push_back(self);
    // Starts at 1 because self already takes the program name's place.
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        argv.push_back(const_cast<char*>(arguments[i].c_str()));
    }
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    std::perror(CORVALITH_XVFB_RUN);
    return false;
}
