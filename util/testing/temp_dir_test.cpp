#include "util/testing/temp_dir.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

TEST(TvTestTempDir, AFreshPrivateFolderGoneWithEverythingInIt) {
    std::string path;
    {
        TvTestTempDir const first("temp-dir");
        TvTestTempDir const second("temp-dir");
        path = first.Path();
        ASSERT_FALSE(path.empty());
        EXPECT_NE(path, second.Path());
        EXPECT_NE(std::filesystem::path(path).filename().string().find("temp-dir-"),
                  std::string::npos);
        struct stat info {};
        ASSERT_EQ(stat(path.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0700u);
        std::filesystem::create_directory(path + "/inner");
        std::ofstream(path + "/inner/file") << "x";
    }
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(TvTestTempDir, WritesAFileWithTheExactBytes) {
    TvTestTempDir const dir("temp-dir");
    std::string const bytes("a\r\n\0b", 5);
    std::string const file = dir.Write("job", bytes);
    EXPECT_EQ(file, dir.Path() + "/job");
    std::ifstream in(file, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), bytes);
    EXPECT_EQ(dir.Write("job", ""), file) << "written again, empty";
    EXPECT_EQ(std::filesystem::file_size(file), 0u);
    EXPECT_EQ(dir.Write("no-such-folder/job", "x"), "");
}

}  // namespace
