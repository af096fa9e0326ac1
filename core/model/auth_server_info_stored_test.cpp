#include "core/model/auth_server_info_stored.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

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

TEST(UserAuthenticationSettings, OnlyAWholeBlockOfTheOwnVersionIsTaken) {
    PdAuthServerInfo::Bytes_t const bytes = PdUserAuthenticationSettings().Bytes();
    std::string const whole(reinterpret_cast<char const*>(bytes.data()), bytes.size());
    std::string otherVersion = whole;
    otherVersion[0] = 2;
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
    };
    for (Case const& c : cases) {
        PdUserAuthenticationSettings block;
        block.SetAuthenticationType(5);
        EXPECT_FALSE(PdDecodeUserAuthenticationSettings(c.text, block)) << c.what;
        EXPECT_EQ(block.Bytes(), bytes) << c.what << ": the block is reset";
    }
}

}  // namespace
