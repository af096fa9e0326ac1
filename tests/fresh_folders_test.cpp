// Each case's configuration and data folders are its own: new, empty, inside the test process's
// folder and not the launcher's own, and those of the case before are gone, in any order.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr char const* kFolderVariables[] = {"XDG_CONFIG_HOME", "XDG_DATA_HOME",
                                            "CORVALITH_SYSTEM_CONFIG_DIR"};

std::vector<std::string>& FoldersOfCasesBefore() {
    static std::vector<std::string> s_folders;
    return s_folders;
}

void ExpectFoldersOfItsOwnAndFillThem() {
    char const* base = std::getenv("CORVALITH_TEST_HOME");
    ASSERT_NE(base, nullptr) << "not run by scripts/test-home";
    for (std::string const& before : FoldersOfCasesBefore())
        EXPECT_FALSE(fs::exists(before)) << before << " of a case before";
    for (char const* name : kFolderVariables) {
        char const* value = std::getenv(name);
        ASSERT_NE(value, nullptr) << name;
        fs::path const folder(value);
        EXPECT_EQ(folder.parent_path(), fs::path(base)) << name;
        EXPECT_TRUE(fs::is_directory(folder)) << name;
        EXPECT_TRUE(fs::is_empty(folder)) << name;
        EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all) << name;
        for (std::string const& before : FoldersOfCasesBefore())
            EXPECT_NE(folder.string(), before) << name;
        std::ofstream(folder / "written") << name;
        FoldersOfCasesBefore().push_back(folder.string());
    }
}

TEST(FreshFolders, TheFirstCaseGetsItsOwn) { ExpectFoldersOfItsOwnAndFillThem(); }
TEST(FreshFolders, TheSecondCaseGetsItsOwn) { ExpectFoldersOfItsOwnAndFillThem(); }
TEST(FreshFolders, TheThirdCaseGetsItsOwn) { ExpectFoldersOfItsOwnAndFillThem(); }

}  // namespace
