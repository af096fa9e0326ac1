#include "util/keychain.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

class TvKeychainTest : public ::testing::Test {
protected:
    void SetUp() override {
        char const* folder = std::getenv("XDG_DATA_HOME");
        ASSERT_NE(folder, nullptr) << "the test process's data folder";
        m_home = folder;
    }

    static std::string Stored(const std::string& service, const std::string& account) {
        std::string password = "untouched";
        const OSStatus status = TvKeychainFindPassword(service, account, password, nullptr);
        return status == errSecSuccess ? password : "status " + std::to_string(status);
    }

    std::string m_home;
};

const std::string kKeychainService = "CorvalithV4080_Authentication";

TEST_F(TvKeychainTest, SetAddsThenReplacesTheSameItem) {
    EXPECT_TRUE(TvKeychainSetPassword(kKeychainService, "alice", "first"));
    EXPECT_EQ(Stored(kKeychainService, "alice"), "first");
    EXPECT_TRUE(TvKeychainSetPassword(kKeychainService, "alice", "second"));
    EXPECT_EQ(Stored(kKeychainService, "alice"), "second");
    EXPECT_FALSE(TvKeychainAddPassword(kKeychainService, "alice", "third")) << "still one item";

    // An empty password never replaces a stored one.
    EXPECT_FALSE(TvKeychainSetPassword(kKeychainService, "alice", ""));
    EXPECT_EQ(Stored(kKeychainService, "alice"), "second");

    // Items of other services and accounts stay apart.
    EXPECT_TRUE(TvKeychainSetPassword("CorvalithV4080_WaitMode", "alice", "1234"));
    EXPECT_TRUE(TvKeychainSetPassword(kKeychainService, "bob", ""));
    EXPECT_EQ(Stored(kKeychainService, "alice"), "second");
    EXPECT_EQ(Stored("CorvalithV4080_WaitMode", "alice"), "1234");
    EXPECT_EQ(Stored(kKeychainService, "bob"), "") << "a new item may hold an empty password";
}

TEST_F(TvKeychainTest, DeleteLeavesNoItem) {
    EXPECT_TRUE(TvKeychainSetPassword(kKeychainService, "alice", "first"));
    EXPECT_TRUE(TvKeychainSetPassword(kKeychainService, "bob", "second"));
    EXPECT_TRUE(TvKeychainDeletePassword(kKeychainService, "alice"));
    EXPECT_TRUE(TvKeychainDeletePassword(kKeychainService, "alice")) << "none is fine";
    EXPECT_EQ(Stored(kKeychainService, "alice"), "status " + std::to_string(errSecItemNotFound));
    EXPECT_EQ(Stored(kKeychainService, "bob"), "second");
}

TEST_F(TvKeychainTest, EmptyNamesAndNullTextsTouchNothing) {
    struct Case {
        const char* name;
        bool result;
    };
    const Case kCases[] = {
        {"set with empty account", TvKeychainSetPassword(kKeychainService, "", "pw")},
        {"set with empty service", TvKeychainSetPassword("", "alice", "pw")},
        {"add with empty account", TvKeychainAddPassword(kKeychainService, "", "pw")},
        {"null account", TvKeychainSetPassword(kKeychainService, nullptr, "pw")},
        {"null password", TvKeychainSetPassword(kKeychainService, "alice", nullptr)},
    };
    for (const auto& c : kCases) EXPECT_FALSE(c.result) << c.name;
    EXPECT_TRUE(TvKeychainSetPassword(kKeychainService, "alice", static_cast<const char*>("pw")));

    struct Lookup {
        const char* name;
        std::string service, account;
    };
    const Lookup kLookups[] = {{"empty account", kKeychainService, ""},
                               {"empty service", "", "alice"}};
    for (const auto& l : kLookups) {
        EXPECT_EQ(Stored(l.service, l.account), "status -25300") << l.name;
    }
    std::string password = "untouched";
    EXPECT_EQ(TvKeychainFindPassword(kKeychainService, "nobody", password, nullptr),
              errSecItemNotFound);
    EXPECT_EQ(password, "untouched");
}

TEST_F(TvKeychainTest, FoundItemCanBeModified) {
    ASSERT_TRUE(TvKeychainAddPassword(kKeychainService, "alice", "old"));
    std::string password;
    SecKeychainItemRef item = nullptr;
    ASSERT_EQ(TvKeychainFindPassword(kKeychainService, "alice", password, &item), errSecSuccess);
    EXPECT_EQ(password, "old");
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(TvKeychainModifyPassword(item, ""));
    EXPECT_TRUE(TvKeychainModifyPassword(item, "new"));
    SecKeychainItemRelease(item);
    EXPECT_EQ(Stored(kKeychainService, "alice"), "new");
}

}  // namespace
