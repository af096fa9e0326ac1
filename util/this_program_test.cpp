/*
 * Compares the resolved paths with ones built here from the same /proc/self/exe link, then repeats
 * a call from another working folder to show that the result stays the same.
 */
#include "util/this_program.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace {

std::string ThisFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().string();
}

TEST(PathFromThisProgram, RelativePathsStartAtTheProgramsFolder) {
    const std::string folder = ThisFolder();
    // Expected start of the "../" case, whose result must have the step upward already folded
    // away.
    const std::string parent = std::filesystem::path(folder).parent_path().string();
    struct Case {
        const char* given;
        std::string expected;
    };
    const Case cases[] = {
        {"helper", folder + "/helper"},
        {"./sub/helper", folder + "/sub/helper"},
        {"../other/helper", parent + "/other/helper"},
        {"/usr/bin/env", "/usr/bin/env"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given);
        EXPECT_EQ(TvPathFromThisProgram(c.given), c.expected);
    }
}

TEST(PathFromThisProgram, TheWorkingFolderDoesNotMatter) {
    const std::string before = TvPathFromThisProgram("helper");
    const std::string cwd = std::filesystem::current_path().string();
    ASSERT_EQ(chdir("/"), 0);
    const std::string after = TvPathFromThisProgram("helper");
    // The working folder belongs to the whole process, so it is put back before the comparison.
    ASSERT_EQ(chdir(cwd.c_str()), 0);
    EXPECT_EQ(after, before);
}

}  // namespace
