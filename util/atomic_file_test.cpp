#include "util/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

class AtomicFileTest : public ::testing::Test {
protected:
    AtomicFileTest() {
        std::string pattern = (fs::temp_directory_path() / "atomic-XXXXXX").string();
        m_dir = mkdtemp(pattern.data());
    }
    ~AtomicFileTest() override { fs::remove_all(m_dir); }
    std::size_t Entries() const {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(m_dir), {}));
    }
    fs::path m_dir;
};

TEST_F(AtomicFileTest, ReplacesWholeKeepingTheModeAndLeavesNothingBesideIt) {
    std::string const path = (m_dir / "settings.pdcfg").string();
    ASSERT_TRUE(TvWriteFileAtomically(path, "first"));
    chmod(path.c_str(), 0640);
    ASSERT_TRUE(TvWriteFileAtomically(path, "second, longer"));
    std::string bytes;
    ASSERT_TRUE(TvReadFileCapped(path, 100, bytes));
    EXPECT_EQ(bytes, "second, longer");
    struct stat info {};
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(Entries(), 1u);
}

TEST_F(AtomicFileTest, AFailedWriteLeavesWhatWasThere) {
    fs::create_directory(m_dir / "taken.pdcfg");
    std::ofstream(m_dir / "taken.pdcfg" / "inside") << "kept";
    EXPECT_FALSE(TvWriteFileAtomically((m_dir / "taken.pdcfg").string(), "new"));
    EXPECT_EQ(Entries(), 1u) << "no temporary file stays";
    EXPECT_TRUE(fs::exists(m_dir / "taken.pdcfg" / "inside"));
    EXPECT_FALSE(TvWriteFileAtomically((m_dir / "missing" / "x.pdcfg").string(), "new"));
}

TEST_F(AtomicFileTest, ReadsRefuseLargeAndOddFiles) {
    std::string const path = (m_dir / "f").string();
    std::ofstream(path) << std::string(101, 'x');
    std::string bytes = "unchanged";
    EXPECT_FALSE(TvReadFileCapped(path, 100, bytes));
    EXPECT_EQ(bytes, "unchanged");
    EXPECT_TRUE(TvReadFileCapped(path, 101, bytes));
    EXPECT_EQ(bytes.size(), 101u);
    EXPECT_FALSE(TvReadFileCapped(m_dir.string(), 100, bytes)) << "a folder";
    EXPECT_FALSE(TvReadFileCapped((m_dir / "none").string(), 100, bytes));
}

}  // namespace
