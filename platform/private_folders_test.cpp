/*
 * Runs the function on real folders below a temporary one and compares their permission bits, then
 * checks that a file is refused both as the folder itself and as a parent.
 */
#include "platform/private_folders.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "util/testing/temp_dir.h"

namespace {

mode_t PrivateFolderMode(std::string const& path) {
    struct stat info {};
    // A failed stat gives 0, which none of the expectations accepts.
    if (::stat(path.c_str(), &info) != 0) return 0;
    return info.st_mode & 07777;
}

TEST(PrivateFolders, TheFolderIsMadeOrTightenedTo0700AndItsParentsThatExistStay) {
    TvTestTempDir const folder("private-folders");
    ASSERT_FALSE(folder.Path().empty());
    std::string const base = folder.Path();
    ASSERT_EQ(::chmod(base.c_str(), 0755), 0);
    struct Case {
        char const* name;
        mode_t before;  // 0: missing
    } const kCases[] = {
        {"missing", 0},           {"left open by an older version", 0755},
        {"group-readable", 0750}, {"private already", 0700},
        {"closed", 0500},
    };
    for (Case const& c : kCases) {
        std::string const path = base + "/" + c.name + "/corvalith";
        std::string const parent = base + "/" + c.name;
        if (c.before != 0) {
            ASSERT_EQ(::mkdir(parent.c_str(), 0755), 0);
            ASSERT_EQ(::mkdir(path.c_str(), c.before), 0);
            // The umask may cut the mode given to mkdir, so the exact starting mode is set again.
            ASSERT_EQ(::chmod(path.c_str(), c.before), 0);
        }
        EXPECT_TRUE(TvMakePrivateFolders(path)) << c.name;
        EXPECT_EQ(PrivateFolderMode(path), 0700u) << c.name;
        // A parent made by the test keeps 0755; in the "missing" case the function makes it, with
        // 0700.
        EXPECT_EQ(PrivateFolderMode(parent), c.before != 0 ? 0755u : 0700u) << c.name;
    }
    EXPECT_EQ(PrivateFolderMode(base), 0755u) << "a folder above that existed stays";
}

TEST(PrivateFolders, AFileInThePathIsNoFolder) {
    TvTestTempDir const folder("private-folders-file");
    ASSERT_FALSE(folder.Path().empty());
    std::string const file = folder.Path() + "/file";
    std::ofstream(file) << "x";
    EXPECT_FALSE(TvMakePrivateFolders(file));
    // Here stat fails with ENOTDIR and not ENOENT, so no folder is attempted.
    EXPECT_FALSE(TvMakePrivateFolders(file + "/below"));
}

}  // namespace
