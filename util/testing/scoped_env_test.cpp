#include "util/testing/scoped_env.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

std::optional<std::string> Value(const char* name) {
    if (const char* value = std::getenv(name)) return value;
    return std::nullopt;
}

TEST(TvTestScopedEnv, SetsOrUnsetsForItsScopeAndRestoresWhatWasThere) {
    constexpr const char* kName = "TV_TEST_SCOPED_ENV";
    struct Case {
        const char* name;
        std::optional<std::string> before;
        std::optional<std::string> during;
    };
    const Case kCases[] = {
        {"set where unset", std::nullopt, "on"},
        {"replaced", "old", "new"},
        {"unset where set", "old", std::nullopt},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        if (c.before) {
            setenv(kName, c.before->c_str(), 1);
        } else {
            unsetenv(kName);
        }
        {
            TvTestScopedEnv const env(kName, c.during);
            EXPECT_EQ(Value(kName), c.during);
        }
        EXPECT_EQ(Value(kName), c.before);
    }
    unsetenv(kName);
}

}  // namespace
