// The main of every GUI test program (see wxUI/CorvalithGui.cmake).

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "wxUI/testing/gui_harness.h"

namespace {

// Runs this program again, with its original arguments, on a private X server.
int RerunUnderPrivateServer(const std::vector<std::string>& arguments) {
    char self[4096];
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) return 1;
    self[n] = '\0';
    std::vector<char*> argv{const_cast<char*>(CORVALITH_XVFB_RUN), self};
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        argv.push_back(const_cast<char*>(arguments[i].c_str()));
    }
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    std::perror(CORVALITH_XVFB_RUN);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv, argv + argc);
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    if (!std::getenv("CORVALITH_TEST_XSERVER")) return RerunUnderPrivateServer(arguments);
    return guitest::RunAllTests(argc, argv);
}
