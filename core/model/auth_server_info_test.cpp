#include "core/model/auth_server_info.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// Puts a value of the processor's order at an offset of the raw block.
template <typename T>
void Put(PdAuthServerInfo::Bytes_t& raw, size_t offset, T value) {
    std::memcpy(raw.data() + offset, &value, sizeof value);
}

TEST(AuthServerInfo, DefaultBlockAndReset) {
    PdAuthServerInfo info;
    PdAuthServerInfo::Bytes_t expected{};
    expected[0] = 1;
    EXPECT_EQ(info.Bytes(), expected);

    info.SetAuthenticationType(4);
    info.SetScreenId("a screen id longer than sixteen");
    EXPECT_EQ(info.ScreenId(), "a screen id long");
    info.SetServers({PdAuthServer{3, "x"}});
    info.SetRenewal(1, false);
    info.SetValid(true);
    PdResetAuthServerInfo(&info);
    EXPECT_EQ(info.Bytes(), expected);
    EXPECT_TRUE(info.IsChanged() && info.IsValid()) << "the flags stay";
}

TEST(AuthServerInfo, RawBlockCountsAreClamped) {
    PdAuthServerInfo::Bytes_t raw{};
    raw.fill(0x41);
    Put<uint64_t>(raw, 45, 7);
    Put<uint64_t>(raw, 18185, 1000);
    PdAuthServerInfo info;
    info = raw;
    EXPECT_EQ(info.Bytes()[kPdAuthServerInfoSize - 1], 0);
    EXPECT_EQ(info.ScreenId(), std::string(16, 'A')) << "no terminator stored";
    EXPECT_EQ(info.GetControlCount(), 0u);
    std::vector<PdAuthServerControl> controls;
    info.GetControls(controls);
    EXPECT_EQ(controls.size(), kPdAuthMaxControls);
    std::vector<PdAuthServerControl*> pointers;
    info.GetControlPointers(pointers);
    EXPECT_EQ(pointers.size(), kPdAuthMaxControls);
    std::vector<PdAuthServer> servers;
    info.GetServers(servers);
    EXPECT_EQ(servers.size(), kPdAuthMaxServers);
    EXPECT_EQ(controls[0].Id(), std::string(16, 'A'));
    EXPECT_EQ(controls[0].TextValue(), std::string(120, 'A'));

    Put<uint64_t>(raw, 45, 6);
    info = raw;
    EXPECT_EQ(info.GetControlCount(), 6u);
    info.SetControls(std::vector<PdAuthServerControl>(8));
    EXPECT_EQ(info.GetControlCount(), 6u);
}

TEST(AuthServerInfo, RenewalMarksChanges) {
    PdAuthServerInfo info;
    info.SetRenewal(0, false);
    EXPECT_FALSE(info.IsChanged());
    info.SetRenewal(2, false);
    EXPECT_TRUE(info.IsChanged());
    EXPECT_EQ(info.Renewal(), 2u);
    info.ClearRenewal();
    EXPECT_FALSE(info.IsChanged());
    EXPECT_EQ(info.Renewal(), 0u);
    info.SetRenewal(0, true);
    EXPECT_TRUE(info.IsChanged());
}

}  // namespace
