// The main of every GUI test program (see wxUI/CorvalithGui.cmake).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "wxUI/testing/gui_harness.h"
#include "wxUI/testing/private_display.h"

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv, argv + argc);
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    // ctest starts many of these processes: a server from the pool spares each the start.
    if (!TvEnsurePrivateDisplay(arguments, true)) return 1;
    return guitest::RunAllTests(argc, argv);
}
