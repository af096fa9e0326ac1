#include "core/features/configured_defaults.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/features/feature_definitions.h"
#include "util/testing/temp_dir.h"

namespace {

class ConfiguredDefaults : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(m_tmp.Path().empty());
        m_path = std::filesystem::path(m_tmp.Path()) / "defaults.conf";
        std::ofstream(m_path, std::ios::binary);
    }
    // Where no file is installed the defaults go back to the built-in ones.
    void TearDown() override { (void)PdLoadConfiguredDefaults(PdConfiguredDefaultsPath()); }
    void Write(std::string const& text) { std::ofstream(m_path, std::ios::binary) << text; }

    TvTestTempDir m_tmp{"corvalith-defaults"};
    std::filesystem::path m_path;
};

TEST_F(ConfiguredDefaults, DefinitionsShowTheConfiguredTexts) {
    Write(
        "# test values\r\nAccountTrackPassword=acct1\r\nWaitModePassword=wait2\n"
        "SnmpV12ReadCommunityName=community\nSnmpV3ReadUserAuthPw=auth=with=equals\n"
        "SnmpV3ReadUserPrivPw=\nUnknown=x\nno equals sign\n");
    ASSERT_TRUE(PdLoadConfiguredDefaults(m_path.c_str()));
    EXPECT_STREQ(gc_dfAccountTrackPassword.defaultText, "acct1");
    EXPECT_STREQ(gc_dfWaitModePassword.defaultText, "wait2");
    EXPECT_STREQ(gc_dfSnmpV12ReadCommunityName.defaultText, "community");
    EXPECT_STREQ(gc_dfSnmpV3ReadUserAuthPw.defaultText, "auth=with=equals");
    EXPECT_STREQ(gc_dfSnmpV3ReadUserPrivPw.defaultText, "");
}

TEST_F(ConfiguredDefaults, ALongValueIsCutAndAMissingFileLeavesEmptyTexts) {
    Write("AccountTrackPassword=" + std::string(400, 'x') + "\n");
    ASSERT_TRUE(PdLoadConfiguredDefaults(m_path.c_str()));
    EXPECT_EQ(std::string(gc_dfAccountTrackPassword.defaultText),
              std::string(PdConfiguredDefaultSize - 1, 'x'));
    std::filesystem::remove(m_path);
    EXPECT_FALSE(PdLoadConfiguredDefaults(m_path.c_str()));
    EXPECT_STREQ(gc_dfAccountTrackPassword.defaultText, "");
    EXPECT_STREQ(gc_dfWaitModePassword.defaultText, "");
}

}  // namespace
