#include "core/model/auth_server_info_stored.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "util/base64.h"

namespace {

TEST(UserAuthenticationSettings, TheDefaultIsVersionOneAndZeros) {
    PdAuthServerInfo::Bytes_t const bytes = PdUserAuthenticationSettings().Bytes();
    ASSERT_EQ(bytes.size(), 20814u);
    std::uint64_t version = 0;
    std::memcpy(&version, bytes.data(), sizeof version);
    EXPECT_EQ(version, 1u);
    for (std::size_t k = 8; k < bytes.size(); ++k) ASSERT_EQ(bytes[k], 0) << k;
}

TEST(UserAuthenticationSettings, AStoredBlockReadsBack) {
    PdUserAuthenticationSettings block;
    block.SetAuthenticationType(3);
    block.SetScreenId("relay");
    std::string const text = PdEncodeUserAuthenticationSettings(block);
    EXPECT_EQ(text, TvBase64Encode(block.Bytes().data(), 20814));

    PdUserAuthenticationSettings read;
    ASSERT_TRUE(PdDecodeUserAuthenticationSettings(text, read));
    EXPECT_EQ(read.Bytes(), block.Bytes());
}

TEST(UserAuthenticationSettings, FullListsAreTaken) {
    PdUserAuthenticationSettings block;
    block.SetControls(std::vector<PdAuthServerControl>(6, PdAuthServerControl{}));
    block.SetServers(std::vector<PdAuthServer>(20, PdAuthServer{}));
    PdUserAuthenticationSettings read;
    ASSERT_TRUE(
        PdDecodeUserAuthenticationSettings(PdEncodeUserAuthenticationSettings(block), read));
    EXPECT_EQ(read.RawControlCount(), 6u);
    EXPECT_EQ(read.RawServerCount(), 20u);
}

TEST(UserAuthenticationSettings, OnlyAWholeBlockOfTheOwnVersionIsTaken) {
    PdAuthServerInfo::Bytes_t const bytes = PdUserAuthenticationSettings().Bytes();
    std::string const whole(reinterpret_cast<char const*>(bytes.data()), bytes.size());
    std::string otherVersion = whole;
    otherVersion[0] = 2;
    // The control count sits at byte 45, the server count at byte 18,185.
    auto const withCount = [&whole](std::size_t offset, std::uint64_t count) {
        std::string text = whole;
        std::memcpy(text.data() + offset, &count, sizeof count);
        return TvBase64Encode(text);
    };
    struct Case {
        char const* what;
        std::string text;
    };
    Case const cases[] = {
        {"empty", ""},
        {"not Base64", "%%%%"},
        {"one byte short", TvBase64Encode(whole.substr(1))},
        {"one byte more", TvBase64Encode(whole + "x")},
        {"another version", TvBase64Encode(otherVersion)},
        {"seven controls", withCount(45, 7)},
        {"a control count near 2^64", withCount(45, UINT64_MAX)},
        {"21 servers", withCount(18185, 21)},
        {"a server count near 2^64", withCount(18185, UINT64_MAX - 1)},
    };
    for (Case const& c : cases) {
        PdUserAuthenticationSettings block;
        block.SetAuthenticationType(5);
        EXPECT_FALSE(PdDecodeUserAuthenticationSettings(c.text, block)) << c.what;
        EXPECT_EQ(block.Bytes(), bytes) << c.what << ": the block is reset";
    }
}

}  // namespace
